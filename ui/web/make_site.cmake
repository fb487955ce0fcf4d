# Gathers the web site into SITE: the page's files from SOURCE, the module, the icons, and
# sw.js from sw.js.in with the list of files and a cache name made of VERSION and a hash
# of every file, so that each new build's worker replaces the old cache.
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
file(GLOB sources RELATIVE ${SOURCE} ${SOURCE}/*)
list(REMOVE_ITEM sources sw.js.in)
foreach(name ${sources})
  configure_file(${SOURCE}/${name} ${SITE}/${name} COPYONLY)
endforeach()
configure_file(${MODULE} ${SITE}/monvirta.wasm COPYONLY)
# The program's own icon, drawn to any size: the bitmaps would be most of the site's weight.
configure_file(${ICONS}/monvirta.svg ${SITE}/icon.svg COPYONLY)

file(GLOB cached RELATIVE ${SITE} ${SITE}/*)
list(SORT cached)
set(digests "")
set(file_list "")
foreach(name ${cached})
  file(SHA256 ${SITE}/${name} digest)
  string(APPEND digests "${name} ${digest}\n")
  # The page answers at its folder's address and by its own name.
  if(name STREQUAL "index.html")
    string(APPEND file_list "  './',\n")
  endif()
  string(APPEND file_list "  './${name}',\n")
endforeach()
string(SHA256 content "${digests}")
string(SUBSTRING ${content} 0 12 content)
set(CACHE_NAME "monvirta-${VERSION}-${content}")
string(REGEX REPLACE ",\n$" "\n" FILE_LIST "${file_list}")
configure_file(${SOURCE}/sw.js.in ${SITE}/sw.js @ONLY)

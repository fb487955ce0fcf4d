# Gathers the web site into SITE: the page's files from SOURCE (the script and the style
# sheet without their comments and indentation, which only their readers need), the
# module (WASM_OPT: binaryen's wasm-opt), the icons, and sw.js from sw.js.in with the list of files and a cache name made
# of VERSION and a hash of every file, so that each new build's worker replaces the old
# cache. The sources keep no comment marker inside a string, so that this is safe.
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
file(GLOB sources RELATIVE ${SOURCE} ${SOURCE}/*)
list(REMOVE_ITEM sources sw.js.in)
# Writes `source` to `target` without its whole-line "//" comments, its "/* */" comments
# and each line's indentation.
function(copy_without_comments source target)
  file(READ ${source} text)
  string(REGEX REPLACE "\n[ ]*//[^\n]*" "" text "\n${text}")
  string(REGEX REPLACE "/\\*[^*]*\\*+([^/*][^*]*\\*+)*/" "" text "${text}")
  string(REGEX REPLACE "\n[ \n]+" "\n" text "${text}")
  string(REGEX REPLACE "^\n" "" text "${text}")
  file(WRITE ${target} "${text}")
endfunction()

foreach(name ${sources})
  if(name MATCHES "\\.(js|css)$")
    copy_without_comments(${SOURCE}/${name} ${SITE}/${name})
  else()
    configure_file(${SOURCE}/${name} ${SITE}/${name} COPYONLY)
  endif()
endforeach()
# The module shrunk by binaryen's size optimiser, with the features clang's output uses.
execute_process(
  COMMAND ${WASM_OPT} -Oz --enable-bulk-memory --enable-sign-ext --enable-mutable-globals
          --enable-nontrapping-float-to-int ${MODULE} -o ${SITE}/monvirta.wasm
  COMMAND_ERROR_IS_FATAL ANY)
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
configure_file(${SOURCE}/sw.js.in ${SITE}/sw.js.full @ONLY)
copy_without_comments(${SITE}/sw.js.full ${SITE}/sw.js)
file(REMOVE ${SITE}/sw.js.full)

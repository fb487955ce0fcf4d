# Gathers the Texts of SOURCES (comma-separated, relative to the source tree, the working
# directory) into the catalogues' template TEMPLATE with xgettext, then copies it to OUTPUT
# where one is given; with KEYWORDS (comma-separated), only the texts marked with those. With CHECK set, compares
# instead: the template must be OUTPUT as it stands, its creation date and the line numbers
# of its references aside (moving a text does not change a catalogue).
string(REPLACE "," ";" SOURCES "${SOURCES}")
if(NOT KEYWORDS)
  set(KEYWORDS "Text,PageText")
endif()
string(REPLACE "," ";" KEYWORDS "${KEYWORDS}")
list(TRANSFORM KEYWORDS PREPEND --keyword=)
execute_process(
  COMMAND ${XGETTEXT} --from-code=UTF-8 --language=C++ --keyword= ${KEYWORDS}
          --add-comments=TRANSLATORS: --package-name=Monvirta --sort-by-file
          -o ${TEMPLATE} ${SOURCES}
  RESULT_VARIABLE status
)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "xgettext failed")
endif()
if(NOT OUTPUT)
  return()
endif()
if(NOT CHECK)
  file(COPY_FILE ${TEMPLATE} ${OUTPUT})
  return()
endif()
foreach(file IN ITEMS TEMPLATE OUTPUT)
  file(STRINGS ${${file}} lines_${file} REGEX "^(#|msg|\")")
  list(FILTER lines_${file} EXCLUDE REGEX "^(\"POT-Creation-Date:|#: )")
endforeach()
if(NOT lines_TEMPLATE STREQUAL lines_OUTPUT)
  message(FATAL_ERROR "${OUTPUT} is not the template of the sources' texts: build the "
                      "update-pot target and merge it into each .po with msgmerge")
endif()

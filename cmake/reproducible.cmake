# Two builds of one commit give the same bytes wherever they run.
#
# MONVIRTA_SOURCE_DATE_EPOCH is the one date the build writes into its outputs (manual
# pages, the package's changelog): SOURCE_DATE_EPOCH when set, else the last commit's time.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(MONVIRTA_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND git log -1 --format=%ct
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE MONVIRTA_SOURCE_DATE_EPOCH
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT MONVIRTA_SOURCE_DATE_EPOCH)
    set(MONVIRTA_SOURCE_DATE_EPOCH 0)  # not a git checkout: a fixed date all the same
  endif()
endif()
# string(TIMESTAMP) reads it from the environment.
set(ENV{SOURCE_DATE_EPOCH} ${MONVIRTA_SOURCE_DATE_EPOCH})

# No source or build folder in the objects (assertion texts, debug information). The
# build folder is mapped last, so that it wins inside the source folder.
if(NOT MSVC)
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
                      -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
endif()

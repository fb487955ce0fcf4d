# The posix thread model is needed by GoogleTest (std::mutex); everything is linked
# statically so that each .exe runs on a bare Windows without MinGW's DLLs.
set(CMAKE_C_COMPILER ${MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# No link time in the PE header: two builds of one commit give the same .exe.
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -Wl,--no-insert-timestamp")
# The programs ship as single .exe files: the release build is optimised for size, across
# translation units at link time. The objects also carry plain code, so that the tests can
# link without that step (GoogleTest trips it). Forced: CMake appends -O3 to the _INIT
# variables, and build trees configured before must change too. One partition: split across
# several, GCC 12's i686 back end stops with an internal error on the program's code.
set(monvirta_release_flags "-Os -DNDEBUG -flto=auto -flto-partition=one -ffat-lto-objects")
set(CMAKE_C_FLAGS_RELEASE "${monvirta_release_flags}" CACHE STRING "Release flags" FORCE)
set(CMAKE_CXX_FLAGS_RELEASE "${monvirta_release_flags}" CACHE STRING "Release flags" FORCE)
# Tests of the Windows builds run under wine: wine64 hands 32-bit programs to wine's 32-bit loader.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh)

# Desktop integration, manual pages and the Debian package of the Linux programs:
#   cmake --install build/linux --prefix /usr/local
#   (cd build/linux && cpack -G DEB)
# scripts/package.sh builds every release artifact.
if(WIN32 OR NOT MONVIRTA_QT)
  return()
endif()

include(GNUInstallDirs)
set(monvirta_linux_resources ${PROJECT_SOURCE_DIR}/resources/linux)
set(monvirta_generated ${PROJECT_BINARY_DIR}/packaging)
set(MONVIRTA_MAINTAINER "Trevalk <monvirta@trevalk.es>")
string(TIMESTAMP monvirta_release_date "%Y-%m-%d" UTC)
string(TIMESTAMP monvirta_changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)

install(TARGETS monvirta-calc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${monvirta_linux_resources}/io.github.trevalk.Monvirta.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${monvirta_linux_resources}/io.github.trevalk.Monvirta.metainfo.xml.in
               ${monvirta_generated}/io.github.trevalk.Monvirta.metainfo.xml @ONLY)
install(FILES ${monvirta_generated}/io.github.trevalk.Monvirta.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The desktop search: the session bus starts the service by name, GNOME Shell and KRunner
# find it by their registration files.
# The service file names the program by its full path, known only when installing (cpack
# installs under /usr).
set(monvirta_search_service ${monvirta_generated}/io.github.trevalk.Monvirta.SearchProvider.service)
install(CODE "
  set(MONVIRTA_SEARCH_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBEXECDIR}/monvirta-search\")
  configure_file(\"${monvirta_linux_resources}/io.github.trevalk.Monvirta.SearchProvider.service.in\"
                 \"${monvirta_search_service}\" @ONLY)
")
install(FILES ${monvirta_search_service}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/dbus-1/services)
install(FILES ${monvirta_linux_resources}/io.github.trevalk.Monvirta.search-provider.ini
        DESTINATION ${CMAKE_INSTALL_DATADIR}/gnome-shell/search-providers)
install(FILES ${monvirta_linux_resources}/io.github.trevalk.Monvirta.krunner.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/krunner/dbusplugins
        RENAME io.github.trevalk.Monvirta.desktop)
foreach(size 16 32 48 64 128 256)
  install(FILES ${monvirta_linux_resources}/icons/hicolor/${size}x${size}/apps/monvirta.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/monvirta.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Manual pages, from their scdoc sources, compressed as Debian wants them (gzip -n: no
# name or time in the header). scdoc writes a whole page before it is compressed, so that
# an error in a source stops the build instead of leaving a page cut short. Each page goes
# into the folder of its section.
find_program(MONVIRTA_SCDOC scdoc REQUIRED)
find_program(MONVIRTA_GZIP gzip REQUIRED)
set(monvirta_manual_pages)
foreach(page monvirta.1 monvirta-calc.1 monvirta-search.8)
  set(source ${PROJECT_SOURCE_DIR}/docs/man/${page}.scd)
  set(output ${monvirta_generated}/${page}.gz)
  string(REGEX REPLACE ".*\\." "" section ${page})
  install(FILES ${output} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${MONVIRTA_SOURCE_DATE_EPOCH}
            sh -c "'${MONVIRTA_SCDOC}' < '${source}' > '${output}.roff' && '${MONVIRTA_GZIP}' -9n < '${output}.roff' > '${output}'"
    DEPENDS ${source}
    COMMENT "Manual page ${page}"
    VERBATIM)
  list(APPEND monvirta_manual_pages ${output})
endforeach()
add_custom_target(monvirta_manual_pages ALL DEPENDS ${monvirta_manual_pages})

# The package's documentation: the machine-readable copyright file and the changelog of
# a native package, its one entry dated by the last commit.
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/changelog.in
               ${monvirta_generated}/changelog @ONLY)
add_custom_command(
  OUTPUT ${monvirta_generated}/changelog.gz
  COMMAND sh -c "'${MONVIRTA_GZIP}' -9n < '${monvirta_generated}/changelog' > '${monvirta_generated}/changelog.gz'"
  DEPENDS ${monvirta_generated}/changelog
  COMMENT "Package changelog"
  VERBATIM)
add_custom_target(monvirta_package_changelog ALL DEPENDS ${monvirta_generated}/changelog.gz)
set(monvirta_package_doc ${CMAKE_INSTALL_DATADIR}/doc/monvirta)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright ${monvirta_generated}/changelog.gz
        DESTINATION ${monvirta_package_doc})

set(CPACK_PACKAGE_NAME monvirta)
set(CPACK_PACKAGE_VENDOR "Trevalk")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Euro and peseta converter")
set(CPACK_PACKAGE_CONTACT "${MONVIRTA_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://monvirta.trevalk.es/")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the Qt libraries, found by dpkg-shlibdeps
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A tiny always-on-top converter between euros and Spanish pesetas at the\nfixed rate of 166.386 pesetas to the euro, converting as you type in either\nfield. The command-line companion monvirta-calc converts by the same rules,\nfor scripts.")
# cpack dates the package's members by SOURCE_DATE_EPOCH, read when it runs.
file(WRITE ${monvirta_generated}/cpack_options.cmake
     "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})\n"
     "  set(ENV{SOURCE_DATE_EPOCH} ${MONVIRTA_SOURCE_DATE_EPOCH})\n"
     "endif()\n")
set(CPACK_PROJECT_CONFIG_FILE ${monvirta_generated}/cpack_options.cmake)
include(CPack)

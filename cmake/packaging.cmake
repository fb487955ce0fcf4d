# Desktop integration and the Debian package of the Linux program:
#   cmake --install build/linux --prefix /usr/local
#   (cd build/linux && cpack -G DEB)
if(WIN32 OR NOT MONVIRTA_QT)
  return()
endif()

include(GNUInstallDirs)
set(monvirta_linux_resources ${PROJECT_SOURCE_DIR}/resources/linux)

install(FILES ${monvirta_linux_resources}/io.github.trevalk.Monvirta.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${monvirta_linux_resources}/io.github.trevalk.Monvirta.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256)
  install(FILES ${monvirta_linux_resources}/icons/hicolor/${size}x${size}/apps/monvirta.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/monvirta.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME monvirta)
set(CPACK_PACKAGE_VENDOR "Trevalk")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Euro and peseta converter")
set(CPACK_PACKAGE_CONTACT "Trevalk <https://monvirta.trevalk.es/>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://monvirta.trevalk.es/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the Qt libraries, found by dpkg-shlibdeps
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tiny always-on-top converter between euros and pesetas\n Converts at the fixed rate of 166.386 pesetas to the euro as you type in\n either field.")
include(CPack)

# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where, by GNUInstallDirs. Debian's build sets
# CMAKE_INSTALL_BINDIR=games, which puts the game in /usr/games.

include(GNUInstallDirs)
# The documentation directory is named after the program, not the CMake project,
# unless it was chosen on the command line. (Qt's packages read GNUInstallDirs
# first, so this cannot be the cache's default.)
if("$CACHE{CMAKE_INSTALL_DOCDIR}" STREQUAL "")
  set(CMAKE_INSTALL_DOCDIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/ravlo")
endif()

set(RAVLO_APP_ID org.ravlo.Ravlo)
# The release date that goes with project(VERSION), for the store listing and the manual.
set(RAVLO_RELEASE_DATE 2026-12-13)

configure_file(${PROJECT_SOURCE_DIR}/assets/${RAVLO_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/${RAVLO_APP_ID}.metainfo.xml @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/docs/ravlo.6.in ${PROJECT_BINARY_DIR}/ravlo.6 @ONLY)

install(TARGETS ravlo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_BINARY_DIR}/ravlo.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Desktop integration: the launcher, the store listing and the icon, all under the application id.
install(FILES ${PROJECT_SOURCE_DIR}/assets/${RAVLO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/${RAVLO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/ravlo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${RAVLO_APP_ID}.svg)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/ravlo-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${RAVLO_APP_ID}.png)
endforeach()

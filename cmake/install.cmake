# SPDX-License-Identifier: GPL-3.0-or-later
# Where things install, by GNUInstallDirs (Debian's build sets CMAKE_INSTALL_BINDIR=games,
# which puts the game in /usr/games), and the two installed files that have no folder
# of sources of their own: the manual page and the copyright file.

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

configure_file(${PROJECT_SOURCE_DIR}/docs/ravlo.6.in ${PROJECT_BINARY_DIR}/ravlo.6 @ONLY)
if(NOT WIN32)
  install(FILES ${PROJECT_BINARY_DIR}/ravlo.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

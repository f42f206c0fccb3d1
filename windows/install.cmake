# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows install: the game and everything it needs beside it, in one
# folder (no windeployqt: it runs on Windows only). windows/check-imports.sh
# proves the list whole by reading what each shipped binary imports.
#
#   ravlo.exe, qt.conf, Qt's DLLs, the MinGW runtime
#   platforms/  styles/      Qt's plug-ins for the desktop and its look
#   translations/            Qt's own words (the game's are built in)
#   fonts/                   the Chinese faces, for Windows without its own
#   licenses/                the game's, Qt's and the face's licences

# Icon and version as a Windows resource, made at build time from assets/.
set(RAVLO_ICO ${PROJECT_BINARY_DIR}/windows/ravlo.ico)
find_program(RAVLO_ICOTOOL icotool REQUIRED)
# The 256 px picture is added raw (-r): Windows expects PNG inside the .ico at that size.
set(ico_sizes 16 24 32 48 64 128)
set(ico_pngs)
foreach(size ${ico_sizes})
  list(APPEND ico_pngs ${PROJECT_SOURCE_DIR}/assets/icons/ravlo-${size}.png)
endforeach()
add_custom_command(OUTPUT ${RAVLO_ICO}
  COMMAND ${RAVLO_ICOTOOL} -c -o ${RAVLO_ICO} ${ico_pngs} -r ${PROJECT_SOURCE_DIR}/assets/icons/ravlo-256.png
  DEPENDS ${ico_pngs} ${PROJECT_SOURCE_DIR}/assets/icons/ravlo-256.png
  COMMENT "Making the Windows icon"
  VERBATIM)
add_custom_target(ravlo_ico DEPENDS ${RAVLO_ICO})
configure_file(${CMAKE_CURRENT_LIST_DIR}/ravlo.rc.in ${PROJECT_BINARY_DIR}/windows/ravlo.rc @ONLY)
set(RAVLO_WINDOWS_RC ${PROJECT_BINARY_DIR}/windows/ravlo.rc)

# PE files carry a link time unless told not to, and debug symbols the build's
# folders: without these two builds differ. The symbols go into their own
# archive (scripts/windows/package.sh).
add_link_options(-Wl,--no-insert-timestamp)
add_compile_options(-g -ffile-prefix-map=${PROJECT_SOURCE_DIR}=source -ffile-prefix-map=${PROJECT_BINARY_DIR}=build
                    -ffile-prefix-map=${QT6_INSTALL_PREFIX}=qt)

set(CMAKE_INSTALL_BINDIR .)

# The MinGW runtime the compiler links against, found where the compiler looks.
set(RAVLO_MINGW_RUNTIME)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "The MinGW runtime ${dll} was not found (${path})")
  endif()
  list(APPEND RAVLO_MINGW_RUNTIME ${path})
endforeach()

# Called once the game's target exists (src/ui).
function(ravlo_install_windows_runtime)
  install(FILES ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/qt.conf DESTINATION .)
  install(IMPORTED_RUNTIME_ARTIFACTS Qt6::Core Qt6::Gui Qt6::Widgets RUNTIME DESTINATION . LIBRARY DESTINATION .)
  install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin LIBRARY DESTINATION platforms RUNTIME DESTINATION platforms)
  # Windows' look: Qt 6.7 and later keep it, with Windows 11's, in one plug-in of another name.
  if(TARGET Qt6::QModernWindowsStylePlugin)
    set(style_plugin Qt6::QModernWindowsStylePlugin)
  else()
    set(style_plugin Qt6::QWindowsVistaStylePlugin)
  endif()
  install(IMPORTED_RUNTIME_ARTIFACTS ${style_plugin} LIBRARY DESTINATION styles RUNTIME DESTINATION styles)
  install(FILES ${RAVLO_MINGW_RUNTIME} DESTINATION .)

  # Qt's own words, from Debian's qt6-translations-l10n: .qm files serve any platform.
  foreach(code zh_TW zh_CN)
    set(qm /usr/share/qt6/translations/qtbase_${code}.qm)
    if(NOT EXISTS ${qm})
      message(FATAL_ERROR "${qm} is missing (Debian package qt6-translations-l10n)")
    endif()
    install(FILES ${qm} DESTINATION translations)
  endforeach()

  # The faces the game ships, each with its licence (Debian's packages on the build machine).
  foreach(face ${RAVLO_WINDOWS_FONTS})
    if(NOT EXISTS ${face})
      message(FATAL_ERROR "The face ${face} is missing")
    endif()
    install(FILES ${face} DESTINATION fonts)
  endforeach()
  install(FILES ${arphic_license} DESTINATION licenses)
  install(FILES /usr/share/doc/fonts-arphic-uming/copyright DESTINATION licenses RENAME AR-PL-UMing-copyright.txt)
  # Ravlo Sans SC, compiled into the program, is Noto Sans CJK SC under the SIL Open Font License.
  install(FILES /usr/share/doc/fonts-noto-cjk/copyright DESTINATION licenses RENAME Ravlo-Sans-SC-Noto-CJK-OFL.txt)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION licenses RENAME ravlo-GPL-3.0.txt)
  # Qt's licences and those of the code it bundles (FreeType, HarfBuzz, zlib, PCRE2 ...).
  install(DIRECTORY ${QT6_INSTALL_PREFIX}/share/licenses/qt6-base DESTINATION licenses
          PATTERN "LicenseRef-Qt-Commercial*" EXCLUDE)
endfunction()

# AR PL UMing, the Ming face of the original on a Windows without 新細明體, under
# the Arphic Public License (Debian's fonts-arphic-uming). The Simplified face is
# compiled into the program.
set(RAVLO_WINDOWS_FONTS /usr/share/fonts/truetype/arphic/uming.ttc)
set(arphic_license ${PROJECT_BINARY_DIR}/windows/ARPHICPL.TXT)
execute_process(COMMAND gzip -dc /usr/share/doc/fonts-arphic-uming/license/english/ARPHICPL.TXT.gz
                OUTPUT_FILE ${arphic_license} RESULT_VARIABLE unzipped)
if(NOT unzipped EQUAL 0)
  message(FATAL_ERROR "The Arphic Public License is missing (Debian package fonts-arphic-uming)")
endif()

# The build's programs run under Wine: the engine's and the windows' tests
# (CTest prefixes each with this), and nothing at build time.
find_program(RAVLO_WINE wine)
if(RAVLO_WINE)
  set(RAVLO_WINEPREFIX ${PROJECT_BINARY_DIR}/wine)
  set(wine_dirs ${QT6_INSTALL_PREFIX}/bin)
  foreach(dll ${RAVLO_MINGW_RUNTIME})
    get_filename_component(dir ${dll} DIRECTORY)
    list(APPEND wine_dirs ${dir})
  endforeach()
  list(REMOVE_DUPLICATES wine_dirs)
  list(TRANSFORM wine_dirs PREPEND Z:)
  string(JOIN ";" RAVLO_WINEPATH ${wine_dirs})
  string(REPLACE "/" "\\" RAVLO_WINEPATH "${RAVLO_WINEPATH}")
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${PROJECT_BINARY_DIR}/windows/wine-run.sh @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/windows/wine-run.sh)
endif()

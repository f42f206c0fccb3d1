# SPDX-License-Identifier: GPL-3.0-or-later
# The web build: the game for WebAssembly, with Qt for WebAssembly
# (scripts/web/build-qt.sh), and what the page loads beside it.
# scripts/web/package.sh gathers the page (web/), the program and the faces
# into build/web/.
#
#   ravlo.js, ravlo.wasm     the program, started by the page (web/ravlo-page.js)
#   fonts/                   the game's faces, cut down to the characters it shows;
#                            the page downloads only those of the game's language

# The faces a page has none of: the Chinese faces Windows gets too (only the
# Ming face of the collection: its Simplified-forms sisters are not used), and
# Liberation Sans, which English is laid out in.
include(${PROJECT_SOURCE_DIR}/cmake/bundled-faces.cmake)
set(liberation_folders /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation)
set(web_faces)
foreach(face ${RAVLO_BUNDLED_FONTS})
  get_filename_component(name ${face} NAME_WE)
  if(face MATCHES "\\.ttc$")
    # The game asks for the Ming face by this family name (ui/game_fonts.cpp).
    list(APPEND web_faces "${face}#AR PL UMing TW=${name}.ttf")
  else()
    list(APPEND web_faces "${face}=${name}.ttf")
  endif()
endforeach()
foreach(style Regular Bold)
  find_file(RAVLO_WEB_LIBERATION_SANS_${style} LiberationSans-${style}.ttf
            PATHS ${liberation_folders} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT RAVLO_WEB_LIBERATION_SANS_${style})
    message(FATAL_ERROR "LiberationSans-${style}.ttf not found in ${liberation_folders}: install fonts-liberation2")
  endif()
  list(APPEND web_faces "${RAVLO_WEB_LIBERATION_SANS_${style}}=LiberationSans-${style}.ttf")
endforeach()

# The system's Python, which has Debian's fontTools (python3-fonttools).
find_program(RAVLO_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(RAVLO_LCONVERT lconvert PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(RAVLO_LRELEASE lrelease PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# A program as the page starts it: the settings every web program of ours shares.
function(ravlo_web_program target)
  # The page sets the language (ENV) and writes the faces (FS) before main();
  # Qt's own runtime methods stay exported.
  set(runtime_methods UTF16ToString,stringToUTF16,UTF8ToString,ENV,FS)
  # Qt 6.5 and later leave to qt_add_executable what Qt 6.4's platform target
  # gave every program: embind, through which its platform reaches the page,
  # the page's factory function, and the runtime methods its platform calls.
  # These are plain targets, so they ask for them here.
  if(Qt6_VERSION VERSION_GREATER_EQUAL 6.5)
    target_link_libraries(${target} PRIVATE embind)
    target_link_options(${target} PRIVATE "SHELL:-s MODULARIZE=1" "SHELL:-s EXPORT_NAME=createQtAppInstance")
    string(APPEND runtime_methods ,JSEvents,specialHTMLTargets)
  endif()
  target_link_options(${target} PRIVATE "SHELL:-s EXPORTED_RUNTIME_METHODS=${runtime_methods}")
  set_target_properties(${target} PROPERTIES SUFFIX .js)
  # The program decodes no image (its icon is compiled in as pixels, PNG is
  # Qt's own): the image format plug-ins would only add to the download.
  qt_import_plugins(${target} EXCLUDE_BY_TYPE imageformats)
  # Room to keep the stack of every modal loop while the innermost waits: the
  # hand-entry window's back button nests them ever deeper.
  target_link_options(${target} PRIVATE "SHELL:-s ASYNCIFY_STACK_SIZE=1048576")
  # Clicks and keys handled where the modal loops wait (web/input_on_loop_stack.cpp),
  # what the page's tests ask the program (web/probe.cpp), every window painted
  # anew at a new fit's scale (web/repaint_on_refit.cpp), a finger's right click
  # (web/long_press.cpp), a finger on a window's frame (web/window_frame_at.cpp), and no
  # tooltip left by a tap (web/no_tooltip_after_touch.cpp).
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/web/input_on_loop_stack.cpp ${PROJECT_SOURCE_DIR}/web/probe.cpp
                                   ${PROJECT_SOURCE_DIR}/web/repaint_on_refit.cpp ${PROJECT_SOURCE_DIR}/web/long_press.cpp
                                   ${PROJECT_SOURCE_DIR}/web/window_frame_at.cpp ${PROJECT_SOURCE_DIR}/web/no_tooltip_after_touch.cpp)
endfunction()

# The game's own end, told to the page (web/end_on_page.cpp), main()'s end by
# "unwind" kept from the consoles (web/unwind.js), no window closed by its
# frame under a modal one (web/no_close_under_modal.cpp), and its
# accessibility tree mirrored into the page for screen readers
# (web/accessibility_mirror.cpp, whose page side is linked into the program's
# script). The mirror turns Qt's accessibility on, which Qt's private
# platform interface alone can do; Qt's private interface alone says which
# windows a modal one blocks.
function(ravlo_web_game target)
  ravlo_web_program(${target})
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/web/end_on_page.cpp
                                   ${PROJECT_SOURCE_DIR}/web/no_close_under_modal.cpp
                                   ${PROJECT_SOURCE_DIR}/web/accessibility_mirror.cpp)
  target_link_libraries(${target} PRIVATE Qt6::GuiPrivate)
  foreach(script unwind.js accessibility-mirror.js)
    target_link_options(${target} PRIVATE "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/${script}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/${script})
  endforeach()
endfunction()

# Qt's own words for the controls the game uses, to be built in (web/qt-words.py
# says which and why): sets RAVLO_WEB_QT_WORDS_TS and _QM (both languages') and
# RAVLO_WEB_QT_WORDS_ZH_CN (the .ts whose characters Ravlo Sans SC must hold, as
# the page has no other face to fall back on). Called where the game's target
# and faces are made (src/ui), before either.
function(ravlo_web_qt_words)
  set(all_ts_files)
  set(all_qm_files)
  foreach(code zh_TW zh_CN)
    set(all_ts ${PROJECT_BINARY_DIR}/web/qtbase_${code}.ts)
    set(ts ${PROJECT_BINARY_DIR}/web/qt-words/qtbase_${code}.ts)
    set(qm ${PROJECT_BINARY_DIR}/web/qt-words/qtbase_${code}.qm)
    add_custom_command(OUTPUT ${all_ts}
      COMMAND ${RAVLO_LCONVERT} -i /usr/share/qt6/translations/qtbase_${code}.qm -o ${all_ts}
      DEPENDS /usr/share/qt6/translations/qtbase_${code}.qm
      VERBATIM)
    add_custom_command(OUTPUT ${ts}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/web/qt-words
      COMMAND ${RAVLO_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/web/qt-words.py ${all_ts} ${ts}
      DEPENDS ${PROJECT_SOURCE_DIR}/web/qt-words.py ${all_ts}
      VERBATIM)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${RAVLO_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts}
      VERBATIM)
    list(APPEND all_ts_files ${ts})
    list(APPEND all_qm_files ${qm})
  endforeach()
  set(RAVLO_WEB_QT_WORDS_TS ${all_ts_files} PARENT_SCOPE)
  set(RAVLO_WEB_QT_WORDS_QM ${all_qm_files} PARENT_SCOPE)
  set(RAVLO_WEB_QT_WORDS_ZH_CN ${PROJECT_BINARY_DIR}/web/qt-words/qtbase_zh_CN.ts PARENT_SCOPE)
endfunction()

# Called once the game's target exists (src/ui).
function(ravlo_setup_web target)
  ravlo_web_game(${target})

  # The bench's yardstick on the web: an empty window, built as the game is
  # (cmake --build <dir> --target empty_window_web).
  add_executable(empty_window_web EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/bench/empty_window.cpp)
  target_link_libraries(empty_window_web PRIVATE Qt6::Widgets ravlo_strict_qt)
  ravlo_web_program(empty_window_web)

  # Qt's own words (ravlo_web_qt_words), where web/qt.conf tells Qt its translations are.
  qt_add_resources(${target} ravlo_qt_words PREFIX /qt-i18n BASE ${PROJECT_BINARY_DIR}/web/qt-words
                   FILES ${RAVLO_WEB_QT_WORDS_QM})
  qt_add_resources(${target} ravlo_qt_conf PREFIX /qt/etc BASE ${PROJECT_SOURCE_DIR}/web FILES ${PROJECT_SOURCE_DIR}/web/qt.conf)

  # The faces, cut down to every character of the game's words and of Qt's.
  set(faces_dir ${PROJECT_BINARY_DIR}/web/fonts)
  file(GLOB_RECURSE game_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
  set(outputs)
  foreach(face ${web_faces})
    string(REGEX REPLACE ".*=" "" name "${face}")
    list(APPEND outputs ${faces_dir}/${name})
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${RAVLO_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/web/cut-faces.py ${faces_dir}
            --text ${RAVLO_TS_FILES} ${game_sources} --qt-words ${RAVLO_WEB_QT_WORDS_TS} --face ${web_faces}
    DEPENDS ${PROJECT_SOURCE_DIR}/web/cut-faces.py ${RAVLO_TS_FILES} ${game_sources} ${RAVLO_WEB_QT_WORDS_TS}
    COMMENT "Cutting the faces down to the game's characters"
    VERBATIM)
  # Ravlo Sans SC (src/ui/CMakeLists.txt), already cut down to the translation's
  # characters and Qt's (RAVLO_WEB_QT_WORDS_ZH_CN).
  foreach(face ${ravlo_faces})
    get_filename_component(name ${face} NAME)
    add_custom_command(OUTPUT ${faces_dir}/${name}
      COMMAND ${CMAKE_COMMAND} -E copy ${face} ${faces_dir}/${name}
      DEPENDS ${face}
      VERBATIM)
    list(APPEND outputs ${faces_dir}/${name})
  endforeach()
  add_custom_target(ravlo_web_faces ALL DEPENDS ${outputs})
endfunction()

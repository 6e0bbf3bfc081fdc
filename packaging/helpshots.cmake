# Pictures of the windows for the help pages and the AppStream screenshots,
# made by the window-shot tests during the build so that they stay current.
# Included by packaging.cmake. Without the test program (VORN_TESTS or
# VORN_GUI off) there are none: the help shows the pages without them.
#
#   HTMLHelp/shots/NAME.png   every picture an <img src="shots/NAME.png"> of
#                             a help page names (installed with the help)
#   screenshots/NAME.png      the metainfo's screenshots, to be published at
#                             VORN_SCREENSHOT_URL
if(NOT TARGET vorn_gui_tests)
  return()
endif()
file(GLOB VORN_HELP_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/HTMLHelp/*.htm)
set(VORN_SCREENSHOT_NAMES "")
foreach(entry IN LISTS VORN_METAINFO_SHOTS)
  string(REGEX REPLACE "\\|.*" "" name "${entry}")
  list(APPEND VORN_SCREENSHOT_NAMES ${name})
endforeach()
string(REPLACE ";" "," VORN_SCREENSHOT_NAMES "${VORN_SCREENSHOT_NAMES}")
set(VORN_HELP_SHOTS_STAMP ${CMAKE_BINARY_DIR}/HTMLHelp/shots/.made)
add_custom_command(OUTPUT ${VORN_HELP_SHOTS_STAMP}
  COMMAND ${CMAKE_COMMAND} -DTESTS=$<TARGET_FILE:vorn_gui_tests> -DPAGES=${CMAKE_SOURCE_DIR}/HTMLHelp
          -DSCREEN=${CMAKE_SOURCE_DIR}/tests/ui/screen-1366x768.json -DBUILD=${CMAKE_BINARY_DIR}
          -DSCREENSHOTS=${VORN_SCREENSHOT_NAMES} -P ${VORN_PACKAGING_DIR}/make-help-shots.cmake
  DEPENDS vorn_gui_tests ${VORN_HELP_PAGES} ${VORN_PACKAGING_DIR}/make-help-shots.cmake
          ${CMAKE_SOURCE_DIR}/tests/ui/screen-1366x768.json ${VORN_PACKAGING_DIR}/metainfo.cmake
  COMMENT "Pictures of the windows for the help"
  VERBATIM)
add_custom_target(help_shots ALL DEPENDS ${VORN_HELP_SHOTS_STAMP})
# The help window's own picture shows the build's copy of the pages.
add_dependencies(help_shots help_pages)

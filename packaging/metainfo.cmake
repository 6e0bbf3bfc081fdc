# The AppStream metainfo of the package. Screenshots in it must be public
# http(s) addresses; the project has none of its own, so they are listed only
# when VORN_SCREENSHOT_URL names the folder where the pictures below (made by
# the window-shot tests, see helpshots.cmake) are published.
#
# Included by packaging.cmake; also runs as a script, to write one file:
#   cmake [-DVORN_SCREENSHOT_URL=https://...] -DOUT=FILE -P packaging/metainfo.cmake

# NAME|caption: the first is the default screenshot.
set(VORN_METAINFO_SHOTS
  "triggerdetailsform_0|The details view: every event with its sound file, and the memory the files take"
  "mainform_open|The main window with a project open"
  "schedulesetupform|The set-up wizard on a timer: start time, days and priority"
  "weekview_school|The week: when each timer plays, and for how long"
  "compileform|Compile and download the project to the unit")

# Writes the metainfo to out: the file in packaging/ with a <screenshots>
# block in place of its marker when url is not empty.
function(vorn_write_metainfo out url)
  file(READ ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/org.example.vorn_console.metainfo.xml text)
  set(block "")
  if(NOT url STREQUAL "")
    if(NOT url MATCHES "^https?://[^ \t\"'<>&]+$")
      message(FATAL_ERROR "VORN_SCREENSHOT_URL must be an http:// or https:// address without spaces, quotes, < > or &: ${url}")
    endif()
    string(REGEX REPLACE "/+$" "" url "${url}")
    set(block "  <screenshots>\n")
    set(type " type=\"default\"")
    foreach(entry IN LISTS VORN_METAINFO_SHOTS)
      string(REPLACE "|" ";" parts "${entry}")
      list(GET parts 0 name)
      list(GET parts 1 caption)
      string(APPEND block "    <screenshot${type}>\n      <caption>${caption}</caption>\n"
                          "      <image>${url}/${name}.png</image>\n    </screenshot>\n")
      set(type "")
    endforeach()
    string(APPEND block "  </screenshots>\n")
  endif()
  string(REPLACE "  <!-- screenshots: made by the build when VORN_SCREENSHOT_URL is set -->\n" "${block}" text "${text}")
  file(CONFIGURE OUTPUT ${out} CONTENT "${text}" @ONLY)
  if(NOT CMAKE_SCRIPT_MODE_FILE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/org.example.vorn_console.metainfo.xml)
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  vorn_write_metainfo(${OUT} "${VORN_SCREENSHOT_URL}")
endif()

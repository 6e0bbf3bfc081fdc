# Runs the window-shot tests to save the pictures that the help pages and the
# metainfo name (see helpshots.cmake), under fixed conditions: the offscreen
# platform on a 1366x768 screen at 96 dpi, scale 1.0.
#   cmake -DTESTS=vorn_gui_tests -DPAGES=HTMLHelp -DSCREEN=screen-1366x768.json
#         -DBUILD=build -DSCREENSHOTS=a,b -P make-help-shots.cmake
# A picture that no test saves is reported here and fails the HelpPictures test.
set(names "")
file(GLOB pages ${PAGES}/*.htm)
foreach(page IN LISTS pages)
  file(READ ${page} text)
  string(REGEX MATCHALL "src=\"shots/[A-Za-z0-9_]+\\.png\"" found "${text}")
  foreach(src IN LISTS found)
    string(REGEX REPLACE "src=\"shots/([A-Za-z0-9_]+)\\.png\"" "\\1" name "${src}")
    list(APPEND names ${name})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES names)
string(REPLACE "," ";" screenshots "${SCREENSHOTS}")
set(all ${names} ${screenshots})
list(REMOVE_DUPLICATES all)

# Saved into a scratch folder at their own size (NAME.png, the metainfo's
# screenshots) and no wider than the help window's text (NAME.fit.png).
set(work ${BUILD}/help-shots)
set(out ${BUILD}/HTMLHelp/shots)
file(REMOVE_RECURSE ${work} ${out} ${BUILD}/screenshots)
file(MAKE_DIRECTORY ${work} ${out} ${BUILD}/screenshots)
string(REPLACE ";" "," only "${all}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=QT_SCALE_FACTOR --unset=QT_SCREEN_SCALE_FACTORS
          --unset=QT_STYLE_OVERRIDE --unset=QT_FONT_DPI
          QT_QPA_PLATFORM=offscreen:configfile=${SCREEN} VORN_SHOTS=${work} VORN_SHOTS_ONLY=${only}
          VORN_SHOTS_FIT=600  # the help window's text column, at its first size
          ${TESTS} --gtest_also_run_disabled_tests --gtest_filter=DISABLED_WindowShots.*
  OUTPUT_FILE ${BUILD}/help-shots.log ERROR_FILE ${BUILD}/help-shots.log
  TIMEOUT 300
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(WARNING "the window-shot tests failed (${result}), see ${BUILD}/help-shots.log")
endif()
set(missing "")
foreach(name IN LISTS names)
  if(EXISTS ${work}/${name}.fit.png)
    file(COPY_FILE ${work}/${name}.fit.png ${out}/${name}.png)
  else()
    list(APPEND missing ${name})
  endif()
endforeach()
if(missing)
  message(WARNING "no window-shot test saves these pictures: ${missing} (see ${BUILD}/help-shots.log)")
endif()
foreach(name IN LISTS screenshots)
  if(EXISTS ${work}/${name}.png)
    file(COPY_FILE ${work}/${name}.png ${BUILD}/screenshots/${name}.png)
  else()
    message(WARNING "no window-shot test saves the screenshot ${name} (see ${BUILD}/help-shots.log)")
  endif()
endforeach()
file(REMOVE_RECURSE ${work})
file(TOUCH ${out}/.made)

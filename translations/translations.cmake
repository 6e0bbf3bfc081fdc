# The windows' translations, made with Qt's own tools (qt6-l10n-tools).
#
#   cmake --build build --target vorn-console_lupdate   brings the .ts files up
#                                                       to date with the sources
#   (every build)                                       build/translations/*.qm
#   cmake --install build                               share/vorn-console/translations/
#
# The .qm files are plain files beside the program rather than Qt resources:
# the window tests load them from the build folder as the program does, and a
# translator can try a new .qm without building the program.
# vorn-console.ts is the template (no language); it is kept up to date but
# not released. A new language: translations/vorn-console_CODE.ts in
# VORN_TRANSLATIONS and its entry in src/project/programlanguage.h.
include(GNUInstallDirs)
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
set(VORN_TRANSLATIONS ${CMAKE_SOURCE_DIR}/translations/vorn-console_de.ts)
set(VORN_TRANSLATION_TEMPLATE ${CMAKE_SOURCE_DIR}/translations/vorn-console.ts)
# Every file of the windows and of core; vornctl keeps its English output.
set(VORN_TRANSLATED_SOURCES "")
foreach(f IN LISTS ALL_SRC ALL_HDR)
  if(NOT f MATCHES "/src/cli/")
    list(APPEND VORN_TRANSLATED_SOURCES ${f})
  endif()
endforeach()
# Core marks its texts with VORN_TR_NOOP(context, text) (src/base/translatable.h).
# No source locations in the .ts files: they would change with every edit of
# a source file, and branches that mark texts side by side would collide.
set(VORN_LUPDATE_OPTIONS -tr-function-alias QT_TRANSLATE_NOOP+=VORN_TR_NOOP -locations none)
qt_add_lupdate(vorn-console TS_FILES ${VORN_TRANSLATION_TEMPLATE} ${VORN_TRANSLATIONS}
               SOURCES ${VORN_TRANSLATED_SOURCES} OPTIONS ${VORN_LUPDATE_OPTIONS})
set_source_files_properties(${VORN_TRANSLATIONS} PROPERTIES OUTPUT_LOCATION ${CMAKE_BINARY_DIR}/translations)
qt_add_lrelease(vorn-console TS_FILES ${VORN_TRANSLATIONS} QM_FILES_OUTPUT_VARIABLE VORN_QM_FILES)
# The same run for the test that finds texts the German translation lacks.
string(REPLACE ";" "\n" VORN_TRANSLATED_SOURCES_LINES "${VORN_TRANSLATED_SOURCES}")
file(WRITE ${CMAKE_BINARY_DIR}/translations/sources.lst "${VORN_TRANSLATED_SOURCES_LINES}\n")
install(FILES ${VORN_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/vorn-console/translations)

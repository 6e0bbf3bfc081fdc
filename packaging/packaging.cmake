# The build's facts header, the install layout and the Debian package.
#
#   cmake --install build --prefix P     bin/, share/vorn-console/HTMLHelp/,
#                                        the desktop entry, icons, MIME type
#                                        and manual pages under P/share/, the
#                                        parallel ports' udev rule under
#                                        P/lib/udev/rules.d/
#   cd build && cpack -G DEB             vorn-console_VERSION_ARCH.deb
include(GNUInstallDirs)

set(VORN_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(VORN_DATA_SUBDIR ${CMAKE_INSTALL_DATADIR}/vorn-console)

# The translations of an installed program, as seen from the program's folder
# (translations/translations.cmake installs them there).
file(RELATIVE_PATH VORN_TRANSLATIONS_FROM_BINDIR /${CMAKE_INSTALL_BINDIR} /${VORN_DATA_SUBDIR}/translations)
# The help pages of an installed program, as seen from the program's folder.
file(RELATIVE_PATH VORN_HELP_FROM_BINDIR /${CMAKE_INSTALL_BINDIR} /${VORN_DATA_SUBDIR}/HTMLHelp)
# The report's drawing program (vornctl-report), as seen from the program's folder.
set(VORN_REPORT_SUBDIR lib/vorn-console)
file(RELATIVE_PATH VORN_REPORT_FROM_BINDIR /${CMAKE_INSTALL_BINDIR} /${VORN_REPORT_SUBDIR})
configure_file(${VORN_PACKAGING_DIR}/buildconfig.h.in ${CMAKE_BINARY_DIR}/generated/buildconfig.h @ONLY)
target_include_directories(vorn_core PUBLIC ${CMAKE_BINARY_DIR}/generated)

# Manual pages, compressed as Debian keeps them.
set(VORN_MAN_PAGES vorn-console.1 vornctl.1)
set(VORN_MAN_GZ "")
foreach(page IN LISTS VORN_MAN_PAGES)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND gzip -9 -n -c ${VORN_PACKAGING_DIR}/${page} > ${CMAKE_BINARY_DIR}/man/${page}.gz
    DEPENDS ${VORN_PACKAGING_DIR}/${page} VERBATIM)
  list(APPEND VORN_MAN_GZ ${CMAKE_BINARY_DIR}/man/${page}.gz)
endforeach()
# The Debian changelog of a native package, compressed the same way.
set(VORN_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_command(OUTPUT ${VORN_CHANGELOG_GZ}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
  COMMAND gzip -9 -n -c ${VORN_PACKAGING_DIR}/changelog > ${VORN_CHANGELOG_GZ}
  DEPENDS ${VORN_PACKAGING_DIR}/changelog VERBATIM)
add_custom_target(man_pages ALL DEPENDS ${VORN_MAN_GZ} ${VORN_CHANGELOG_GZ})

# The AppStream metainfo, with screenshots at VORN_SCREENSHOT_URL when given
# (publish the pictures in build/screenshots/ there).
set(VORN_SCREENSHOT_URL "" CACHE STRING
    "Public http(s) folder of the metainfo's screenshots (build/screenshots/*.png); empty: none listed")
include(${VORN_PACKAGING_DIR}/metainfo.cmake)
set(VORN_METAINFO ${CMAKE_BINARY_DIR}/packaging/org.example.vorn_console.metainfo.xml)
vorn_write_metainfo(${VORN_METAINFO} "${VORN_SCREENSHOT_URL}")
# The help's pictures of the windows, made by the window-shot tests.
include(${VORN_PACKAGING_DIR}/helpshots.cmake)

install(TARGETS vornctl RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/HTMLHelp DESTINATION ${VORN_DATA_SUBDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/HTMLHelp/shots DESTINATION ${VORN_DATA_SUBDIR}/HTMLHelp OPTIONAL
        FILES_MATCHING PATTERN "*.png")
install(FILES ${VORN_MAN_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Shell completion for vornctl, where bash-completion and zsh look for it.
install(FILES ${VORN_PACKAGING_DIR}/completion/vornctl.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME vornctl)
install(FILES ${VORN_PACKAGING_DIR}/completion/_vornctl DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
# The udev rule that lets the user at the desktop open the parallel ports
# (read by udev under /usr/lib; under another prefix it only waits there).
install(FILES ${VORN_PACKAGING_DIR}/70-vorn-console-parport.rules DESTINATION lib/udev/rules.d)
if(VORN_GUI)
  install(TARGETS vorn-console RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(TARGETS vornctl-report RUNTIME DESTINATION ${VORN_REPORT_SUBDIR})
  install(FILES ${VORN_PACKAGING_DIR}/vorn-console.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${VORN_PACKAGING_DIR}/vorn-console.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
  install(FILES ${VORN_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${VORN_PACKAGING_DIR}/vorn-console.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${VORN_PACKAGING_DIR}/icons/vorn-console-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME vorn-console.png)
  endforeach()
endif()
install(FILES ${VORN_PACKAGING_DIR}/README.Debian ${VORN_PACKAGING_DIR}/copyright ${VORN_CHANGELOG_GZ}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vorn-console)

# The Debian package. Its run-time dependencies come from the binaries
# (dpkg-shlibdeps); the few packages below are needed at run time without
# being linked, so no tool can find them:
# - gstreamer1.0-plugins-base and -good: Qt's multimedia backend loads them
#   to decode the MP3 preview; without them the player refuses MP3 files.
# - fonts-liberation2: the report and the windows ask for Arial, which
#   fontconfig resolves to Liberation Sans.
set(CPACK_PACKAGE_NAME vorn-console)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "set up, program and check a VORN Hardware MP3 player")
set(CPACK_PACKAGE_DESCRIPTION [=[
VORN-Console sets up, programs and checks a VORN Hardware unit, a
stand-alone MP3 player that plays files from its own flash memory when one
of its events fires. It keeps a unit's configuration in a project file,
compiles it into a flash image, downloads it over the PC's parallel port and
verifies it. vornctl is its command-line tool.]=])
set(CPACK_PACKAGE_CONTACT "VORN-Console developers <vorn-console@example.org>")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-liberation2")
# qt6-translations-l10n: Qt's own texts (standard buttons, file dialogs) in
# the language of the program's translation.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, qt6-translations-l10n")
include(CPack)

# The installed layout and the MIME type, checked by installing into a
# scratch prefix.
if(VORN_TESTS)
  foreach(mode layout mime)
    add_test(NAME install_${mode} COMMAND bash ${VORN_PACKAGING_DIR}/check-install.sh ${CMAKE_BINARY_DIR} ${mode})
    set_tests_properties(install_${mode} PROPERTIES SKIP_RETURN_CODE 77 RESOURCE_LOCK vorn_install)
  endforeach()
  # The metainfo without and with screenshots, as appstreamcli sees it.
  add_test(NAME metainfo COMMAND bash ${VORN_PACKAGING_DIR}/check-metainfo.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(metainfo PROPERTIES SKIP_RETURN_CODE 77)
endif()

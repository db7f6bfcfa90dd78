# Desktop integration: desktop entry, metainfo, man page, changelog and icons generated
# from res/ with the version and app id of the build, installed with the program into
# the GNU directories, and two Debian packages: quenlix, the window, and quenlix-calc,
# the shell's program, which needs no Qt and suits a server.
include(GNUInstallDirs)

set(desktop_dir ${PROJECT_SOURCE_DIR}/res/desktop)
set(generated_dir ${PROJECT_BINARY_DIR}/desktop)
set(icon_sizes 16 32 48 64 128 256)

# A file of res/ with its @Version@, @AppId@ and version-table fields filled in, and
# the date and items of the changelog's first entry (@ReleaseDate@, @ReleaseNotes@).
set(changelog_source ${PROJECT_SOURCE_DIR}/res/debian/changelog.in)
function(quenlix_fill source output)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${generated_dir}
        COMMAND fill_version_fields ${source} ${output} ${changelog_source}
        DEPENDS fill_version_fields ${source} ${changelog_source}
        VERBATIM)
endfunction()
set(desktop_entry ${generated_dir}/${QUENLIX_APP_ID}.desktop)
set(metainfo ${generated_dir}/${QUENLIX_APP_ID}.metainfo.xml)
set(manpage_text ${generated_dir}/quenlix.1)
set(calc_manpage_text ${generated_dir}/quenlix-calc.1)
set(changelog_text ${generated_dir}/changelog)
set(calc_changelog_text ${generated_dir}/calc/changelog)
quenlix_fill(${desktop_dir}/quenlix.desktop.in ${desktop_entry})
quenlix_fill(${desktop_dir}/quenlix.metainfo.xml.in ${metainfo})
quenlix_fill(${desktop_dir}/quenlix.1.in ${manpage_text})
quenlix_fill(${desktop_dir}/quenlix-calc.1.in ${calc_manpage_text})
quenlix_fill(${changelog_source} ${changelog_text})
# The same history under the shell package's own name.
add_custom_command(
    OUTPUT ${calc_changelog_text}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${generated_dir}/calc
    COMMAND sed "1s/^quenlix /quenlix-calc /" ${changelog_text} > ${calc_changelog_text}
    DEPENDS ${changelog_text})

set(icon_pngs)
foreach(size IN LISTS icon_sizes)
    list(APPEND icon_pngs ${generated_dir}/icons/${size}.png)
endforeach()
set(icon_svg ${PROJECT_SOURCE_DIR}/res/icons/quenlix.svg)
add_custom_command(
    OUTPUT ${icon_pngs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${generated_dir}/icons
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:write_icon_pngs> ${generated_dir}/icons ${icon_svg}
    DEPENDS write_icon_pngs ${icon_svg}
    VERBATIM)

# Compressed the way Debian wants it: best compression, no name or time stamp.
function(quenlix_gzip source output)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${generated_dir}
        COMMAND gzip -9nc ${source} > ${output}
        DEPENDS ${source})
endfunction()
set(changelog ${generated_dir}/changelog.gz)
set(calc_changelog ${generated_dir}/calc/changelog.gz)
set(manpage ${generated_dir}/quenlix.1.gz)
set(calc_manpage ${generated_dir}/quenlix-calc.1.gz)
quenlix_gzip(${changelog_text} ${changelog})
quenlix_gzip(${calc_changelog_text} ${calc_changelog})
quenlix_gzip(${manpage_text} ${manpage})
quenlix_gzip(${calc_manpage_text} ${calc_manpage})

add_custom_target(desktop_files ALL
    DEPENDS ${desktop_entry} ${metainfo} ${icon_pngs} ${changelog} ${manpage}
            ${calc_manpage} ${calc_changelog})

install(TARGETS quenlix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT window)
install(FILES ${desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT window)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT window)
foreach(size IN LISTS icon_sizes)
    install(FILES ${generated_dir}/icons/${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${QUENLIX_APP_ID}.png COMPONENT window)
endforeach()
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${QUENLIX_APP_ID}.svg COMPONENT window)
install(FILES ${manpage} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT window)
install(FILES ${PROJECT_SOURCE_DIR}/res/debian/copyright ${changelog}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quenlix COMPONENT window)

install(TARGETS quenlix-calc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT calc)
install(FILES ${calc_manpage} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT calc)
install(FILES ${PROJECT_SOURCE_DIR}/res/shell/quenlix-calc.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME quenlix-calc COMPONENT calc)
install(FILES ${PROJECT_SOURCE_DIR}/res/debian/copyright ${calc_changelog}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quenlix-calc COMPONENT calc)

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL window calc)
set(CPACK_PACKAGE_NAME quenlix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quenlix developers")
set(CPACK_PACKAGE_CONTACT "The Quenlix developers <developers@quenlix.io>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME quenlix)
set(CPACK_COMPONENT_WINDOW_DESCRIPTION
    "speed of sound and driving point impedance of a bar\n\
A small desktop calculator for engineers. For a bar vibrating along its\n\
axis it shows the speed of a longitudinal wave and the driving point\n\
impedance for a force at the center and at the end, from a material and a\n\
cross-section area, and a finite bar's response over frequency.")
# The libraries come from shlibdeps; the platform plugins are loaded at run time, so
# they are named here. X11's (qt6-qpa-plugins) is needed; Wayland's and Qt's own
# translations (its menus and buttons in the user's language) are recommended: without
# them the window opens on X11 (or XWayland) and Qt's own texts are English.
set(CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_WINDOW_PACKAGE_RECOMMENDS "quenlix-calc, qt6-wayland, qt6-translations-l10n")

set(CPACK_DEBIAN_CALC_PACKAGE_NAME quenlix-calc)
set(CPACK_DEBIAN_CALC_PACKAGE_SECTION utils)
set(CPACK_COMPONENT_CALC_DESCRIPTION
    "speed of sound and driving point impedance of a bar, from a shell\n\
The numbers of the Quenlix calculator with no display and no Qt: for one bar\n\
given by options, for every row of a CSV table, or a finite bar's driving\n\
point impedance over a sweep of frequencies, as text, CSV or JSON.")
include(CPack)

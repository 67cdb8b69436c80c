# The Debian package of `make package`: `cpack -G DEB` in a release build makes
# quorrel_<version>-<revision>_<arch>.deb of everything `cmake --install` puts under /usr,
# with the files Debian asks of every package (copyright, changelog, manual page).

set(QUORREL_PACKAGE_MAINTAINER "Mirsa Co. Ltd. <info@mirsa.co.jp>"
    CACHE STRING "The Maintainer field of the Debian package")
set(QUORREL_DEBIAN_REVISION 1 CACHE STRING "The Debian revision of the package (the -N after the version)")
set(QUORREL_DEBIAN_VERSION "${PROJECT_VERSION}-${QUORREL_DEBIAN_REVISION}")

set(package_source ${CMAKE_CURRENT_SOURCE_DIR}/resources/package)
set(package_build ${CMAKE_CURRENT_BINARY_DIR}/package)

# Debian wants the changelog and the manual pages compressed with `gzip -9n` (no name, no
# time stamp, so that the same sources give the same package).
configure_file(${package_source}/changelog.Debian.in ${package_build}/changelog.Debian @ONLY)
set(package_gzipped)
foreach(pair "${package_build}/changelog.Debian|changelog.Debian.gz"
             "${package_source}/quorrel.1|man/quorrel.1.gz"
             "${package_source}/ja/quorrel.1|man/ja/quorrel.1.gz")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 source)
    list(GET pair 1 target)
    get_filename_component(target_dir ${package_build}/${target} DIRECTORY)
    add_custom_command(OUTPUT ${package_build}/${target}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${target_dir}
        COMMAND gzip -9n -c ${source} > ${package_build}/${target}
        DEPENDS ${source}
        VERBATIM)
    list(APPEND package_gzipped ${package_build}/${target})
endforeach()
add_custom_target(quorrel_package_files ALL DEPENDS ${package_gzipped})

install(FILES ${package_source}/copyright ${package_build}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${package_source}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME quorrel)
install(FILES ${package_build}/man/quorrel.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${package_build}/man/ja/quorrel.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorrel)
set(CPACK_PACKAGE_VENDOR "Mirsa Co., Ltd.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "HTML tag helper for bulletin board posts (掲示板タグ入力支援)")
# Read here rather than through CPACK_PACKAGE_DESCRIPTION_FILE, which CPack hands on with its
# apostrophes turned into "&apos;".
file(READ ${package_source}/description.txt CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${package_source}/description.txt)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # quorrel_<version>-<revision>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QUORREL_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUORREL_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://www.mirsa.co.jp/")
# The licence allows free use but not the distribution of changed copies, nor sale.
set(CPACK_DEBIAN_PACKAGE_SECTION non-free/text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the binary; the rest is what no library pulls in. The windows are
# laid out in fixed pixels for IPA (P)Gothic, the font that stands in for the old Windows
# fonts: without it the Japanese captions fall back to another font or to empty boxes. Qt's
# Japanese translations only give Qt's own dialogs (colour, file, message box buttons) their
# Japanese texts, and only once start-up loads them: a recommendation.
# The edit area's reader is built on Qt's private headers, which hold for one Qt version only:
# the package asks for that version through the ABI name Debian's Qt library provides.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-base-abi (= ${Qt6Gui_VERSION})")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)

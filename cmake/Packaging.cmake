# The Debian packages: `cpack -G DEB` in the build folder writes two packages from the same
# install rules that `cmake --install` runs, installed under /usr:
#   orrelis-generate_<version>_<arch>.deb  the command-line tool (install component `generate`),
#                                          which needs no GUI library, for servers and CI images;
#   orrelis_<version>_<arch>.deb           the window (component `window`), which depends on it.
# Two steps run on the staged files before they are packed: the man pages are compressed and
# every folder gets mode 0755.

set(ORRELIS_PACKAGE_NAME orrelis)
set(ORRELIS_GENERATE_PACKAGE_NAME orrelis-generate)
set(ORRELIS_HOMEPAGE "http://orrelis.example.org/")
set(ORRELIS_MAINTAINER "Orrelis maintainers <maintainers@orrelis.example.org>")

set(ORRELIS_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR}/../packaging)
find_program(ORRELIS_GZIP gzip REQUIRED)

# Every Debian package documents its copyright and carries a changelog. The version is native
# (no Debian revision), so the changelog is changelog.gz. Its one entry is made from the project
# version, so the two cannot drift apart; the date is the configure time, or SOURCE_DATE_EPOCH
# when that is set, for a reproducible package.
string(TIMESTAMP ORRELIS_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(ORRELIS_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog)
configure_file(${ORRELIS_PACKAGING_DIR}/changelog.in ${ORRELIS_CHANGELOG} @ONLY)
execute_process(COMMAND ${ORRELIS_GZIP} -9nkf ${ORRELIS_CHANGELOG} COMMAND_ERROR_IS_FATAL ANY)
# Each package carries both in its own documentation folder.
install(FILES ${ORRELIS_PACKAGING_DIR}/copyright ${ORRELIS_CHANGELOG}.gz
  DESTINATION share/doc/${ORRELIS_PACKAGE_NAME} COMPONENT window)
install(FILES ${ORRELIS_PACKAGING_DIR}/copyright ${ORRELIS_CHANGELOG}.gz
  DESTINATION share/doc/${ORRELIS_GENERATE_PACKAGE_NAME} COMPONENT generate)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${ORRELIS_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orrelis")
set(CPACK_PACKAGE_CONTACT "${ORRELIS_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package_man_pages.cmake
  ${CMAKE_CURRENT_LIST_DIR}/package_permissions.cmake)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL generate window)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Both packages come from the one source, whose name the changelog carries.
set(CPACK_DEBIAN_PACKAGE_SOURCE ${ORRELIS_PACKAGE_NAME})
set(CPACK_DEBIAN_GENERATE_PACKAGE_NAME ${ORRELIS_GENERATE_PACKAGE_NAME})
set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME ${ORRELIS_PACKAGE_NAME})
# The window is the same program with a face: it is installed with the tool of its version.
set(CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS "${ORRELIS_GENERATE_PACKAGE_NAME} (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORRELIS_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ORRELIS_HOMEPAGE}")
# Depends comes from the libraries each package's program links against, through
# dpkg-shlibdeps (added to the window's dependency on the tool).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# Each Description: its own summary line, then the text below it. (CPACK_PACKAGE_DESCRIPTION_SUMMARY
# stays unset: CPack would put that one line above both.)
set(ORRELIS_PACKAGE_ABOUT "Orrelis turns a list of menu entries (a title, a link and a nesting depth of
up to three levels) and a few style settings (colours, opacity, item width,
font, text alignment, horizontal or vertical layout) into a small static web
site with a drop-down menu: an HTML page, a style sheet, two scripts and four
background images, written without any HTML, CSS or JavaScript by hand.")
set(CPACK_DEBIAN_WINDOW_DESCRIPTION "drop-down navigation menu generator for web sites
${ORRELIS_PACKAGE_ABOUT}
.
This package holds the desktop program orrelis, in which the entries and the
settings are edited and the site is written.")
set(CPACK_DEBIAN_GENERATE_DESCRIPTION "drop-down navigation menu generator (command line)
${ORRELIS_PACKAGE_ABOUT}
.
This package holds the command-line tool orrelis-generate, which writes the
same files as the desktop program from a menu file and options, for
Makefiles, CI images and servers: it needs no display and no GUI library.")

include(CPack)

# The Debian package (cpack -G DEB in the build folder): everything that
# cmake --install lays out, under /usr. Its dependencies are those of the
# interpreter and the GUI module as dpkg-shlibdeps finds them, plus the
# curses library, which the terminal loads on demand and so links nowhere;
# the builder's helpers are recommended.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The qor developers <qor@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interpreter for a structured BASIC with files, terminal and GUI statements")
set(CPACK_DEBIAN_PACKAGE_SECTION interpreters)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
string(REGEX REPLACE "\\.so\\.([0-9]+)$" "\\1" QOR_CURSES_PACKAGE "${QOR_CURSES_SONAME}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${QOR_CURSES_PACKAGE}")
# The builder packs archives with zip and opens folders with xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "zip, xdg-utils")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)

# `make package`: a Debian package of what app/ installs. Its library dependencies come
# from dpkg-shlibdeps; the fonts the window's layout and the reports are measured with
# are added. It has no maintainer scripts: dpkg's triggers refresh the menu and the icon
# caches.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rgr)
set(CPACK_PACKAGE_VENDOR "rgr developers")
set(CPACK_PACKAGE_CONTACT "rgr developers <rgr@trapezoidtab.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra, fonts-liberation2, qt6-translations-l10n")
# CPack puts the project's one-line description above this.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A desktop program with a Russian interface. From ten numbers typed into its
window it computes the integral of x^2 e^x cos^2(6x) by trapezoid passes,
tabulates y(x, a, b) with that integral over ranges of the argument and the
parameter, and shows the table in a grid and the curves in a chart. Every
result is computed in 80-bit extended arithmetic, so the digits are the same
on every run and machine.")
include(CPack)

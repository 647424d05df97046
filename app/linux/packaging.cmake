# The Debian package, built by `cpack -G DEB` from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${TINTBOX_EXECUTABLE})
set(CPACK_PACKAGE_VERSION ${TINTBOX_PRODUCT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colour mixer for a background and a text colour")
# Debian wants the long description in lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "Tintbox mixes a background and a text colour from their red,
green and blue channels and previews the pair on an editable sample text.
Its interface is Japanese.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${TINTBOX_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TINTBOX_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# Library dependencies come from the binary; the platform plugins, the
# Japanese font and Qt's Japanese texts are loaded at run time, so they are
# named here. Qt's Wayland platform lets the program run natively on a
# Wayland desktop rather than through Xwayland.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic | fonts-noto-cjk, qt6-translations-l10n, qt6-wayland")
include(CPack)

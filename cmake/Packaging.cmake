# The Debian package: `cpack` in the build folder writes it. Its library
# dependencies come from the binary itself (dpkg-shlibdeps); the fonts are
# what the form's "MS Sans Serif" falls back to.
set(RUDENESS_MAINTAINER "Rudeness test maintainers <maintainers@example.org>" CACHE STRING
    "The Debian package's maintainer")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rudeness-test)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${RUDENESS_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Psychological test: how do you answer rudeness? (in Russian)")
set(CPACK_PACKAGE_DESCRIPTION "A small desktop program in Russian: six questions with three answers each
lead to one of four ranks describing how the user answers rudeness.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${RUDENESS_HOMEPAGE})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Merged with what dpkg-shlibdeps finds.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# Qt's own translations: the message box's Yes and No in Russian.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)

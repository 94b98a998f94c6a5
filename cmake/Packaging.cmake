# The Debian package: `cpack` in the build folder writes it. Its library
# dependencies come from the binary itself (dpkg-shlibdeps); the fonts are
# what the form's "MS Sans Serif" falls back to.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rudeness-test)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The Debian revision of debian/changelog, whose entries the package carries.
if(RUDENESS_DEBIAN_VERSION MATCHES "-([^-]+)$")
  set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_1})
endif()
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
# The Wayland plugin: natively on a Wayland desktop, instead of through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

# strip leaves the compiler's notes in; Debian's packages carry none.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:rudeness-test>\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")

# Undoes `cmake --install` of this build, wherever it installed.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -P ${PROJECT_SOURCE_DIR}/cmake/Uninstall.cmake ${PROJECT_BINARY_DIR}/install_manifest.txt
  COMMENT "Removing what cmake --install installed"
  VERBATIM)

# The files' dates in the package: the reproducible date, unless cpack is
# given one of its own.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake)
file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} CONTENT [[
# A release package carries the release build's optimisation and hardening.
if(NOT "@CMAKE_BUILD_TYPE@" MATCHES "^(Release|RelWithDebInfo)$")
  message(FATAL_ERROR "A @CMAKE_BUILD_TYPE@ build makes no package: configure the build with "
                      "-DCMAKE_BUILD_TYPE=RelWithDebInfo (the default preset's) or Release")
endif()
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "@RUDENESS_SOURCE_DATE_EPOCH@" STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} "@RUDENESS_SOURCE_DATE_EPOCH@")
endif()
]] @ONLY)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/deb/ArModes.cmake)
include(CPack)

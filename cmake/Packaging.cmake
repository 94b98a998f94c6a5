# The Debian package: `cpack` in the build folder writes it. Its library
# dependencies come from the binary itself (dpkg-shlibdeps), the others
# and its description from debian/control.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rudeness-test)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The Debian revision of debian/changelog, whose entries the package carries.
if(RUDENESS_DEBIAN_VERSION MATCHES "-([^-]+)$")
  set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_1})
endif()
set(CPACK_PACKAGE_CONTACT ${RUDENESS_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL ${RUDENESS_HOMEPAGE})

# The control data that debian/control gives the binary package (its
# description, section, priority and the relations that are not read from
# the binary), so that this package and the one dpkg-buildpackage makes
# describe the program alike.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/debian/control)
file(READ ${PROJECT_SOURCE_DIR}/debian/control debian_control)
string(REGEX REPLACE "\n\n.*" "\n" source_stanza "\n${debian_control}")
if(NOT "\n${debian_control}\n" MATCHES "\nPackage: ${CPACK_PACKAGE_NAME}\n(.*)$")
  message(FATAL_ERROR "debian/control: no stanza for the binary package ${CPACK_PACKAGE_NAME}")
endif()
string(REGEX REPLACE "\n\n.*" "\n" package_stanza "\n${CMAKE_MATCH_1}")
# A field's value, its continuation lines joined by "\n": the binary
# package's, or else the source's, as dpkg-gencontrol reads them.
function(rudeness_control_field name out)
  set(${out} "" PARENT_SCOPE)
  foreach(stanza IN ITEMS "${package_stanza}" "${source_stanza}")
    if(stanza MATCHES "\n${name}: *([^\n]*(\n [^\n]*)*)")
      set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()
rudeness_control_field(Description description)
if(NOT description MATCHES "^([^\n]+)\n (.+)$")
  message(FATAL_ERROR "debian/control: ${CPACK_PACKAGE_NAME} has no synopsis and long description")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_MATCH_1}")
# Unindented: cpack indents the lines again and writes empty ones as " .".
string(REPLACE "\n .\n" "\n\n" long "${CMAKE_MATCH_2}")
string(REPLACE "\n " "\n" CPACK_PACKAGE_DESCRIPTION "${long}")
rudeness_control_field(Section CPACK_DEBIAN_PACKAGE_SECTION)
rudeness_control_field(Priority CPACK_DEBIAN_PACKAGE_PRIORITY)
# The relations less dh's substitution variables, on one line; cpack adds
# the libraries that dpkg-shlibdeps finds.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
foreach(field Depends Recommends)
  rudeness_control_field(${field} relations)
  string(REGEX REPLACE "\\$\\{[^}]*\\}" "" relations "${relations}")
  string(REGEX REPLACE "[ \n]+" " " relations "${relations}")
  string(REGEX REPLACE " *,[ ,]*" ", " relations "${relations}")
  string(REGEX REPLACE "^[ ,]+" "" relations "${relations}")
  string(REGEX REPLACE "[ ,]+$" "" relations "${relations}")
  string(TOUPPER ${field} upper)
  set(CPACK_DEBIAN_PACKAGE_${upper} "${relations}")
endforeach()
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

# strip leaves the compiler's notes in; Debian's packages carry none.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:rudeness-test>\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")

# Undoes `cmake --install` of this build, wherever it installed.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -P ${PROJECT_SOURCE_DIR}/cmake/Uninstall.cmake ${PROJECT_BINARY_DIR}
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
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/deb/InstalledSize.cmake
                              ${PROJECT_SOURCE_DIR}/packaging/deb/ArModes.cmake)
include(CPack)

# Release builds (Release, RelWithDebInfo) as Debian builds its packages:
# the hardening flags that dpkg-buildflags gives (fortify, stack protector,
# relro, now), and source paths written relative, so that the binary does not
# depend on the folder it was built in. The optimisation and debug flags stay
# the build type's. Builds with the sanitizers or the fuzzer are left alone.
if(RUDENESS_SANITIZE OR RUDENESS_FUZZ)
  return()
endif()
set(release $<CONFIG:Release,RelWithDebInfo>)

# The later map wins where both match: the build folder lies in the sources.
add_compile_options(
  $<${release}:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>
  $<${release}:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>)

# A release build without them would make a package without them, unseen:
# it stops here instead. Other build types take no flags from it.
if(NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$")
  return()
endif()
find_program(RUDENESS_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT RUDENESS_DPKG_BUILDFLAGS)
  message(FATAL_ERROR "dpkg-buildflags (Debian's dpkg-dev) was not found: a ${CMAKE_BUILD_TYPE} build takes its "
                      "hardening flags from it. Install dpkg-dev (scripts/deps.sh run does), or configure with "
                      "-DCMAKE_BUILD_TYPE=Debug for a build that is not released.")
endif()

function(rudeness_buildflags var name)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+bindnow
            ${RUDENESS_DPKG_BUILDFLAGS} --get ${name}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  # -g and -O come with the build type; the path map above replaces theirs,
  # which names the folder the configure step ran in.
  list(FILTER flags EXCLUDE REGEX "^-(g|O.*|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
  set(${var} ${flags} PARENT_SCOPE)
endfunction()

rudeness_buildflags(cppflags CPPFLAGS)
rudeness_buildflags(cxxflags CXXFLAGS)
rudeness_buildflags(ldflags LDFLAGS)
list(TRANSFORM cppflags PREPEND "$<${release}:" OUTPUT_VARIABLE compile)
list(TRANSFORM cxxflags PREPEND "$<${release}:" OUTPUT_VARIABLE compile_cxx)
list(TRANSFORM ldflags PREPEND "$<${release}:" OUTPUT_VARIABLE link)
list(TRANSFORM compile APPEND ">")
list(TRANSFORM compile_cxx APPEND ">")
list(TRANSFORM link APPEND ">")
add_compile_options(${compile} ${compile_cxx})
add_link_options(${link})
message(STATUS "Release builds take Debian's hardening flags: ${cppflags} ${cxxflags} ${ldflags}")

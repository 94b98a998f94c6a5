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

find_program(RUDENESS_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT RUDENESS_DPKG_BUILDFLAGS)
  message(STATUS "dpkg-buildflags not found (Debian's dpkg-dev): release builds without Debian's hardening flags")
  return()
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

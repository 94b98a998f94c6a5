# The resource compiler runs on the build machine, also when cross-building:
# there it is built with the host's compiler as a project of its own.
# RESCOMP_DEPENDS is what a command that runs it depends on: the tool's
# file too, so that what it wrote is written again when the tool changes
# (its code page table, say).
if(CMAKE_CROSSCOMPILING)
  include(ExternalProject)
  set(RESCOMP ${PROJECT_BINARY_DIR}/host-tools/tools/rescomp/rescomp)
  ExternalProject_Add(rescomp_host
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${PROJECT_BINARY_DIR}/host-tools
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DRUDENESS_HOST_TOOLS=ON -DRUDENESS_WERROR=${RUDENESS_WERROR}
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${RESCOMP}
    INSTALL_COMMAND "")
  set(RESCOMP_DEPENDS rescomp_host ${RESCOMP})
else()
  add_subdirectory(tools/rescomp)
  set(RESCOMP $<TARGET_FILE:rescomp>)
  # An executable target: the command depends on its file as well.
  set(RESCOMP_DEPENDS rescomp)
endif()

# The platform layer's words that a backend never loads stay out of its
# module: the Win32 backend leaves the box's buttons to the system's box and
# the window's frame, with its close button, to the system.
if(RUDENESS_BACKEND STREQUAL "win32")
  set(RUDENESS_UNLOADED_RESOURCES STRING:SMsgDlgYes STRING:SMsgDlgNo STRING:SMsgDlgOK STRING:SCloseButton
      STRING:SProgramEnded STRING:SProgramRestart)
else()
  set(RUDENESS_UNLOADED_RESOURCES)
endif()

# rudeness_resources(<target> MANIFEST <file> [OMIT <TYPE:NAME>...]
#                    [REPLACE <TYPE:NAME=FILE>...])
# Adds an object library <target> holding the module's resources, less
# those the backend never loads: an embedded table, or a compiled resource
# script on Windows. The resource strings' header lands in <target>'s
# include directory.
function(rudeness_resources target)
  cmake_parse_arguments(ARG "" "MANIFEST" "OMIT;REPLACE" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target})
  set(omit)
  foreach(o IN LISTS RUDENESS_UNLOADED_RESOURCES ARG_OMIT)
    list(APPEND omit --omit ${o})
  endforeach()
  set(replacements)
  foreach(r IN LISTS ARG_REPLACE)
    list(APPEND omit --replace ${r})
    string(REGEX REPLACE "^[^=]*=" "" file ${r})
    list(APPEND replacements ${file})
  endforeach()
  if(RUDENESS_BACKEND STREQUAL "win32")
    set(generated ${out}/resources.rc)
    set(flag --rc)
  else()
    set(generated ${out}/resources.cpp)
    set(flag --cpp)
  endif()
  add_custom_command(
    OUTPUT ${generated} ${out}/ResourceStrings.h
    COMMAND ${RESCOMP} ${ARG_MANIFEST} ${flag} ${generated} --header ${out}/ResourceStrings.h
            --depfile ${generated}.d ${omit}
    DEPENDS ${RESCOMP_DEPENDS} ${ARG_MANIFEST} ${replacements}
    DEPFILE ${generated}.d
    COMMENT "Compiling resources for ${target}"
    VERBATIM)
  add_library(${target} OBJECT ${generated} ${out}/ResourceStrings.h)
  target_include_directories(${target} PUBLIC ${out})
  if(NOT RUDENESS_BACKEND STREQUAL "win32")
    target_link_libraries(${target} PRIVATE platform)
  endif()
endfunction()

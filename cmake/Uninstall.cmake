# Removes what the last `cmake --install` of this build installed, as it
# recorded it (cmake/InstallRecord.cmake), then the folders it made that are
# empty now, and the program's own folders left empty; folders that were
# there before the install, or that hold other files, stay.
#   cmake -P Uninstall.cmake BUILD_DIR
set(files_record ${CMAKE_ARGV3}/uninstall_files.txt)
set(folders_record ${CMAKE_ARGV3}/uninstall_folders.txt)
if(NOT EXISTS "${files_record}")
  message(FATAL_ERROR "${files_record} does not exist: nothing was installed from this build folder")
endif()
file(STRINGS ${files_record} files)
set(folders)
if(EXISTS "${folders_record}")
  file(STRINGS ${folders_record} folders)
endif()
foreach(file IN LISTS files)
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing ${file}")
    file(REMOVE "${file}")
  endif()
  get_filename_component(dir "${file}" DIRECTORY)
  get_filename_component(name "${dir}" NAME)
  if(name STREQUAL "rudeness-test")
    list(APPEND folders "${dir}")
  endif()
endforeach()

# A folder sorts after its parent: in reverse order, the deepest go first.
list(REMOVE_DUPLICATES folders)
list(SORT folders)
list(REVERSE folders)
set(kept)
foreach(dir IN LISTS folders)
  if(IS_DIRECTORY "${dir}")
    # rmdir removes a folder only when it is empty, hidden files counted.
    execute_process(COMMAND rmdir "${dir}" RESULT_VARIABLE not_empty ERROR_QUIET)
    if(not_empty)
      list(APPEND kept "${dir}")
    else()
      message(STATUS "Removed the empty folder ${dir}")
    endif()
  endif()
endforeach()
# Nothing left to remove; a folder that still holds other files stays ours.
file(WRITE ${files_record} "")
list(JOIN kept "\n" kept)
file(WRITE ${folders_record} "${kept}\n")

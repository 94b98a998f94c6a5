# Run by the install of a desktop build, first (RUDENESS_INSTALL_STEP
# "before") and last ("after"): records in the build folder the files it
# installed (uninstall_files.txt) and the folders it made for them
# (uninstall_folders.txt), for the uninstall target. A staged install
# (DESTDIR, as cpack's) makes a package, which apt removes: it records
# nothing, and leaves the record of the last install alone.
#   RUDENESS_INSTALL_FOLDERS: the folders the install writes to, relative
#   to the prefix; RUDENESS_RECORD_DIR: the build folder.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
set(folders_record ${RUDENESS_RECORD_DIR}/uninstall_folders.txt)
set(files_record ${RUDENESS_RECORD_DIR}/uninstall_files.txt)
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)

if(RUDENESS_INSTALL_STEP STREQUAL "before")
  set(RUDENESS_MADE_FOLDERS)
  # Made by an earlier install into this prefix and still there: still ours.
  if(EXISTS ${folders_record})
    file(STRINGS ${folders_record} earlier)
    foreach(dir IN LISTS earlier)
      string(FIND "${dir}/" "${prefix}/" at)
      if(at EQUAL 0 AND IS_DIRECTORY "${dir}")
        list(APPEND RUDENESS_MADE_FOLDERS "${dir}")
      endif()
    endforeach()
  endif()
  # Each folder that is not there yet, and each of its parents not there.
  foreach(folder IN LISTS RUDENESS_INSTALL_FOLDERS)
    set(dir "${prefix}/${folder}")
    while(NOT EXISTS "${dir}")
      list(APPEND RUDENESS_MADE_FOLDERS "${dir}")
      get_filename_component(dir "${dir}" DIRECTORY)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES RUDENESS_MADE_FOLDERS)
else()
  # A folder that was not looked at first would stay behind an uninstall.
  foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    get_filename_component(dir "${file}" DIRECTORY)
    file(RELATIVE_PATH folder "${prefix}" "${dir}")
    list(FIND RUDENESS_INSTALL_FOLDERS "${folder}" known)
    if(known EQUAL -1)
      message(WARNING "${file}: its folder ${folder} is not among the install's folders (RUDENESS_INSTALL_FOLDERS)")
    endif()
  endforeach()
  list(JOIN RUDENESS_MADE_FOLDERS "\n" folders)
  list(JOIN CMAKE_INSTALL_MANIFEST_FILES "\n" files)
  file(WRITE ${folders_record} "${folders}\n")
  file(WRITE ${files_record} "${files}\n")
endif()

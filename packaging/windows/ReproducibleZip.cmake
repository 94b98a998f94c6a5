# After cpack: writes the zip again so that its bytes depend on the files
# alone. CPack's own zip carries each file's access and change times, which
# installing and reading the files change.
if(NOT CPACK_GENERATOR STREQUAL "ZIP" OR CPACK_RUDENESS_SOURCE_DATE_EPOCH STREQUAL "")
  return()
endif()
foreach(zip IN LISTS CPACK_PACKAGE_FILES)
  # The staging folder is the zip's top folder.
  execute_process(COMMAND ${CPACK_RUDENESS_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/repack-zip.py ${zip}
                          ${CPACK_RUDENESS_SOURCE_DATE_EPOCH} ${CPACK_TEMPORARY_DIRECTORY}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()

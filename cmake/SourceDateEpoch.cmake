# The date that reproducible outputs carry: SOURCE_DATE_EPOCH from the
# environment when given, else the last commit's date, else none.
set(RUDENESS_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
if(RUDENESS_SOURCE_DATE_EPOCH STREQUAL "")
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE RUDENESS_SOURCE_DATE_EPOCH
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
endif()

# Signs one Windows file in place with the command the build was configured
# with; does nothing when it was configured without a certificate.
#   cmake -DSETTINGS=<build>/package/sign-settings.cmake -DFILE=<file> -P Sign.cmake
include(${SETTINGS})
if(NOT sign_command)
  return()
endif()
execute_process(COMMAND ${sign_command} -in ${FILE} -out ${FILE}.signed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${FILE}.signed)
  message(FATAL_ERROR "cannot sign ${FILE}: osslsigncode says ${status}")
endif()
file(RENAME ${FILE}.signed ${FILE})

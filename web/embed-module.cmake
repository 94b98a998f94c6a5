# Writes the module's copy for pages opened from file://, where fetch cannot
# read the folder but a script can still load: cmake -DIN= -DOUT=
execute_process(COMMAND base64 -w0 ${IN} OUTPUT_VARIABLE encoded RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "base64 could not read ${IN}")
endif()
file(WRITE ${OUT} "var rudenessTestModule = '${encoded}';\n")

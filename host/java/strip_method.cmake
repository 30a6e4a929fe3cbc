# Copies a host class source without the lines that declare the given static methods:
#   cmake -DSOURCE=... -DOUTPUT=... -DMETHODS=a,b -P strip_method.cmake
# The host classes declare each method on one line, so removing that line removes the method.
file(READ ${SOURCE} text)
string(REPLACE "," ";" methods "${METHODS}")
foreach(method ${methods})
  string(REGEX REPLACE "\n[^\n]*static [A-Za-z]+ ${method}\\([^\n]*" "" stripped "${text}")
  if(stripped STREQUAL text)
    message(FATAL_ERROR "${SOURCE} declares no static method ${method}")
  endif()
  set(text "${stripped}")
endforeach()
file(WRITE ${OUTPUT} "${text}")

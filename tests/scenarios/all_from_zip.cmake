# Every scenario again, with the content given as the build's zip archive instead of its folder:
# the game must read the same pictures and sounds from an archive as an app package holds them.
#   cmake -DRUNNER=... -DDRIVER=... -DCONTENT=content.zip -DDIR=tests/scenarios -DNAMES=a;b;c -P all_from_zip.cmake
set(failed "")
foreach(name ${NAMES})
  execute_process(COMMAND ${RUNNER} --content ${CONTENT} ${DRIVER} ${DIR}/${name}.drive ${DIR}/${name}.expect
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    list(APPEND failed ${name})
    message("--- ${name} from ${CONTENT} failed:\n${out}")
  endif()
endforeach()
list(LENGTH NAMES count)
if(failed)
  message(FATAL_ERROR "scenarios failing with the content as an archive: ${failed}")
endif()
message("${count} scenarios passed with the content from ${CONTENT}")

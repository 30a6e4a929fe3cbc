# Every scenario again, with the content given as the build's zip archive instead of its folder:
# the game must read the same pictures and sounds from an archive as an app package holds them.
#   cmake -DRUNNER=... -DDRIVER=... -DCONTENT=content.zip -DDIR=tests/scenarios -DNAMES=a;b;c -P all_from_zip.cmake
# EMULATOR (optional): what runs a cross build's driver.
set(emulator "")
if(EMULATOR)
  set(emulator --emulator ${EMULATOR})
endif()
set(failed "")
foreach(name ${NAMES})
  execute_process(COMMAND ${RUNNER} ${emulator} --content ${CONTENT} ${DRIVER} ${DIR}/${name}.drive ${DIR}/${name}.expect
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

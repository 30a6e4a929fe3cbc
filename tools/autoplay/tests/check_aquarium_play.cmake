# The player against the real aquarium: with the tutorial marked done in the store (the tutorial
# is not on this branch yet, and while it runs no creature is born), a run catches creatures
# until five are collected, through idle stretches of time away, and reports each first catch.
# Variables: PROGRAM (kelpo-autoplay), DRIVER (kelpo-drive), OUT (a scratch directory).
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(WRITE ${OUT}/tutorial_done.drive "set TUTORIAL_MODE_FLG int 0\nset TUTORIAL_COMP_FLG int 1\nset TUTORIAL_STEP_NO int 4\n")
execute_process(COMMAND ${DRIVER} --render none --no-jvm --store ${OUT}/store.sqlite ${OUT}/tutorial_done.drive
                RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "could not prepare the store:\n${err}")
endif()
execute_process(COMMAND ${PROGRAM} --seed 7 --no-jvm --until creatures 5 --store ${OUT}/store.sqlite
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
if(NOT code EQUAL 0 OR NOT out MATCHES "\"status\":\"reached\"")
  message(FATAL_ERROR "kelpo-autoplay exited with ${code}:\n${out}\n${err}")
endif()
string(REGEX MATCHALL "\"creature\":[0-9]+" firsts "${out}")
list(LENGTH firsts count)
if(NOT count EQUAL 5 OR NOT out MATCHES "\"creatures\":5," OR out MATCHES "\"points\":0,")
  message(FATAL_ERROR "five first catches with their points expected:\n${out}")
endif()
if(NOT out MATCHES "\"idle_stretches\":[1-9]")
  message(FATAL_ERROR "the empty aquarium was not left for time away:\n${out}")
endif()
message(STATUS "${out}")

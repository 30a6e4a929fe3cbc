# --events pushes each line at the frame the script puts it at: recorded again with --record, the
# script comes back with the same frames between the same inputs (a tap is the touch's down and up
# in one frame). Variables: PROGRAM (kelpo), OUT (a scratch directory).
include(${CMAKE_CURRENT_LIST_DIR}/offscreen_run.cmake)
offscreen_scratch_directory(${OUT})
file(WRITE ${OUT}/events.drive "frames 45\ntap 100 100\nframes 7\nback\nwait 0.5\nbackground\nframes 12\nforeground\nframes 3\n")
execute_process(COMMAND ${PROGRAM} --offscreen --no-jvm --store ${OUT}/store.sqlite --seed 1 --clock 1767225600
                        --events ${OUT}/events.drive --record ${OUT}/recorded.drive
                RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "kelpo --events exited with ${code}:\n${err}")
endif()
file(STRINGS ${OUT}/recorded.drive lines)
list(FIND lines "launch" at)
math(EXPR at "${at} + 1")
list(SUBLIST lines ${at} -1 played)
# Offscreen the background's frames are counted (they move the clock), so they stay in the script.
set(expected "frames 45" "down 100 100" "up 100 100" "frames 7" "back" "frames 30" "background" "frames 12"
             "foreground" "frames 3" "background")
if(NOT played STREQUAL expected)
  string(REPLACE ";" "\n" played "${played}")
  message(FATAL_ERROR "the recording of the replay is not the script at its frames:\n${played}")
endif()

# The player on stores a damaged or hand-made save left behind.
# 1. Every creature caught; creature 12 not yet viewed (new flag 1) and creature 25 with a new flag
#    the game never writes (3): the player views both in the picture book and completes the game.
# 2. Everything done and the points at their limit: nothing can change any more, so the run stops
#    within ten minutes of game time, saying what the player was doing.
# Variables: PROGRAM (kelpo-autoplay), DRIVER (kelpo-drive), OUT (a scratch directory).
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

function(prepare store lines)
  file(WRITE ${OUT}/${store}.drive "set TUTORIAL_MODE_FLG int 0\nset TUTORIAL_COMP_FLG int 1\nset TUTORIAL_STEP_NO int 4\n${lines}")
  execute_process(COMMAND ${DRIVER} --render none --no-jvm --store ${OUT}/${store}.sqlite ${OUT}/${store}.drive
                  RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "could not prepare ${store}:\n${err}")
  endif()
endfunction()

set(unviewed "")
set(finished "set SYS_CTRL_SPEED_LVL int 5\nset SYS_CTRL_RARE_LVL int 5\nset SYS_GAME_ALL_CLEAR_FLG int 1\nset SYS_CTRL_NOW_MY_POINT int 2147483647\n")
foreach(i RANGE 30)
  string(LENGTH "${i}" digits)
  if(digits EQUAL 1)
    set(i "0${i}")
  endif()
  set(flag 2)
  if(i STREQUAL "12")
    set(flag 1)
  elseif(i STREQUAL "25")
    set(flag 3)
  endif()
  string(APPEND unviewed "set SYS_GET_CHARA_GET_${i}_FLG int 1\nset SYS_GET_CHARA_DSP_NEW_${i}_FLG int ${flag}\n")
  string(APPEND finished "set SYS_GET_CHARA_GET_${i}_FLG int 1\nset SYS_GET_CHARA_DSP_NEW_${i}_FLG int 2\n")
endforeach()

prepare(unviewed "${unviewed}")
execute_process(COMMAND ${PROGRAM} --seed 3 --no-jvm --until complete --store ${OUT}/unviewed.sqlite
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT code EQUAL 0 OR NOT out MATCHES "\"status\":\"reached\"")
  message(FATAL_ERROR "the game was not completed by viewing creatures 12 and 25 (exit ${code}):\n${out}\n${err}")
endif()

prepare(finished "${finished}")
execute_process(COMMAND ${PROGRAM} --seed 3 --no-jvm --until minutes 60 --store ${OUT}/finished.sqlite
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT code EQUAL 1 OR NOT out MATCHES "\"reason\":\"no progress in ten minutes of game time[^\"]*the player was [a-z]")
  message(FATAL_ERROR "a stall that says what the player was doing expected (exit ${code}):\n${out}\n${err}")
endif()
string(REGEX MATCH "\"game_seconds\":([0-9.]+)" seconds "${out}")
if(CMAKE_MATCH_1 GREATER 700)
  message(FATAL_ERROR "the stall took ${CMAKE_MATCH_1} s of game time:\n${out}")
endif()
message(STATUS "${out}")

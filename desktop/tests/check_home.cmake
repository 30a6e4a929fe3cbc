# HOME from the aquarium brings the title back by itself: the program is played offscreen
# through HOME on a store past the tutorial, nothing in the events answers the interstitial, and
# the last frame, five seconds after HOME, must show the title (probed at 320 x 568). Variables: PROGRAM (kelpo),
# DRIVER (kelpo-drive, to prepare the store), PROBE (png_probe), EVENTS, OUT (a scratch
# directory), ARGS (extra arguments, e.g. --no-jvm), PROBES (as check_screenshot.cmake's).
include(${CMAKE_CURRENT_LIST_DIR}/offscreen_run.cmake)
offscreen_scratch_directory(${OUT})

file(WRITE ${OUT}/store.drive "set TUTORIAL_MODE_FLG int 0\nset TUTORIAL_COMP_FLG int 1\nset only_one_start_flg int 1\n")
execute_process(COMMAND ${DRIVER} --render none --no-jvm --store ${OUT}/home.sqlite INPUT_FILE ${OUT}/store.drive
                RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "preparing the store failed:\n${err}")
endif()

set(shot ${OUT}/title-again.png)
execute_process(COMMAND ${PROGRAM} --offscreen --store ${OUT}/home.sqlite --events ${EVENTS} --screenshot ${shot} --log-sounds --width 320 --height 568 ${ARGS}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "kelpo exited with ${code}\nstdout:\n${out}\nstderr:\n${err}")
endif()
# The start and HOME sound their button, and the title music stops on the way back.
foreach(sound "\n\\[sound\\] effect button.mp3\n" "\n\\[sound\\] music stopped\n")
  if(NOT "\n${out}" MATCHES "${sound}")
    message(FATAL_ERROR "--log-sounds did not print '${sound}':\n${out}")
  endif()
endforeach()
if(NOT ARGS MATCHES "--no-jvm")
  if(err MATCHES "no Java host")
    message(FATAL_ERROR "the Java host did not start:\n${err}")
  endif()
  if(NOT out MATCHES "advertisement \\(interstitial\\)")
    message(FATAL_ERROR "the host showed no interstitial:\nstdout:\n${out}")
  endif()
endif()
# The session's store is in OUT: so is everything else the game wrote (its start screenshot), and
# nothing went to the usual directory.
if(NOT EXISTS ${OUT}/screenshotTop.jpg)
  file(GLOB_RECURSE elsewhere ${OUT}/data/*)
  message(FATAL_ERROR "the start screenshot is not beside the store; under XDG_DATA_HOME: ${elsewhere}")
endif()
if(EXISTS ${OUT}/data)
  file(GLOB_RECURSE elsewhere LIST_DIRECTORIES true ${OUT}/data/*)
  message(FATAL_ERROR "a session with its own store wrote to the usual directory: ${elsewhere}")
endif()
expect_title(${PROBE} ${shot} "${PROBES}" "five seconds after HOME the title is not back" "\nstdout:\n${out}")

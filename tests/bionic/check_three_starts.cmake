# Three starts in a row on one store under the rules of Android's C library (rules_run.cmake): the
# driver catches in the aquarium, the desktop program plays the aquarium offscreen, and the driver
# finds both kept; nothing is written outside the app's folder. Then the same store, copied to a
# folder the app may not write, still plays in the desktop program with its settings read and no
# temporary folder. Variables: PRELOAD, APP, DRIVER (kelpo-drive), PROGRAM (kelpo), SOURCE (this
# folder).
include(${CMAKE_CURRENT_LIST_DIR}/rules_run.cmake)
fresh_app_folder()
set(store ${APP}/UserDefault.sqlite)

run_under_rules(first COMMAND ${DRIVER} --no-jvm --render none --store ${store} ${SOURCE}/first_start.drive)
stored_value(points "${first_OUT}" SYS_CTRL_NOW_MY_POINT)
if(NOT points GREATER 0)
  message(FATAL_ERROR "the first start caught nothing:\n${first_OUT}")
endif()

# The second start plays the aquarium at a later clock, so its own keys are told from the first's.
run_under_rules(second COMMAND ${PROGRAM} --offscreen --no-jvm --store ${store} --events ${SOURCE}/second_start.drive
                               --width 320 --height 568 --clock 1767232000)
if(second_ERR MATCHES "progress will not be kept|will not be saved")
  message(FATAL_ERROR "the second start could not keep its progress:\n${second_ERR}")
endif()

file(WRITE ${APP}/cache/third.drive "dump store\n")
run_under_rules(third COMMAND ${DRIVER} --no-jvm --render none --store ${store} ${APP}/cache/third.drive)
foreach(kept "TUTORIAL_COMP_FLG=1" "SYS_CTRL_NOW_MY_POINT=${points}")
  string(REPLACE "=" ";" pair ${kept})
  list(GET pair 0 key)
  list(GET pair 1 expected)
  stored_value(value "${third_OUT}" ${key})
  if(NOT value STREQUAL expected)
    message(FATAL_ERROR "the third start reads ${key} as '${value}', not the first start's ${expected}:\n${third_OUT}")
  endif()
endforeach()
stored_value(entered "${third_OUT}" TopTimeIN)
if(NOT entered GREATER_EQUAL 1767232000)
  message(FATAL_ERROR "the third start does not see the second start's visit of the aquarium (TopTimeIN '${entered}'):\n${third_OUT}")
endif()

# A store the app cannot write: read into memory, played, nothing saved and nothing written
# anywhere.
set(shipped ${APP}-read-only)
file(REMOVE_RECURSE ${shipped})
file(MAKE_DIRECTORY ${shipped})
file(COPY ${store} DESTINATION ${shipped})
run_under_rules(read_only COMMAND ${PROGRAM} --offscreen --no-jvm --store ${shipped}/UserDefault.sqlite --frames 120
                                   --width 320 --height 568 --screenshot ${APP}/read-only.png)
if(NOT read_only_ERR MATCHES "cannot be written; its settings are read")
  message(FATAL_ERROR "the read-only store was not read:\n${read_only_ERR}")
endif()
file(GLOB left RELATIVE ${shipped} ${shipped}/*)
if(NOT left STREQUAL "UserDefault.sqlite")
  message(FATAL_ERROR "the read-only store's folder changed: ${left}")
endif()
if(NOT EXISTS ${APP}/read-only.png)
  message(FATAL_ERROR "the run on the read-only store drew no frame:\n${read_only_ERR}")
endif()

# One program under the rules of Android's C library (rules_run.cmake): passes when it exits with 0
# and nothing it did was refused. Variables: PRELOAD, APP, COMMAND (the program and its arguments).
include(${CMAKE_CURRENT_LIST_DIR}/rules_run.cmake)
fresh_app_folder()
run_under_rules(program COMMAND ${COMMAND})
message(STATUS "${program_OUT}")

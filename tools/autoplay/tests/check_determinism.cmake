# Runs kelpo-autoplay twice with one seed and checks that the two reports are the same once the
# wall-clock times are taken out, and that the report is one JSON line of the documented shape;
# then that --compare gives the three policies in one line and --compare-seeds the seeds asked for.
# Variables: PROGRAM (kelpo-autoplay), OUT (a scratch directory).
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

# Runs kelpo-autoplay with the arguments after `what`; its report into `out_var` and its standard
# error into `err_var`. Fails unless it exits 0 (the goal reached) or 1 (the game could not be
# played that far, said in the report) with one line on standard output.
function(autoplay what out_var err_var)
  execute_process(COMMAND ${PROGRAM} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
  if(NOT code EQUAL 0 AND NOT code EQUAL 1)
    message(FATAL_ERROR "kelpo-autoplay ${what} exited with ${code}\n${err}")
  endif()
  string(REGEX MATCHALL "\n" newlines "${out}")
  list(LENGTH newlines lines)
  if(NOT lines EQUAL 1)
    message(FATAL_ERROR "kelpo-autoplay ${what} does not report in one line:\n${out}")
  endif()
  if(code EQUAL 1 AND NOT out MATCHES "\"reason\":\"[^\"]+\"")
    message(FATAL_ERROR "a run that stopped short does not say why:\n${out}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
  set(${err_var} "${err}" PARENT_SCOPE)
endfunction()

set(reports)
foreach(run 1 2)
  autoplay("" out err --seed 7 --no-jvm --until level 3 --session 5 --away 30)
  if(NOT out MATCHES "^{.*}\n$")
    message(FATAL_ERROR "the report is not one JSON object:\n${out}")
  endif()
  foreach(field "\"status\":\"(reached|stopped)\"" "\"policy\":\"alternate\"" "\"until\":\"level 3\"" "\"seed\":7,"
                "\"game_seconds\":" "\"wall_seconds\":" "\"sessions\":[0-9]+," "\"idle_stretches\":[0-9]+," "\"away_seconds\":"
                "\"catches\":[0-9]+,"
                "\"points\":[0-9]+," "\"creatures\":[0-9]+," "\"creatures_per_minute\":" "\"level_ups\":\\["
                "\"first_catches\":\\[" "\"tweets\":[0-9]+," "\"tweet_bonuses\":\\[" "\"completion\":"
                "\"frames\":[0-9]+," "\"memory\":\\[{\"game_seconds\":")
    if(NOT out MATCHES "${field}")
      message(FATAL_ERROR "the report lacks ${field}:\n${out}")
    endif()
  endforeach()
  # Wall times and resident memory are measurements; everything else repeats.
  string(REGEX REPLACE ",\"wall_seconds\":[-0-9.e+]+" "" without_wall "${out}")
  string(REGEX REPLACE ",\"rss_kb\":[0-9]+" "" without_wall "${without_wall}")
  list(APPEND reports "${without_wall}")
  message(STATUS "run ${run}: ${out}")
endforeach()
list(GET reports 0 first)
list(GET reports 1 second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "two runs of one seed differ:\n${first}\n${second}")
endif()

# --compare: every policy, one report each, side by side in one line.
autoplay(--compare out err --seed 7 --no-jvm --until level 3 --compare)
if(NOT out MATCHES "^{\"compare\":\\[{\"status\"")
  message(FATAL_ERROR "--compare does not give one line of reports:\n${out}")
endif()
foreach(policy alternate speed rarity)
  string(FIND "${out}" "\"policy\":\"${policy}\"" at)
  if(at LESS 0)
    message(FATAL_ERROR "--compare lacks the ${policy} policy:\n${out}")
  endif()
endforeach()
if(NOT err MATCHES "policy +seed +status")
  message(FATAL_ERROR "--compare prints no table:\n${err}")
endif()

# --compare-seeds: the one policy once per seed, in the order given.
autoplay(--compare-seeds out err --no-jvm --until level 2 --policy speed --compare-seeds 3,5)
if(NOT out MATCHES "^{\"compare\":\\[{\"status\":[^\n]*\"policy\":\"speed\",[^\n]*\"seed\":3,[^\n]*\"seed\":5,")
  message(FATAL_ERROR "--compare-seeds does not give seeds 3 and 5 in one line:\n${out}")
endif()

# The first level-ups of each policy, read from the store's upgrade levels in the report: speed
# and rarity give both to their own side, alternate gives the first to speed and the second to
# rarity (a player whose taps the panel ignores must still alternate).
# Variables: PROGRAM (kelpo-autoplay).
set(expected_speed "2 1;3 1")
set(expected_rarity "1 2;1 3")
set(expected_alternate "2 1;2 2")
foreach(policy speed rarity alternate)
  execute_process(COMMAND ${PROGRAM} --seed 7 --no-jvm --policy ${policy} --until level 3
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "kelpo-autoplay --policy ${policy} exited with ${code}:\n${out}\n${err}")
  endif()
  set(levels)
  foreach(i 0 1)
    string(JSON speed GET "${out}" level_ups ${i} speed)
    string(JSON rarity GET "${out}" level_ups ${i} rarity)
    list(APPEND levels "${speed} ${rarity}")
  endforeach()
  if(NOT levels STREQUAL expected_${policy})
    message(FATAL_ERROR "--policy ${policy}: speed and rarity after the first two level-ups are '${levels}', "
                        "expected '${expected_${policy}}':\n${out}")
  endif()
  message(STATUS "${policy}: ${levels}")
endforeach()

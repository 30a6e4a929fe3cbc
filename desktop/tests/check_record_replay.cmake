# Records two desktop sessions played from window events (the second on the store the first left,
# so the recording must carry that store), replays each recording with kelpo-drive on a fresh
# store, and checks that the replay ends on the same store and takes the same pictures.
# Variables: PROGRAM (kelpo), DRIVER (kelpo-drive), EVENTS (the session), OUT (a scratch
# directory), ARGS (extra arguments for both programs, e.g. --no-jvm).
include(${CMAKE_CURRENT_LIST_DIR}/offscreen_run.cmake)
offscreen_scratch_directory(${OUT})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${ARGN}\nexited with ${code}\nstdout:\n${out}\nstderr:\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

function(dump_store store result)
  execute_process(COMMAND ${DRIVER} --render none --no-jvm --store ${store} INPUT_FILE ${OUT}/dump.drive
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "dumping ${store} failed:\n${err}")
  endif()
  set(${result} "${out}" PARENT_SCOPE)
endfunction()
file(WRITE ${OUT}/dump.drive "dump store\n")

# A line that is not input stops the run before it starts (2); a recording that cannot be
# written is a run that cannot be done (1).
file(WRITE ${OUT}/not_input.drive "frames 10\ndump store\n")
foreach(case "2;--events;${OUT}/not_input.drive;line 2: not an input line" "1;--record;${OUT}/no/such/dir.drive;cannot write the recording")
  list(GET case 0 want)
  list(GET case 1 option)
  list(GET case 2 value)
  list(GET case 3 says)
  execute_process(COMMAND ${PROGRAM} --offscreen --no-jvm --store ${OUT}/refused.sqlite ${option} ${value}
                  RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
  if(NOT code EQUAL want OR NOT err MATCHES "${says}")
    message(FATAL_ERROR "${option} ${value}: exit ${code} (want ${want}), stderr:\n${err}")
  endif()
endforeach()

foreach(session 1 2)
  set(dir ${OUT}/${session})
  file(MAKE_DIRECTORY ${dir})
  run(${PROGRAM} --offscreen --store ${OUT}/desktop.sqlite --events ${EVENTS} --record ${dir}/session.drive
      --screenshot-at 95 ${dir}/desktop-95.png --screenshot ${dir}/desktop-last.png --lang ja ${ARGS})
  file(READ ${dir}/session.drive script)
  if(session EQUAL 2 AND NOT script MATCHES "\nset bgm_on_flg int 0\n")
    message(FATAL_ERROR "the second recording does not start from the store the first left:\n${script}")
  endif()
  # Without a JVM the callbacks reach the game (and the recording) all the same.
  foreach(want "\nhost AdfuriPopClosed\n" "\nbackground\nframes 120\nforeground\n" "\nback\n" "\nmove 150 850\n")
    string(FIND "${script}" "${want}" at)
    if(at LESS 0)
      message(FATAL_ERROR "the recording lacks '${want}':\n${script}")
    endif()
  endforeach()
  string(REPLACE "screenshot ${dir}/desktop-" "screenshot ${dir}/replay-" replay "${script}")
  file(WRITE ${dir}/replay.drive "${replay}")
  run(${DRIVER} --store ${dir}/replay.sqlite ${ARGS} ${dir}/replay.drive)

  dump_store(${OUT}/desktop.sqlite desktop_store)
  dump_store(${dir}/replay.sqlite replay_store)
  if(NOT desktop_store STREQUAL replay_store)
    message(FATAL_ERROR "session ${session}: the replay's store differs\ndesktop: ${desktop_store}\nreplay:  ${replay_store}")
  endif()
  foreach(want "\"bgm_on_flg\":{\"type\":\"int\",\"value\":0}" "\"push_local_time\":{\"type\":\"int\",\"value\":5}")
    string(FIND "${desktop_store}" "${want}" at)
    if(at LESS 0)
      message(FATAL_ERROR "session ${session}: the store lacks ${want}: the session did not reach the game\n${desktop_store}")
    endif()
  endforeach()
  foreach(frame 95 last)
    file(SHA256 ${dir}/desktop-${frame}.png desktop_hash)
    file(SHA256 ${dir}/replay-${frame}.png replay_hash)
    if(NOT desktop_hash STREQUAL replay_hash)
      message(FATAL_ERROR "session ${session}: frame ${frame} differs: ${dir}/desktop-${frame}.png ${dir}/replay-${frame}.png")
    endif()
  endforeach()
  message(STATUS "session ${session}: the replay ends on the same store and pictures")
endforeach()

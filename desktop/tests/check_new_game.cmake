# A new game on purpose: a first run leaves a store, a second with --new-game moves it aside
# (kept, never deleted) and starts on an empty one. A store another program holds is refused and
# nothing of it moves, and so is a folder given as the store. Variables: PROGRAM, OUT (a scratch
# directory).
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
set(ENV{XDG_DATA_HOME} ${OUT}/data)
set(store ${OUT}/data/kelpo/UserDefault.sqlite)

function(run_kelpo)
  execute_process(COMMAND ${PROGRAM} --offscreen --frames 5 --no-jvm ${ARGN}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "kelpo ${ARGN} exited with ${code}\n${out}\n${err}")
  endif()
  set(err "${err}" PARENT_SCOPE)
endfunction()

run_kelpo(--new-game)
if(NOT err MATCHES "new game \\(there was no saved game at ")
  message(FATAL_ERROR "a new game without a store says nothing of it:\n${err}")
endif()
if(NOT EXISTS ${store})
  message(FATAL_ERROR "the first run left no store at ${store}\n${err}")
endif()
file(READ ${store} first HEX)

run_kelpo(--lang ja --new-game)
if(NOT err MATCHES "the old one is kept at ([^\n]+)")
  message(FATAL_ERROR "the new game does not say where the old one went:\n${err}")
endif()
set(kept ${CMAKE_MATCH_1})
file(GLOB aside ${store}.saved-*)
list(FILTER aside EXCLUDE REGEX "-(wal|shm|journal)$")
list(LENGTH aside count)
if(NOT count EQUAL 1 OR NOT aside STREQUAL kept)
  message(FATAL_ERROR "expected the old store at ${kept}, found: ${aside}")
endif()
file(READ ${kept} moved HEX)
if(NOT moved STREQUAL first)
  message(FATAL_ERROR "the store kept aside is not the old one")
endif()
if(NOT EXISTS ${store})
  message(FATAL_ERROR "the new game left no store of its own")
endif()
message(STATUS "old game kept at ${kept}")

# Another program holds the store (flock of util-linux, -o: the lock is flock's own and ends with
# it): --new-game exits 1 naming the holder, and the store stays where it is.
file(READ ${store} before HEX)
execute_process(COMMAND sh -c "flock -o -x '${store}' sleep 20 >/dev/null 2>&1 & sleep 0.3; \"$0\" \"$@\"; code=$?; kill $!; exit $code"
                        ${PROGRAM} --offscreen --frames 5 --no-jvm --new-game
                RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 120)
if(NOT code EQUAL 1 OR NOT err MATCHES "is in use by flock \\(process [0-9]+\\); nothing of it moved")
  message(FATAL_ERROR "a new game on a held store: exit 1 naming the holder expected, got ${code}:\n${err}")
endif()
file(GLOB aside ${store}.saved-*)
list(LENGTH aside count)
file(READ ${store} after HEX)
if(NOT after STREQUAL before OR NOT count EQUAL 1)
  message(FATAL_ERROR "the held store moved or changed: ${aside}")
endif()

# A folder given as the store: exit 1 naming it, the folder as it was.
file(MAKE_DIRECTORY ${OUT}/folder)
file(WRITE ${OUT}/folder/photo.jpg "kept")
foreach(extra "" "--new-game")
  execute_process(COMMAND ${PROGRAM} --offscreen --frames 5 --no-jvm --store ${OUT}/folder ${extra}
                  RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 120)
  if(NOT code EQUAL 1 OR NOT err MATCHES "folder is a directory, not a store file")
    message(FATAL_ERROR "--store FOLDER ${extra}: exit 1 naming it expected, got ${code}:\n${err}")
  endif()
endforeach()
file(GLOB left RELATIVE ${OUT}/folder ${OUT}/folder/*)
if(NOT left STREQUAL "photo.jpg" OR NOT EXISTS ${OUT}/folder)
  message(FATAL_ERROR "the folder changed: ${left}")
endif()

# A store path that is not the store's, and a store another program holds: the autoplayer and the
# driver exit 1 naming the path and what it is (or who holds it), and nothing there moves.
# Variables: PROGRAM (kelpo-autoplay), DRIVER (kelpo-drive), OUT (a scratch directory).
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/folder)
file(WRITE ${OUT}/folder/photo.jpg "kept")
file(CREATE_LINK folder ${OUT}/link SYMBOLIC)
execute_process(COMMAND mkfifo ${OUT}/fifo RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "mkfifo failed")
endif()
file(WRITE ${OUT}/held.sqlite "")

function(expect_refused store says)
  foreach(run "${PROGRAM};--no-jvm;--until;level;2" "${DRIVER};--no-jvm;--render;none;/dev/null")
    list(GET run 0 program)
    list(SUBLIST run 1 -1 args)
    # flock (util-linux, on every Debian machine) holds held.sqlite for the length of the run; -o:
    # the lock is flock's own, so it ends with flock.
    execute_process(COMMAND sh -c "flock -o -x '${OUT}/held.sqlite' sleep 20 >/dev/null 2>&1 & sleep 0.3; \"$0\" \"$@\"; code=$?; kill $!; exit $code"
                            ${program} ${args} --store ${store}
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
    if(NOT code EQUAL 1 OR NOT err MATCHES "${says}")
      message(FATAL_ERROR "${program} --store ${store}: exit 1 and \"${says}\" expected, got exit ${code}:\n${err}")
    endif()
  endforeach()
endfunction()

expect_refused(${OUT}/folder "folder is a directory, not a store file")
expect_refused(${OUT}/link "link is a link to a directory, not a store file")
expect_refused(${OUT}/fifo "fifo is a FIFO, not a store file")
expect_refused(${OUT}/held.sqlite "the store [^\n]*held.sqlite is in use by flock \\(process [0-9]+\\)")

file(GLOB left RELATIVE ${OUT} ${OUT}/*)
list(SORT left)
if(NOT left STREQUAL "fifo;folder;held.sqlite;link")
  message(FATAL_ERROR "something moved or was added: ${left}")
endif()
file(READ ${OUT}/folder/photo.jpg photo)
if(NOT photo STREQUAL "kept")
  message(FATAL_ERROR "the folder's file changed")
endif()

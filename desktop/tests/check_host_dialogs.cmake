# The Java host's dialogs offscreen, where nobody can answer them: what each would ask is printed
# in the game's language, and the run goes on as a player's would.
# 1. The exit question on a store whose language is Japanese speaks Japanese.
# 2. A store that cannot be written is named with the reason; the run plays on without saving.
# 3. The tweet bonus acts out the trip to the tweet app: after the host's report the game goes to
#    the background and comes back (the recording shows it), and the aquarium closes to the title.
# Variables: PROGRAM (kelpo), DRIVER (kelpo-drive), PROBE (png_probe), PROBES (the title's, as
# check_screenshot.cmake's, at 320 x 568), OUT (a scratch directory).
include(${CMAKE_CURRENT_LIST_DIR}/offscreen_run.cmake)
offscreen_scratch_directory(${OUT})

function(prepare store lines)
  file(WRITE ${OUT}/prepare.drive "set TUTORIAL_MODE_FLG int 0\nset TUTORIAL_COMP_FLG int 1\nset only_one_start_flg int 1\n${lines}")
  execute_process(COMMAND ${DRIVER} --render none --no-jvm --store ${store} INPUT_FILE ${OUT}/prepare.drive
                  RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "preparing ${store} failed:\n${err}")
  endif()
endfunction()

# Runs kelpo offscreen at 320 x 568 with the events; sets out, err and code in the caller.
macro(play name events)
  file(WRITE ${OUT}/${name}.events "${events}")
  execute_process(COMMAND ${PROGRAM} --offscreen --width 320 --height 568 --events ${OUT}/${name}.events ${ARGN}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  set(context "\nstdout:\n${out}\nstderr:\n${err}")
endmacro()

# -- 1. The exit question in Japanese --------------------------------------------------------------
prepare(${OUT}/ja.sqlite "set setting_lang_type int 1\n")
play(exit "frames 120\nback\nframes 10\n" --store ${OUT}/ja.sqlite --lang en)
if(NOT code EQUAL 0 OR NOT out MATCHES "\\[host\\] exit question: ゲームの終了 / ゲームを終了しますか？ \\[終了する, 続ける\\]")
  message(FATAL_ERROR "the exit question did not speak the stored Japanese (exit ${code})${context}")
endif()

# -- 2. A store that cannot be written --------------------------------------------------------------
file(WRITE ${OUT}/a-file "")
play(store "frames 30\n" --store ${OUT}/a-file/UserDefault.sqlite --lang en)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "a store that cannot be written stopped the offscreen run (exit ${code})${context}")
endif()
if(NOT out MATCHES "\\[host\\] question: Progress cannot be saved / The saved game [^\n]*/a-file/UserDefault.sqlite cannot be written: [^\n]*/a-file is a file, not a folder")
  message(FATAL_ERROR "the question about the store was not asked with its path and reason${context}")
endif()
if(NOT err MATCHES "cannot write the store [^\n]* \\([^\n]*a-file is a file, not a folder\\)")
  message(FATAL_ERROR "standard error does not say why the store cannot be written${context}")
endif()

# -- 3. The trip to the tweet app ------------------------------------------------------------------
# Into the aquarium, ten seconds, the tweet button (tag 64, top left), its offer's first button.
prepare(${OUT}/tweet.sqlite "")
play(tweet "frames 60\ntap 160 150\nframes 660\ntap 30 538\nframes 2\nhost AndAlertClosed 2 1\nframes 120\n"
     --store ${OUT}/tweet.sqlite --record ${OUT}/tweet.drive --lang en --screenshot ${OUT}/after-tweet.png)
if(NOT code EQUAL 0 OR NOT out MATCHES "\\[host\\] tweet: " OR NOT out MATCHES "\\[host\\] question: Tweet sent / ")
  message(FATAL_ERROR "the tweet was not handed over and said sent (exit ${code})${context}")
endif()
file(READ ${OUT}/tweet.drive recording)
if(NOT recording MATCHES "host AndTwitterNotInstall 0\n(frames [0-9]+\n)?background\nforeground\n")
  message(FATAL_ERROR "the game did not go to the background and back after the tweet's report:\n${recording}")
endif()
# Back from the tweet app the aquarium closed to the title, as the game does on a phone.
expect_title(${PROBE} ${OUT}/after-tweet.png "${PROBES}" "the title is not back after the trip to the tweet app"
             "\nrecording:\n${recording}${context}")

# Without a display to open the window on, the program says so, naming the display, and exits 1
# at once, before it touches the saved game (--new-game would move it aside). Variables: PROGRAM
# (kelpo), OUT (a scratch directory).
include(${CMAKE_CURRENT_LIST_DIR}/offscreen_run.cmake)
offscreen_scratch_directory(${OUT})
unset(ENV{SDL_VIDEODRIVER})
file(WRITE ${OUT}/saved.sqlite "the saved game")

# DISPLAY unset, then set to a display no X server serves.
foreach(case "unset;no display \\(neither DISPLAY nor WAYLAND_DISPLAY is set\\)" ":7391;on display :7391: ")
  list(GET case 0 display)
  list(GET case 1 says)
  if(display STREQUAL "unset")
    unset(ENV{DISPLAY})
  else()
    set(ENV{DISPLAY} ${display})
  endif()
  execute_process(COMMAND ${PROGRAM} --no-jvm --new-game --store ${OUT}/saved.sqlite
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  if(NOT code EQUAL 1 OR NOT err MATCHES "kelpo: cannot open the game window:? ${says}" OR NOT err MATCHES "try --offscreen")
    message(FATAL_ERROR "DISPLAY ${display}: exit ${code} (want 1), stderr:\n${err}")
  endif()
  file(GLOB moved ${OUT}/saved.sqlite.saved-*)
  if(moved OR NOT EXISTS ${OUT}/saved.sqlite)
    message(FATAL_ERROR "DISPLAY ${display}: the saved game was moved although no window opened: ${moved}")
  endif()
  message(STATUS "DISPLAY ${display}: ${err}")
endforeach()

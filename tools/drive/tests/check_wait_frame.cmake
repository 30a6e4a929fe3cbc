# `wait N` ticks without drawing but for its last tick: its screenshot must be that tick's frame,
# the same picture as when every tick is drawn (`frames 1` thirty times), and not the tick before
# (the title is still fading in half a second after launch, so each tick's frame differs).
# Variables: DRIVE (kelpo-drive), EMULATOR (what runs a cross build's program, else empty), OUT (a
# scratch directory).
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
function(shot name script)
  file(WRITE ${OUT}/${name}.drive "launch\n${script}screenshot ${OUT}/${name}.png\n")
  execute_process(COMMAND ${EMULATOR} ${DRIVE} --no-jvm ${OUT}/${name}.drive RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 110)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: exit ${code}\n${err}")
  endif()
endfunction()
string(REPEAT "frames 1\n" 30 every30)
string(REPEAT "frames 1\n" 29 every29)
shot(waited "wait 0.5\n")
shot(every30 "${every30}")
shot(every29 "${every29}")
file(SHA256 ${OUT}/waited.png waited)
file(SHA256 ${OUT}/every30.png every30)
file(SHA256 ${OUT}/every29.png every29)
if(NOT waited STREQUAL every30)
  message(FATAL_ERROR "the frame after `wait 0.5` is not the frame of its 30th tick")
endif()
if(waited STREQUAL every29)
  message(FATAL_ERROR "ticks 29 and 30 draw the same picture: the check shows nothing")
endif()

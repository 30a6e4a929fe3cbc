# What the desktop program's test scripts share (include() it): a scratch directory that is also
# the run's XDG_DATA_HOME, with no display, so a run is headless and leaves the user's own game
# alone; and the check that a PNG shows the title at the probes (png_probe's x y r g b tolerance
# groups, pixels from the top-left).

macro(offscreen_scratch_directory dir)
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir})
  unset(ENV{DISPLAY})
  unset(ENV{WAYLAND_DISPLAY})
  set(ENV{XDG_DATA_HOME} ${dir}/data)
endmacro()

# Fails with `what` (and `context`, e.g. the run's output) unless PNG shows the probed colours.
function(expect_title probe png probes what context)
  execute_process(COMMAND ${probe} ${png} ${probes} RESULT_VARIABLE probed OUTPUT_VARIABLE seen ERROR_VARIABLE wrong)
  if(NOT probed EQUAL 0)
    message(FATAL_ERROR "${what} (${png}):\n${wrong}${seen}${context}")
  endif()
  message(STATUS "${seen}")
endfunction()

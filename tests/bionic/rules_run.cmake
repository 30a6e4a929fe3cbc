# What the scripts here share (include() it): running a program under the rules of bionic_rules.c.
# Variables the scripts get: PRELOAD (the library), APP (the app's folder, made afresh: the only
# writable folder; APP/cache is TMPDIR, as the app's cache folder would be for the test programs that
# need a scratch folder, which the app's own code never uses).

macro(fresh_app_folder)
  file(REMOVE_RECURSE ${APP})
  file(MAKE_DIRECTORY ${APP}/cache)
  unset(ENV{DISPLAY})
  unset(ENV{WAYLAND_DISPLAY})
endmacro()

# Runs the command after the name under the rules and fails when it fails or when the rules
# refused anything. Sets <name>_OUT and <name>_ERR in the caller.
function(run_under_rules name)
  cmake_parse_arguments(PARSE_ARGV 1 run "" "" "COMMAND")
  set(ENV{LD_PRELOAD} ${PRELOAD})
  set(ENV{KELPO_BIONIC_WRITABLE} ${APP})
  set(ENV{TMPDIR} ${APP}/cache)
  # Mesa's shader cache is the GPU driver's (a phone's keeps its own); with HOME gone it would go
  # to the user's home folder.
  set(ENV{MESA_SHADER_CACHE_DISABLE} true)
  execute_process(COMMAND ${run_COMMAND} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT 120)
  unset(ENV{LD_PRELOAD})
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name} exited with ${code}\nstdout:\n${out}\nstderr:\n${err}")
  endif()
  if(err MATCHES "bionic-rules: [^\n]*")
    message(FATAL_ERROR "${name} broke a rule of Android's C library or sandbox:\n${CMAKE_MATCH_0}\nstderr:\n${err}")
  endif()
  set(${name}_OUT "${out}" PARENT_SCOPE)
  set(${name}_ERR "${err}" PARENT_SCOPE)
endfunction()

# The value of KEY in the last `dump store` line of a driver's output.
function(stored_value out_var output key)
  string(REGEX MATCHALL "{\"store\":[^\n]*" dumps "${output}")
  list(GET dumps -1 dump)
  string(JSON value ERROR_VARIABLE missing GET "${dump}" store ${key} value)
  if(missing)
    set(value "")
  endif()
  set(${out_var} "${value}" PARENT_SCOPE)
endfunction()

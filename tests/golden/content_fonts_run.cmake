# A traced run of the driver in each language with CJK words: every font it opens is the content's
# (the face of the language's script among them), and nothing under /usr/share/fonts is touched.
# cmake -DSTRACE=... -DDRIVE=... -DSCRIPT=... -DCONTENT=... -DWORK=... [-DDRIVE_ARGS=--no-jvm] -P
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${SCRIPT} body)
# language type, the face its texts draw with
foreach(run "1;jp" "3;tc" "4;sc")
  list(GET run 0 type)
  list(GET run 1 face)
  set(script ${WORK}/lang${type}.drive)
  file(WRITE ${script} "set setting_lang_type int ${type}\n${body}")
  set(trace ${WORK}/lang${type}.strace)
  execute_process(
    COMMAND ${STRACE} -f -qq -e trace=%file -o ${trace}
            ${DRIVE} --store ${WORK}/lang${type}.sqlite --content ${CONTENT} ${DRIVE_ARGS} ${script}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the traced run in language ${type} failed (${code}):\n${out}${err}")
  endif()
  file(STRINGS ${trace} system REGEX "/usr/share/fonts")
  if(system)
    list(GET system 0 first)
    message(FATAL_ERROR "the run in language ${type} reached for a system font:\n${first}")
  endif()
  file(STRINGS ${trace} opened REGEX "open[^\"]*\"[^\"]*\\.(ttf|otf|ttc)\"")
  list(FILTER opened EXCLUDE REGEX "ENOENT")
  foreach(line IN LISTS opened)
    if(NOT line MATCHES "\"${CONTENT}/fonts/")
      message(FATAL_ERROR "the run in language ${type} opened a font outside the content:\n${line}")
    endif()
  endforeach()
  if(NOT opened MATCHES "NotoSansCJK${face}-Bold.otf")
    message(FATAL_ERROR "the run in language ${type} never opened the content's ${face} face; it opened:\n${opened}")
  endif()
  message(STATUS "language ${type}: the content's fonts only")
endforeach()

# Packs a content folder into one zip archive, as an app package holds its assets: every file
# under DIR by its relative name, hidden files (the generator's stamps and records) left out.
#   cmake -DDIR=content -DOUT=content.zip -P cmake/ContentZip.cmake
file(GLOB_RECURSE files RELATIVE ${DIR} LIST_DIRECTORIES false ${DIR}/*)
list(FILTER files EXCLUDE REGEX "(^|/)\\.")
list(SORT files)
if(NOT files)
  message(FATAL_ERROR "no content in ${DIR}")
endif()
file(REMOVE ${OUT}.part)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${OUT}.part --format=zip ${files}
                WORKING_DIRECTORY ${DIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cannot pack ${DIR} into ${OUT}")
endif()
file(RENAME ${OUT}.part ${OUT})

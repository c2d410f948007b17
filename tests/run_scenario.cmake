# Runs one scenario in a fresh data folder; flags may follow "# flags:" on the script's first line.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} first_line LIMIT_COUNT 1)
set(extra "")
if(first_line MATCHES "^# flags: (.*)$")
  separate_arguments(extra UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
# The desktop's folders point into the data folder too, so photos land in WORK/Pictures.
file(WRITE ${WORK}/config/user-dirs.dirs "XDG_PICTURES_DIR=\"${WORK}/Pictures\"\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_CONFIG_HOME=${WORK}/config XDG_CACHE_HOME=${WORK}/cache
  ${GLOWUP} --headless --data-dir ${WORK} --script ${SCRIPT} ${extra}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scenario ${SCRIPT} failed with status ${rc}")
endif()

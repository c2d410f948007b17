# Installs the build into a fresh folder, checks every file is where desktops look for it,
# and runs the desktop validators on them when they are installed.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK} OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed with status ${rc}")
endif()
set(expected
  bin/glowup
  share/applications/org.example.glowup.desktop
  share/metainfo/org.example.glowup.metainfo.xml
  share/man/man6/glowup.6)
foreach(size 16 24 32 48 64 128 256 512)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/org.example.glowup.png)
endforeach()
foreach(f ${expected})
  if(NOT EXISTS ${WORK}/${f})
    message(FATAL_ERROR "the install tree lacks ${f}")
  endif()
endforeach()

function(validate)
  string(REPLACE ";" " " shown "${ARGN}")
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message(STATUS "${shown}\n${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${shown} failed with status ${rc}")
  endif()
endfunction()

find_program(DESKTOP_VALIDATE desktop-file-validate)
if(DESKTOP_VALIDATE)
  validate(${DESKTOP_VALIDATE} ${WORK}/share/applications/org.example.glowup.desktop)
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  validate(${APPSTREAMCLI} validate --no-net --explain ${WORK}/share/metainfo/org.example.glowup.metainfo.xml)
endif()

# Codes on level 5: the code of its pass bridge plays to the run it claims, headless on the
# command line, pasted in the game and opened as a link on a first start, where the win panel
# says so; the naive bridge's code
# edited to claim that run does not, and the loss panel says so (in Ukrainian); a cut code is
# refused.
#   cmake -DTRESTLE=path/to/trestle -DSOURCE=source/dir -DWORK=scratch/dir -P play_code.cmake
function(code_of level name)
  execute_process(COMMAND ${TRESTLE} --bridge-code ${level} ${name} ${ARGN} WORKING_DIRECTORY ${SOURCE}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_QUIET)
  if(NOT status EQUAL 0 OR NOT out MATCHES "^([0-9A-Z]+)\n([a-z]+  stars ([0-3])  cost [0-9]+  step ([0-9]+))\n$")
    message(FATAL_ERROR "--bridge-code ${level} ${name} ${ARGN}: status ${status}\n${out}")
  endif()
  set(code ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(run "${CMAKE_MATCH_2}" PARENT_SCOPE)
  set(stars ${CMAKE_MATCH_3} PARENT_SCOPE)
  set(step ${CMAKE_MATCH_4} PARENT_SCOPE)
endfunction()

function(expect_play code want_status want_line)
  execute_process(COMMAND ${TRESTLE} --play-code ${code} WORKING_DIRECTORY ${SOURCE}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_QUIET)
  if(NOT status EQUAL ${want_status} OR NOT out MATCHES "${want_line}")
    message(FATAL_ERROR "--play-code ${code}: status ${status}, expected ${want_status} and \"${want_line}\"\n${out}")
  endif()
endfunction()

code_of(5 pass)
if(NOT run MATCHES "^passed")
  message(FATAL_ERROR "level 5's pass bridge does not pass: ${run}")
endif()
expect_play(${code} 0 "run:  ${run}\nsent: ${run}\nmatched\n")
set(pass_code ${code})
code_of(5 naive --claim passed ${stars} ${step})
expect_play(${code} 1 "sent: passed  stars ${stars}  cost [0-9]+  step ${step}\ndid not match\n")
string(REGEX REPLACE ".$" "" cut ${pass_code})
expect_play(${cut} 2 "refused: the code is damaged")

# The same codes pasted in the game through the clipboard.
function(expect_pasted name code language panel note)
  file(WRITE ${WORK}/${name}.scn "prefs set-string Language \"${language}\"\nclipboard \"${code}\"\n"
       "include ${SOURCE}/tests/scenarios/share/paste-play.scn\n"
       "expect @Canvas/Game_Panel_Main/${panel}/CodeMatch.activeInHierarchy == true\n"
       "expect @Canvas/Game_Panel_Main/${panel}/CodeMatch/Text.text == \"${note}\"\n")
  execute_process(COMMAND ${TRESTLE} --headless --script ${WORK}/${name}.scn WORKING_DIRECTORY ${SOURCE}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: the pasted code did not play as expected\n${out}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
expect_pasted(matched ${pass_code} English WinPan/Card "SAME RESULT AS THE SENDER'S")
expect_pasted(forged ${code} Ukrainian LossPan "РЕЗУЛЬТАТ НЕ ЗБІГСЯ З ВІДПРАВНИКОМ")

# The link a first visit opens, whole (as the page served on this machine has it) or as the
# fragment the page's address gives.
foreach(link "http://localhost:8080/index.html#b=${pass_code}" "b=${pass_code}")
  file(WRITE ${WORK}/link.scn "include ${SOURCE}/tests/scenarios/share/link-play.scn\n"
       "expect LevelManager.level_win == true\n"
       "expect @Canvas/Game_Panel_Main/WinPan/Card/CodeMatch/Text.text == \"SAME RESULT AS THE SENDER'S\"\n")
  execute_process(COMMAND ${TRESTLE} --headless --open ${link} --script ${WORK}/link.scn WORKING_DIRECTORY ${SOURCE}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "--open ${link}: the opened code did not play as expected\n${out}")
  endif()
endforeach()

# A level code plays on the command line: the code the custom-level scenario copies from its
# win panel carries the player's own level and bridge, and --play-code runs them to the same
# pass, which earns no stars.
#   cmake -DTRESTLE=path/to/trestle -DSOURCE=source/dir -P play_level_code.cmake
execute_process(COMMAND ${TRESTLE} --headless --verbose --script tests/scenarios/custom-level.scn
                WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE status ERROR_VARIABLE log OUTPUT_QUIET)
if(NOT status EQUAL 0 OR NOT log MATCHES "Code copied: ([0-9A-Z]+)")
  message(FATAL_ERROR "the custom-level scenario copied no code: status ${status}")
endif()
set(code ${CMAKE_MATCH_1})
execute_process(COMMAND ${TRESTLE} --play-code ${code} WORKING_DIRECTORY ${SOURCE}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_QUIET)
if(NOT status EQUAL 0 OR NOT out MATCHES "run:  passed  stars 0  cost [0-9]+  step [0-9]+\nsent: passed  stars 0  cost [0-9]+  step [0-9]+\nmatched\n")
  message(FATAL_ERROR "--play-code ${code}: status ${status}\n${out}")
endif()

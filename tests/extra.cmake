# The scenario runner's own test program: the platform plus a few test-only components, and
# the scenarios it runs on its small test scene.
file(GLOB HOST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/engine/script/host/*.cpp)
add_executable(trestle_testhost ${HOST_SOURCES})
target_link_libraries(trestle_testhost PRIVATE engine)

# The engine tests use the host's components but bring their own main.
get_target_property(ENGINE_TEST_SOURCES engine_tests SOURCES)
list(FILTER ENGINE_TEST_SOURCES EXCLUDE REGEX "/engine/script/host/main\\.cpp$")
set_property(TARGET engine_tests PROPERTY SOURCES ${ENGINE_TEST_SOURCES})
# Program tests run the test host's scene from the source tree.
target_compile_definitions(engine_tests PRIVATE TRESTLE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

set(RUNNER_DIR ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/engine)
set(RUNNER_SCENE tests/scenarios/engine/scene/host.json)
set(RUNNER_ENV "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
file(GLOB RUNNER_SCENARIOS CONFIGURE_DEPENDS ${RUNNER_DIR}/*.scn)
foreach(scn ${RUNNER_SCENARIOS})
  get_filename_component(name ${scn} NAME_WE)
  add_test(NAME runner.${name}
           COMMAND trestle_testhost --headless --scene ${RUNNER_SCENE} --script ${scn}
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(runner.${name} PROPERTIES ENVIRONMENT "${RUNNER_ENV}")
endforeach()

# A program run whose exit status and output are checked: each LINES pattern must match a
# line of what it prints.
function(add_output_test name status)
  cmake_parse_arguments(PARSE_ARGV 2 T "" "" "LINES;COMMAND")
  string(JOIN "%%" lines ${T_LINES})
  string(JOIN "%%" command ${T_COMMAND})
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -DSTATUS=${status} "-DLINES=${lines}" "-DCOMMAND=${command}"
                   -P ${RUNNER_DIR}/ExpectOutput.cmake
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${RUNNER_ENV}")
endfunction()

# The runner reports failed expectations and commands that cannot run, and fails.
set(NEGATIVE tests/scenarios/engine/negative/reports-failures.scn)
add_output_test(runner.reports-failures 1
  LINES "^FAIL ${NEGATIVE}:6: expect HostManager.score == 41 \\(got 40\\)$"
        "^ERROR ${NEGATIVE}:7: no class Nowhere"
        "^ERROR ${NEGATIVE}:8: unknown command jump$"
        "^FAIL ${NEGATIVE}:9: expect-log \"never said\" \\(got no such line\\)$"
        "^ERROR ${NEGATIVE}:10: a data file stays inside the preferences folder: ../outside.txt$"
        "^FAIL ${NEGATIVE}:12: expect-data-file written.txt absent \\(got exists\\)$"
        "^2 passed, 6 failed$"
  COMMAND $<TARGET_FILE:trestle_testhost> --headless --scene ${RUNNER_SCENE} --script ${NEGATIVE})
# Bad scene data ends a scenario, and the program, with status 2 and one message.
set(BROKEN tests/scenarios/engine/negative/broken.json)
set(BROKEN_MESSAGE "${BROKEN}: object \"Manager\", component HostManager, field speed: expected a number, found a text")
add_output_test(runner.bad-scene-data 2
  LINES "^ERROR tests/scenarios/engine/negative/start-only.scn:2: ${BROKEN_MESSAGE}$" "^0 passed, 1 failed$"
  COMMAND $<TARGET_FILE:trestle_testhost> --headless --scene ${BROKEN}
          --script tests/scenarios/engine/negative/start-only.scn)
add_output_test(trestle.bad-scene-data 2
  LINES "^${BROKEN_MESSAGE}$"
  COMMAND $<TARGET_FILE:trestle_testhost> --headless --scene ${BROKEN})
add_output_test(trestle.unknown-option 2
  LINES "^trestle: unknown option --bogus$" "^Usage: trestle"
  COMMAND $<TARGET_FILE:trestle> --bogus)
add_output_test(trestle.help 0 LINES "^Usage: trestle \\[options\\]$" "--script FILE" COMMAND $<TARGET_FILE:trestle> --help)
add_output_test(trestle.version 0 LINES "^trestle [0-9]+\\.[0-9]+\\.[0-9]+$" COMMAND $<TARGET_FILE:trestle> --version)
add_output_test(trestle.script-not-a-file 1
  LINES "^ERROR tests/scenarios: cannot be read as a scenario file$" "^0 passed, 1 failed$"
  COMMAND $<TARGET_FILE:trestle> --headless --script tests/scenarios)
add_output_test(trestle.number-out-of-range 2
  LINES "^trestle: bad value \"99999999999999999999\" for --frames$"
  COMMAND $<TARGET_FILE:trestle> --headless --frames 99999999999999999999)
# A minute of random play on the real scene, with the game's own watch for stuck states.
add_output_test(monkey.one-minute 0
  LINES "never stuck$"
  COMMAND $<TARGET_FILE:trestle> --headless --monkey 60 --seed 1)

# The level checker on a copy of the assets whose level 31 pass bridge is a Warren truss of wood
# pruned to the edge: it carries the load drawn from seed 0, but most other orders of trucks
# and tanks bring it down. The checker plays every load and names the ones it fails.
#   cmake -DTRESTLE=path/to/trestle -DSOURCE=source/dir -DWORK=scratch/dir -P verify_loads.cmake
file(REMOVE_RECURSE ${WORK})
file(COPY ${SOURCE}/assets DESTINATION ${WORK})
configure_file(${SOURCE}/tests/game/fixtures/levels/level-31-shallow-truss.json ${WORK}/assets/solutions/level-31.json COPYONLY)
execute_process(COMMAND ${TRESTLE} --scene ${WORK}/assets/scene/main.json --verify-levels --level 31 --bridge pass
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 1 OR NOT out MATCHES "level 31  pass         passed"
   OR NOT out MATCHES "FAIL level 31 pass with Tank Tank Tank Tank: does not pass"
   OR NOT out MATCHES "pass         loads  16  failed  11  passed   5")
  message(FATAL_ERROR "--verify-levels over the loads of level 31: status ${status}, expected 1\n${out}")
endif()

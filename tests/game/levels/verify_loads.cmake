# The level checker on a copy of the assets whose level 31 three-star bridge ends in one long
# deck bar at the right bank and lacks the chord from (2, -3) to (4, -3) above it: it carries
# the load drawn from seed 0, but the last coupling snaps behind a tank, truck, tank, tank
# train. The checker plays every load and names it.
#   cmake -DTRESTLE=path/to/trestle -DSOURCE=source/dir -DWORK=scratch/dir -P verify_loads.cmake
file(REMOVE_RECURSE ${WORK})
file(COPY ${SOURCE}/assets DESTINATION ${WORK})
configure_file(${SOURCE}/tests/game/fixtures/levels/level-31-open-end.json ${WORK}/assets/solutions/level-31.json COPYONLY)
execute_process(COMMAND ${TRESTLE} --scene ${WORK}/assets/scene/main.json --verify-levels --level 31 --bridge three-stars
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 1 OR NOT out MATCHES "level 31  three-stars  passed"
   OR NOT out MATCHES "FAIL level 31 three-stars with Tank Truck Tank Tank: does not pass"
   OR NOT out MATCHES "three-stars  loads  16  failed   1")
  message(FATAL_ERROR "--verify-levels over the loads of level 31: status ${status}, expected 1\n${out}")
endif()

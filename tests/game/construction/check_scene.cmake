# The scene check on a copy of the shipped scene with one anchor moved off the grid: it names
# the object and fails, --fix puts the anchor back in the file as it was, and the check passes.
#   cmake -DTRESTLE=path/to/trestle -DSOURCE=source/dir -DWORK=scratch/dir -P check_scene.cmake
file(REMOVE_RECURSE ${WORK})
file(COPY ${SOURCE}/assets DESTINATION ${WORK})
set(world ${WORK}/assets/scene/world.json)
file(READ ${world} original)
string(REPLACE "\"name\": \"LeftStart\",\n              \"tag\": \"StartPoint\",\n              \"position\": [2, 1, -3]"
               "\"name\": \"LeftStart\",\n              \"tag\": \"StartPoint\",\n              \"position\": [2.5, 1.4, -3]"
               moved "${original}")
if(moved STREQUAL original)
  message(FATAL_ERROR "the anchor LeftStart was not found in ${world}")
endif()
file(WRITE ${world} "${moved}")

function(check expected_status pattern)
  execute_process(COMMAND ${TRESTLE} --check-scene ${ARGN} --scene ${WORK}/assets/scene/main.json
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL expected_status OR NOT out MATCHES "${pattern}")
    message(FATAL_ERROR "--check-scene ${ARGN}: status ${status}, expected ${expected_status}\n${out}${err}")
  endif()
endfunction()

check(1 "world.json: object \"Level/Left_Side/LeftStart\" stands at \\(-5.5, -1.6, -3\\); its components put it at \\(-6, -2, -3\\)")
check(0 "1 object\\(s\\) moved" --fix)
file(READ ${world} fixed)
if(NOT fixed STREQUAL original)
  message(FATAL_ERROR "--fix did not give back the file as it was")
endif()
check(0 "every authored object stands where its components put it")

# Runs one scenario RUNS times in fresh processes and fails unless every run passes and
# prints exactly what the first one printed (arrivals, outcome and the cars' positions).
#   cmake -DTRESTLE=... -DSCRIPT=... -DRUNS=20 -P Repeat.cmake
foreach(i RANGE 1 ${RUNS})
  execute_process(COMMAND ${TRESTLE} --headless --script ${SCRIPT}
                  RESULT_VARIABLE status OUTPUT_VARIABLE printed ERROR_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run ${i} failed (status ${status}):\n${printed}")
  endif()
  if(i EQUAL 1)
    set(first "${printed}")
  elseif(NOT printed STREQUAL first)
    message(FATAL_ERROR "run ${i} differs from run 1:\n${printed}\n--- run 1 ---\n${first}")
  endif()
endforeach()
message(STATUS "${RUNS} of ${RUNS} runs alike")

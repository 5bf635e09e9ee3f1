# Regenerates every picture and sound into a scratch folder and compares it with assets/.
# Called by CTest with SPRITES, SOUNDS, COMPARE (the three programs), SCRATCH and ASSETS.
file(REMOVE_RECURSE "${SCRATCH}")
foreach(generator "${SPRITES}" "${SOUNDS}")
  execute_process(COMMAND "${generator}" "${SCRATCH}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${generator} failed")
  endif()
endforeach()
execute_process(COMMAND "${COMPARE}" "${SCRATCH}" "${ASSETS}" RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "assets/ is not what the generators make")
endif()

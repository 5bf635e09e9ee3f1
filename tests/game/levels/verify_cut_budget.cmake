# The level checker on a copy of the assets whose level 7 budget no longer pays for its pass
# bridge: it fails and names the level and the bridge.
#   cmake -DTRESTLE=path/to/trestle -DSOURCE=source/dir -DWORK=scratch/dir -P verify_cut_budget.cmake
file(REMOVE_RECURSE ${WORK})
file(COPY ${SOURCE}/assets DESTINATION ${WORK})
set(catalogue ${WORK}/assets/levels/catalogue.json)
file(READ ${catalogue} original)
string(REGEX REPLACE "(\"id_level\": 7,[ \n]*\"budget\": )[0-9]+" "\\150" cut "${original}")
if(cut STREQUAL original)
  message(FATAL_ERROR "the budget of level 7 was not found in ${catalogue}")
endif()
file(WRITE ${catalogue} "${cut}")
execute_process(COMMAND ${TRESTLE} --scene ${WORK}/assets/scene/main.json --verify-levels --level 7
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 1 OR NOT out MATCHES "FAIL level 7 pass: cannot be built as stored"
   OR NOT out MATCHES "FAIL level 7 three-stars: ")
  message(FATAL_ERROR "--verify-levels on a cut budget: status ${status}, expected 1\n${out}")
endif()

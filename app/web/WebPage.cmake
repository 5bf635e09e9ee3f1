# The browser build of trestle: trestle.js, .wasm and .data (the assets, from
# tools/web/stage_assets.sh) beside the page index.html.
set(stage ${CMAKE_BINARY_DIR}/assets)
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/assets.stamp
  COMMAND ${CMAKE_SOURCE_DIR}/tools/web/stage_assets.sh ${CMAKE_SOURCE_DIR}/assets ${stage}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/assets.stamp
  DEPENDS ${asset_files} ${CMAKE_SOURCE_DIR}/tools/web/stage_assets.sh
  COMMENT "Laying out the assets for the data file"
  VERBATIM)
add_custom_target(web_assets DEPENDS ${CMAKE_BINARY_DIR}/assets.stamp)
add_dependencies(trestle web_assets)

configure_file(${CMAKE_CURRENT_LIST_DIR}/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)

set(saves ${CMAKE_SOURCE_DIR}/engine/web/saves.js)
target_link_options(trestle PRIVATE
  -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/engine/web/library_funcs.json
  -sEXPORTED_FUNCTIONS=@${CMAKE_SOURCE_DIR}/engine/web/exported_functions.json
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -lidbfs.js -sEXPORTED_RUNTIME_METHODS=ccall
  "SHELL:--pre-js ${saves}"
  "SHELL:--preload-file ${stage}@/assets")
set_property(TARGET trestle APPEND PROPERTY LINK_DEPENDS ${saves} ${CMAKE_BINARY_DIR}/assets.stamp)

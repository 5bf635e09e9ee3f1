# The browser build of trestle: trestle.js, .wasm and .data (the assets, from
# tools/web/stage_assets.sh), published by tools/web/publish.mjs beside the page index.html
# under names that carry their content's hash, with the service worker, manifest and icons.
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

set(web ${CMAKE_SOURCE_DIR}/engine/web)
target_link_options(trestle PRIVATE
  -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library_funcs.json
  -sEXPORTED_FUNCTIONS=@${web}/exported_functions.json
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sEXPORTED_RUNTIME_METHODS=ccall
  "SHELL:--pre-js ${web}/saves.js" "SHELL:--pre-js ${web}/page.js" "SHELL:--js-library ${web}/library_page.js"
  "SHELL:--preload-file ${stage}@/assets")
set_property(TARGET trestle APPEND PROPERTY LINK_DEPENDS ${web}/saves.js ${web}/page.js ${web}/library_page.js
             ${web}/exported_functions.json ${CMAKE_BINARY_DIR}/assets.stamp)

find_program(NODE node REQUIRED)
set(page ${CMAKE_CURRENT_LIST_DIR})
set(icon ${CMAKE_SOURCE_DIR}/assets/sprites/icon_app.png)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/index.html
  COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/tools/web/publish.mjs ${CMAKE_BINARY_DIR} ${page} ${icon}
  DEPENDS trestle ${page}/index.html ${page}/sw.js ${page}/manifest.webmanifest ${icon}
          ${CMAKE_SOURCE_DIR}/tools/web/publish.mjs
  COMMENT "Publishing the page with the game's files under their hashes"
  VERBATIM)
add_custom_target(web_page ALL DEPENDS ${CMAKE_BINARY_DIR}/index.html)

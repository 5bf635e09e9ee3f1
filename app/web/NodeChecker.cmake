# The level checker of the browser build, run on node: the same program and assets as the
# page, without the page, so that its runs can be compared with the desktop's
# (tests/web/fingerprints.test.mjs). Its file system is the page's: the assets at /assets
# from the same data file, the preferences of each command in a temporary folder.
add_executable(trestle_node ${APP_SOURCES})
target_link_libraries(trestle_node PRIVATE game engine)
add_dependencies(trestle_node web_assets)
target_link_options(trestle_node PRIVATE
  # Compiled at once: an asynchronous compile would fetch the .wasm, which node cannot by path.
  -sENVIRONMENT=node -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sNODEJS_CATCH_EXIT=0 -sWASM_ASYNC_COMPILATION=0
  "SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/node_pre.js"
  "SHELL:--preload-file ${stage}@/assets")
set_property(TARGET trestle_node APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/node_pre.js
             ${CMAKE_BINARY_DIR}/assets.stamp)

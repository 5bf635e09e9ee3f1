# The browser build: the libraries of the sysroot that tools/web/sysroot.sh makes, as the same
# targets the desktop build finds on the system. Each links by its full path: emcc would turn
# -lSDL2_mixer into one of its own ports and try to download it.
if(NOT TRESTLE_WEB_SYSROOT)
  message(FATAL_ERROR "TRESTLE_WEB_SYSROOT must name the folder tools/web/sysroot.sh printed")
endif()
set(root ${TRESTLE_WEB_SYSROOT})

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${root}/include)

add_library(box2d::box2d INTERFACE IMPORTED)
target_include_directories(box2d::box2d INTERFACE ${root}/include)
target_link_libraries(box2d::box2d INTERFACE ${root}/lib/libbox2d.a)

# Our SDL2 headers go before emscripten's own SDL 1.2 ones.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${root}/include/SDL2 ${root}/include)
set_target_properties(PkgConfig::SDL2 PROPERTIES SYSTEM OFF)
target_link_libraries(PkgConfig::SDL2 INTERFACE
  ${root}/lib/libSDL2_mixer.a ${root}/lib/libSDL2_ttf.a ${root}/lib/libfreetype.a
  ${root}/lib/libSDL2_image.a ${root}/lib/libSDL2.a)

add_library(OpenGL::GL INTERFACE IMPORTED)

# Thrown load errors must be caught, as on the desktop.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

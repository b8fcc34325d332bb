# The game, in folders by concern, each a library of its own: levels (the
# rules, level files and lists, checker and solver) stands on the kit's public
# headers alone; play (the game loop, message screens, drawing, keys) on levels;
# editor (the level editor) on play and levels; cli (the command line) on all;
# maps (Tiled's formats) and levels on each other, as the level reader reads
# maps too. lumengame is all of them, for the tests and tools.
function(lumen_game_library name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/game/${folder}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

lumen_game_library(game_levels levels lumenkit)
# Tiled's maps, which the level reader also reads: pugixml and nlohmann-json
# parse them and zlib inflates their layers (Debian's packages on the
# desktop, scripts/web-deps' builds in the page, scripts/windows-deps' on Windows).
if(EMSCRIPTEN)
  set(MAP_LIBRARIES web_libraries)
elseif(WIN32)
  set(MAP_LIBRARIES windows_libraries)
else()
  find_package(pugixml REQUIRED)
  find_package(nlohmann_json REQUIRED)
  find_package(ZLIB REQUIRED)
  set(MAP_LIBRARIES pugixml::pugixml nlohmann_json::nlohmann_json ZLIB::ZLIB)
endif()
lumen_game_library(game_maps maps game_levels)
target_link_libraries(game_maps PRIVATE ${MAP_LIBRARIES})
target_link_libraries(game_levels PUBLIC game_maps)
lumen_game_library(game_play play game_levels)
# The level editor's verdict runs on a thread of its own where the build has threads.
lumen_game_library(game_editor editor game_play game_levels)
if(NOT EMSCRIPTEN)
  find_package(Threads REQUIRED)
  target_link_libraries(game_editor PUBLIC Threads::Threads)
endif()
lumen_game_library(game_cli cli game_editor game_play game_levels)
add_library(lumengame INTERFACE)
target_link_libraries(lumengame INTERFACE game_cli)

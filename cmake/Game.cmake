# The game, in folders by concern, each a library of its own: levels (the
# rules, level files and lists, checker and solver) stands on the kit's public
# headers alone; play (the game loop, message screens, drawing, keys) on levels;
# editor (the level editor) on play and levels; cli (the command line) on all. lumengame is all three, for the
# tests and tools.
function(lumen_game_library name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/game/${folder}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

lumen_game_library(game_levels levels lumenkit)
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

# The game, in folders by concern, each a library of its own: levels (the
# rules, level files and lists, checker and solver) stands on the kit's public
# headers alone; play (the game loop, message screens, drawing, keys) on levels;
# cli (the command line) on play and levels. lumengame is all three, for the
# tests and tools.
function(lumen_game_library name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/game/${folder}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

lumen_game_library(game_levels levels lumenkit)
lumen_game_library(game_play play game_levels)
lumen_game_library(game_cli cli game_play game_levels)
add_library(lumengame INTERFACE)
target_link_libraries(lumengame INTERFACE game_cli)

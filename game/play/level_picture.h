// A whole level drawn by the game's own drawing code, as pixels: the level
// file's grid at 24 pixels a tile, the player at the start cell, and if
// asked the solver's winning route.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/levels/level_rules.h"

class window;

struct LevelPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows top first

    // Each pixel becomes a scale by scale block.
    LevelPicture Scaled(int scale) const;
};

// Draws the level into an off-screen window and reads the picture back,
// each pixel made a scale by scale block; false with a reason in `why` when
// that cannot be done, as when the scaled picture would have more than 2^26
// pixels (refused before drawing). The route is the player's position after
// each frame.
bool DrawLevelPicture(const std::string& levelFile, const std::vector<rules::Player>& route, int scale,
                      LevelPicture& picture, std::string& why);

// A dot at the player's centre after each frame of the route, over a grid
// whose top-left corner is at (left, top) of the window; drawn, not shown.
void DrawRoute(window& win, const std::vector<rules::Player>& route, int left, int top);

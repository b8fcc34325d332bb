// The window every way of playing opens (the level list, one level, a
// link's level, the editor whose test play runs in it): scaled by whole
// numbers, the kit's own key repeat, so held keys walk while others are
// pressed, double buffered on black, and the game's sounds loaded.
#pragma once

#include "kit/window.h"

class GameWindow : public window {
public:
    // The drawing area's size; the desktop places the window.
    GameWindow(int width, int height);
};

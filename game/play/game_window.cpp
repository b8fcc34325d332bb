#include "game/play/game_window.h"

#include "game/play/black_edge.h"
#include "game/play/game_sounds.h"

namespace {

// Scaling is asked for before the window opens, so that it opens at its
// scaled size.
int ScaledWindowX() {
    window::SetScaling(true);
    return window::DEFAULT_POSITION;
}

}  // namespace

GameWindow::GameWindow(int width, int height) : window(width, height, ScaledWindowX(), 0) {
    SetKeyRepeat(true);
    StartBufferingOnBlack(*this);
    LoadGameSounds();
}

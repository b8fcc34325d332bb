#include "game/game.h"

#include <cmath>
#include <new>
#include <utility>

#include "game/message_screen.h"
#include "game/level_source.h"

namespace {

constexpr int kTileSize = 24;

// Each 1000 of delay count (the speed keys' step) makes frames, and with them
// held keys, 1.25 times longer; the count starts at 0.
void FollowSpeed(window& win) {
    static std::int32_t followed = 0;
    if (delayCount == followed) return;
    followed = delayCount;
    win.SetFrameScale(std::pow(1.25, delayCount / 1000.0));
}

// The game's window scales by whole numbers: asked for before the window
// opens, so that it opens at its scaled size. The desktop places it.
int ScaledWindowX() {
    window::SetScaling(true);
    return window::DEFAULT_POSITION;
}

}  // namespace

LevelEntry::LevelEntry(std::string file, std::string picture, std::string windowCaption)
    : levelFile(std::move(file)), playerPicture(std::move(picture)), caption(std::move(windowCaption)) {}

// The window is scaled and leaves its placement to the desktop; each level sets the rest.
Game::Game(std::string background, int width, int height)
    : backgroundFile(std::move(background)), levelIndex(0),
      gameWindow(width, height, ScaledWindowX(), 0), quit(false) {
    gameWindow.SetKeyRepeat(true);
}

Game::~Game() { currentLevel.reset(); }

// A count that cannot be read, zero or negative gives no entries; missing
// names are empty.
bool Game::LoadLevelList(const std::string& listFile, const std::string& playerPicture,
                         const std::string& caption) {
    const rules::LevelList list = rules::ReadLevelList(listFile);
    if (!list.opened) return false;
    for (const std::string& name : list.names) levels.emplace_back(name, playerPicture, caption);
    return true;
}

// Builds the level at levelIndex; one that cannot be built for want of memory
// leaves none.
void Game::StartLevel() {
    const LevelEntry& entry = levels[levelIndex];
    try {
        currentLevel = std::make_unique<Level>(entry.levelFile, entry.playerPicture, entry.caption,
                                               gameWindow, kTileSize, kTileSize);
    } catch (const std::bad_alloc&) {
        currentLevel.reset();
    }
}

// After an outcome message exactly one more frame is played; the quit key
// leaves a level that has not ended in play.
bool Game::PlayLevel() {
    if (!currentLevel && LevelsRemain()) StartLevel();
    if (!currentLevel) return LevelsRemain();
    currentLevel->LoadBackground(backgroundFile);
    bool won = false;
    bool done = false;
    for (;;) {
        GridOffsets previous;
        currentLevel->ReadInput(previous);
        FollowSpeed(gameWindow);
        currentLevel->Move(previous);
        currentLevel->ProbeGround();
        currentLevel->DrawFrame();
        if (currentLevel->State() == QUIT) quit = true;
        if (currentLevel->QuitKeyRead()) {
            if (!done) return LevelsRemain();
            break;
        }
        // Ends the level one frame after its outcome message. Intended: kept on purpose.
        if (done) break;
        if (currentLevel->State() == WON) {
            won = done = true;
            ShowMessage(gameWindow, "You Won!");
        }
        if (currentLevel->State() == LOST) {
            done = true;
            ShowMessage(gameWindow, "You Lost!");
        }
    }
    if (LevelsRemain()) {
        if (won) ++levelIndex;
        currentLevel.reset();
    }
    return LevelsRemain();
}

void Game::Run() {
    while (PlayLevel() && !quit) {
    }
}

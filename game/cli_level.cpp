#include <chrono>

#include "game/cli_commands.h"
#include "game/level.h"
#include "game/level_watch.h"
#include "game/message_screen.h"

namespace {

constexpr int kTileSize = 24;

enum class RunEnd { Quit, Ended, Changed };

// Frames until the level ends, the player quits or its files change.
RunEnd PlayFrames(Level& level, LevelWatch& watch) {
    for (;;) {
        GridOffsets previous;
        level.ReadInput(previous);
        level.Move(previous);
        level.ProbeGround();
        level.DrawFrame();
        if (level.State() == QUIT) return RunEnd::Quit;
        if (level.State() != PLAYING) return RunEnd::Ended;
        if (watch.ShouldReload(LevelWatch::Clock::now())) return RunEnd::Changed;
    }
}

// One run of the level, built afresh from its file; false when the player quit.
bool PlayOnce(window& win, const std::string& levelFile, LevelWatch& watch) {
    watch.Start(LevelWatch::Clock::now());
    Level level(levelFile, "data/guy.jpg", "Game", win, kTileSize, kTileSize);
    level.LoadBackground("data/bkgd.jpg");
    const RunEnd end = PlayFrames(level, watch);
    if (end == RunEnd::Ended) ShowMessage(win, level.State() == WON ? "You Won!" : "You Lost!");
    return end != RunEnd::Quit;
}

}  // namespace

// Destroying the window at the end ends the program with status 0.
int PlayOneLevel(const std::string& levelFile) {
    window win(640, 480, window::DEFAULT_POSITION, 0);
    LevelWatch watch(levelFile);
    return EndOnMemoryFailure([&] {
        while (PlayOnce(win, levelFile, watch)) {
        }
        return kExitFine;
    });
}

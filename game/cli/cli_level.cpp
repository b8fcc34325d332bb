#include <chrono>
#include <iostream>
#include <thread>

#include "game/cli/cli_commands.h"
#include "game/play/game_window.h"
#include "game/play/level.h"
#include "game/play/level_run.h"
#include "game/levels/level_check.h"
#include "game/cli/level_watch.h"
#include "game/play/message_screen.h"

namespace {

constexpr int kTileSize = 24;

// The findings in the level file's text as --check prints them, when it has
// errors (missing pictures and levels that cannot be won are still played);
// the first error, or "" for none.
std::string FirstError(const std::string& levelFile) {
    CheckReport report;
    LevelChecker checker(report, LevelChecker::Scope::TextOnly);
    checker.CheckLevel(levelFile, "");
    if (!report.HasError()) return "";
    report.Print(std::cout, std::cerr, checker.LevelsChecked());
    return report.FirstError();
}

// Looks at the files until they change; false when Escape is pressed meanwhile.
bool AwaitChange(window& win, LevelWatch& watch) {
    char key;
    while (!watch.ShouldReload(LevelWatch::Clock::now())) {
        if (win.PollKey(key) == KEY_ESCAPE) return false;
        std::this_thread::sleep_for(LevelWatch::kLookInterval);
    }
    return true;
}

// The whole error on the screen, wrapped to its width, and in the caption;
// the screen stays until the files change or Escape is pressed.
bool ShowError(window& win, const std::string& error, LevelWatch& watch) {
    win.SetCaption(error);
    win.SetBuffering(true);
    win.SetClickToClose(false);
    ShowWrappedMessage(win, error, {"the level plays as soon as its file is mended   quit: Esc"});
    return AwaitChange(win, watch);
}

// The level file as it is now, read once, and the files it came from watched
// from now on: the level file from before it is read.
rules::LevelSource ReadWatched(const std::string& levelFile, LevelWatch& watch) {
    watch.Start(LevelWatch::Clock::now());
    rules::LevelSource source = rules::ReadLevelFile(levelFile);
    watch.Add(FilesNamedBy(source));
    return source;
}

// One run of the level, built afresh from its file; false when the player quit.
bool PlayOnce(window& win, const std::string& levelFile, LevelWatch& watch) {
    rules::LevelSource source = ReadWatched(levelFile, watch);
    const std::string error = FirstError(levelFile);
    if (!error.empty()) return ShowError(win, error, watch);
    Level level(source, "data/guy.jpg", "Game", win, kTileSize, kTileSize);
    source = rules::LevelSource();  // the level holds its cells now
    level.LoadBackground("data/bkgd.jpg");
    const RunEnd end = PlayFrames(level, [&] { return watch.ShouldReload(LevelWatch::Clock::now()); });
    if (end == RunEnd::Ended) ShowMessage(win, level.State() == WON ? "You Won!" : "You Lost!");
    return end != RunEnd::Quit;
}

}  // namespace

// Destroying the game's window at the end ends the program with status 0.
int PlayOneLevel(const std::string& levelFile) {
    GameWindow win(640, 480);
    LevelWatch watch(levelFile);
    return EndOnMemoryFailure([&] {
        while (PlayOnce(win, levelFile, watch)) {
        }
        return kExitFine;
    });
}

#include "game/play/game.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <new>
#include <system_error>
#include <utility>

#include "game/play/game_sounds.h"
#include "game/play/key_aliases.h"
#include "game/play/message_screen.h"
#include "game/levels/level_source.h"
#include "game/levels/printable_name.h"
#include "game/play/progress_file.h"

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

}  // namespace

LevelEntry::LevelEntry(std::string file, std::string picture, std::string windowCaption)
    : levelFile(std::move(file)), playerPicture(std::move(picture)), caption(std::move(windowCaption)) {}

// Each level sets what the game's window leaves.
Game::Game(std::string background, int width, int height)
    : backgroundFile(std::move(background)), levelIndex(0), reachedLevel(0), gameWindow(width, height),
      quit(false) {}

Game::~Game() { currentLevel.reset(); }

// A count that cannot be read, zero or negative gives no entries; missing
// names are empty.
bool Game::LoadLevelList(const std::string& listFile, const std::string& playerPicture,
                         const std::string& caption) {
    const rules::LevelList list = rules::ReadLevelList(listFile);
    if (!list.opened) return false;
    for (const std::string& name : list.names) levels.emplace_back(name, playerPicture, caption);
    std::error_code error;
    listPath = std::filesystem::absolute(listFile, error).lexically_normal().string();
    if (!progressFile.empty()) reachedLevel = ReadReachedLevel(progressFile, listPath);
    return true;
}

void Game::KeepProgressIn(std::string file) { progressFile = std::move(file); }

void Game::ShowUnopenedList(const std::string& listFile, const std::string& reason) {
    gameWindow.SetClickToClose(false);
    const std::string shown = rules::PrintableName(listFile);
    ShowMessage(gameWindow, "Cannot open " + shown, {shown + ": " + reason, "press a key to quit"});
}

// The level reached, when it lies beyond the current one; 0 for none.
std::size_t Game::ContinueLevel() const {
    const std::size_t reached = std::min(std::size_t(reachedLevel), levels.size());
    return reached > levelIndex + 1 ? reached : 0;
}

// Builds the level and greets the player: "c" continues at the level reached
// when the start message offers it, any other key plays this level. The
// pause key (a controller's Start) held from the message does not pause.
void Game::StartLevel() {
    BuildLevel();
    if (!currentLevel) return;
    const std::size_t offered = ContinueLevel();
    const std::string offer = offered ? "continue at level " + std::to_string(offered) + ": c" : "";
    const char key = ShowStartMessage(gameWindow, offer);
    if (AliasedKey(KEY_CHARACTER, key) == kPauseKey) gameWindow.DiscardKeys();
    if (!offered || (key != 'c' && key != 'C')) return;
    levelIndex = static_cast<std::uint32_t>(offered - 1);
    BuildLevel();
}

// Builds the level at levelIndex, without its start message; one that cannot
// be built for want of memory leaves none.
void Game::BuildLevel() {
    const LevelEntry& entry = levels[levelIndex];
    try {
        currentLevel = std::make_unique<Level>(entry.levelFile, entry.playerPicture, entry.caption,
                                               gameWindow, kTileSize, kTileSize, StartMessage::Skip);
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
        if (currentLevel->PauseKeyRead()) ShowPause(gameWindow);
        if (currentLevel->State() == QUIT) quit = true;
        if (currentLevel->QuitKeyRead()) {
            if (!done) return LevelsRemain();
            break;
        }
        // Ends the level one frame after its outcome message. Intended: kept on purpose.
        if (done) break;
        if (currentLevel->State() == WON) {
            won = done = true;
            RecordWin();
            PlayGameSound(GameSound::Win);
            ShowOutcome("You Won!", "press a key to go on");
        }
        if (currentLevel->State() == LOST) {
            done = true;
            PlayGameSound(GameSound::Lose);
            ShowOutcome("You Lost!", "press a key to try again");
        }
    }
    if (LevelsRemain()) {
        if (won) ++levelIndex;
        currentLevel.reset();
    }
    if (won && !quit && !LevelsRemain()) ShowMessage(gameWindow, "You won every level!", {"press a key to end"});
    return LevelsRemain();
}

// The message with a line naming the level and what a key does.
void Game::ShowOutcome(const std::string& text, const std::string& goOn) {
    const std::string level = "Level " + std::to_string(levelIndex + 1) + ": " + rules::PrintableName(levels[levelIndex].levelFile);
    ShowMessage(gameWindow, text, {level + " - " + goOn});
}

// Winning reaches the next level, or the last when it was the last.
void Game::RecordWin() {
    const int reached = static_cast<int>(std::min<std::size_t>(levelIndex + 2, levels.size()));
    if (reached <= reachedLevel) return;
    reachedLevel = reached;
    WriteReachedLevel(progressFile, listPath, reached);
}

void Game::Run() {
    while (PlayLevel() && !quit) {
    }
}

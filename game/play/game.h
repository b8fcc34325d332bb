// The program's top level: the one window, the level list and the level in play.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/play/game_window.h"
#include "game/play/level.h"
#include "kit/window.h"

// One entry of the level list.
struct LevelEntry {
    LevelEntry(std::string levelFile, std::string playerPicture, std::string caption);

    const std::string levelFile;
    const std::string playerPicture;
    const std::string caption;
};

class Game {
public:
    Game(std::string backgroundFile, int width, int height);
    // Destroys a level still in play, then the window, which ends the program.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Keeps the highest level reached of each level list in the progress file
    // (progress_file.h), and offers to continue there; without a call, or
    // with an empty name, nothing is kept. Comes before LoadLevelList.
    void KeepProgressIn(std::string progressFile);
    // Appends one entry per name in the list file; false when it cannot be opened.
    bool LoadLevelList(const std::string& listFile, const std::string& playerPicture,
                       const std::string& caption);
    // Shows that the list file cannot be opened and why, and waits for a key;
    // the window then closes without waiting for a click.
    void ShowUnopenedList(const std::string& listFile, const std::string& reason);
    // Plays the current level until it ends or the player quits; true while a
    // level remains to be played.
    bool PlayLevel();
    // Plays levels until none remains or the player has quit.
    void Run();

private:
    friend struct GameTestAccess;

    bool LevelsRemain() const { return levelIndex < levels.size(); }
    void StartLevel();
    void BuildLevel();
    std::size_t ContinueLevel() const;
    void ShowOutcome(const std::string& text, const std::string& goOn);
    void RecordWin();

    std::string backgroundFile;
    std::vector<LevelEntry> levels;
    std::uint32_t levelIndex;
    std::string progressFile;
    std::string listPath;  // the loaded list's absolute path: its key in the progress file
    int reachedLevel;      // the highest level number reached in the list, 0 for none
    std::unique_ptr<Level> currentLevel;
    GameWindow gameWindow;
    bool quit;
};

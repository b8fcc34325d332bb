// Shared helpers for the game's tests: a fresh working directory per test,
// one window for the whole test program, the private state of Game and Level,
// and small level files written on the spot.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "desktop_input.h"
#include "files.h"
#include "game/play/game.h"
#include "game/play/level.h"
#include "kit/kit_fixture.h"

// The Game's private fields.
struct GameTestAccess {
    static std::vector<LevelEntry>& Levels(Game& game) { return game.levels; }
    static window& Window(Game& game) { return game.gameWindow; }
};

// The Level's private fields.
struct LevelTestAccess {
    explicit LevelTestAccess(Level& level) : level(level) {}
    std::int32_t& OffsetX() { return level.offsetX; }
    std::int32_t& OffsetY() { return level.offsetY; }
    std::int16_t& Jump() { return level.jump; }
    LevelState& State() { return level.state; }
    std::int32_t Columns() const { return level.columns; }
    std::int32_t Rows() const { return level.rows; }
    std::int32_t TileCount() const { return level.tileCount; }
    const GridCell& Cell(int column, int row) const { return level.grid[column][row]; }
    TileType& Tile(int index) const { return level.tiles[index]; }
    char LastKey() const { return level.lastKey; }
    const LevelPictures& Pictures() const { return level.pictures; }
    const image* Player() const { return level.player.get(); }
    Level& level;
};

// The one Game of the test program. It is never destroyed, because that ends
// the program; a static pointer keeps it reachable until the program exits.
inline Game& SharedGame() {
    static Game* game = new Game("data/bkgd.jpg", 640, 480);
    return *game;
}

inline window& SharedWindow() { return GameTestAccess::Window(SharedGame()); }

inline plat::WindowHandle SharedHandle() { return WindowTestAccess(SharedWindow()).Handle(); }

// Queues a character for the shared window's next pump, as desktop text input.
inline void TypeText(char c) {
    desktop::Text(SharedHandle(), std::string(1, c));
    desktop::Deliver();
}

// Queues a key for a message screen about to be shown: behind enough pointer
// moves that it is taken only after the screen has thrown earlier keys away
// (every window operation before that takes one message).
inline void KeyForMessageScreen() {
    for (int i = 0; i < 40; ++i) desktop::Move(SharedHandle(), 1, 1);
    desktop::Text(SharedHandle(), " ");
    desktop::Deliver();
}

// Each test runs in its own temporary directory and starts with no message or
// key pending and the busy delay at its start value.
class GameTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        plat::Message leftover;
        while (TakePending(SharedHandle(), leftover)) {
        }
        SharedWindow().DiscardKeys();
        delayCount = 0;
    }
    void TearDown() override {
        delayCount = 0;
        KitTest::TearDown();
    }

    // Builds a level from a level file's text on the shared window, with a
    // key queued for its start message.
    std::unique_ptr<Level> BuildLevel(const std::string& levelText) {
        WriteFile("level.txt", levelText);
        KeyForMessageScreen();
        return std::make_unique<Level>("level.txt", "data/guy.jpg", "Game", SharedWindow(), 24, 24);
    }
};

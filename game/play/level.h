// One playable level: the tile grid, the tile set, the player's picture and
// scroll position, the jump counter and the level's state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/play/key_aliases.h"
#include "game/play/level_pictures.h"
#include "game/play/mute_mark.h"
#include "game/levels/level_rules.h"
#include "game/levels/level_source.h"
#include "game/levels/picture_kind.h"
#include "kit/image.h"
#include "kit/window.h"

enum LevelState : std::int32_t {
    PLAYING = 0,
    WON = 1,
    LOST = 2,
    QUIT = 3,
};

// One entry of a tile set: a picture and the letter that gives its rules
// ("B" brick, "W" wall, "G" goal, "T" trap, "F" broken brick, anything else scenery).
struct TileType {
    TileType();
    // A tile with a picture of its own, loaded from the file.
    TileType(std::string fileName, char letter);
    TileType(const TileType&) = delete;
    TileType& operator=(const TileType&) = delete;

    std::string fileName;
    char letter;
    std::shared_ptr<image> picture;  // shared by the level's tiles that name its file; null draws nothing
};

// One cell of the grid: the index read from the level file and the tile it selects.
struct GridCell {
    std::uint16_t index;
    TileType* type;
};

// The grid offsets at the start of a frame, so a move into a solid tile can be undone.
struct GridOffsets {
    std::int32_t x;
    std::int32_t y;
};

// The tile every index outside a level's tile set selects ("errPic.jpg",
// letter "e"); made by the first Level, kept until the program ends.
extern std::unique_ptr<TileType> fallbackTile;

// Extra busy-delay passes per frame, for the whole run; "-" adds 1000, "=" takes 1000 off.
extern std::int32_t delayCount;

// The number of busy-delay passes a frame makes for a delay count: none when negative.
std::int64_t DelayPasses(std::int32_t count);

// Whether a new level greets the player with its start message.
enum class StartMessage { Show, Skip };

// The rules it plays by are those of level_rules.h, seen through the Field.
class Level final : private rules::Field {
public:
    // Reads the level file, loads every picture, then shows the start message
    // on win and waits for a key (unless told to skip it).
    // Its pictures together stay within the budget (level_pictures.h).
    Level(const std::string& levelFile, const std::string& playerPicture, const std::string& caption,
          window& win, int tileWidth, int tileHeight, StartMessage message = StartMessage::Show,
          std::uint32_t pictureBudgetMegabytes = LevelPictures::kBudgetMegabytes);
    // The same for a level already read, as an editor holds it.
    Level(const rules::LevelSource& source, const std::string& playerPicture, const std::string& caption,
          window& win, int tileWidth, int tileHeight, StartMessage message = StartMessage::Show,
          std::uint32_t pictureBudgetMegabytes = LevelPictures::kBudgetMegabytes);
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    // One frame, in this order (rules.cpp, drawing.cpp).
    void ReadInput(GridOffsets& previous);
    void Move(const GridOffsets& previous);
    void ProbeGround();
    void DrawFrame();

    void LoadBackground(const std::string& fileName);
    // The whole grid with its top-left corner at (left, top) of the window
    // and the player in the middle of the start cell; drawn, not shown.
    void DrawOverview(int left = 0, int top = 0);
    // Puts the window's centre over the middle of the cell, as the start
    // cell is at first; the player falls from there.
    void StartAt(int column, int row);
    // The picture of the tile at the index (the fallback tile's outside the
    // set) at its own size, top-left corner at (x, y); drawn, not shown.
    void DrawTile(std::uint16_t index, int x, int y);
    // The cell now shows the tile at the index; a cell outside the grid is left alone.
    void SetIndex(int column, int row, std::uint16_t index);

    LevelState State() const { return state; }
    // True when the key read in the latest frame was the quit key.
    bool QuitKeyRead() const { return lastKey == quitKey; }
    // True when the key read in the latest frame was the pause key (or an alias of it).
    bool PauseKeyRead() const { return lastKey == kPauseKey; }

private:
    friend struct LevelTestAccess;

    // Taking the level file's content (level.cpp).
    void TakeGrid(const rules::LevelSource& source);
    bool CreateGrid();
    void TakeTiles(const rules::LevelSource& source);
    bool CreateTiles();
    void LinkGrid();
    void MeasurePictures();
    TileType* TypeForIndex(std::uint16_t index) const;

    // Rules (rules.cpp): the Level's side of level_rules.h.
    void ApplyKey();
    rules::Settings Settings();
    rules::Player Body() const { return {offsetX, offsetY, jump}; }
    void TakeBody(const rules::Player& body);
    int Columns() const override { return columns; }
    int Rows() const override { return rows; }
    char LetterAt(int column, int row) const override { return grid[column][row].type->letter; }
    void BreakBrick(int column, int row) override;

    // Drawing (drawing.cpp).
    void DrawBackground();
    void DrawTiles();

    LevelPictures pictures;  // first, so that it outlives every picture it lent
    std::vector<std::unique_ptr<GridCell[]>> grid;  // one array of rows cells per column
    std::unique_ptr<TileType[]> tiles;
    std::int32_t columns;
    std::int32_t rows;
    std::int32_t tileCount;
    char quitKey;
    char downKey;
    char leftKey;
    char rightKey;
    char jumpKey;
    char slowerKey;
    char fasterKey;
    std::int32_t stepSize;
    std::int32_t jumpLength;
    std::int32_t tileWidth;
    std::int32_t tileHeight;
    std::int32_t widestPicture;   // the widest and tallest of the tile set's pictures and the
    std::int32_t tallestPicture;  // fallback tile's: no cell's picture reaches further
    std::int32_t offsetX;
    std::int32_t offsetY;
    char lastKey;
    window& win;
    std::shared_ptr<image> player;
    LevelState state;
    std::shared_ptr<image> background;
    std::int16_t jump;  // the jump counter of level_rules.h: -1 falling, 0 standing, 1 to 7 rising
    MuteMark muteMark;
};

// One playable level: the tile grid, the tile set, the player's picture and
// scroll position, the jump counter and the level's state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kit/image.h"
#include "kit/window.h"

class TokenReader;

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
    TileType(std::string fileName, char letter);
    TileType(const TileType&) = delete;
    TileType& operator=(const TileType&) = delete;

    // Takes the name and loads the picture from it; an unloadable one stays empty.
    void Load(std::string fileName);

    std::string fileName;
    char letter;
    image picture;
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

// The picture kind for a file name, by its last three characters.
ImageKind KindFromFileName(const std::string& name);

// The tile every index outside a level's tile set selects ("errPic.jpg",
// letter "e"); made by the first Level, kept until the program ends.
extern std::unique_ptr<TileType> fallbackTile;

// Extra busy-delay passes per frame, for the whole run; "-" adds 1000, "=" takes 1000 off.
extern std::int32_t delayCount;

// The number of busy-delay passes a frame makes for a delay count: none when negative.
std::int64_t DelayPasses(std::int32_t count);

class Level {
public:
    // Reads the level file, loads every picture, then shows the start message
    // on win and waits for a key.
    Level(const std::string& levelFile, const std::string& playerPicture, const std::string& caption,
          window& win, int tileWidth, int tileHeight);
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    // One frame, in this order (rules.cpp, drawing.cpp).
    void ReadInput(GridOffsets& previous);
    void Move(const GridOffsets& previous);
    void ProbeGround();
    void DrawFrame();

    void LoadBackground(const std::string& fileName);

    LevelState State() const { return state; }
    // True when the key read in the latest frame was the quit key.
    bool QuitKeyRead() const { return lastKey == quitKey; }

private:
    friend struct LevelTestAccess;

    // Reading the level file (level.cpp).
    void ReadGrid(TokenReader& reader);
    bool CreateGrid();
    void ReadTiles(TokenReader& reader);
    bool CreateTiles();
    void LinkGrid();
    TileType* TypeForIndex(std::uint16_t index) const;

    // Rules (rules.cpp).
    void ApplyKey();
    void ApplyTile(char letter, const GridOffsets& previous);
    void BreakBrick(GridCell& cell);
    int PlayerColumn() const;
    int RowAt(std::int32_t gridTop) const;
    bool InGrid(int column, int row) const;
    char LetterAt(int column, int row) const { return grid[column][row].type->letter; }

    // Drawing (drawing.cpp).
    void DrawBackground();
    void DrawTiles();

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
    std::int32_t offsetX;
    std::int32_t offsetY;
    char lastKey;
    window& win;
    image player;
    LevelState state;
    std::unique_ptr<image> background;
    std::int16_t jump;
};

// Reading a level file the way the game reads it, with nothing drawn or
// loaded: the grid's indices, the tile set's picture names and letters, and,
// when asked, what an author should hear about each token (its place, an
// error or a warning, and what was expected and found).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/cell_places.h"
#include "game/levels/token_reader.h"

namespace rules {

// More cells than this are refused before anything is allocated.
inline constexpr std::int64_t kMaxCells = std::int64_t(1) << 22;
// A cell's 16-bit index reaches this many tiles; a larger set is refused.
inline constexpr std::int32_t kMaxTiles = 65536;
// The index a cell holds for the tile at `value`: its low 16 bits.
inline std::uint16_t CellIndex(std::int32_t value) { return static_cast<std::uint16_t>(value); }

enum class Severity { Error, Warning };

// One thing an author should hear about a place in a file.
struct Finding {
    TokenPlace place;
    Severity severity;
    std::string text;
    std::optional<std::size_t> cell = std::nullopt;  // the grid cell it is about, in reading order
};

// One tile record: a picture name and a type letter.
struct TileRecord {
    std::string picture;
    char letter = 0;
    TokenPlace pictureAt;
    TokenPlace letterAt;
};

// A level file's content as the game takes it. Numbers that cannot be read
// are 0, missing names and letters empty.
struct LevelSource {
    bool opened = false;
    std::int32_t columns = 0;
    std::int32_t rows = 0;
    bool gridHeld = false;               // false for sizes the game refuses
    std::vector<std::int32_t> indices;   // row by row from the top, as read
    std::int32_t tileCount = 0;          // as read
    std::vector<TileRecord> tiles;       // empty when the set is refused
    TokenPlace sizeAt;                   // the grid width's place
    TokenPlace tileCountAt;
    std::shared_ptr<const CellPlaces> cellPlaces;  // finds cells' places, only when findings are asked for
    bool rowsOnLines = false;  // each grid row read from a line of its own, the grid's last line holding no more
    std::vector<std::string> tilesetFiles;  // a map's external tilesets, named from the working folder

    std::int32_t At(int column, int row) const { return indices[std::size_t(row) * columns + column]; }
    // A grid and a tile set: what an editor can work on.
    bool Editable() const { return gridHeld && columns > 0 && rows > 0 && !tiles.empty(); }
};

// A level list as the game takes it: the names, empty where missing.
struct LevelList {
    bool opened = false;
    std::string whyNotOpened;  // the reason, when not opened
    std::vector<std::string> names;
    std::vector<TokenPlace> nameAt;
};

// The list holds at most this many entries; a longer count is cut here, so a
// huge count over a short file does not fill memory with empty names.
inline constexpr std::size_t kMaxLevels = 65536;

// "cell (column, row)", as findings name a cell.
std::string CellName(int column, int row);

// Warnings about a tile record: a picture name the game cannot load, a
// letter that is scenery by mistake.
void CheckTileRecord(const TileRecord& tile, std::size_t index, std::vector<Finding>& findings);

// Level files and lists are read only when they are regular files; anything
// else reads as a missing file does.
// Reads the level file; findings, when given, receive what an author should
// hear, in reading order. A Tiled map (a name ending in .tmx, .tmj or .json)
// is read as one, its pictures renamed to be named from `gameFolder` (""
// for the working folder), as a text level names them.
LevelSource ReadLevelFile(const std::string& path, std::vector<Finding>* findings = nullptr,
                          const std::string& gameFolder = "");
// Reads a level list the same way.
LevelList ReadLevelList(const std::string& path, std::vector<Finding>* findings = nullptr);
// The same for a level file's text.
LevelSource ReadLevelText(const std::string& text, std::vector<Finding>* findings = nullptr);

}  // namespace rules

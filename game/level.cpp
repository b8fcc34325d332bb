#include "game/level.h"

#include <new>
#include <utility>

#include "game/message_screen.h"
#include "game/token_reader.h"

std::unique_ptr<TileType> fallbackTile;

namespace {

// More cells than this (64 MB of them) are refused before anything is allocated.
constexpr std::int64_t kMaxCells = std::int64_t(1) << 22;
// A cell's 16-bit index reaches this many entries; a larger set is refused.
constexpr std::int32_t kMaxTiles = 65536;

// True when name ends in one of the three endings.
bool EndsInOneOf(const std::string& name, const char* const (&endings)[3]) {
    if (name.size() < 3) return false;
    const std::string last = name.substr(name.size() - 3);
    for (const char* ending : endings)
        if (last == ending) return true;
    return false;
}

// Reads and drops up to count numbers, stopping where no number can be read.
void SkipNumbers(TokenReader& reader, std::int64_t count) {
    std::int32_t ignored;
    for (std::int64_t i = 0; i < count && reader.ReadNumber(ignored); ++i) {
    }
}

}  // namespace

ImageKind KindFromFileName(const std::string& name) {
    static const char* const kJpegEndings[3] = {"JPG", "Jpg", "jpg"};
    static const char* const kPngEndings[3] = {"PNG", "Png", "png"};
    if (EndsInOneOf(name, kJpegEndings)) return JPEG;
    if (EndsInOneOf(name, kPngEndings)) return PNG;
    return UNKNOWN_IMAGE;
}

TileType::TileType() : letter(0) {}

TileType::TileType(std::string name, char tileLetter) : fileName(std::move(name)), letter(tileLetter) {
    picture.Open(fileName, KindFromFileName(fileName));
}

void TileType::Load(std::string name) {
    fileName = std::move(name);
    picture.Open(fileName, KindFromFileName(fileName));
}

Level::Level(const std::string& levelFile, const std::string& playerPicture, const std::string& caption,
             window& levelWindow, int tileWidthPixels, int tileHeightPixels)
    : columns(0), rows(0), tileCount(0),
      quitKey(27), downKey('k'), leftKey('j'), rightKey('l'), jumpKey(' '), slowerKey('-'), fasterKey('='),
      stepSize(12), jumpLength(8), tileWidth(tileWidthPixels), tileHeight(tileHeightPixels),
      offsetX(284), offsetY(36), lastKey(0), win(levelWindow), state(PLAYING), jump(-1) {
    win.SetCaption(caption);
    win.SetBuffering(true);
    win.SetClickToClose(false);
    player.Open(playerPicture, JPEG);
    TokenReader reader(levelFile);
    ReadGrid(reader);
    ReadTiles(reader);
    if (!fallbackTile) fallbackTile = std::make_unique<TileType>("errPic.jpg", 'e');
    LinkGrid();
    ShowStartMessage(win);
    reader.Close();
}

// Releases the background, the grid, the tile set, then (with the members) the player.
Level::~Level() {
    background.reset();
    for (std::unique_ptr<GridCell[]>& column : grid) column.reset();
    std::vector<std::unique_ptr<GridCell[]>>().swap(grid);
    tiles.reset();
}

// The grid is read row by row from the top; a grid that cannot be held is
// empty, and its indices are passed over so the tile set still reads right.
void Level::ReadGrid(TokenReader& reader) {
    columns = reader.NumberOrZero();
    rows = reader.NumberOrZero();
    if (!CreateGrid()) {
        if (columns > 0 && rows > 0) SkipNumbers(reader, std::int64_t(columns) * rows);
        columns = rows = 0;
        return;
    }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) grid[c][r].index = static_cast<std::uint16_t>(reader.NumberOrZero());
}

// Makes columns arrays of rows cells with index 0. False, with no grid, for a
// negative size, more than kMaxCells cells, or memory that cannot be had.
bool Level::CreateGrid() {
    if (columns < 0 || rows < 0 || columns > kMaxCells || rows > kMaxCells ||
        std::int64_t(columns) * rows > kMaxCells)
        return false;
    try {
        grid.reserve(columns);
        for (int c = 0; c < columns; ++c) grid.push_back(std::make_unique<GridCell[]>(rows));
    } catch (const std::bad_alloc&) {
        std::vector<std::unique_ptr<GridCell[]>>().swap(grid);
        return false;
    }
    return true;
}

// A tile set that cannot be held is empty: every cell then shows the fallback tile.
void Level::ReadTiles(TokenReader& reader) {
    tileCount = reader.NumberOrZero();
    if (!CreateTiles()) {
        tileCount = 0;
        return;
    }
    for (int i = 0; i < tileCount; ++i) {
        tiles[i].Load(reader.ReadWord());
        tiles[i].letter = reader.ReadLetter();
    }
}

// Makes tileCount empty entries. False for a count of zero or less, above
// kMaxTiles, or memory that cannot be had.
bool Level::CreateTiles() {
    if (tileCount <= 0 || tileCount > kMaxTiles) return false;
    try {
        tiles = std::make_unique<TileType[]>(tileCount);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void Level::LinkGrid() {
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) grid[c][r].type = TypeForIndex(grid[c][r].index);
}

TileType* Level::TypeForIndex(std::uint16_t index) const {
    return index < tileCount ? &tiles[index] : fallbackTile.get();
}

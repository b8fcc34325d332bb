/*
 * Builds a level from its source and keeps each grid cell tied to the tile it shows. The
 * constructor first stores bare indexes in the grid, then loads the tile set, and only then points
 * the cells at their tiles. A refused or unaffordable grid or tile set becomes empty, with its
 * counts at zero, so the later steps still work. TypeForIndex is the one place where an index
 * becomes a tile, for the first linking and for later edits alike.
 */
#include "game/play/level.h"

#include <algorithm>
#include <new>
#include <utility>

#include "game/play/message_screen.h"

std::unique_ptr<TileType> fallbackTile;

TileType::TileType() : letter(0) {}

// The picture is loaded from the member fileName, which is initialised first; the parameter name
// has been moved from by then.
TileType::TileType(std::string name, char tileLetter)
    : fileName(std::move(name)), letter(tileLetter),
      picture(std::make_shared<image>(fileName, KindFromFileName(fileName))) {}

Level::Level(const std::string& levelFile, const std::string& playerPicture, const std::string& caption,
             window& levelWindow, int tileWidthPixels, int tileHeightPixels, StartMessage message,
             std::uint32_t pictureBudgetMegabytes)
    : Level(rules::ReadLevelFile(levelFile), playerPicture, caption, levelWindow, tileWidthPixels, tileHeightPixels,
            message, pictureBudgetMegabytes) {}

Level::Level(const rules::LevelSource& source, const std::string& playerPicture, const std::string& caption,
             window& levelWindow, int tileWidthPixels, int tileHeightPixels, StartMessage message,
             std::uint32_t pictureBudgetMegabytes)
    : pictures(pictureBudgetMegabytes), columns(0), rows(0), tileCount(0),
      quitKey(27), downKey('k'), leftKey('j'), rightKey('l'), jumpKey(' '), slowerKey('-'), fasterKey('='),
      stepSize(12), jumpLength(8), tileWidth(tileWidthPixels), tileHeight(tileHeightPixels),
      widestPicture(0), tallestPicture(0), offsetX(284), offsetY(36), lastKey(0), win(levelWindow), state(PLAYING), jump(-1) {
    win.SetCaption(caption);
    win.SetBuffering(true);
    win.SetClickToClose(false);
    player = pictures.Load(playerPicture, JPEG);
    TakeGrid(source);
    TakeTiles(source);
    // Loads its own picture instead of borrowing from this level's pictures, because it outlives
    // the level.
    if (!fallbackTile) fallbackTile = std::make_unique<TileType>("errPic.jpg", rules::kFallback);
    // Needs the finished tile array and the fallback tile, as the cells keep plain pointers to
    // them.
    LinkGrid();
    MeasurePictures();
    if (message == StartMessage::Show) ShowStartMessage(win);
}

// A grid the reading refused, or that cannot be had in memory, is empty.
void Level::TakeGrid(const rules::LevelSource& source) {
    // CreateGrid reads both counts, so they are set first and put back to zero on failure; loops
    // over the grid then do nothing.
    columns = source.columns;
    rows = source.rows;
    if (!source.gridHeld || !CreateGrid()) {
        columns = rows = 0;
        return;
    }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) grid[c][r].index = rules::CellIndex(source.At(c, r));
}

// Makes columns arrays of rows cells with index 0; false, with no grid, when
// memory cannot be had.
bool Level::CreateGrid() {
    try {
        grid.reserve(columns);
        for (int c = 0; c < columns; ++c) grid.push_back(std::make_unique<GridCell[]>(rows));
    } catch (const std::bad_alloc&) {
        // Swapping with an empty vector also gives back the reserved storage, which clear() would
        // keep.
        std::vector<std::unique_ptr<GridCell[]>>().swap(grid);
        return false;
    }
    return true;
}

// A tile set the reading refused, or that cannot be had in memory, is
// empty: every cell then shows the fallback tile.
void Level::TakeTiles(const rules::LevelSource& source) {
    tileCount = static_cast<std::int32_t>(source.tiles.size());
    if (!CreateTiles()) {
        // With a count of zero, TypeForIndex gives the fallback tile for every index and does not
        // touch the null array.
        tileCount = 0;
        return;
    }
    for (int i = 0; i < tileCount; ++i) {
        tiles[i].fileName = source.tiles[i].picture;
        tiles[i].picture = pictures.Load(tiles[i].fileName, KindFromFileName(tiles[i].fileName));
        tiles[i].letter = source.tiles[i].letter;
    }
}

// Makes tileCount empty entries; false for none or memory that cannot be had.
bool Level::CreateTiles() {
    if (tileCount <= 0) return false;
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

// DrawTiles uses these maxima to decide which cells can reach into the window. The fallback tile
// counts too, since any index outside the set shows it.
void Level::MeasurePictures() {
    const auto measure = [this](const TileType& tile) {
        if (!tile.picture) return;
        widestPicture = std::max(widestPicture, std::int32_t(tile.picture->Width()));
        tallestPicture = std::max(tallestPicture, std::int32_t(tile.picture->Height()));
    };
    for (int i = 0; i < tileCount; ++i) measure(tiles[i]);
    measure(*fallbackTile);
}

// Takes the distance from the grid's corner to the cell's middle off the window's centre. With
// 24-pixel tiles, column 1 has its middle at 24 + 12 = 36, so a centre of 320 gives an offset of
// 284.
void Level::StartAt(int column, int row) {
    const rules::Settings settings = Settings();
    offsetX = settings.centreX - (column * tileWidth + tileWidth / 2);
    offsetY = settings.centreY - (row * tileHeight + tileHeight / 2);
}

// The maxima need no new measuring, because every tile an index can select was measured at
// construction.
void Level::SetIndex(int column, int row, std::uint16_t index) {
    if (!Inside(column, row)) return;
    grid[column][row] = {index, TypeForIndex(index)};
}

// With three tiles, indexes 0 to 2 select from the set and 3 or more give the fallback tile.
TileType* Level::TypeForIndex(std::uint16_t index) const {
    return index < tileCount ? &tiles[index] : fallbackTile.get();
}

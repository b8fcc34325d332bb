// Building a level from its file: the grid, the tile set, the fallback tile,
// and files that are short, missing or hold sizes that cannot be held.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/game_fixture.h"

namespace {

// Builds levels from short texts and compares the grid and tile set they yield with what is
// expected. A text gives columns, rows, the cell indices row by row, a tile count, then a file
// name and letter per tile. Table cases pass through one parameterised test, which reads the level
// back through LevelTestAccess. The separate tests cover what a table row cannot state: a missing
// file, a grid too big to hold, picture loading, and state that outlives a level.
struct CellExpect {
    int column;
    int row;
    int index;
    char letter;
};

struct TileExpect {
    int index;
    std::string fileName;
    char letter;
};

// The sizes are compared in full, but cells and tiles list just the entries worth checking; an
// empty list checks nothing further.
struct FileCase {
    const char* name;
    std::string text;
    int columns;
    int rows;
    int tileCount;
    std::vector<CellExpect> cells;
    std::vector<TileExpect> tiles;
};

// Names the case in test listings.
void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

// GameTest already brings the gtest base class, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second testing::Test base.
class LevelFile : public GameTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(LevelFile, ReadsGridAndTiles) {
    const FileCase& c = GetParam();
    std::unique_ptr<Level> level = BuildLevel(c.text);
    LevelTestAccess access(*level);
    // The sizes are asserted, not just expected, because the loops below use the listed positions
    // as indices into this grid and tile set.
    ASSERT_EQ(access.Columns(), c.columns);
    ASSERT_EQ(access.Rows(), c.rows);
    ASSERT_EQ(access.TileCount(), c.tileCount);
    for (const CellExpect& cell : c.cells) {
        // A cell keeps the index it read even when no tile has it, while type points to the tile
        // shown instead: -1 is stored as 65535 and resolves to the fallback tile 'e'.
        EXPECT_EQ(access.Cell(cell.column, cell.row).index, cell.index) << cell.column << "," << cell.row;
        EXPECT_EQ(access.Cell(cell.column, cell.row).type->letter, cell.letter) << cell.column << "," << cell.row;
    }
    for (const TileExpect& tile : c.tiles) {
        EXPECT_EQ(access.Tile(tile.index).fileName, tile.fileName);
        EXPECT_EQ(access.Tile(tile.index).letter, tile.letter);
    }
}

// With a negative size no cell indices are read: in "-3 2 1 t.png W" the 1 is already the tile
// count. 65536 by 65536 cells is 2 to the power 32, which would wrap to 0 in 32 bits. Numbers
// follow C prefixes, so 0x10001 is 65537 and keeps 1 in its low 16 bits. In "2 2 1" the first cell
// gets 1, and the other three cells and the tile count read as 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelFile,
    ::testing::Values(
        FileCase{"cells_row_by_row_from_the_top",
                 "3 2\n0 1 2\n3 4 5\n6\na.png a b.png b c.png c d.png d f.png f g.jpg g\n", 3, 2, 6,
                 {{0, 0, 0, 'a'}, {2, 0, 2, 'c'}, {0, 1, 3, 'd'}, {2, 1, 5, 'g'}},
                 {{0, "a.png", 'a'}, {5, "g.jpg", 'g'}}},
        FileCase{"minus_one_is_65535_and_the_fallback_tile", "1 1 -1 1 t.png W", 1, 1, 1, {{0, 0, 65535, 'e'}}, {}},
        FileCase{"index_equal_to_the_count_is_the_fallback_tile", "2 1 1 0 1 t.png W", 2, 1, 1,
                 {{0, 0, 1, 'e'}, {1, 0, 0, 'W'}}, {}},
        FileCase{"index_cut_to_its_low_16_bits", "2 1 65536 0x10001 2 a.png W b.png B", 2, 1, 2,
                 {{0, 0, 0, 'W'}, {1, 0, 1, 'B'}}, {}},
        FileCase{"tile_count_zero_shows_the_fallback_tile", "1 1 0 0", 1, 1, 0, {{0, 0, 0, 'e'}}, {}},
        FileCase{"negative_tile_count_is_an_empty_set", "1 1 0 -5 t.png W", 1, 1, 0, {{0, 0, 0, 'e'}}, {}},
        FileCase{"tile_count_beyond_16_bit_indices_is_an_empty_set", "1 1 0 70000 t.png W", 1, 1, 0,
                 {{0, 0, 0, 'e'}}, {}},
        FileCase{"negative_columns_give_an_empty_grid", "-3 2 1 t.png W", 0, 0, 1, {}, {{0, "t.png", 'W'}}},
        FileCase{"negative_rows_give_an_empty_grid", "3 -2 1 t.png W", 0, 0, 1, {}, {{0, "t.png", 'W'}}},
        FileCase{"cell_count_beyond_32_bits_gives_an_empty_grid", "65536 65536", 0, 0, 0, {}, {}},
        FileCase{"huge_column_count_with_no_rows_gives_an_empty_grid", "2147483647 0 1 t.png W", 0, 0, 1, {},
                 {{0, "t.png", 'W'}}},
        FileCase{"columns_without_rows_are_kept", "5 0 1 t.png W", 5, 0, 1, {}, {}},
        FileCase{"file_ending_early_reads_zeros", "2 2 1", 2, 2, 0,
                 {{0, 0, 1, 'e'}, {1, 0, 0, 'e'}, {0, 1, 0, 'e'}, {1, 1, 0, 'e'}}, {}},
        FileCase{"missing_names_and_letters_are_empty", "1 1 0 2 a.png", 1, 1, 2, {{0, 0, 0, 0}},
                 {{0, "a.png", 0}, {1, "", 0}}},
        FileCase{"numbers_in_any_base_and_layout", "0x2\t01\n\n 1 0\n02 a.png s\tb.png G", 2, 1, 2,
                 {{0, 0, 1, 'G'}, {1, 0, 0, 's'}}, {}}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

// A level whose grid has no cells leaves the player outside it.
TEST_F(GameTest, EmptyGridLosesInTheFirstFrame) {
    // Four ways to have no cells: nothing to read, columns without rows, negative sizes, and a
    // cell count too large.
    for (const std::string text : {"", "5 0 1 t.png W", "-1 -1", "65536 65536"}) {
        std::unique_ptr<Level> level = BuildLevel(text);
        GridOffsets previous;
        // The same offsets go through reading input and then moving, and the state is checked
        // after the ground probe, so the loss must show within a single pass.
        level->ReadInput(previous);
        level->Move(previous);
        level->ProbeGround();
        EXPECT_EQ(level->State(), LOST) << "level file: \"" << text << "\"";
    }
}

TEST_F(GameTest, MissingLevelFileGivesAnEmptyLevel) {
    KeyForMessageScreen();
    // Constructed directly, since BuildLevel takes the text of a level and cannot stand for a file
    // that does not exist.
    Level level("no-such-level.txt", "data/guy.jpg", "Game", SharedWindow(), 24, 24);
    LevelTestAccess access(level);
    EXPECT_EQ(access.Columns(), 0);
    EXPECT_EQ(access.Rows(), 0);
    EXPECT_EQ(access.TileCount(), 0);
}

// More cells than are held: the grid is empty, yet its indices are passed over
// so the tile set after them is read.
TEST_F(GameTest, TooManyCellsArePassedOver) {
    // 2049 * 2048 is 4196352 cells, one row's length of 2048 more than 2048 * 2048.
    const int columns = 2049;
    const int rows = 2048;
    std::string text = std::to_string(columns) + " " + std::to_string(rows) + "\n";
    // Each cell adds two characters, "0 ", and 16 more leave room for the tile line. The product
    // is widened to size_t before multiplying.
    text.reserve(text.size() + std::size_t(columns) * rows * 2 + 16);
    for (int i = 0; i < columns * rows; ++i) text += "0 ";
    text += "1 t.png W\n";
    std::unique_ptr<Level> level = BuildLevel(text);
    LevelTestAccess access(*level);
    EXPECT_EQ(access.Columns(), 0);
    EXPECT_EQ(access.Rows(), 0);
    ASSERT_EQ(access.TileCount(), 1);
    // Shows that the indices were consumed: had reading stopped at the first cell, its 0 would
    // have been taken as the tile count.
    EXPECT_EQ(access.Tile(0).letter, 'W');
}

TEST_F(GameTest, PicturesLoadByTheirEnding) {
    namespace fs = std::filesystem;
    const fs::path png = fs::path(LUMEN_TESTDATA_DIR) / "pngsuite" / "basn6a08.png";
    ASSERT_TRUE(fs::exists(png)) << png;
    // One valid PNG under three names, so the ending alone can change the outcome. The names
    // differ only in case and need a case-sensitive file system, as copy_file throws when the
    // target exists.
    fs::copy_file(png, "t.png");
    fs::copy_file(png, "t.PNG");
    fs::copy_file(png, "t.pNg");
    std::unique_ptr<Level> level = BuildLevel("3 1 0 1 2 3 t.png W t.PNG s t.pNg W");
    LevelTestAccess access(*level);
    TileType& lower = access.Tile(0);
    TileType& upper = access.Tile(1);
    TileType& mixed = access.Tile(2);
    EXPECT_TRUE(lower.picture->IsLoaded());
    EXPECT_EQ(lower.picture->Kind(), PNG);
    EXPECT_TRUE(upper.picture->IsLoaded());
    EXPECT_EQ(upper.picture->Kind(), PNG);
    // Lower and upper case endings are recognised, mixed case is not; the tile still exists with
    // its letter, and the refusal goes to the log.
    EXPECT_FALSE(mixed.picture->IsLoaded());
    EXPECT_EQ(mixed.letter, 'W');
    const std::vector<std::string> log = LogLines();
    EXPECT_NE(std::find(log.begin(), log.end(), "USER: Tried to load unsupported image type!"), log.end());
}

TEST_F(GameTest, FallbackTileIsMadeOnce) {
    std::unique_ptr<Level> first = BuildLevel("1 1 5 0");
    const TileType* fallback = fallbackTile.get();
    ASSERT_NE(fallback, nullptr);
    // The first level is destroyed before the second is built, so the tile must be owned by the
    // global pointer and not by a level.
    first.reset();
    std::unique_ptr<Level> second = BuildLevel("1 1 5 0");
    EXPECT_EQ(fallbackTile.get(), fallback);
    EXPECT_EQ(LevelTestAccess(*second).Cell(0, 0).type, fallback);
    EXPECT_EQ(fallback->fileName, "errPic.jpg");
    EXPECT_EQ(fallback->letter, 'e');
}

TEST_F(GameTest, LevelTurnsBufferingOnAndClickToCloseOff) {
    std::unique_ptr<Level> level = BuildLevel("1 1 0 0");
    EXPECT_TRUE(WindowTestAccess(SharedWindow()).Buffering());
    EXPECT_FALSE(bClickToClose);
}

}  // namespace

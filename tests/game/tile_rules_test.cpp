// Movement and the tile rules, frame by frame, on small levels drawn as maps.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace {

// Rows of tile letters. Each character is the letter of an entry of the tile
// set `tiles` (its index is its place there); 'P' is entry 0 and marks the
// player's start; '?' is an index past the set, which shows the fallback tile.
std::string LevelTextFromMap(const std::vector<std::string>& map, const std::string& tiles) {
    // The width comes from the first row, so a map needs at least one row and rows of equal
    // length. {"PW", "WW"} with ".W" gives the lines "2 2", "0 1", "1 1", "2", "tile0.png ." and
    // "tile1.png W".
    std::ostringstream text;
    text << map[0].size() << ' ' << map.size() << '\n';
    for (const std::string& row : map) {
        for (char letter : row) {
            // A letter missing from `tiles` would be written as npos, a huge index. Where a letter
            // stands twice in the set, find gives the first.
            const std::size_t index = letter == 'P' ? 0 : letter == '?' ? 999 : tiles.find(letter);
            text << index << ' ';
        }
        text << '\n';
    }
    text << tiles.size() << '\n';
    for (std::size_t i = 0; i < tiles.size(); ++i) text << "tile" << i << ".png " << tiles[i] << '\n';
    return text.str();
}

class TileRules : public GameTest {
protected:
    // Builds the level and puts the player's centre in the middle of the 'P' cell.
    void Start(const std::vector<std::string>& map, const std::string& tiles) {
        level = BuildLevel(LevelTextFromMap(map, tiles));
        for (std::size_t r = 0; r < map.size(); ++r) {
            const std::size_t c = map[r].find('P');
            if (c == std::string::npos) continue;
            // The player stays at (320, 240) on the screen and the grid moves under it, so the
            // offset is that point minus the cell's centre in the level. For 'P' in column 1 it is
            // 320 - 36 = 284.
            Access().OffsetX() = 320 - (int(c) * 24 + 12);
            Access().OffsetY() = 240 - (int(r) * 24 + 12);
        }
        // Moving right or down lowers the offsets, which is why Dx and Dy subtract the current
        // offset from these.
        startX = Access().OffsetX();
        startY = Access().OffsetY();
    }

    // One frame's rules; key 0 or '.' means no key is pressed.
    void Frame(char key) {
        if (key != 0 && key != '.') TypeText(key);
        // One object must serve both calls, since Move gets what ReadInput was given. ProbeGround
        // comes last because it has to judge the place where the move left the player.
        GridOffsets previous;
        level->ReadInput(previous);
        level->Move(previous);
        level->ProbeGround();
    }

    // The player's movement since the start, right and down positive.
    int Dx() { return startX - Access().OffsetX(); }
    int Dy() { return startY - Access().OffsetY(); }

    LevelTestAccess Access() { return LevelTestAccess(*level); }

    std::unique_ptr<Level> level;
    int startX = 0;
    int startY = 0;
};

// ------------------------------------------------------------ final states

struct RuleCase {
    const char* name;
    std::vector<std::string> map;
    std::string tiles;
    std::string keys;  // one per frame
    int dx;
    int dy;
    int jump;
    LevelState state;
};

// Names the case in test listings.
void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.name; }

class FinalState : public TileRules, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(FinalState, AfterTheKeys) {
    const RuleCase& c = GetParam();
    Start(c.map, c.tiles);
    // Frame does not look at the state, so keys after a win or a loss would still be played. The
    // cases that end the game stop at the frame that decides it.
    for (char key : c.keys) Frame(key);
    EXPECT_EQ(Dx(), c.dx);
    EXPECT_EQ(Dy(), c.dy);
    EXPECT_EQ(Access().Jump(), c.jump);
    EXPECT_EQ(Access().State(), c.state);
}

// A free fall is 12 pixels a frame: in the first case the player falls two rows, 48 pixels, in
// four frames and stands for the other two. The down key adds 12 to the fall, hence 24 in one
// frame. At the left edge the centre starts at 12; two steps bring it to -12, still playing, and
// the third to -24, lost. At the right edge one step from 60 to 72, the full width, loses.
INSTANTIATE_TEST_SUITE_P(
    Cases, FinalState,
    ::testing::Values(
        RuleCase{"falls_until_standing_on_a_brick", {".P.", "...", "...", "BBB"}, ".B", "......", 0, 48, 0, PLAYING},
        RuleCase{"falls_until_standing_on_a_wall", {".P.", "...", "...", "WWW"}, ".W", "......", 0, 48, 0, PLAYING},
        RuleCase{"falls_through_scenery_F_and_fallback_off_the_grid", {"P", "s", "F", "?"}, ".sF", ".......", 0, 84,
                 -1, LOST},
        RuleCase{"down_key_moves_12_pixels", {"P", ".", ".", "W"}, ".W", "k", 0, 24, -1, PLAYING},
        RuleCase{"down_key_into_a_wall_is_undone", {"P", "W"}, ".W", "k", 0, 0, 0, PLAYING},
        RuleCase{"left_and_right_keys_move_12_pixels", {"...P...", "WWWWWWW"}, ".W", ".jjl", -12, 0, 0, PLAYING},
        RuleCase{"capital_letters_do_nothing", {"...P...", "WWWWWWW"}, ".W", ".JKL", 0, 0, 0, PLAYING},
        RuleCase{"walking_into_a_wall_is_undone", {"PW", "WW"}, ".W", ".l", 0, 0, 0, PLAYING},
        RuleCase{"walking_into_a_goal_wins", {"PG", "WW"}, ".WG", ".l", 12, 0, 0, WON},
        RuleCase{"walking_into_a_trap_loses", {"PT", "WW"}, ".WT", ".l", 12, 0, 0, LOST},
        RuleCase{"falling_onto_a_trap_loses", {"P", ".", "T"}, ".T", "...", 0, 36, -1, LOST},
        RuleCase{"left_edge_12_pixels_past_still_plays", {"P..", "WWW"}, ".W", ".jj", -24, 0, 0, PLAYING},
        RuleCase{"left_edge_24_pixels_past_loses", {"P..", "WWW"}, ".W", ".jjj", -36, 0, 0, LOST},
        RuleCase{"right_edge_loses_at_once", {"..P", "WWW"}, ".W", ".l", 12, 0, 0, LOST},
        RuleCase{"quit_key_quits", {"P", "W"}, ".W", ".\x1b", 0, 0, 0, QUIT},
        RuleCase{"quit_and_goal_in_one_frame_end_won", {"P", "G"}, ".G", "\x1b", 0, 12, -1, WON},
        RuleCase{"quit_and_leaving_the_grid_in_one_frame_end_lost", {"P"}, ".", "\x1b", 0, 12, -1, LOST}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// ------------------------------------------------------- frame-by-frame rise

struct TraceCase {
    const char* name;
    std::vector<std::string> map;
    std::string tiles;
    std::string keys;
    std::vector<int> dy;  // after each frame, down positive
};

// Names the case in test listings.
void PrintTo(const TraceCase& c, std::ostream* out) { *out << c.name; }

class Trace : public TileRules, public ::testing::WithParamInterface<TraceCase> {};

TEST_P(Trace, HeightAfterEachFrame) {
    const TraceCase& c = GetParam();
    Start(c.map, c.tiles);
    std::vector<int> trace;
    for (char key : c.keys) {
        Frame(key);
        trace.push_back(Dy());
    }
    EXPECT_EQ(trace, c.dy);
    EXPECT_EQ(Access().State(), PLAYING);
}

// A full jump lifts the centre from 108 to 36, from row 4 to row 1, so it meets no wall and stays
// inside the grid.
const std::vector<std::string> kOpenSky = {"...", "...", "...", "...", ".P.", "WWW"};
// One frame on the ground, six rising by 12, one holding at 72, six falling back and one standing.
const std::vector<int> kJumpTrace = {0, -12, -24, -36, -48, -60, -72, -72, -60, -48, -36, -24, -12, 0, 0};

// The leading '.' gives ProbeGround a run before the jump key arrives. Under the wall the player
// gets only 12 pixels up, as a centre at 48 is still in row 2, and stays there for the same seven
// frames that an open jump spends rising and holding. A broken brick ends the rise at once, so the
// next frame falls.
INSTANTIATE_TEST_SUITE_P(
    Cases, Trace,
    ::testing::Values(
        TraceCase{"jump_rises_72_pixels_then_falls_back", kOpenSky, ".W", ". .............", kJumpTrace},
        TraceCase{"jump_key_while_rising_is_ignored", kOpenSky, ".W", ".  ... ........", kJumpTrace},
        TraceCase{"jump_key_while_falling_is_ignored_and_not_remembered", kOpenSky, ".W",
                  ". .......   ...", kJumpTrace},
        TraceCase{"no_jump_while_falling_from_the_start", {".P.", "...", "WWW"}, ".W", "  ..", {12, 24, 24, 24}},
        TraceCase{"wall_above_stops_the_rise", {"...", ".W.", ".P.", "WWW"}, ".W", ". ........",
                  {0, -12, -12, -12, -12, -12, -12, -12, 0, 0}},
        TraceCase{"brick_above_breaks_and_the_player_falls_back", {"...", ".B.", ".P.", "WWW"}, ".BWF", ". ..",
                  {0, -12, 0, 0}}),
    [](const ::testing::TestParamInfo<TraceCase>& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ broken bricks

struct BrickCase {
    const char* name;
    std::vector<std::string> map;
    std::string tiles;
    std::string keys;
    int column;
    int row;
    // Place in the tile set expected after the keys, or 65535 where a brick broke and the set has
    // no 'F'.
    int index;
    char letter;
};

// Names the case in test listings.
void PrintTo(const BrickCase& c, std::ostream* out) { *out << c.name; }

class Bricks : public TileRules, public ::testing::WithParamInterface<BrickCase> {};

TEST_P(Bricks, CellAfterTheKeys) {
    const BrickCase& c = GetParam();
    Start(c.map, c.tiles);
    for (char key : c.keys) Frame(key);
    const GridCell& cell = Access().Cell(c.column, c.row);
    EXPECT_EQ(cell.index, c.index);
    EXPECT_EQ(cell.type->letter, c.letter);
    // Letters can't tell two equal tiles apart, so addresses are compared: an index past the set
    // must point to the shared fallback tile, any other to the level's own entry.
    if (c.index >= Access().TileCount())
        EXPECT_EQ(cell.type, fallbackTile.get());
    else
        EXPECT_EQ(cell.type, &Access().Tile(c.index));
}

const std::vector<std::string> kBrickAbove = {"...", ".B.", ".P.", "WWW"};

// A brick breaks when the rise brings the centre into the row below it. From row 3 the first step
// takes the centre from 84 to 72, still row 3, so a brick in row 1 holds; the next step to 60 is
// in row 2 and breaks it. With 'F' at both 4 and 5, the lower index is used.
INSTANTIATE_TEST_SUITE_P(
    Cases, Bricks,
    ::testing::Values(
        BrickCase{"brick_directly_above_becomes_the_first_F", kBrickAbove, ".BWsFF", ". ", 1, 1, 4, 'F'},
        BrickCase{"without_an_F_tile_it_becomes_the_fallback_tile", kBrickAbove, ".BW", ". ", 1, 1, 65535, 'e'},
        BrickCase{"standing_under_a_brick_breaks_nothing", kBrickAbove, ".BWF", "....", 1, 1, 1, 'B'},
        BrickCase{"brick_above_a_wall_breaks", {".B.", ".W.", ".P.", "WWW"}, ".BWF", ". .", 1, 0, 3, 'F'},
        BrickCase{"brick_two_rows_up_holds_in_the_first_frame", {"...", ".B.", "...", ".P.", "WWW"}, ".BWF", ". ",
                  1, 1, 1, 'B'},
        BrickCase{"brick_two_rows_up_breaks_in_the_second_frame", {"...", ".B.", "...", ".P.", "WWW"}, ".BWF",
                  ". .", 1, 1, 3, 'F'}),
    [](const ::testing::TestParamInfo<BrickCase>& info) { return std::string(info.param.name); });

// --------------------------------------------------------------- the delay

TEST_F(TileRules, LastKeyIsTheKeyOfTheFrameOrZero) {
    Start({"P", "W"}, ".W");
    Frame('x');
    EXPECT_EQ(Access().LastKey(), 'x');
    Frame('.');
    EXPECT_EQ(Access().LastKey(), 0);
}

TEST_F(TileRules, SlowerAndFasterKeysChangeTheDelayBy1000) {
    Start({"P", "W"}, ".W");
    Frame('-');
    Frame('-');
    // Relies on the delay starting at 0: two '-' add 2000, then three '=' take 3000 away and leave
    // -1000.
    EXPECT_EQ(delayCount, 2000);
    EXPECT_EQ(DelayPasses(delayCount), 2001);
    Frame('=');
    Frame('=');
    Frame('=');
    EXPECT_EQ(delayCount, -1000);
    EXPECT_EQ(DelayPasses(delayCount), 0);
}

TEST_F(TileRules, DelayStopsAtTheLowestCount) {
    Start({"P", "W"}, ".W");
    // Only 10 above the lowest value, so taking away 1000 would overflow; the count is expected to
    // stop at the minimum instead.
    delayCount = std::numeric_limits<std::int32_t>::min() + 10;
    Frame('=');
    EXPECT_EQ(delayCount, std::numeric_limits<std::int32_t>::min());
}

struct PassesCase {
    std::int32_t count;
    // 64 bits wide because the largest count gives 2147483647 + 1 passes, which a signed 32-bit
    // number can't hold.
    std::int64_t passes;
};

// Names the case in test listings.
void PrintTo(const PassesCase& c, std::ostream* out) { *out << "delayCount " << c.count; }

class DelayPassCount : public ::testing::TestWithParam<PassesCase> {};

TEST_P(DelayPassCount, OneMoreThanTheCountNoneWhenNegative) {
    EXPECT_EQ(DelayPasses(GetParam().count), GetParam().passes);
}

INSTANTIATE_TEST_SUITE_P(Counts, DelayPassCount,
                         ::testing::Values(PassesCase{0, 1}, PassesCase{2000, 2001}, PassesCase{-1, 0},
                                           PassesCase{-1000, 0},
                                           PassesCase{std::numeric_limits<std::int32_t>::min(), 0},
                                           PassesCase{std::numeric_limits<std::int32_t>::max(),
                                                      std::int64_t(1) << 31}));

}  // namespace

// Movement and the tile rules, frame by frame, on small levels drawn as maps.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "game/game_fixture.h"
#include "game/rule_cases.h"

namespace {

using rulecases::LevelTextFromMap;
using rulecases::RuleCase;
using rulecases::TraceCase;

// Fixture that plays a level one frame at a time without drawing it. Start must come first: until
// then the level pointer is null, and Frame, Dx, Dy and Access all go through it.
class TileRules : public GameTest {
protected:
    // Builds the level and puts the player's centre in the middle of the 'P' cell.
    void Start(const std::vector<std::string>& map, const std::string& tiles) {
        level = BuildLevel(LevelTextFromMap(map, tiles));
        for (std::size_t r = 0; r < map.size(); ++r) {
            const std::size_t c = map[r].find('P');
            // Rows without a 'P' are passed over; if several rows had one, the last would set the
            // start.
            if (c == std::string::npos) continue;
            // The player stays at the window point 320, 240 and the grid moves beneath it, so the
            // offsets say where the grid's corner lies. Cells are 24 pixels wide: a 'P' in column
            // 1, row 4 gives 320 - 36 = 284 and 240 - 108 = 132.
            Access().OffsetX() = 320 - (int(c) * 24 + 12);
            Access().OffsetY() = 240 - (int(r) * 24 + 12);
        }
        startX = Access().OffsetX();
        startY = Access().OffsetY();
    }

    // One frame's rules; key 0 or '.' means no key is pressed.
    void Frame(char key) {
        if (key != 0 && key != '.') TypeText(key);
        // The same offsets object is handed to ReadInput and then to Move, so the two calls belong
        // together and in this order. ProbeGround comes last and works on the position after the
        // move.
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

class FinalState : public TileRules, public ::testing::WithParamInterface<RuleCase> {};

// Each character of the keys is one frame, so the string's length is also the number of frames
// played. The state is checked against levelState, not outcome, as the Level also knows the quit
// key.
TEST_P(FinalState, AfterTheKeys) {
    const RuleCase& c = GetParam();
    Start(c.map, c.tiles);
    for (char key : c.keys) Frame(key);
    EXPECT_EQ(Dx(), c.dx);
    EXPECT_EQ(Dy(), c.dy);
    EXPECT_EQ(Access().Jump(), c.jump);
    EXPECT_EQ(Access().State(), c.levelState);
}

INSTANTIATE_TEST_SUITE_P(Shared, FinalState, ::testing::ValuesIn(rulecases::kFinalStates),
                         [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// The quit key is the Level's, not the rules'.
INSTANTIATE_TEST_SUITE_P(
    Quitting, FinalState,
    ::testing::Values(
        RuleCase{"quit_key_quits", {"P", "W"}, ".W", ".\x1b", 0, 0, 0, PLAYING, QUIT},
        RuleCase{"quit_and_goal_in_one_frame_end_won", {"P", "G"}, ".G", "\x1b", 0, 12, -1, WON, WON},
        RuleCase{"quit_and_leaving_the_grid_in_one_frame_end_lost", {"P"}, ".", "\x1b", 0, 12, -1, LOST, LOST}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// ------------------------------------------------------- frame-by-frame rise

class Trace : public TileRules, public ::testing::WithParamInterface<TraceCase> {};

// The height is noted after each frame, so a rise or fall that ends in the right place at the
// wrong time still fails. The keys and the expected heights must be equal in number, or the
// vectors differ.
TEST_P(Trace, HeightAfterEachFrame) {
    const TraceCase& c = GetParam();
    Start(c.map, c.tiles);
    std::vector<int> trace;
    for (char key : c.keys) {
        Frame(key);
        trace.push_back(Dy());
    }
    EXPECT_EQ(trace, c.dy);
    // A win or loss on the way would make the trace meaningless, so the level must still be in
    // play.
    EXPECT_EQ(Access().State(), PLAYING);
}

INSTANTIATE_TEST_SUITE_P(Shared, Trace, ::testing::ValuesIn(rulecases::kTraces),
                         [](const ::testing::TestParamInfo<TraceCase>& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ broken bricks

struct BrickCase {
    const char* name;
    std::vector<std::string> map;
    std::string tiles;
    std::string keys;
    int column;
    int row;
    // The cell's tile index after the last key; one at or past the tile count stands for the
    // fallback tile.
    int index;
    char letter;
};

// Names the case in test listings.
void PrintTo(const BrickCase& c, std::ostream* out) { *out << c.name; }

class Bricks : public TileRules, public ::testing::WithParamInterface<BrickCase> {};

// Checks the cell's index and its type pointer together, since both must change when a brick
// breaks.
TEST_P(Bricks, CellAfterTheKeys) {
    const BrickCase& c = GetParam();
    Start(c.map, c.tiles);
    for (char key : c.keys) Frame(key);
    const GridCell& cell = Access().Cell(c.column, c.row);
    EXPECT_EQ(cell.index, c.index);
    EXPECT_EQ(cell.type->letter, c.letter);
    // Pointers are compared, not letters alone: the cell must refer to the shared fallback tile or
    // to the set's own entry, not to a copy.
    if (c.index >= Access().TileCount())
        EXPECT_EQ(cell.type, fallbackTile.get());
    else
        EXPECT_EQ(cell.type, &Access().Tile(c.index));
}

const std::vector<std::string> kBrickAbove = {"...", ".B.", ".P.", "WWW"};

// The leading '.' is a frame on the ground before the jump key, a blank. In ".BWsFF" the first F
// has index 4, so the brick becomes 4 and not 5. A jump rises 12 pixels a frame, which is why a
// brick two rows up still holds after ". " and is broken after ". .".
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
    // A frame without a key must clear the last one, or the 'x' would seem to be held down.
    Frame('.');
    EXPECT_EQ(Access().LastKey(), 0);
}

TEST_F(TileRules, SlowerAndFasterKeysChangeTheDelayBy1000) {
    Start({"P", "W"}, ".W");
    Frame('-');
    Frame('-');
    // Two steps of 1000 give 2000 only from a count of 0. The three '=' below then take it to
    // -1000, where no passes are left.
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
    // Only 10 above the lowest value, so taking off the full 1000 would overflow; the count has to
    // stop at the limit.
    delayCount = std::numeric_limits<std::int32_t>::min() + 10;
    Frame('=');
    EXPECT_EQ(delayCount, std::numeric_limits<std::int32_t>::min());
}

struct PassesCase {
    std::int32_t count;
    // Wider than the count because the highest count plus one, 2147483648, doesn't fit in 32 bits.
    std::int64_t passes;
};

// Names the case in test listings.
void PrintTo(const PassesCase& c, std::ostream* out) { *out << "delayCount " << c.count; }

class DelayPassCount : public ::testing::TestWithParam<PassesCase> {};

TEST_P(DelayPassCount, OneMoreThanTheCountNoneWhenNegative) {
    EXPECT_EQ(DelayPasses(GetParam().count), GetParam().passes);
}

// The cases sit on both sides of zero, where the passes go from 1 to none, and at both ends of the
// count's range.
INSTANTIATE_TEST_SUITE_P(Counts, DelayPassCount,
                         ::testing::Values(PassesCase{0, 1}, PassesCase{2000, 2001}, PassesCase{-1, 0},
                                           PassesCase{-1000, 0},
                                           PassesCase{std::numeric_limits<std::int32_t>::min(), 0},
                                           PassesCase{std::numeric_limits<std::int32_t>::max(),
                                                      std::int64_t(1) << 31}));

}  // namespace

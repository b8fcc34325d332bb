// The rules as the solver and the checker play them (level_rules.h through
// the solver's model, on a level read by the shared reader), held to the
// same table of situations as the game's Level.
#include <gtest/gtest.h>

#include "game/levels/level_solver.h"
#include "game/rule_cases.h"

namespace {

using rulecases::RuleCase;
using rulecases::TraceCase;

// Replays the shared key tables on the solver's model, then runs the solver itself on small maps.
// ModelPlay turns a map into level text, loads it through the shared reader and keeps one
// SearchState that each Frame call advances; the tests compare the distance moved, the jump value
// and the outcome, which StateOf turns into the LevelState the tables hold. The solving tests
// build a LetterGrid straight from the map, search it in two orders, and replay the second order's
// win with Play.
LevelState StateOf(rules::Outcome outcome) {
    return outcome == rules::Outcome::Won ? WON : outcome == rules::Outcome::Lost ? LOST : PLAYING;
}

// The map's level on the solver's model, the player on the 'P' cell.
class ModelPlay {
public:
    ModelPlay(const std::vector<std::string>& map, const std::string& tiles) {
        model.Load(rules::LettersOf(rules::ReadLevelText(rulecases::LevelTextFromMap(map, tiles))));
        // The starting player is stored twice: state.player changes with the frames, while start
        // stays as the origin from which Dx and Dy measure.
        state.player = start = rulecases::StartOnMap(map);
    }
    // A frame of the table's key; the latest outcome that ended the level stays.
    void Frame(char key) {
        const rules::Outcome outcome = model.Frame(state, key);
        if (outcome != rules::Outcome::Playing) ended = StateOf(outcome);
    }
    // The start is the first operand because the offset shrinks as the distance grows: an offsetX
    // of 10 at the start and 6 now gives 4.
    int Dx() const { return start.offsetX - state.player.offsetX; }
    int Dy() const { return start.offsetY - state.player.offsetY; }

    rules::RulesModel model;
    rules::SearchState state;
    rules::Player start;
    LevelState ended = PLAYING;
};

class ModelFinalState : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ModelFinalState, AfterTheKeys) {
    const RuleCase& c = GetParam();
    ModelPlay play(c.map, c.tiles);
    for (char key : c.keys) play.Frame(key);
    EXPECT_EQ(play.Dx(), c.dx);
    EXPECT_EQ(play.Dy(), c.dy);
    EXPECT_EQ(play.state.player.jump, c.jump);
    EXPECT_EQ(play.ended, c.outcome);
}

INSTANTIATE_TEST_SUITE_P(Shared, ModelFinalState, ::testing::ValuesIn(rulecases::kFinalStates),
                         [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

class ModelTrace : public ::testing::TestWithParam<TraceCase> {};

TEST_P(ModelTrace, HeightAfterEachFrame) {
    const TraceCase& c = GetParam();
    ModelPlay play(c.map, c.tiles);
    std::vector<int> trace;
    for (char key : c.keys) {
        play.Frame(key);
        trace.push_back(play.Dy());
    }
    EXPECT_EQ(trace, c.dy);
    // A trace case must not end its level on the way; ended would hold the win or loss even if
    // later frames went on playing.
    EXPECT_EQ(play.ended, PLAYING);
}

INSTANTIATE_TEST_SUITE_P(Shared, ModelTrace, ::testing::ValuesIn(rulecases::kTraces),
                         [](const ::testing::TestParamInfo<TraceCase>& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ solver

struct SolveCase {
    const char* name;
    std::vector<std::string> map;
    rules::SolveResult::Kind kind;
    std::string keys;  // of the shortest win
};

void PrintTo(const SolveCase& c, std::ostream* out) { *out << c.name; }

// Maps with the player's start at (1, 8): '.' air, 'W' wall, 'G' goal, 'T' trap.
std::vector<std::string> StartRows(const std::vector<std::string>& bottom) {
    // Eight rows of air come first, so bottom[0] is row 8, the row of the start. Its length sets
    // the width, so bottom must not be empty and its rows must be equally long.
    std::vector<std::string> map(8, std::string(bottom[0].size(), '.'));
    map.insert(map.end(), bottom.begin(), bottom.end());
    return map;
}

rules::LetterGrid GridOf(const std::vector<std::string>& map) {
    rules::LetterGrid grid{int(map[0].size()), int(map.size()), {}, rules::kFallback};
    // Rows are appended one after the other, so the letter of cell (x, y) is at y * columns + x.
    for (const std::string& row : map) grid.letters.insert(grid.letters.end(), row.begin(), row.end());
    return grid;
}

class Solving : public ::testing::TestWithParam<SolveCase> {};

TEST_P(Solving, FindsTheShortestWinOrNone) {
    const SolveCase& c = GetParam();
    const rules::LetterGrid grid = GridOf(c.map);
    const rules::SolveResult shortest = rules::Solve(grid, 100000);
    EXPECT_EQ(shortest.kind, c.kind);
    EXPECT_EQ(shortest.keys, c.keys);
    // An any-order win may be longer than the shortest or use other keys, so its keys are not
    // compared; they are played, and must win.
    const rules::SolveResult any = rules::Solve(grid, 100000, rules::SearchOrder::AnyWin);
    EXPECT_EQ(any.kind, c.kind);
    if (any.kind == rules::SolveResult::Won) {
        EXPECT_EQ(rules::Play(grid, any.keys).outcome, rules::Outcome::Won);
    }
}

// The tall wall fills rows 8 to 11 above the floor in row 12, four tiles from where the player
// stands. In the trap case the trap at (1, 9) is right under the start. Both have no win, so their
// key string is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, Solving,
    ::testing::Values(SolveCase{"walk_right_to_the_goal", StartRows({"..G", "WWW"}), rules::SolveResult::Won, "..l"},
                      SolveCase{"jump_a_one_tile_wall", StartRows({"..WG", "WWWW"}), rules::SolveResult::Won,
                                "..^lllkkkk"},
                      SolveCase{"a_four_tile_wall_cannot_be_jumped", StartRows({"..W.G", "..W..", "..W..", "..W..",
                                                                                "WWWWW"}),
                                rules::SolveResult::NoWin, ""},
                      SolveCase{"a_trap_on_the_only_way_loses", StartRows({"...", ".TG", "WWW"}),
                                rules::SolveResult::NoWin, ""}),
    [](const ::testing::TestParamInfo<SolveCase>& info) { return std::string(info.param.name); });

TEST(SolvingBound, GivesUpAfterTheBoundAndSaysSo) {
    // The goal is in column 60 and the start in column 1, so a bound of 50 runs out long before
    // the search could get there.
    const rules::LetterGrid grid = GridOf(StartRows({std::string(60, '.') + "G", std::string(61, 'W')}));
    const rules::SolveResult result = rules::Solve(grid, 50);
    EXPECT_EQ(result.kind, rules::SolveResult::GaveUp);
    EXPECT_GE(result.explored, 50u);
}

}  // namespace

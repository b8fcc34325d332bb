// The editor's verdict: the checker's first error or warning with its cell,
// else the solver's answer; worked out in slices, on a thread or between
// frames, a newer level dropping an older search.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "game/editor/new_level.h"
#include "game/editor/verdict_runner.h"

namespace {

using editor::Cell;
using editor::Verdict;
using editor::VerdictSearch;

Verdict Judge(const rules::LevelSource& level) {
    VerdictSearch search(level, 1);
    while (!search.Advance(100)) {
    }
    return search.Result();
}

// A ten-row level three cells wide: air above a floor row, "bottom" the floor.
rules::LevelSource Small(const std::string& bottom, const std::string& tiles = "3\na.png S\nw.png W\ng.png G\n") {
    std::string text = "3 10\n";
    for (int row = 0; row < 9; ++row) text += "0 0 0\n";
    return rules::ReadLevelText(text + bottom + "\n" + tiles);
}

TEST(Verdict, AWinnableLevelGetsItsMovesAndRoute) {
    const Verdict verdict = Judge(Small("1 1 2"));
    EXPECT_EQ(verdict.text.rfind("winnable in ", 0), 0u) << verdict.text;
    EXPECT_FALSE(verdict.route.empty());
    EXPECT_TRUE(verdict.cells.empty());
}

TEST(Verdict, TheDemoLevelsAreWinnable) {
    for (const char* name : {"1-walk", "5-journey"}) {
        const rules::LevelSource level = rules::ReadLevelFile(std::string(LUMEN_SOURCE_DIR) + "/demo/levels/" + name + ".txt");
        EXPECT_EQ(Judge(level).text.rfind("winnable in ", 0), 0u) << name << ": " << Judge(level).text;
    }
}

TEST(Verdict, FindingsNameAndMarkTheirCell) {
    const Verdict outside = Judge(Small("1 7 2"));
    EXPECT_EQ(outside.cells, std::vector<Cell>{(Cell{1, 9})});
    EXPECT_NE(outside.text.find("warning at cell (1, 9): the tile index of cell (1, 9) is 7"), std::string::npos)
        << outside.text;
    const Verdict lost = Judge(Small("1 1 1"));
    EXPECT_EQ(lost.text.rfind("error: the level cannot be won; warning: no cell", 0), 0u) << lost.text;
    EXPECT_EQ(Judge(editor::NewLevel()).text.rfind("error: the level cannot be won", 0), 0u);
}

TEST(Verdict, AGridTooSmallForTheStartCellMarksIt) {
    const Verdict verdict = Judge(rules::ReadLevelText("1 9\n0\n0\n0\n0\n0\n0\n0\n0\n1\n1\na.png G\n"));
    EXPECT_EQ(verdict.text.rfind("error at cell (1, 8): the start cell", 0), 0u) << verdict.text;
}

// Waits a while for the runner's verdict, working it in slices when it has no thread.
std::optional<Verdict> Await(editor::VerdictRunner& runner) {
    for (int attempt = 0; attempt < 2000; ++attempt) {
        runner.Work(5);
        if (std::optional<Verdict> verdict = runner.TakeFinished()) return verdict;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
}

TEST(VerdictRunner, OnlyTheNewestLevelsVerdictComesOut) {
    editor::VerdictRunner runner;
    const rules::LevelSource demo =
        rules::ReadLevelFile(std::string(LUMEN_SOURCE_DIR) + "/demo/levels/5-journey.txt");
    for (std::uint64_t revision = 1; revision <= 20; ++revision) runner.Submit(demo, revision);
    runner.Submit(Small("1 1 1"), 21);
    const std::optional<Verdict> verdict = Await(runner);
    ASSERT_TRUE(verdict);
    EXPECT_EQ(verdict->revision, 21u);
    EXPECT_EQ(verdict->text.rfind("error: the level cannot be won", 0), 0u);
    EXPECT_FALSE(runner.TakeFinished());
}

TEST(VerdictRunner, EndsWhileASearchIsUnderWay) {
    editor::VerdictRunner runner;
    runner.Submit(rules::ReadLevelFile(std::string(LUMEN_SOURCE_DIR) + "/demo/levels/5-journey.txt"), 1);
}

}  // namespace

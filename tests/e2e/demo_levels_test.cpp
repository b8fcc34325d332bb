// Every demo level can be won: each is played alone in a copy of demo/ by
// its solution script (solutions/, written by the level solver under tools/)
// and must end on "You Won!". The script dismisses that message and then
// presses Escape on the ending, so a level that is not won quits on a play
// frame, and a lost one runs the script dry on a message screen (exit status 3).
#include <cctype>
#include <string>
#include <vector>

#include "e2e_support.h"

namespace {

namespace fs = std::filesystem;

const fs::path kDemo = fs::path(LUMEN_SOURCE_DIR) / "demo";
const fs::path kSolutions = fs::path(LUMEN_SOURCE_DIR) / "tests/e2e/solutions";

// The show of "You Won!", from the script's "# won-message-show: N" line;
// 0 when the line is missing.
int WonMessageShow(const std::string& script) {
    const std::string tag = "# won-message-show: ";
    const std::size_t at = script.find(tag);
    return at == std::string::npos ? 0 : std::stoi(script.substr(at + tag.size()));
}

// The level files that demo/levels.txt lists.
std::vector<std::string> ListedLevels() {
    std::istringstream list(e2e::ReadText(kDemo / "levels.txt"));
    int count = 0;
    list >> count;
    std::vector<std::string> names(std::size_t(std::max(count, 0)));
    for (std::string& name : names) list >> name;
    return names;
}

// A level's name without folder and ending: "levels/2-jump.txt" gives "2-jump".
std::string LevelName(const std::string& file) { return fs::path(file).stem().string(); }

class DemoRun : public e2e::GameRun {
protected:
    // The demo in the run's folder, its list holding only the one level.
    void OnlyLevel(const std::string& name) {
        fs::copy(kDemo, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        File("levels.txt", "1\nlevels/" + name + ".txt\n");
    }

    // Plays the script; true when the frame before the won show is play and
    // the won show is the "You Won!" message screen.
    bool PlaysToWin(const std::string& name, const std::string& script, int wonShow, e2e::RunResult& result) {
        result = Run(script, {wonShow - 1, wonShow});
        e2e::Snapshot lastFrame = Shot(wonShow - 1);
        return lastFrame.Exists() && !e2e::IsMessageScreen(lastFrame) &&
               e2e::ShowsMessage(Shot(wonShow), "You Won!",
                                 {"Level 1: levels/" + name + ".txt - press a key to go on"});
    }
};

class DemoLevel : public DemoRun, public ::testing::WithParamInterface<std::string> {};

TEST_P(DemoLevel, ItsSolutionWinsIt) {
    const std::string script = e2e::ReadText(kSolutions / (GetParam() + ".script"));
    const int wonShow = WonMessageShow(script);
    ASSERT_GT(wonShow, 2) << "no solution script for " << GetParam();
    OnlyLevel(GetParam());
    e2e::RunResult result;
    EXPECT_TRUE(PlaysToWin(GetParam(), script, wonShow, result));
    EXPECT_EQ(result.exitStatus, 0) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoLevel, ::testing::ValuesIn([] {
                             std::vector<std::string> names;
                             for (const std::string& file : ListedLevels()) names.push_back(LevelName(file));
                             return names;
                         }()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return "Level_" + name;
                         });

// The check above can fail: the first level's solution without its last
// steps leaves the player short of the flag, still walking when the win
// should have come; then Escape ends the game.
TEST_F(DemoRun, ASolutionCutShortDoesNotWin) {
    std::string script = e2e::ReadText(kSolutions / "1-walk.script");
    const int wonShow = WonMessageShow(script);
    std::string shortened;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        int show = 0;
        const bool lastSteps = (fields >> show) && show >= wonShow - 8 && show < wonShow;
        const bool sum = line.rfind("sum ", 0) == 0;  // its pictures would differ from the first step cut
        if (!lastSteps && !sum) shortened += line + "\n";
    }
    OnlyLevel("1-walk");
    e2e::RunResult result;
    EXPECT_FALSE(PlaysToWin("1-walk", shortened, wonShow, result));
    e2e::Snapshot stillPlaying = Shot(wonShow);
    EXPECT_TRUE(stillPlaying.Exists() && !e2e::IsMessageScreen(stillPlaying));
}

TEST(DemoList, ListsEveryLevelFileOnce) {
    std::vector<std::string> listed = ListedLevels();
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(kDemo / "levels"))
        files.push_back("levels/" + entry.path().filename().string());
    std::sort(listed.begin(), listed.end());
    std::sort(files.begin(), files.end());
    EXPECT_GE(listed.size(), 4u);
    EXPECT_EQ(listed, files);
}

}  // namespace

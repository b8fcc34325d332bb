// A replay that carries its pictures' sums finds a changed pixel at its
// frame: the first level's solution, replayed with the player's picture
// painted over, stops (status 4) at the first frame whose snapshot differs
// from the unchanged run's. LUMEN_REPLAY_CHECK=0, or a script without sum
// lines, plays the same changed run to its end as before.
#include <string>
#include <vector>

#include "e2e_support.h"

namespace {

namespace fs = std::filesystem;

constexpr int kShots = 10;

class ReplaySums : public e2e::GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        fs::copy(fs::path(LUMEN_SOURCE_DIR) / "demo", folder, fs::copy_options::recursive);
        File("levels.txt", "1\nlevels/1-walk.txt\n");
        script = e2e::ReadText(fs::path(LUMEN_SOURCE_DIR) / "tests/e2e/solutions/1-walk.script");
    }

    e2e::RunResult Replay(const std::string& text, const std::vector<std::string>& settings = {}) {
        fs::remove_all(folder / "shots");
        std::vector<int> shows;
        for (int show = 1; show <= kShots; ++show) shows.push_back(show);
        return Run(text, shows, {}, settings);
    }

    std::string Shot(int show) { return e2e::ReadText(folder / "shots" / ("frame-" + std::to_string(show) + ".png")); }

    std::string script;
};

// The frame a "replay differs at frame N" line names; 0 without one.
int DifferingFrame(const std::string& err) {
    const std::string tag = "Lumenkit: replay differs at frame ";
    const std::size_t at = err.find(tag);
    return at == std::string::npos ? 0 : std::stoi(err.substr(at + tag.size()));
}

TEST_F(ReplaySums, AChangedPictureIsFoundAtTheFirstFrameShowingIt) {
    ASSERT_NE(script.find("\nsum 1 "), std::string::npos) << "the solution carries no sums";
    e2e::RunResult unchanged = Replay(script);
    ASSERT_EQ(unchanged.exitStatus, 0) << unchanged.err;
    std::vector<std::string> before;
    for (int show = 1; show <= kShots; ++show) before.push_back(Shot(show));

    Solid("data/guy.jpg", "#00ff00");
    e2e::RunResult changed = Replay(script);
    EXPECT_EQ(changed.exitStatus, 4) << changed.err;
    const int frame = DifferingFrame(changed.err);
    ASSERT_GE(frame, 1) << changed.err;
    ASSERT_LE(frame, kShots) << changed.err;
    for (int show = 1; show < frame; ++show) EXPECT_EQ(Shot(show), before[show - 1]) << "frame " << show;
    EXPECT_NE(Shot(frame), before[frame - 1]);
    EXPECT_FALSE(fs::exists(folder / "shots" / ("frame-" + std::to_string(frame + 1) + ".png")));

    e2e::RunResult unchecked = Replay(script, {"LUMEN_REPLAY_CHECK=0"});
    EXPECT_EQ(unchecked.exitStatus, 0) << unchecked.err;
    std::string withoutSums;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("sum ", 0) != 0) withoutSums += line + "\n";
    e2e::RunResult old = Replay(withoutSums);
    EXPECT_EQ(old.exitStatus, 0) << old.err;
    EXPECT_EQ(DifferingFrame(unchecked.err + old.err), 0);
}

}  // namespace

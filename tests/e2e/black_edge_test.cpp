// The screen's last column and row: the buffer is copied one column and one
// row short of the window, so they show what the game painted before it
// started buffering, black, on every screen: messages and frames, of the
// level list and of --level, even over a white background.
#include <string>
#include <vector>

#include "e2e_support.h"

namespace {

struct EdgeCase {
    const char* name;
    std::vector<std::string> arguments;
};

class BlackEdge : public e2e::GameRun, public ::testing::WithParamInterface<EdgeCase> {};

bool EdgeIsBlack(const e2e::Snapshot& shot) {
    for (int y = 0; y < 480; ++y)
        if (e2e::Packed(shot.At(639, y)) != 0) return false;
    for (int x = 0; x < 640; ++x)
        if (e2e::Packed(shot.At(x, 479)) != 0) return false;
    return true;
}

TEST_P(BlackEdge, LastColumnAndRowAreBlack) {
    SmallLevelPictures();
    Solid("data/bkgd.jpg", "#ffffff");
    SmallLevel("level.txt", "1 2 1");
    File("levels.txt", "1\nlevel.txt\n");
    // The start message, the first frame (the player falls onto the goal), "You Won!".
    Run("1 2 char 32\n3 2 key 27 27\n", {1, 2, 3}, GetParam().arguments);
    for (int show : {1, 2, 3}) {
        ASSERT_TRUE(Shot(show).Exists()) << "show " << show;
        EXPECT_TRUE(EdgeIsBlack(Shot(show))) << "show " << show;
    }
    EXPECT_EQ(e2e::Packed(Shot(2).At(638, 240)), 0xFFFFFFu) << "the frame reaches the column before";
}

INSTANTIATE_TEST_SUITE_P(
    Runs, BlackEdge,
    ::testing::Values(EdgeCase{"LevelList", {}}, EdgeCase{"OneLevel", {"--level", "level.txt"}}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return info.param.name; });

}  // namespace

// The level reached is kept across runs, per level list, in the user's state
// folder (the run's own "state" folder here): a second run's start message
// offers "c" to continue there, any other key starts at level 1.
#include <string>
#include <vector>

#include "e2e_support.h"

namespace {

namespace fs = std::filesystem;

// Keyed to show 100000, far beyond these short runs, so the script still has an event pending when
// the game ends.
const std::string kNever = "100000 1 move 0 0\n";
const std::string kOffer = "continue at level 2: c";

// Two levels the player wins in their first frame, falling onto the goal.
class Progress : public e2e::GameRun {
protected:
    void SetUp() override {
        e2e::GameRun::SetUp();
        SmallLevelPictures();
        SmallLevel("one.txt", "1 2 1");
        SmallLevel("two.txt", "1 2 1");
        File("levels.txt", "2\none.txt two.txt\n");
    }

    fs::path ProgressFile() const { return folder / "state" / "lumen-platformer" / "progress.txt"; }
    // Canonical because the progress file is expected to name the list by its path with symbolic
    // links resolved.
    std::string ListKey() const { return fs::canonical(folder).string() + "/levels.txt"; }

    // Wins level one, then Escape on level two's start message.
    void WinLevelOne() {
        // Each line gives show, peek and event: the space (32) at show 1 starts level one, the one
        // at show 3 leaves its win message, and Escape (27) answers show 5.
        const e2e::RunResult run = Run("1 2 char 32\n3 2 char 32\n5 2 key 27 27\n" + kNever, {1});
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        ASSERT_TRUE(e2e::ShowsStartMessage(Shot(1))) << "no offer before any progress";
        // Otherwise a later Shot(1) could read this run's picture instead of the next run's.
        fs::remove_all(folder / "shots");
    }
};

TEST_F(Progress, WinningALevelRecordsTheNextOneForTheList) {
    WinLevelOne();
    // The whole file is compared: the next level's number, a tab, the list's path and a newline,
    // with no second line.
    EXPECT_EQ(e2e::ReadText(ProgressFile()), "2\t" + ListKey() + "\n");
}

TEST_F(Progress, TheNextRunContinuesAtTheLevelReachedWithC) {
    WinLevelOne();
    // 99 is "c". Show 3 is already level two's win, where a start at level one would show level
    // one's.
    const e2e::RunResult run = Run("1 2 char 99\n3 2 char 32\n5 2 char 32\n" + kNever, {1, 3, 5});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(e2e::ShowsStartMessage(Shot(1), nullptr, kOffer));
    EXPECT_TRUE(e2e::ShowsMessage(Shot(3), "You Won!", {"Level 2: two.txt - press a key to go on"}));
    EXPECT_TRUE(e2e::ShowsMessage(Shot(5), "You won every level!", {"press a key to end"}));
}

TEST_F(Progress, AnyOtherKeyStartsAtLevelOne) {
    WinLevelOne();
    const e2e::RunResult run = Run("1 2 char 32\n3 2 key 27 27\n" + kNever, {1, 3});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(e2e::ShowsStartMessage(Shot(1), nullptr, kOffer));
    EXPECT_TRUE(e2e::ShowsMessage(Shot(3), "You Won!", {"Level 1: one.txt - press a key to go on"}));
    EXPECT_EQ(e2e::ReadText(ProgressFile()), "2\t" + ListKey() + "\n") << "the level reached stays";
}

TEST_F(Progress, WinningTheLastLevelKeepsItAsTheLevelReached) {
    WinLevelOne();
    Run("1 2 char 99\n3 2 char 32\n5 2 char 32\n" + kNever);
    // Level two is the last of the list, so the number stays 2 and does not become 3.
    EXPECT_EQ(e2e::ReadText(ProgressFile()), "2\t" + ListKey() + "\n");
}

TEST_F(Progress, AnotherListStartsAfresh) {
    WinLevelOne();
    fs::create_directories(folder / "other");
    // The copied list has the same name and content, so only its path, the key in the progress
    // file, differs.
    for (const char* name : {"one.txt", "two.txt", "levels.txt", "g.jpg", "w.jpg", "s.png"})
        fs::copy_file(folder / name, folder / "other" / name);
    const e2e::RunResult run = Run("1 2 key 27 27\n" + kNever, {1}, {"other"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(e2e::ShowsStartMessage(Shot(1))) << "no offer";
}

struct BrokenCase {
    const char* name;
    std::string content;  // of the progress file; empty: a folder in its place
};

class BrokenProgress : public Progress, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenProgress, IsPassedOverSilently) {
    if (GetParam().content.empty()) fs::create_directories(ProgressFile());
    else e2e::WriteText(ProgressFile(), GetParam().content);
    const e2e::RunResult run = Run("1 2 char 32\n3 2 char 32\n5 2 key 27 27\n" + kNever, {1});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    // Level one is won in this run, so the error output must stay empty after a win too, not only
    // at the start.
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(e2e::ShowsStartMessage(Shot(1))) << "no offer";
}

// Each case's name becomes the test's suffix, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenProgress,
    ::testing::Values(BrokenCase{"Rubbish", "level two, please\n\x01\x02\xff\n"},
                      BrokenCase{"LevelZero", "0\t/levels.txt\n"}, BrokenCase{"FolderInItsPlace", ""}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

}  // namespace

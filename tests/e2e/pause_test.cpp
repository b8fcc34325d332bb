// The pause key stops play: "Paused" over the frame, keys other than the
// pause key do nothing, the same key goes on from where play stopped.
//
// Script points as in play_test.cpp: frame k reads at (k, 1) and is show
// k + 1; a key read in frame 2 pauses after it, so the pause is show 4 and
// takes keys from (4, 2) on; frame 3, after it, is show 5.
#include <string>
#include <vector>

#include "e2e_support.h"

namespace {

using e2e::Snapshot;

const std::string kNever = "100000 1 move 0 0\n";

// The player stands on a floor in front of a dark blue background.
class Pause : public e2e::GameRun {
protected:
    void SetUp() override {
        e2e::GameRun::SetUp();
        SmallLevelPictures();
        Solid("data/bkgd.jpg", "#000080");
        SmallLevel("level.txt", "1 1 1");
        File("levels.txt", "1\nlevel.txt\n");
    }
};

bool SameRows(const Snapshot& a, const Snapshot& b, int top, int bottom) {
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (e2e::Packed(a.At(x, y)) != e2e::Packed(b.At(x, y))) return false;
    return true;
}

// Pixels of the rows that are pure green (the message) and grey (its note).
void CountInk(const Snapshot& shot, int top, int bottom, int& green, int& grey) {
    green = grey = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < shot.Width(); ++x) {
            const e2e::Colour c = shot.At(x, y);
            green += c.red == 0 && c.blue == 0 && c.green > 128;
            grey += c.red == c.green && c.green == c.blue && c.red > 64;
        }
    }
}

struct PauseKey {
    const char* name;
    std::string event;
    const char* pressed;  // where the event comes so that frame 2 reads the character
};

class PauseKeys : public Pause, public ::testing::WithParamInterface<PauseKey> {};

// While paused a walk key is pressed: it does nothing, and play goes on
// from the frame before the pause.
TEST_P(PauseKeys, StopPlayUntilPressedAgain) {
    const std::string& key = GetParam().event;
    const e2e::RunResult run =
        Run("1 2 char 32\n" + std::string(GetParam().pressed) + " " + key + "\n4 2 char 108\n4 3 " + key +
                "\n6 1 key 27 27\n" + kNever,
            {3, 4, 5, 6});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    Snapshot before = Shot(3), paused = Shot(4), after = Shot(5);
    ASSERT_TRUE(before.Exists() && paused.Exists() && after.Exists());
    // "Paused" and its note on a black band across the middle; the frame above and below.
    const int bandTop = (480 - 48) / 2 - 16, bandBottom = e2e::NoteTop(1) + 16;
    EXPECT_TRUE(SameRows(before, paused, 0, bandTop));
    EXPECT_TRUE(SameRows(before, paused, bandBottom, 480));
    EXPECT_FALSE(SameRows(before, paused, bandTop, bandBottom));
    int green = 0, grey = 0;
    CountInk(paused, bandTop, e2e::NoteTop(0), green, grey);
    EXPECT_GT(green, 200) << "the word Paused";
    CountInk(paused, e2e::NoteTop(0), bandBottom, green, grey);
    EXPECT_GT(grey, 100) << "the note below it";
    EXPECT_TRUE(SameRows(before, after, 0, 480)) << "the walk key pressed while paused did nothing";
}

INSTANTIATE_TEST_SUITE_P(Keys, PauseKeys,
                         // A key's character comes one look after its key-down, which frame 1 reads.
                         ::testing::Values(PauseKey{"P", "char 112", "2 1"}, PauseKey{"CapitalP", "char 80", "2 1"},
                                           PauseKey{"EnterAsAControllersStart", "key 13 13", "1 3"}),
                         [](const ::testing::TestParamInfo<PauseKey>& info) { return info.param.name; });

// Start (Enter) held from the start message into play repeats, and does not pause.
TEST_F(Pause, EnterHeldFromTheStartMessageDoesNotPause) {
    const e2e::RunResult run =
        Run("1 2 down 13 13\n2 1 down 13 13\n3 1 down 13 13\n4 1 up 13\n5 1 key 27 27\n" + kNever, {3, 4, 5});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(SameRows(Shot(3), Shot(4), 0, 480)) << "play, not the pause";
    EXPECT_TRUE(SameRows(Shot(3), Shot(5), 0, 480));
}

TEST_F(Pause, OtherKeysLeaveItPaused) {
    const e2e::RunResult run = Run("1 2 char 32\n2 1 char 112\n4 2 char 108\n4 3 char 32\n4 4 char 120\n", {4, 5});
    EXPECT_EQ(run.exitStatus, 3) << "the replay ran out while paused";
    EXPECT_TRUE(Shot(4).Exists());
    EXPECT_FALSE(Shot(5).Exists()) << "no frame while paused";
}

TEST_F(Pause, AWalkKeyGoesOnAfterThePause) {
    const e2e::RunResult run =
        Run("1 2 char 32\n2 1 char 112\n4 2 char 112\n5 1 char 108\n7 1 key 27 27\n" + kNever, {3, 5, 6});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(SameRows(Shot(3), Shot(5), 0, 480));
    EXPECT_FALSE(SameRows(Shot(5), Shot(6), 0, 480)) << "the walk after the pause moved the player";
}

}  // namespace

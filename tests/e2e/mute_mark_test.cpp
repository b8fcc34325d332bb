// The mute key's mark: "Sound off" or "Sound on" in a black box in the
// top-right corner, over the frames for a second and a half (90 frames),
// and nothing of it in a run that never presses the key.
//
// Script points as in play_test.cpp: frame k reads at (k, 1) and is show
// k + 1, so a key read in frame 10 is first drawn on show 11.
#include <algorithm>
#include <string>
#include <vector>

#include "e2e_support.h"

namespace {

using e2e::Snapshot;

const std::string kStart = "1 2 char 32\n";
const std::string kEnd = "200 1 key 27 27\n100000 1 move 0 0\n";
const std::vector<int> kShows = {11, 100, 101, 131};

// A show of a run whose snapshots are in the folder.
Snapshot Show(const e2e::fs::path& shots, int show) {
    return Snapshot(shots / ("frame-" + std::to_string(show) + ".png"));
}

// The player stands on a floor in front of a dark blue background.
class MuteMark : public e2e::GameRun {
protected:
    void SetUp() override {
        e2e::GameRun::SetUp();
        SmallLevelPictures();
        Solid("data/bkgd.jpg", "#000080");
        SmallLevel("level.txt", "1 1 1");
        File("levels.txt", "1\nlevel.txt\n");
    }

    // The folder of the snapshots of a run with the keys between the start and the end.
    e2e::fs::path Shows(const std::string& keys, const std::vector<std::string>& settings = {}) {
        const e2e::RunResult run = Run(kStart + keys + kEnd, kShows, {}, settings);
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        const e2e::fs::path kept = folder / ("shots-" + std::to_string(++runs));
        e2e::fs::rename(folder / "shots", kept);
        return kept;
    }

    int runs = 0;
};

// The box of the pixels where the two shots differ; empty when none do.
e2e::Box Difference(const Snapshot& a, const Snapshot& b) {
    e2e::Box box;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (e2e::Packed(a.At(x, y)) == e2e::Packed(b.At(x, y))) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        }
    }
    return box;
}

// Pixels of the box that are near white (letters are anti-aliased).
int WhitePixels(const Snapshot& shot, const e2e::Box& box) {
    int white = 0;
    for (int y = box.top; y <= box.bottom; ++y)
        for (int x = box.left; x <= box.right; ++x) white += e2e::Near(shot.At(x, y), {255, 255, 255}, 60);
    return white;
}

// A mark: a box in the top-right corner, clear of the edges, with white letters.
void ExpectMark(Snapshot& marked, Snapshot& plain, const e2e::Box& box) {
    ASSERT_TRUE(marked.Exists() && plain.Exists());
    EXPECT_GT(box.Width(), 40);
    EXPECT_LT(box.Width(), 160);
    EXPECT_GE(box.top, 4);
    EXPECT_LT(box.bottom, 48);
    EXPECT_GT(box.left, 640 / 2);
    EXPECT_LT(box.right, 636);
    EXPECT_GT(WhitePixels(marked, box), 20);
}

TEST_F(MuteMark, ShowsSoundOffThenSoundOnForNinetyFrames) {
    const e2e::fs::path muted = Shows("10 1 char 109\n130 1 char 109\n");
    const e2e::fs::path plain = Shows("");
    Snapshot offMarked = Show(muted, 11), offPlain = Show(plain, 11);
    const e2e::Box off = Difference(offMarked, offPlain);
    ExpectMark(offMarked, offPlain, off);
    EXPECT_EQ(Difference(Show(muted, 100), Show(plain, 100)).Width(), off.Width()) << "the 90th frame still has it";
    EXPECT_EQ(Difference(Show(muted, 101), Show(plain, 101)).right, -1) << "the 91st frame has none of it";
    Snapshot onMarked = Show(muted, 131), onPlain = Show(plain, 131);
    const e2e::Box on = Difference(onMarked, onPlain);
    ExpectMark(onMarked, onPlain, on);
    EXPECT_EQ(on.right, off.right) << "both marks in the same corner";
    EXPECT_NE(Difference(offMarked, onMarked).right, -1) << "\"Sound on\" reads otherwise than \"Sound off\"";
}

// LUMEN_MUTE=1 starts muted without a key: no mark.
TEST_F(MuteMark, StartingMutedShowsNone) {
    const e2e::fs::path startedMuted = Shows("", {"LUMEN_MUTE=1"});
    const e2e::fs::path plain = Shows("");
    Snapshot first = Show(startedMuted, 11);
    ASSERT_TRUE(first.Exists());
    EXPECT_EQ(Difference(first, Show(plain, 11)).right, -1);
}

}  // namespace

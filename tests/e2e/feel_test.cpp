// How play feels, whole-program with recorded input: keys held through play
// and through message screens, Escape on every message screen, and the keys
// that act as the letters. A held key is scripted as the kit records it: the
// press, then a repeat (a key-down with its character) every other frame,
// which is the kit's rate at 60 frames a second, then the release.
#include <string>
#include <vector>

#include "e2e_support.h"

namespace {

using e2e::Snapshot;
namespace fs = std::filesystem;

constexpr int kRight = 'L';
constexpr int kSpace = ' ';

// A key press as recorded: key-down with its character.
std::string Down(int show, int peek, int key, int character) {
    return std::to_string(show) + " " + std::to_string(peek) + " down " + std::to_string(key) + " " +
           std::to_string(character) + "\n";
}

std::string Up(int show, int peek, int key) {
    return std::to_string(show) + " " + std::to_string(peek) + " up " + std::to_string(key) + "\n";
}

// A key held from frame `from` (pressed as it starts) up to frame `to`,
// repeating every other frame; still down after.
std::string Held(int key, int character, int from, int to) {
    std::string script;
    for (int show = from; show < to; show += 2) script += Down(show, 1, key, character);
    return script;
}

// The same key still held on a message screen shown at `show`: a repeat every other look.
std::string HeldOnMessage(int key, int character, int show, int looks) {
    std::string script;
    for (int peek = 1; peek <= looks; peek += 2) script += Down(show, peek, key, character);
    return script;
}

const std::string kNever = "100000 1 move 0 0\n";
// The line under "You Won!" on the one level of the list.
const std::vector<std::string> kWonNote = {"Level 1: level.txt - press a key to go on"};

// Escape on the screen shown at `show`, once it waits for a key.
std::string EscapeOn(int show) { return Down(show, 2, 27, 27); }

class Feel : public e2e::GameRun {
protected:
    // One level from a map: "." air, "W" wall, "G" goal, "T" trap.
    void OnlyLevel(const std::vector<std::string>& map) {
        Solid("data/guy.jpg", "#ff00ff");
        Solid("data/bkgd.jpg", "#000080");
        Solid("w.jpg", "#808080");
        Solid("g.jpg", "#ffff00");
        Solid("t.jpg", "#800080");
        Picture("s.png", "-size 24x24 xc:none", "PNG32:");
        const std::string letters = ".WGT";
        std::string text = std::to_string(map[0].size()) + " " + std::to_string(map.size()) + "\n";
        for (const std::string& row : map) {
            for (char letter : row) text += std::to_string(letters.find(letter)) + " ";
            text += "\n";
        }
        File("level.txt", text + "4\ns.png s\nw.jpg W\ng.jpg G\nt.jpg T\n");
        File("levels.txt", "1\nlevel.txt\n");
    }
};

// The same picture in both snapshots, and both exist.
bool Same(const Snapshot& a, const Snapshot& b) {
    if (a.Width() == 0 || a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (e2e::Packed(a.At(x, y)) != e2e::Packed(b.At(x, y))) return false;
    return true;
}

// The player starts in cell (1, 8) and stands on row 9. Walking right with
// "l" held, a press of the blank in frame 20 is the jump that clears the step.
const std::vector<std::string> kStep = {
    "W..............W", "W..............W", "W..............W", "W..............W", "W..............W",
    "W.........G....W", "W.......WWWWWWWW", "W.......WWWWWWWW", "W.......WWWWWWWW", "WWWWWWWWWWWWWWWW"};
constexpr int kStepWon = 37;  // the show of "You Won!"
const std::vector<std::string> kGoalAhead = {
    "......", "......", "......", "......", "......", "......", "......", "......", "...G..", "WWWWWW"};
constexpr int kGoalAheadWon = 9;
const std::vector<std::string> kFloor = {"...", "...", "...", "...", "...", "...", "...", "...", "...", "WWW"};
const std::vector<std::string> kGoalBelow = {"...", "...", "...", "...", "...", "...", "...", "...", "...", "WGW"};
const std::vector<std::string> kTrapBelow = {"...", "...", "...", "...", "...", "...", "...", "...", "...", "WTW"};
// The player falls for some frames before it stands on the floor.
const std::vector<std::string> kOpen = {
    ".......", ".......", ".......", ".......", ".......", ".......", ".......",
    ".......", ".......", ".......", ".......", ".......", ".......", "WWWWWWW"};

TEST_F(Feel, HeldWalkAndJumpClimbAThreeTileStep) {
    OnlyLevel(kStep);
    // In order of their points, as a replay reads them: the blank after the
    // repeat of its frame, its release after the next.
    const std::string script = "1 2 char 32\n" + Held(kRight, 'l', 2, 22) + Down(20, 1, kSpace, ' ') +
                               Held(kRight, 'l', 22, 24) + Up(22, 1, kSpace) + Held(kRight, 'l', 24, kStepWon) +
                               Down(kStepWon, 2, 13, 13) + EscapeOn(kStepWon + 2) + kNever;
    const e2e::RunResult run = Run(script, {kStepWon - 1, kStepWon});
    EXPECT_FALSE(e2e::IsMessageScreen(Shot(kStepWon - 1)));
    EXPECT_TRUE(e2e::ShowsMessage(Shot(kStepWon), "You Won!", kWonNote));
    EXPECT_EQ(run.exitStatus, 0) << run.err;
}

struct HeldThroughGoal {
    const char* name;
    std::string after;  // what follows the key's repeats on "You Won!"
    int exitStatus;     // 3: the message still waited when the replay ran out
};

class HeldThroughTheGoal : public Feel, public ::testing::WithParamInterface<HeldThroughGoal> {};

TEST_P(HeldThroughTheGoal, YouWonStaysUntilAFreshPress) {
    OnlyLevel(kGoalAhead);
    const std::string script = "1 2 char 32\n" + Held(kRight, 'l', 2, kGoalAheadWon) +
                               HeldOnMessage(kRight, 'l', kGoalAheadWon, 40) + GetParam().after;
    const e2e::RunResult run = Run(script, {kGoalAheadWon, kGoalAheadWon + 1});
    EXPECT_TRUE(e2e::ShowsMessage(Shot(kGoalAheadWon), "You Won!", kWonNote));
    EXPECT_EQ(run.exitStatus, GetParam().exitStatus) << run.err;
    EXPECT_EQ(Shot(kGoalAheadWon + 1).Exists(), GetParam().exitStatus == 0) << "one frame after a dismissal";
}

INSTANTIATE_TEST_SUITE_P(
    Endings, HeldThroughTheGoal,
    ::testing::Values(HeldThroughGoal{"StillHeld", "", 3},
                      HeldThroughGoal{"Released", Up(kGoalAheadWon, 41, kRight), 3},
                      HeldThroughGoal{"PressedAgain",
                                      Up(kGoalAheadWon, 41, kRight) + Down(kGoalAheadWon, 43, kRight, 'l') +
                                          EscapeOn(kGoalAheadWon + 2) + kNever,
                                      0}),
    [](const ::testing::TestParamInfo<HeldThroughGoal>& info) { return info.param.name; });

struct EscapeCase {
    const char* name;
    std::vector<std::string> map;
    std::string script;
    int messageShow;
};

class EscapeOnMessage : public Feel, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeOnMessage, EndsTheGameWithStatusZero) {
    OnlyLevel(GetParam().map);
    const e2e::RunResult run = Run(GetParam().script + kNever, {GetParam().messageShow, GetParam().messageShow + 1});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(Shot(GetParam().messageShow).Exists());
    EXPECT_FALSE(Shot(GetParam().messageShow + 1).Exists()) << "not one more frame";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EscapeOnMessage,
    ::testing::Values(EscapeCase{"Start", kFloor, "1 2 key 27 27\n", 1},
                      EscapeCase{"Won", kGoalBelow, "1 2 char 32\n3 2 key 27 27\n", 3},
                      EscapeCase{"Lost", kTrapBelow, "1 2 char 32\n3 2 key 27 27\n", 3},
                      EscapeCase{"Ending", kGoalBelow, "1 2 char 32\n3 2 char 32\n5 2 key 27 27\n", 5},
                      EscapeCase{"Paused", kFloor, "1 2 char 32\n2 1 char 112\n4 2 key 27 27\n", 4}),
    [](const ::testing::TestParamInfo<EscapeCase>& info) { return info.param.name; });

struct AliasCase {
    const char* name;
    std::string alias;   // the event
    std::string letter;  // the letter's event
    std::string point;   // where both are read: falling in frame 1, or standing in frame 12
};

const char* const kFalling = "1 3";
const char* const kStanding = "12 1";

class KeyAlias : public Feel, public ::testing::WithParamInterface<AliasCase> {};

// Snapshots while falling (show 2) and after landing (show 14), where a jump
// read in frame 12 is on its way up.
TEST_P(KeyAlias, MovesLikeTheLetter) {
    OnlyLevel(kOpen);
    const std::string end = "15 1 char 27\n" + kNever;
    Run("1 2 char 32\n" + GetParam().point + " " + GetParam().letter + "\n" + end, {2, 14});
    const Snapshot letterFalling = Shot(2), letterLanded = Shot(14);
    fs::remove_all(folder / "shots");
    Run("1 2 char 32\n" + end, {2, 14});
    EXPECT_FALSE(Same(letterFalling, Shot(2)) && Same(letterLanded, Shot(14))) << "the letter does something";
    fs::remove_all(folder / "shots");
    const e2e::RunResult run = Run("1 2 char 32\n" + GetParam().point + " " + GetParam().alias + "\n" + end, {2, 14});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(Same(Shot(2), letterFalling));
    EXPECT_TRUE(Same(Shot(14), letterLanded));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyAlias,
    ::testing::Values(AliasCase{"LeftArrow", "key 37 -1", "char 106", kFalling},
                      AliasCase{"RightArrow", "key 39 -1", "char 108", kFalling},
                      AliasCase{"DownArrow", "key 40 -1", "char 107", kFalling},
                      AliasCase{"UpArrow", "key 38 -1", "char 32", kStanding},
                      AliasCase{"CapitalJ", "char 74", "char 106", kFalling},
                      AliasCase{"CapitalL", "char 76", "char 108", kStanding},
                      AliasCase{"CapitalK", "char 75", "char 107", kFalling}),
    [](const ::testing::TestParamInfo<AliasCase>& info) { return info.param.name; });

}  // namespace

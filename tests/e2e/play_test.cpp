// The game as a player meets it: the real binary, scripted keys and clicks,
// and what its screen, console, exit status and error log show.
//
// Script points: the start message is show 1 and takes a key at (1, 2), the
// first look after it throws earlier keys away; the first frame reads at
// (1, 3) and is show 2; every later frame k reads at (k, 1) and is show k + 1.
// A replay that has run out ends the program (status 3) as soon as it is
// idle, so a script that should end by itself keeps one event for later than
// the program lives, and one that should end in a wait has its last event there.
#include <string>
#include <vector>

#include "e2e_support.h"

namespace {

using e2e::Near;
using e2e::Colour;
using e2e::Snapshot;

const Colour kBlue{0, 0, 255};
const Colour kLime{0, 255, 0};
const Colour kRed{255, 0, 0};
const Colour kWhite{255, 255, 255};
const Colour kMagenta{255, 0, 255};
const Colour kGrey{128, 128, 128};
const Colour kBrown{160, 80, 0};
const Colour kCyan{0, 255, 255};
const Colour kTeal{0, 128, 128};
const Colour kOrange{255, 128, 0};

const char* const kClickPrompt = "Click mouse in the graphics window to finish execution.\n";

// The picture each map letter stands for, and the type letter it gets.
struct TileLook {
    char mapLetter;
    const char* file;
    char typeLetter;
};

const std::vector<TileLook> kTileLooks = {
    {'.', "s.png", 's'}, {'W', "w.jpg", 'W'}, {'B', "b.jpg", 'B'}, {'F', "f.jpg", 'F'}, {'f', "g.jpg", 'F'},
    {'G', "g.jpg", 'G'}, {'T', "t.jpg", 'T'}, {'h', "h.png", 's'}, {'m', "m.jpg", 's'}};

class Play : public e2e::GameRun {
protected:
    // Every picture a level here may use; the background has four quadrants
    // of blue, lime, red and white, so its scaling shows.
    void Pictures(bool withBackground = true, bool withFallback = true) {
        Solid("data/guy.jpg", "#ff00ff");
        if (withBackground)
            Picture("data/bkgd.jpg",
                    "-size 32x24 xc:blue -size 32x24 xc:lime +append "
                    "\\( -size 32x24 xc:red -size 32x24 xc:white +append \\) -append "
                    "-quality 100 -sampling-factor 1x1");
        if (withFallback) Solid("errPic.jpg", "#ff8000");
        Solid("w.jpg", "#808080");
        Solid("b.jpg", "#a05000");
        Solid("f.jpg", "#00ffff");
        Solid("g.jpg", "#ffff00");
        Solid("t.jpg", "#800080");
        Solid("m.jpg", "#008080");
        Picture("s.png", "-size 24x24 xc:none", "PNG32:");
        Picture("h.png", "-size 24x24 xc:none -fill blue -draw 'rectangle 0,0 11,23'", "PNG32:");
    }

    // A level file from a map of letters (see kTileLooks); its tile set holds
    // every look in order, so "F" (f.jpg) is the first "F" tile unless
    // withoutF leaves both "F" looks out.
    void LevelFile(const std::string& name, const std::vector<std::string>& map, bool withoutF = false) {
        std::vector<TileLook> set;
        for (const TileLook& look : kTileLooks)
            if (!withoutF || look.typeLetter != 'F') set.push_back(look);
        std::string text = std::to_string(map[0].size()) + " " + std::to_string(map.size()) + "\n";
        for (const std::string& row : map) {
            for (char letter : row) {
                std::size_t index = 0;
                while (set[index].mapLetter != letter) ++index;
                text += std::to_string(index) + " ";
            }
            text += "\n";
        }
        text += std::to_string(set.size()) + "\n";
        for (const TileLook& look : set) text += std::string(look.file) + " " + look.typeLetter + "\n";
        File(name, text);
    }

    // One level listed in levels.txt.
    void OnlyLevel(const std::vector<std::string>& map, bool withoutF = false) {
        LevelFile("level.txt", map, withoutF);
        File("levels.txt", "1\nlevel.txt\n");
    }
};

// The player starts in the middle of cell (1, 8).
const std::vector<std::string> kFloor = {"...", "...", "...", "...", "...", "...", "...", "...", "m.h", "WWW"};
const std::vector<std::string> kGoalBelow = {"...", "...", "...", "...", "...", "...", "...", "...", "...", "WGW"};
const std::vector<std::string> kTrapBelow = {"...", "...", "...", "...", "...", "...", "...", "...", "...", "WTW"};

// An event the program never reaches: it ends before.
const std::string kNever = "100000 1 move 0 0\n";
// Start, then Escape's character read in frame 1: the program quits after it.
const std::string kQuitAfterFirstFrame = "1 2 char 32\n1 3 char 27\n" + kNever;

// ------------------------------------------------------------ level order

// The grey line under an outcome message: the level's number and file, and what a key does.
std::vector<std::string> WonNote(int number, const std::string& file) {
    return {"Level " + std::to_string(number) + ": " + file + " - press a key to go on"};
}
std::vector<std::string> LostNote(int number, const std::string& file) {
    return {"Level " + std::to_string(number) + ": " + file + " - press a key to try again"};
}

TEST_F(Play, TwoLevelsPlayInOrderAndWinningTheLastShowsTheEnding) {
    Pictures();
    LevelFile("one.txt", kGoalBelow);
    std::vector<std::string> marked = kGoalBelow;
    marked[8] = "m..";
    LevelFile("two.txt", marked);
    File("levels.txt", "2\none.txt two.txt\n");
    const e2e::RunResult run =
        Run("1 2 char 32\n3 2 char 32\n5 2 char 32\n7 2 char 32\n9 2 char 32\n" + kNever,
            {1, 2, 3, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(e2e::ShowsStartMessage(Shot(1)));
    // Level one falls onto its goal in the first frame; cell (0, 8) is then at (284, 216).
    EXPECT_TRUE(Near(Shot(2).At(290, 220), kBlue)) << Shot(2).At(290, 220);
    EXPECT_TRUE(e2e::ShowsMessage(Shot(3), "You Won!", WonNote(1, "one.txt")));
    EXPECT_TRUE(e2e::ShowsStartMessage(Shot(5)));
    EXPECT_TRUE(Near(Shot(6).At(290, 220), kTeal)) << Shot(6).At(290, 220);
    EXPECT_TRUE(e2e::ShowsMessage(Shot(7), "You Won!", WonNote(2, "two.txt")));
    EXPECT_FALSE(e2e::IsMessageScreen(Shot(8))) << "one more frame after the message";
    EXPECT_TRUE(e2e::ShowsMessage(Shot(9), "You won every level!", {"press a key to end"}));
    EXPECT_FALSE(Shot(10).Exists());
}

TEST_F(Play, LostLevelShowsYouLostThenItsStartMessageAgain) {
    Pictures();
    OnlyLevel(kTrapBelow);
    const e2e::RunResult run = Run("1 2 char 32\n3 2 char 32\n5 3 move 0 0\n", {1, 3, 4, 5, 6});
    EXPECT_TRUE(e2e::ShowsMessage(Shot(3), "You Lost!", LostNote(1, "level.txt")));
    EXPECT_FALSE(e2e::IsMessageScreen(Shot(4))) << "one more frame after the message";
    EXPECT_TRUE(e2e::ShowsStartMessage(Shot(5)));
    EXPECT_FALSE(Shot(6).Exists());
    EXPECT_EQ(run.exitStatus, 3) << "the replay ends while the start message waits";
}

TEST_F(Play, KeysBeforeTheStartMessageDoNotStartTheLevel) {
    Pictures();
    OnlyLevel(kFloor);
    const e2e::RunResult run = Run("0 1 char 32\n0 2 char 32\n1 5 move 0 0\n", {1, 2});
    EXPECT_TRUE(Shot(1).Exists());
    EXPECT_FALSE(Shot(2).Exists());
    EXPECT_EQ(run.exitStatus, 3);
}

// ------------------------------------------------------------------ quitting

TEST_F(Play, QuitKeyEndsTheProgramAfterTheFrameThatReadCharacter27) {
    Pictures();
    OnlyLevel(kFloor);
    // Frame 3 reads Escape's key event, frame 4 its character 27.
    const e2e::RunResult run = Run("1 2 char 32\n3 1 key 27 27\n" + kNever, {4, 5, 6});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(Shot(4).Exists());
    EXPECT_TRUE(Shot(5).Exists());
    EXPECT_FALSE(e2e::IsMessageScreen(Shot(5)));
    EXPECT_FALSE(Shot(6).Exists()) << "no frame and no message after the quit";
}

TEST_F(Play, EscapeInFrameOneQuitsAfterIt) {
    Pictures();
    OnlyLevel(kFloor);
    const e2e::RunResult run = Run(kQuitAfterFirstFrame, {1, 2, 3});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(e2e::ShowsStartMessage(Shot(1)));
    EXPECT_TRUE(Shot(2).Exists());
    EXPECT_FALSE(Shot(3).Exists());
}

TEST_F(Play, QuitAndGoalInTheSameFrameEndWon) {
    Pictures();
    OnlyLevel(kGoalBelow);
    // Frame 1 reads 27 and falls onto the goal; play resumes and shows the win.
    const e2e::RunResult run =
        Run("1 2 char 32\n1 3 char 27\n4 2 char 32\n6 2 char 32\n" + kNever, {3, 4, 5, 6, 7});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_FALSE(e2e::IsMessageScreen(Shot(3)));
    EXPECT_TRUE(e2e::ShowsMessage(Shot(4), "You Won!", WonNote(1, "level.txt")));
    EXPECT_TRUE(Shot(5).Exists());
    EXPECT_TRUE(e2e::ShowsMessage(Shot(6), "You won every level!", {"press a key to end"}));
    EXPECT_FALSE(Shot(7).Exists());
}

TEST_F(Play, ClosingTheWindowDuringPlayEndsTheProgramCleanly) {
    Pictures();
    OnlyLevel(kFloor);
    const e2e::RunResult run = Run("1 2 char 32\n3 1 close\n" + kNever, {3, 4});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
    EXPECT_TRUE(Shot(3).Exists());
    EXPECT_FALSE(Shot(4).Exists()) << "the frame that took the close request draws nothing";
}

// ------------------------------------------------------ no levels to play

TEST_F(Play, CountZeroPromptsAndWaitsForAClick) {
    File("levels.txt", "0\n");
    const e2e::RunResult run = Run("0 50 click left 10 10\n", {1});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, kClickPrompt);
    EXPECT_FALSE(Shot(1).Exists()) << "nothing is shown";
}

struct MissingListCase {
    const char* name;
    std::string end;  // what happens on the message, show 1
};

class MissingLevelList : public Play, public ::testing::WithParamInterface<MissingListCase> {};

// The reason is named on standard error as well (command_line_test.cpp).
TEST_P(MissingLevelList, SaysWhyInTheWindowAndEndsWithoutAClick) {
    const e2e::RunResult run = Run(GetParam().end + kNever, {1, 2});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "") << "no click prompt";
    EXPECT_TRUE(e2e::ShowsMessage(Shot(1), "Cannot open levels.txt",
                                  {"levels.txt: No such file or directory", "press a key to quit"}));
    EXPECT_FALSE(Shot(2).Exists());
}

INSTANTIATE_TEST_SUITE_P(Endings, MissingLevelList,
                         ::testing::Values(MissingListCase{"Key", "1 2 char 32\n"},
                                           MissingListCase{"Escape", "1 2 key 27 27\n"},
                                           MissingListCase{"Close", "1 2 close\n"}),
                         [](const ::testing::TestParamInfo<MissingListCase>& info) { return info.param.name; });

TEST_F(Play, ClickBeforeThePromptDoesNotEndTheWait) {
    File("levels.txt", "0\n");
    const e2e::RunResult run = Run("0 1 click left 10 10\n0 40 move 0 0\n");
    EXPECT_EQ(run.out, kClickPrompt);
    EXPECT_EQ(run.exitStatus, 3) << "still waiting when the replay ran out";
}

// ------------------------------------------------------------------ screens

TEST_F(Play, StartMessageIsGreenOnBlackAndCentredWithTheKeysBelow) {
    Pictures();
    OnlyLevel(kFloor);
    Run(kQuitAfterFirstFrame, {1});
    e2e::Box keys;
    EXPECT_TRUE(e2e::ShowsStartMessage(Shot(1), &keys));
    EXPECT_GT(keys.Width(), 300) << "one line naming the keys";
    EXPECT_FALSE(e2e::ShowsMessage(Shot(1), "Press any key to begin")) << "the keys line is there too";
    EXPECT_FALSE(e2e::ShowsMessage(Shot(1), "You Won!"));
}

TEST_F(Play, WithoutBackgroundTheFirstFrameStillShowsTheMessage) {
    Pictures(false);
    OnlyLevel(kFloor);
    const e2e::RunResult run = Run(kQuitAfterFirstFrame, {2});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    const Snapshot frame = Shot(2);
    int green = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 284; ++x) green += frame.At(x, y).green > 128 && frame.At(x, y).red == 0;
    EXPECT_GT(green, 200) << "message text left of the grid";
    const std::vector<std::string> log = LogLines();
    EXPECT_NE(std::find(log.begin(), log.end(),
                        "FILE NOT FOUND: The specified image file, data/bkgd.jpg, could not be found!"),
              log.end());
}

TEST_F(Play, BackgroundFillsTheWindowScaled) {
    Pictures();
    OnlyLevel(kFloor);
    Run(kQuitAfterFirstFrame, {2});
    const Snapshot frame = Shot(2);
    struct Point {
        int x, y;
        Colour colour;
    };
    // The screen's last column and row never show the buffer (it is copied one short).
    for (const Point& p : {Point{0, 0, kBlue}, Point{319, 20, kBlue}, Point{320, 20, kLime}, Point{638, 0, kLime},
                           Point{100, 239, kBlue}, Point{100, 240, kRed}, Point{600, 239, kLime},
                           Point{600, 240, kWhite}, Point{0, 478, kRed}, Point{638, 478, kWhite}})
        EXPECT_TRUE(Near(frame.At(p.x, p.y), p.colour)) << p.x << "," << p.y << ": " << frame.At(p.x, p.y);
}

TEST_F(Play, TilesAndPlayerAreWhereTheOffsetsPutThem) {
    Pictures();
    OnlyLevel(kFloor);
    Run(kQuitAfterFirstFrame, {2});
    const Snapshot frame = Shot(2);
    struct Point {
        int x, y;
        Colour colour;
    };
    // Standing: offsets (284, 36), so cell (c, r) is at (284 + 24c, 36 + 24r).
    for (const Point& p : {Point{284, 252, kGrey}, Point{355, 275, kGrey}, Point{283, 260, kRed},
                           Point{356, 260, kWhite}, Point{300, 276, kRed},   // floor row 9 and around it
                           Point{284, 228, kTeal}, Point{307, 251, kTeal},   // cell (0, 8)
                           Point{308, 228, kMagenta}, Point{331, 251, kMagenta},  // player corners
                           Point{308, 227, kBlue}, Point{331, 252, kGrey}})
        EXPECT_TRUE(Near(frame.At(p.x, p.y), p.colour)) << p.x << "," << p.y << ": " << frame.At(p.x, p.y);
}

TEST_F(Play, TransparentPartsOfPngTilesShowTheBackground) {
    Pictures();
    OnlyLevel(kFloor);
    Run(kQuitAfterFirstFrame, {2});
    const Snapshot frame = Shot(2);
    // Cell (2, 8) at (332, 228): its left 12 columns are opaque blue, the rest clear.
    EXPECT_TRUE(Near(frame.At(332, 230), kBlue)) << frame.At(332, 230);
    EXPECT_TRUE(Near(frame.At(343, 239), kBlue)) << frame.At(343, 239);
    EXPECT_TRUE(Near(frame.At(344, 230), kLime)) << frame.At(344, 230);
    EXPECT_TRUE(Near(frame.At(355, 245), kWhite)) << frame.At(355, 245);
}

// ---------------------------------------------------------------- the rules

TEST_F(Play, BrickHitFromBelowTurnsIntoTheFirstFTileAndThePlayerFallsBack) {
    Pictures();
    std::vector<std::string> map = kFloor;
    map[7] = ".B.";
    OnlyLevel(map);
    // Jump in frame 2; frame 5 reads Escape, frame 6 its 27.
    const e2e::RunResult run = Run("1 2 char 32\n2 1 char 32\n5 1 key 27 27\n" + kNever, {2, 3, 4});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    // Cell (1, 7) shows above the player: at y 204 standing, 216 after the rise.
    EXPECT_TRUE(Near(Shot(2).At(320, 220), kBrown)) << Shot(2).At(320, 220);
    EXPECT_TRUE(Near(Shot(3).At(320, 220), kCyan)) << Shot(3).At(320, 220);
    EXPECT_TRUE(Near(Shot(4).At(320, 210), kCyan)) << Shot(4).At(320, 210);
    // The floor rose by 12 pixels with the jump and is back a frame later.
    EXPECT_FALSE(Near(Shot(3).At(296, 256), kGrey)) << Shot(3).At(296, 256);
    EXPECT_TRUE(Near(Shot(4).At(296, 256), kGrey)) << Shot(4).At(296, 256);
}

TEST_F(Play, BrickWithoutAnFTileTurnsIntoTheFallbackTile) {
    Pictures();
    std::vector<std::string> map = kFloor;
    map[7] = ".B.";
    OnlyLevel(map, true);
    Run("1 2 char 32\n2 1 char 32\n3 1 key 27 27\n" + kNever, {3});
    EXPECT_TRUE(Near(Shot(3).At(320, 220), kOrange)) << Shot(3).At(320, 220);
}

TEST_F(Play, WalkingOffTheLeftEdgeLosesOnly24PixelsPastIt) {
    Pictures();
    OnlyLevel({"..", "..", "..", "..", "..", "..", "..", "..", "..", "WW"});
    // "j" in frames 2 to 6; the centre is 12 pixels past the edge after frame 5.
    const e2e::RunResult run = Run("1 2 char 32\n2 1 char 106\n3 1 char 106\n4 1 char 106\n5 1 char 106\n"
                                   "6 1 char 106\n8 3 move 0 0\n",
                                   {6, 7, 8});
    const Snapshot past12 = Shot(6);
    EXPECT_TRUE(Near(past12.At(332, 260), kGrey)) << "the grid's left edge at x 332";
    EXPECT_FALSE(Near(past12.At(331, 260), kGrey));
    EXPECT_FALSE(e2e::IsMessageScreen(Shot(7)));
    EXPECT_TRUE(e2e::ShowsMessage(Shot(8), "You Lost!", LostNote(1, "level.txt")));
    EXPECT_EQ(run.exitStatus, 3);
}

TEST_F(Play, WalkingOffTheRightEdgeLosesAtOnce) {
    Pictures();
    OnlyLevel({"..", "..", "..", "..", "..", "..", "..", "..", "..", "WW"});
    const e2e::RunResult run = Run("1 2 char 32\n2 1 char 108\n4 3 move 0 0\n", {3, 4});
    EXPECT_FALSE(e2e::IsMessageScreen(Shot(3)));
    EXPECT_TRUE(e2e::ShowsMessage(Shot(4), "You Lost!", LostNote(1, "level.txt")));
    EXPECT_EQ(run.exitStatus, 3);
}

// --------------------------------------------------------------- error log

TEST_F(Play, MissingPicturesAreLoggedInLoadingOrder) {
    File("level.txt", "2 10 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 1 1 1\n3\na.png s b.jpg W c.gif s\n");
    File("levels.txt", "1 level.txt\n");
    const e2e::RunResult run = Run(kQuitAfterFirstFrame);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(LogLines(), (std::vector<std::string>{
                              "FILE NOT FOUND: The specified image file, data/guy.jpg, could not be found!",
                              "FILE NOT FOUND: Cannot open the specified image,a.png, in pngload!",
                              "FILE NOT FOUND: The specified image file, b.jpg, could not be found!",
                              "USER: Tried to load unsupported image type!",
                              "FILE NOT FOUND: The specified image file, errPic.jpg, could not be found!",
                              "FILE NOT FOUND: The specified image file, data/bkgd.jpg, could not be found!",
                          }));
}

}  // namespace

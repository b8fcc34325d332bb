// The level editor as a whole program: driven by scripted keys and clicks,
// its saved file compared with the one expected.
#include "e2e_support.h"

namespace e2e {
namespace {

const fs::path kExpected = fs::path(LUMEN_SOURCE_DIR) / "tests/e2e/editor";

class EditorRun : public GameRun {
protected:
    void SetUp() override {
        // The base set-up runs first, then the small pictures and level.txt are written, so each
        // test below starts with the same level to edit.
        GameRun::SetUp();
        SmallLevelPictures();
        // The level is 4 columns by 10 rows: nine rows of picture 0 (s.png), then a bottom row of
        // three of picture 1 (w.jpg) and one of picture 2 (g.jpg). The 3 counts the picture lines
        // that follow.
        std::string text = "4 10\n";
        for (int row = 0; row < 9; ++row) text += "0 0 0 0\n";
        File("level.txt", text + "1 1 1 2\n3\ns.png s\nw.jpg W\ng.jpg G\n");
    }
};

TEST_F(EditorRun, EveryActionByKeysAndMouseThenSaveAndQuit) {
    const RunResult run = Run(ReadText(kExpected / "every_action.txt"), {40, 41}, {"--edit", "level.txt"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    // The editor saves over the file it was given, so level.txt is both the input and the result.
    EXPECT_EQ(ReadText(folder / "level.txt"), ReadText(kExpected / "edited.txt"));
    EXPECT_TRUE(ShowsStartMessage(Shot(40)));  // the first test play's start message
    EXPECT_FALSE(IsMessageScreen(Shot(41)));   // back in the editor
}

TEST_F(EditorRun, ADemoLevelSavedUnchangedIsTheSameBytes) {
    for (const char* name : {"1-walk.txt", "4-bricks.txt"}) {
        const std::string demo = ReadText(fs::path(LUMEN_SOURCE_DIR) / "demo/levels" / name);
        File(name, demo);
        // Ctrl+S in frame 2, then Escape in frame 3. With nothing left unsaved, one Escape is
        // enough to end with status 0.
        const RunResult run = Run("2 1 key 83 19 ctrl\n3 1 key 27 27\n", {}, {"--edit", name});
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_EQ(ReadText(folder / name), demo) << name;
    }
}

TEST_F(EditorRun, OneEscapeWithUnsavedChangesDoesNotQuit) {
    // The blank in frame 2 edits the level and no save follows, so the lone Escape must leave the
    // editor running until the script is used up.
    const RunResult run = Run("2 1 key 32 32\n3 1 key 27 27\n", {}, {"--edit", "level.txt"});
    EXPECT_EQ(run.exitStatus, 3) << run.err;  // the replay ran out, the editor still open
    EXPECT_NE(run.err.find("replay"), std::string::npos) << run.err;
}

TEST_F(EditorRun, ANewFileIsWrittenOnTheFirstSave) {
    const RunResult run = Run("2 1 key 83 19 ctrl\n3 1 key 27 27\n", {}, {"--edit", "new.txt"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    const std::string text = ReadText(folder / "new.txt");
    EXPECT_EQ(text.substr(0, 6), "40 20\n");
    // The leading newline ties 14 to a whole line of its own, the picture count, with the first
    // picture line right after it.
    EXPECT_NE(text.find("\n14\ntiles/air.png S\n"), std::string::npos);
}

TEST_F(EditorRun, AFileWithoutAGridIsRefused) {
    File("broken.txt", "what\n");
    const RunResult run = Run("", {}, {"--edit", "broken.txt"});
    EXPECT_EQ(run.exitStatus, 1);
    // rfind from position 0 can match only at the start, so this checks the prefix and leaves the
    // reason after it free.
    EXPECT_EQ(run.err.rfind("platformer: cannot edit \"broken.txt\": ", 0), 0u) << run.err;
}

}  // namespace
}  // namespace e2e

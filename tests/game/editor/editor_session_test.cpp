// The editor's commands without a window: keys to commands, the cursor,
// the selection, resizes under the start cell, saving and quitting.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor_test_support.h"
#include "game/editor/editor_keys.h"
#include "game/editor/editor_session.h"

namespace {

namespace fs = std::filesystem;
using editor::Cell;
using editor::Command;
using editor::EditorSession;
using editor::Request;
using editor::Side;

// Checks the editor's rules without pointer events: CommandForKey turns a key into a command and a
// value, and EditorSession's Do carries it out and answers with a Request. The results are read
// back through the session's cursor, selection, message and title and through the grid in Edits.
// Edge drags go round Do and call BeginEdgeDrag before DragEdgeTo, which sets where a new undo
// step starts. SaveTest gives the saving tests a folder of their own, so they can count its
// entries and change its permissions.
struct KeyCase {
    KeyKind kind;
    char key;
    int modifiers;
    Command command;
    int value;
};

TEST(EditorKeys, EveryCommandHasItsKey) {
    // The value is the side for Grow and Shrink, the tile number for SelectTile and 0 otherwise.
    // Alt or Ctrl with a direction resizes, and Shift added to either turns growing into
    // shrinking; Shift alone leaves a cursor move as it is. For the letter p the modifier decides
    // and not the case, so a capital without Shift still gives Play.
    const KeyCase cases[] = {
        {KEY_NAVIGATION, 4, 0, Command::CursorLeft, 0},
        {KEY_NAVIGATION, 2, MODIFIER_SHIFT, Command::CursorDown, 0},
        {KEY_NAVIGATION, 8, MODIFIER_ALT, Command::Grow, int(Side::Top)},
        {KEY_NAVIGATION, 6, MODIFIER_ALT | MODIFIER_SHIFT, Command::Shrink, int(Side::Right)},
        {KEY_NAVIGATION, 4, MODIFIER_CTRL, Command::Grow, int(Side::Left)},
        {KEY_NAVIGATION, 2, MODIFIER_CTRL | MODIFIER_SHIFT, Command::Shrink, int(Side::Bottom)},
        {KEY_CHARACTER, ' ', 0, Command::Paint, 0},
        {KEY_CHARACTER, 127, 0, Command::Erase, 0},
        {KEY_CHARACTER, 8, 0, Command::Erase, 0},
        {KEY_CHARACTER, '[', 0, Command::PreviousTile, 0},
        {KEY_CHARACTER, ']', 0, Command::NextTile, 0},
        {KEY_CHARACTER, '7', 0, Command::SelectTile, 7},
        {KEY_CHARACTER, 26, MODIFIER_CTRL, Command::Undo, 0},
        {KEY_CHARACTER, 26, MODIFIER_CTRL | MODIFIER_SHIFT, Command::Redo, 0},
        {KEY_CHARACTER, 25, MODIFIER_CTRL, Command::Redo, 0},
        {KEY_CHARACTER, 19, MODIFIER_CTRL, Command::Save, 0},
        {KEY_CHARACTER, 'p', 0, Command::Play, 0},
        {KEY_CHARACTER, 'P', 0, Command::Play, 0},  // Caps Lock
        {KEY_CHARACTER, 'P', MODIFIER_SHIFT, Command::PlayFromCursor, 0},
        {KEY_CHARACTER, 'r', 0, Command::ToggleRoute, 0},
        {KEY_ESCAPE, 1, 0, Command::Quit, 0},
        {KEY_CHARACTER, 27, 0, Command::None, 0},  // the character after Escape
        {KEY_CHARACTER, 'x', 0, Command::None, 0},
        {KEY_FUNCTION, 1, 0, Command::None, 0},
    };
    for (const KeyCase& c : cases) {
        const editor::KeyCommand command = editor::CommandForKey(c.kind, c.key, c.modifiers);
        EXPECT_EQ(command.command, c.command) << int(c.key);
        EXPECT_EQ(command.value, c.value) << int(c.key);
    }
}

TEST(EditorSession, StartsOnTheStartCellWithTileOneAndPaintsAndErasesThere) {
    EditorSession session("dir/level.txt", editor_test::Numbered(4, 12));
    EXPECT_EQ(session.Cursor(), (Cell{1, 8}));
    EXPECT_EQ(session.Selected(), 1);
    session.Do(Command::SelectTile, 7);
    session.Do(Command::Paint);
    EXPECT_EQ(session.Edits().At({1, 8}), 7);
    session.Do(Command::CursorRight);
    session.Do(Command::Erase);
    EXPECT_EQ(session.Edits().At({2, 8}), 0);
    // The file's name is shown without its folder, and the star marks the unsaved paint. Only the
    // first 28 characters are compared, so the rest of the line can change without breaking this
    // test.
    EXPECT_EQ(session.StatusLine().substr(0, 28), "level.txt*  cell (2, 8)  til");
}

TEST(EditorSession, TheCursorStaysInTheGridAndSelectionInTheSet) {
    EditorSession session("level.txt", editor_test::Numbered(2, 9, 3));
    // In a grid of 2 by 9 the start cell (1, 8) is already the last corner, so each of these moves
    // has to be stopped.
    for (int i = 0; i < 5; ++i) session.Do(Command::CursorRight);
    for (int i = 0; i < 15; ++i) session.Do(Command::CursorDown);
    EXPECT_EQ(session.Cursor(), (Cell{1, 8}));
    session.Do(Command::NextTile);
    // Three tiles are numbered 0 to 2: the first step reaches 2, and the second stays there
    // instead of wrapping to 0.
    session.Do(Command::NextTile);
    EXPECT_EQ(session.Selected(), 2);
    session.Do(Command::SelectTile, 9);
    EXPECT_EQ(session.Selected(), 2);
}

TEST(EditorSession, GrowingOnTheLeftMovesTheGridAndTheCursorAndSaysSo) {
    EditorSession session("level.txt", editor_test::Numbered(4, 12));
    session.Do(Command::Grow, int(Side::Left));
    EXPECT_EQ(session.Edits().Columns(), 5);
    // The cursor goes from column 1 to 2 with the cell it was on, because the new column pushes
    // the content to the right.
    EXPECT_EQ(session.Cursor(), (Cell{2, 8}));
    EXPECT_NE(session.Message().find("moved under the start cell"), std::string::npos) << session.Message();
    session.Do(Command::Grow, int(Side::Bottom));
    // The new row lies below the others, so nothing moves, and the message of the resize before
    // must not linger.
    EXPECT_EQ(session.Message().find("moved"), std::string::npos) << session.Message();
}

TEST(EditorSession, TheTitleNamesTheFileAndMarksUnsavedChanges) {
    EditorSession session("dir/level.txt", editor_test::Numbered(4, 12));
    EXPECT_EQ(session.Title(), "level.txt - Level editor");
    session.Do(Command::Paint);
    EXPECT_EQ(session.Title(), "level.txt* - Level editor");
    session.Do(Command::Undo);
    EXPECT_EQ(session.Title(), "level.txt - Level editor");
}

// A drag of an edge out and back is one step, undone at once; a drag that
// comes back where it started leaves none.
TEST(EditorSession, AnEdgeDragIsOneStepWhateverItsWay) {
    EditorSession session("level.txt", editor_test::Numbered(4, 12));
    const std::string original = session.Edits().Text();
    session.BeginEdgeDrag();
    // The message tells of the last change, 9 to 7, although the drag as a whole grew the grid
    // from 4 to 7.
    for (int columns : {6, 9, 7}) session.DragEdgeTo(Side::Right, columns);
    EXPECT_EQ(session.Edits().Columns(), 7);
    EXPECT_EQ(session.Message(), "shrank on the right to 7 by 12");
    // This drag is a step of its own: the first Undo takes back only the rows, the second the
    // columns.
    session.BeginEdgeDrag();
    session.DragEdgeTo(Side::Bottom, 14);
    session.Do(Command::Undo);
    EXPECT_EQ(session.Edits().Rows(), 12);
    session.Do(Command::Undo);
    EXPECT_EQ(session.Edits().Text(), original);
    EXPECT_FALSE(session.Edits().CanUndo());
    session.BeginEdgeDrag();
    session.DragEdgeTo(Side::Right, 5);
    session.DragEdgeTo(Side::Right, 4);
    EXPECT_FALSE(session.Edits().CanUndo());
    EXPECT_FALSE(session.Edits().Modified());
}

// Dragged past the smallest grid, the edge stops there and says why.
TEST(EditorSession, AnEdgeDragStopsAtTheSmallestGridAndSaysWhy) {
    EditorSession session("level.txt", editor_test::Numbered(4, 12));
    session.BeginEdgeDrag();
    session.DragEdgeTo(Side::Bottom, -3);
    EXPECT_EQ(session.Edits().Rows(), 9);
    EXPECT_EQ(session.Message(), "cannot shrink: a level needs at least 2 columns and 9 rows");
    EXPECT_EQ(session.Cursor(), (Cell{1, 8}));
    session.Do(Command::Undo);
    EXPECT_EQ(session.Edits().Rows(), 12);
}

TEST(EditorSession, ShrinkingTooFarIsRefusedWithAMessage) {
    EditorSession session("level.txt", editor_test::Numbered(2, 9));
    session.Do(Command::Shrink, int(Side::Top));
    EXPECT_EQ(session.Edits().Rows(), 9);
    EXPECT_EQ(session.Message(), "cannot shrink: a level needs at least 2 columns and 9 rows");
}

TEST(EditorSession, QuittingWithUnsavedChangesAsksOnce) {
    EditorSession clean("level.txt", editor_test::Numbered(2, 9));
    EXPECT_EQ(clean.Do(Command::Quit), Request::Quit);
    EditorSession session("level.txt", editor_test::Numbered(2, 9));
    session.Do(Command::Paint);
    EXPECT_EQ(session.Do(Command::Quit), Request::None);
    EXPECT_NE(session.Message().find("unsaved changes"), std::string::npos);
    session.Do(Command::CursorUp);  // anything else asks again
    EXPECT_EQ(session.Do(Command::Quit), Request::None);
    EXPECT_EQ(session.Do(Command::Quit), Request::Quit);
}

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "editor-save-XXXXXX").string();
        // mkdtemp writes the folder's name over the X's in place, so it needs a string it can
        // change, and the folder is taken from it only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        // A test may have taken away the right to write here, and without it the entries could not
        // be removed.
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The session's level, painted, saved over a file holding `old`.
    void PaintedOver(EditorSession& session, const std::string& old) {
        // The unnamed stream closes at the end of this statement, so the old text is on disk
        // before the save.
        std::ofstream(folder / "level.txt", std::ios::binary) << old;
        session.Do(Command::SelectTile, 5);
        session.Do(Command::Paint);
        session.Do(Command::Save);
    }
    std::size_t Entries() const { return std::distance(fs::directory_iterator(folder), fs::directory_iterator()); }

    fs::path folder;
};

TEST_F(SaveTest, SavingWritesTheWriterTextAndClearsTheMark) {
    EditorSession session((folder / "level.txt").string(), editor_test::Numbered(2, 9));
    PaintedOver(session, "old");
    EXPECT_EQ(Read(folder / "level.txt"), session.Edits().Text());
    EXPECT_FALSE(session.Edits().Modified());
    EXPECT_EQ(session.Message(), "saved level.txt");
    EXPECT_EQ(Entries(), 1u);
}

// Root writes into any folder; a file size limit stops every writer.
TEST_F(SaveTest, AFailedWriteLeavesTheOldFileWholeAndSaysSo) {
    EditorSession session((folder / "level.txt").string(), editor_test::Numbered(20, 20));
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // A write past the limit raises SIGXFSZ, which by default ends the process; ignored, it lets
    // the write fail with an error the session can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // The old text of 13 bytes fits under 64 while a level of 400 cells does not, so only the save
    // fails. Just the soft limit is lowered, so that it can be raised again.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    PaintedOver(session, "the old level");
    // The limit holds for the whole process, so it goes back before anything else is written, test
    // output included.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(Read(folder / "level.txt"), "the old level");
    EXPECT_TRUE(session.Edits().Modified());
    EXPECT_EQ(session.Message().rfind("cannot save level.txt: ", 0), 0u) << session.Message();
    EXPECT_EQ(Entries(), 1u);  // no temporary file left behind
}

TEST_F(SaveTest, AnUnwritableFolderLeavesTheOldFileWhole) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    EditorSession session((folder / "level.txt").string(), editor_test::Numbered(2, 9));
    std::ofstream(folder / "level.txt", std::ios::binary) << "the old level";
    // The order counts: the old file has to be there before the folder is closed to new entries,
    // and PaintedOver leaves no room for that between its writing and its saving. The file's own
    // permissions stay as they were, so the refusal comes from the folder.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    session.Do(Command::SelectTile, 5);
    session.Do(Command::Paint);
    session.Do(Command::Save);
    EXPECT_EQ(Read(folder / "level.txt"), "the old level");
    EXPECT_NE(session.Message().find("Permission denied"), std::string::npos) << session.Message();
}

}  // namespace

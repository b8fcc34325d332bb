// The editor's level model: painting, strokes, fills and resizes, each one
// step of an unlimited undo history.
#include <gtest/gtest.h>

#include <random>

#include "editor_test_support.h"
#include "game/editor/level_edits.h"
#include "game/levels/level_writer.h"

namespace {

using editor::Cell;
using editor::LevelEdits;
using editor::ResizeResult;
using editor::Side;

// Checks that LevelEdits keeps each edit, however many cells it changes, as one step that Undo
// takes back and Redo repeats exactly. Whole grids are compared through Text, which also catches a
// change of size. PaintCell stands between BeginStroke and EndStroke to group its cells, while
// Paint, Fill and an unjoined Resize are steps by themselves. An edit that changes nothing leaves
// no step. The last test mixes painting, strokes, fills, resizes, undo and redo at random.
TEST(LevelEdits, AStrokeIsOneStepAndUndoesLastToFirst) {
    LevelEdits edits(editor_test::Numbered(4, 9));
    const std::string original = edits.Text();
    edits.BeginStroke();
    EXPECT_TRUE(edits.PaintCell({0, 0}, 7));
    // The same cell goes from 0 to 7 and then from 7 to 8. Undo has to put back 7 first and 0
    // last; in the order of painting the cell would end as 7.
    EXPECT_TRUE(edits.PaintCell({0, 0}, 8));
    EXPECT_TRUE(edits.PaintCell({3, 8}, 8));
    EXPECT_FALSE(edits.PaintCell({4, 0}, 8));  // outside
    edits.EndStroke();
    EXPECT_EQ(edits.At({0, 0}), 8);
    EXPECT_TRUE(edits.Modified());
    ASSERT_TRUE(edits.Undo());
    EXPECT_EQ(edits.Text(), original);
    EXPECT_FALSE(edits.Modified());
    EXPECT_FALSE(edits.CanUndo());
    ASSERT_TRUE(edits.Redo());
    EXPECT_EQ(edits.At({0, 0}), 8);
    EXPECT_EQ(edits.At({3, 8}), 8);
}

TEST(LevelEdits, PaintingWhatACellHoldsLeavesNoStep) {
    LevelEdits edits(editor_test::Numbered(4, 9));
    EXPECT_FALSE(edits.Paint({1, 0}, 1));
    EXPECT_FALSE(edits.CanUndo());
    EXPECT_FALSE(edits.Fill({-5, -5}, {-1, -1}, 3));
    EXPECT_FALSE(edits.CanUndo());
}

TEST(LevelEdits, AFillCoversTheRectangleEitherWayRoundClippedToTheGrid) {
    LevelEdits edits(editor_test::Numbered(4, 9));
    // The corners come in reverse and reach past column 3; sorted and clipped they leave columns 2
    // and 3 of rows 0 and 1.
    EXPECT_TRUE(edits.Fill({5, 1}, {2, 0}, 9));
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 4; ++column) {
            const bool inside = column >= 2 && row <= 1;
            // Some cells outside the rectangle hold 9 from the start, such as (1, 2) with 2 * 4 +
            // 1 = 9, so they have to be allowed for.
            EXPECT_EQ(edits.At({column, row}) == 9, inside || (row * 4 + column) % 10 == 9) << column << "," << row;
        }
    edits.Undo();
    EXPECT_EQ(edits.Text(), LevelEdits(editor_test::Numbered(4, 9)).Text());
}

struct ResizeCase {
    Side side;
    bool grow;
    int columns;
    int rows;
    Cell from;  // where the cell that was at (1, 1) ends up
};

TEST(LevelEdits, ResizesOnEachSideKeepTheCellsAndUndo) {
    // The 3 by 10 grid can lose one column or one row and still meet the least size of 2 by 9.
    // Only a change on the left or at the top shifts the cells: growing on the left takes (1, 1)
    // to (2, 1).
    const ResizeCase cases[] = {
        {Side::Left, true, 4, 10, {2, 1}},  {Side::Right, true, 4, 10, {1, 1}}, {Side::Top, true, 3, 11, {1, 2}},
        {Side::Bottom, true, 3, 11, {1, 1}}, {Side::Left, false, 2, 10, {0, 1}}, {Side::Right, false, 2, 10, {1, 1}},
        {Side::Top, false, 3, 9, {1, 0}},   {Side::Bottom, false, 3, 9, {1, 1}},
    };
    for (const ResizeCase& c : cases) {
        LevelEdits edits(editor_test::Numbered(3, 10));
        const std::string original = edits.Text();
        ASSERT_EQ(edits.Resize(c.side, c.grow), ResizeResult::Done);
        EXPECT_EQ(edits.Columns(), c.columns);
        EXPECT_EQ(edits.Rows(), c.rows);
        EXPECT_EQ(edits.At(c.from), 4);  // (1, 1) of a 3-wide grid holds 4
        EXPECT_EQ(edits.Origin(), (Cell{c.from.column - 1, c.from.row - 1}));  // the old first cell moved as it did
        if (c.grow) {
            const Cell fresh{c.side == Side::Right ? c.columns - 1 : 0, c.side == Side::Bottom ? c.rows - 1 : 0};
            EXPECT_EQ(edits.At(fresh), 0);
        }
        EXPECT_EQ(rules::LevelText(rules::ReadLevelText(edits.Text())), edits.Text());
        edits.Undo();
        EXPECT_EQ(edits.Text(), original);
        EXPECT_EQ(edits.Origin(), Cell{});
        edits.Redo();
        EXPECT_EQ(edits.Origin(), (Cell{c.from.column - 1, c.from.row - 1}));
    }
}

TEST(LevelEdits, ShrinkingBelowTwoColumnsOrNineRowsIsRefused) {
    LevelEdits edits(editor_test::Numbered(2, 9));
    for (Side side : {Side::Left, Side::Right, Side::Top, Side::Bottom})
        EXPECT_EQ(edits.Resize(side, false), ResizeResult::TooSmall);
    EXPECT_FALSE(edits.CanUndo());
}

// Joined resizes share a step, but never one from before a save or an
// undo, or one that was not a resize.
TEST(LevelEdits, AJoinedResizeJoinsOnlyAnUnsavedResizeBeforeIt) {
    LevelEdits edits(editor_test::Numbered(3, 10));
    edits.Resize(Side::Right, true);
    // The third argument asks to join the step before: 3 columns become 4, then 5, and one Undo
    // goes back to 3.
    edits.Resize(Side::Right, true, true);
    edits.Undo();
    EXPECT_EQ(edits.Columns(), 3);
    edits.Redo();
    edits.MarkSaved();
    // Joining the saved step would change the state the save stands for, so the sixth column gets
    // its own step and Undo ends at the saved 5.
    edits.Resize(Side::Right, true, true);
    EXPECT_TRUE(edits.Modified());
    edits.Undo();
    EXPECT_EQ(edits.Columns(), 5);
    EXPECT_FALSE(edits.Modified());
    edits.Paint({0, 0}, 7);
    edits.Resize(Side::Bottom, true, true);
    edits.Undo();
    EXPECT_EQ(edits.Rows(), 10);
    EXPECT_EQ(edits.At({0, 0}), 7);
}

TEST(LevelEdits, AStepAfterUndoDropsTheRedoneAndTheSavedStateWithIt) {
    LevelEdits edits(editor_test::Numbered(3, 9));
    edits.Paint({0, 0}, 5);
    edits.MarkSaved();
    edits.Undo();
    EXPECT_TRUE(edits.Modified());
    edits.Paint({1, 0}, 6);
    EXPECT_FALSE(edits.CanRedo());
    edits.Undo();
    EXPECT_TRUE(edits.Modified());  // the saved state cannot come back
}

// Random edits of every kind on random levels: all undone gives the first
// text, all redone the last, and the text always reads back as itself.
TEST(LevelEdits, RandomEditSequencesUndoAndRedoExactly) {
    // A fixed seed gives the same edits on each run of the same build, so a sequence that fails
    // can be repeated.
    std::mt19937 random(20261217);
    const auto pick = [&](int least, int most) { return std::uniform_int_distribution<int>(least, most)(random); };
    for (int sequence = 0; sequence < 2000; ++sequence) {
        LevelEdits edits(editor_test::Numbered(pick(2, 8), pick(9, 12), pick(1, 6)));
        const std::string original = edits.Text();
        // One cell beyond each border is possible, and the size is read anew at each call because
        // resizes change it.
        const auto cell = [&] { return Cell{pick(-1, edits.Columns()), pick(-1, edits.Rows())}; };
        for (int step = 0; step < 12; ++step) {
            switch (pick(0, 5)) {
                // Numbers up to 70000 do not fit in 16 bits, so a cell cut down to that size would
                // not read back.
                case 0: edits.Paint(cell(), pick(0, 70000)); break;
                case 1:
                    edits.BeginStroke();
                    for (int i = pick(0, 5); i > 0; --i) edits.PaintCell(cell(), pick(0, 6));
                    edits.EndStroke();
                    break;
                case 2: edits.Fill(cell(), cell(), pick(0, 6)); break;
                case 3: edits.Resize(Side(pick(0, 3)), pick(0, 1) == 1); break;
                case 4: edits.Undo(); break;
                default: edits.Redo(); break;
            }
            ASSERT_EQ(rules::LevelText(rules::ReadLevelText(edits.Text())), edits.Text()) << sequence;
        }
        while (edits.CanRedo()) edits.Redo();
        // Taken only once nothing is left to redo; otherwise the replay at the end would run past
        // this text.
        const std::string last = edits.Text();
        while (edits.Undo()) {
        }
        ASSERT_EQ(edits.Text(), original) << sequence;
        while (edits.Redo()) {
        }
        ASSERT_EQ(edits.Text(), last) << sequence;
    }
}

}  // namespace

// The editor's mouse on the session: strokes without gaps, fills, the
// palette, the grid's edges dragged, and the view dragged with the middle
// button or scrolled by the wheel.
#include <gtest/gtest.h>

#include "editor_test_support.h"
#include "game/editor/editor_mouse.h"
#include "game/game_fixture.h"

namespace {

using editor::Cell;

// Drives EditorMouse with made-up pointer events and checks what they do to a real EditorSession.
// Send hands each event to the mouse with the same session and screen, so a press, its moves and
// its release must come in that order to make one gesture. Positions are pixels over cells of 24,
// so 12 is the middle of the first cell. EdgeDragTest swaps in a smaller session and builds whole
// gestures with Drag.
class EditorMouseTest : public ::testing::Test {
protected:
    editor::EditorSession session{"level.txt", editor_test::Numbered(40, 30, 3)};
    editor::EditorScreen screen{SharedWindow()};
    editor::EditorMouse mouse;

    void Send(PointerKind kind, PointerButton button, int x, int y, int modifiers = 0, int steps = 0) {
        mouse.Take({kind, button, x, y, modifiers, steps}, session, screen);
    }
};

TEST_F(EditorMouseTest, AFastDragPaintsEveryCellOnItsWay) {
    session.Select(2);
    Send(POINTER_PRESS, BUTTON_LEFT, 12, 12);
    // The pointer jumps from column 0 to column 5 in one move (132 / 24 = 5), so the columns
    // between are painted only if the mouse fills in the way between two events.
    Send(POINTER_MOVE, BUTTON_NONE, 5 * 24 + 12, 12);
    Send(POINTER_RELEASE, BUTTON_LEFT, 5 * 24 + 12, 12);
    for (int column = 0; column <= 5; ++column) EXPECT_EQ(session.Edits().At({column, 0}), 2) << column;
    EXPECT_EQ(session.Cursor(), (Cell{5, 0}));
    session.Do(editor::Command::Undo);
    EXPECT_FALSE(session.Edits().CanUndo());  // the whole stroke was one step
}

TEST_F(EditorMouseTest, ShiftDragFillsAndTheRightButtonErases) {
    session.Select(1);
    Send(POINTER_PRESS, BUTTON_LEFT, 30, 30, MODIFIER_SHIFT);
    EXPECT_EQ(mouse.FillFrom(), (Cell{1, 1}));
    // Pixel (80, 60) lies in cell (3, 2), so with the press in (1, 1) the fill covers columns 1 to
    // 3 of rows 1 and 2.
    Send(POINTER_MOVE, BUTTON_NONE, 80, 60, MODIFIER_SHIFT);
    Send(POINTER_RELEASE, BUTTON_LEFT, 80, 60, MODIFIER_SHIFT);
    EXPECT_FALSE(mouse.FillFrom());
    for (int row = 1; row <= 2; ++row)
        for (int column = 1; column <= 3; ++column) EXPECT_EQ(session.Edits().At({column, row}), 1);
    Send(POINTER_PRESS, BUTTON_RIGHT, 30, 30);
    Send(POINTER_RELEASE, BUTTON_RIGHT, 30, 30);
    EXPECT_EQ(session.Edits().At({1, 1}), 0);
}

TEST_F(EditorMouseTest, APaletteClickSelectsAndPaintsNothing) {
    const std::string before = session.Edits().Text();
    Send(POINTER_PRESS, BUTTON_LEFT, 2 * editor::kPaletteEntryWidth + 5, editor::kPaletteTop + 5);
    Send(POINTER_RELEASE, BUTTON_LEFT, 2 * editor::kPaletteEntryWidth + 5, editor::kPaletteTop + 5);
    EXPECT_EQ(session.Selected(), 2);
    Send(POINTER_PRESS, BUTTON_LEFT, 9 * editor::kPaletteEntryWidth + 5, editor::kPaletteTop + 5);  // no tile 9
    EXPECT_EQ(session.Selected(), 2);
    EXPECT_EQ(session.Edits().Text(), before);
}

TEST_F(EditorMouseTest, TheMiddleButtonDragsTheViewAndTheWheelScrollsIt) {
    Send(POINTER_PRESS, BUTTON_MIDDLE, 300, 200);
    // The content follows the pointer: 50 pixels left and 20 up take the view's corner from (0, 0)
    // to (50, 20).
    Send(POINTER_MOVE, BUTTON_NONE, 250, 180);
    Send(POINTER_RELEASE, BUTTON_MIDDLE, 250, 180);
    EXPECT_EQ(session.ViewLeft(), 50);
    EXPECT_EQ(session.ViewTop(), 20);
    Send(POINTER_WHEEL, BUTTON_NONE, 0, 0, 0, -1);
    EXPECT_EQ(session.ViewTop(), 20 + editor::EditorMouse::kWheelStep);
    Send(POINTER_WHEEL, BUTTON_NONE, 0, 0, MODIFIER_SHIFT, 1);
    EXPECT_EQ(session.ViewLeft(), 50 - editor::EditorMouse::kWheelStep);
    EXPECT_EQ(session.Edits().Revision(), 0u);
}

// A grid of 4 by 10 cells, its right edge at x 96 and its bottom at y 240.
class EdgeDragTest : public EditorMouseTest {
protected:
    void SetUp() override { session = editor::EditorSession("level.txt", editor_test::Numbered(4, 10, 3)); }

    void Drag(int fromX, int fromY, int toX, int toY, int modifiers = 0) {
        Send(POINTER_PRESS, BUTTON_LEFT, fromX, fromY, modifiers);
        // The stop halfway takes an edge drag through a size in between, which shows whether
        // several resizes still undo as one.
        Send(POINTER_MOVE, BUTTON_NONE, (fromX + toX) / 2, (fromY + toY) / 2, modifiers);
        Send(POINTER_MOVE, BUTTON_NONE, toX, toY, modifiers);
        Send(POINTER_RELEASE, BUTTON_LEFT, toX, toY, modifiers);
    }
};

TEST_F(EdgeDragTest, TheRightAndBottomEdgesResizeToTheNearestGridLine) {
    Drag(96 + 3, 100, 96 + 3 * 24 - 5, 100);
    EXPECT_EQ(session.Edits().Columns(), 7);
    // Pressed 4 pixels inside the edge and released at y 299: 299 / 24 is 12.46, so the line at 12
    // rows is nearest. The pointer itself counts; with the 4 pixels added, 303 would round to 13.
    Drag(50, 240 - 4, 50, 240 + 2 * 24 + 11);
    EXPECT_EQ(session.Edits().Rows(), 12);
    session.Do(editor::Command::Undo);
    session.Do(editor::Command::Undo);
    EXPECT_EQ(session.Edits().Columns(), 4);
    EXPECT_FALSE(session.Edits().CanUndo());  // each drag was one step
}

TEST_F(EdgeDragTest, AwayFromTheEdgeOrWithShiftADragPaintsOrFills) {
    session.Select(2);
    // Six pixels inside the edge is too far away to take hold of it, so the press paints cell (3,
    // 4), which held 19 % 3 = 1.
    Drag(96 - 6, 100, 200, 100);
    EXPECT_EQ(session.Edits().Columns(), 4);
    EXPECT_EQ(session.Edits().At({3, 4}), 2);
    Drag(93, 12, 200, 12, MODIFIER_SHIFT);  // a fill from the last column
    EXPECT_EQ(session.Edits().Columns(), 4);
    EXPECT_EQ(session.Edits().At({3, 0}), 2);
    Drag(200, 240, 300, 300);  // beyond the grid's corner: no edge
    EXPECT_EQ(session.Edits().Rows(), 10);
}

}  // namespace

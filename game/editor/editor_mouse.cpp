/*
 * Translates pointer events into calls on EditorSession, asking EditorScreen what lies under a
 * point. Press starts a gesture, Move carries it on and Release ends it. The members strokeAt,
 * fillFrom and edge hold the gesture in hand, and a new one starts only while all three are empty.
 * Dragging the view has its own flag, so it can go on beside another gesture.
 */
#include "game/editor/editor_mouse.h"

#include <algorithm>
#include <cstdlib>

namespace editor {

void EditorMouse::Take(const PointerEvent& event, EditorSession& session, const EditorScreen& screen) {
    switch (event.kind) {
        case POINTER_PRESS: Press(event, session, screen); break;
        case POINTER_RELEASE: Release(event, session, screen); break;
        case POINTER_MOVE: Move(event, session, screen); break;
        case POINTER_WHEEL: {
            // A positive step moves the view up, or left with Shift: one step is -48 pixels.
            const int pixels = -event.steps * kWheelStep;
            if (event.modifiers & MODIFIER_SHIFT) session.Scroll(pixels, 0);
            else session.Scroll(0, pixels);
            break;
        }
    }
}

void EditorMouse::Press(const PointerEvent& event, EditorSession& session, const EditorScreen& screen) {
    if (event.button == BUTTON_MIDDLE) {
        dragging = true;
        lastX = event.x;
        lastY = event.y;
        return;
    }
    if (const std::optional<int> tile = screen.PaletteIndexAt(session, event.x, event.y)) {
        if (event.button == BUTTON_LEFT) session.Select(*tile);
        return;
    }
    if (strokeAt || fillFrom || edge) return;
    const bool left = event.button == BUTTON_LEFT, shift = (event.modifiers & MODIFIER_SHIFT) != 0;
    // The edge goes before the cells because its reach overlaps the outermost ones. With Shift it
    // is passed over, so a fill can start there.
    if (left && !shift) edge = screen.EdgeAt(session, event.x, event.y);
    if (edge) {
        session.BeginEdgeDrag();
        return;
    }
    const std::optional<Cell> cell = screen.CellAt(session, event.x, event.y);
    if (!cell) return;
    if (left && shift) {
        fillFrom = *cell;
        session.PointAt(*cell);
        return;
    }
    session.BeginStroke(*cell, event.button == BUTTON_RIGHT);
    strokeAt = *cell;
}

void EditorMouse::Release(const PointerEvent& event, EditorSession& session, const EditorScreen& screen) {
    if (event.button == BUTTON_MIDDLE) {
        dragging = false;
        return;
    }
    if (edge && event.button == BUTTON_LEFT) {
        // The release point counts too, as it may differ from the last move.
        session.DragEdgeTo(*edge, screen.SizeWithEdgeAt(session, *edge, event.x, event.y));
        edge.reset();
    }
    if (fillFrom && event.button == BUTTON_LEFT) {
        const std::optional<Cell> cell = screen.CellAt(session, event.x, event.y);
        // Released off the view, the fill ends at the cursor, which PointAt left on the last grid
        // cell the drag passed.
        session.Fill(*fillFrom, cell ? *cell : session.Cursor());
        fillFrom.reset();
    }
    if (strokeAt) session.EndStroke();
    strokeAt.reset();
}

void EditorMouse::Move(const PointerEvent& event, EditorSession& session, const EditorScreen& screen) {
    if (dragging) {
        // Last minus new, so the grid follows the pointer: 10 pixels to the right scroll by -10.
        session.Scroll(lastX - event.x, lastY - event.y);
        lastX = event.x;
        lastY = event.y;
        return;
    }
    if (edge) session.DragEdgeTo(*edge, screen.SizeWithEdgeAt(session, *edge, event.x, event.y));
    const std::optional<Cell> cell = screen.CellAt(session, event.x, event.y);
    if (!cell) return;
    if (fillFrom) session.PointAt(*cell);
    if (strokeAt) StrokeAlong(*cell, session);
}

// Every cell on the way from the stroke's last cell, so a fast drag leaves no gaps.
void EditorMouse::StrokeAlong(Cell to, EditorSession& session) {
    const Cell from = *strokeAt;
    // The longer distance sets the steps. From column 2, row 3 to column 6, row 5 there are 4,
    // painting (3,3), (4,4), (5,4) and (6,5). Within one cell there are none, so nothing is
    // divided by zero.
    const int steps = std::max(std::abs(to.column - from.column), std::abs(to.row - from.row));
    for (int step = 1; step <= steps; ++step)
        session.StrokeTo({from.column + (to.column - from.column) * step / steps,
                          from.row + (to.row - from.row) * step / steps});
    strokeAt = to;
}

}  // namespace editor

// The editor's mouse: the left button paints strokes (with Shift, drags a
// filled rectangle), picks tiles from the palette and drags the grid's right
// or bottom edge to resize it, the right button erases, the middle button
// drags the view, the wheel scrolls it.
#pragma once

#include <optional>

#include "game/editor/editor_screen.h"
#include "game/editor/editor_session.h"

namespace editor {

class EditorMouse {
public:
    // Pixels the view moves for one step of the wheel.
    static constexpr int kWheelStep = 48;

    void Take(const PointerEvent& event, EditorSession& session, const EditorScreen& screen);
    // The corner a fill being dragged started at.
    std::optional<Cell> FillFrom() const { return fillFrom; }

private:
    void Press(const PointerEvent& event, EditorSession& session, const EditorScreen& screen);
    void Release(const PointerEvent& event, EditorSession& session, const EditorScreen& screen);
    void Move(const PointerEvent& event, EditorSession& session, const EditorScreen& screen);
    void StrokeAlong(Cell to, EditorSession& session);

    std::optional<Cell> strokeAt;  // the last cell of a stroke in progress
    std::optional<Cell> fillFrom;
    std::optional<Side> edge;  // being dragged
    bool dragging = false;  // the view, with the middle button
    int lastX = 0;
    int lastY = 0;
};

}  // namespace editor

// The editor's window: the level drawn as the game draws it, scrolled by the
// view, with the start cell, the cursor, the verdict's cells and the route
// marked; a palette of the level's tiles; two status lines.
#pragma once

#include <memory>
#include <optional>

#include "game/editor/editor_session.h"
#include "game/play/level.h"
#include "kit/window.h"

namespace editor {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
inline constexpr int kViewHeight = 420;
inline constexpr int kPaletteTop = kViewHeight;
inline constexpr int kPaletteHeight = 28;
inline constexpr int kPaletteEntryWidth = 40;
inline constexpr int kStatusTop = kPaletteTop + kPaletteHeight;
// How far from the grid's edge a press still takes the edge.
inline constexpr int kEdgeReach = 4;

class EditorScreen {
public:
    explicit EditorScreen(window& win) : win(win) {}

    // Takes the session's level afresh: its size or tiles may have changed.
    void Rebuild(const EditorSession& session);
    // Takes the indices of the session's level, whose size has not changed.
    void Update(const EditorSession& session);
    // The whole window for the session, shown; a fill being dragged is outlined.
    void Draw(const EditorSession& session, std::optional<Cell> fillFrom = std::nullopt);

    // The grid cell under a point of the view; none below the view.
    std::optional<Cell> CellAt(const EditorSession& session, int x, int y) const;
    // The palette entry under a point; none outside the palette's entries.
    std::optional<int> PaletteIndexAt(const EditorSession& session, int x, int y) const;
    // The grid's right or bottom edge, for a point of the view a few pixels
    // from it; none elsewhere.
    std::optional<Side> EdgeAt(const EditorSession& session, int x, int y) const;
    // The columns (right edge) or rows (bottom edge) the grid has with that
    // edge on the grid line nearest the point, kept inside the view.
    int SizeWithEdgeAt(const EditorSession& session, Side side, int x, int y) const;

private:
    void DrawMarks(const EditorSession& session, std::optional<Cell> fillFrom);
    void FrameCells(const EditorSession& session, Cell a, Cell b, color colour);
    void DrawPalette(const EditorSession& session);
    void DrawStatus(const EditorSession& session);
    static int FirstPaletteEntry(const EditorSession& session);

    window& win;
    std::unique_ptr<Level> level;
};

}  // namespace editor

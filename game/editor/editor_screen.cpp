/*
 * Draws the editor's window and tells which part of it lies under a point. It keeps one Level for
 * drawing the tiles and reads the rest from the session at each call. Rebuild has to run before
 * Update or Draw, since both use that Level through its pointer. Drawing and hit tests share one
 * rule: a window pixel plus ViewLeft or ViewTop is a pixel of the grid, so a change to one side
 * must be made to the other.
 */
#include "game/editor/editor_screen.h"

#include <algorithm>

#include "game/editor/fitted_text.h"
#include "game/play/level_picture.h"

namespace editor {

namespace {

constexpr int kTile = EditorSession::kTileSize;
// 640 / 40, so 16 entries fit side by side.
constexpr int kPaletteEntries = kScreenWidth / kPaletteEntryWidth;
constexpr int kStatusFontSize = 13;
constexpr int kStatusMargin = 4;
constexpr int kStatusWidth = kScreenWidth - 2 * kStatusMargin;
constexpr color kCursorColour(255, 230, 0);
constexpr color kStartColour(0, 220, 90);
constexpr color kFindingColour(255, 40, 40);
constexpr color kFillColour(90, 160, 255);
constexpr color kSelectedColour(255, 230, 0);
constexpr color kStatusText(235, 235, 235);
constexpr color kMessageText(170, 200, 255);

void FillBand(window& win, int top, int bottom) {
    win.SetPen(BLACK, 1);
    win.SetBrush(BLACK);
    win.DrawRectangle(0, top, kScreenWidth, bottom, FILLED, 0, 0);
}

}  // namespace

void EditorScreen::Rebuild(const EditorSession& session) {
    // The old Level is destroyed before the new one is built, so the two do not exist side by
    // side.
    level.reset();
    level = std::make_unique<Level>(session.Edits().Level(), "data/guy.jpg", session.Title(), win, kTile, kTile,
                                    StartMessage::Skip);
    level->LoadBackground("data/bkgd.jpg");
}

void EditorScreen::Update(const EditorSession& session) {
    const LevelEdits& edits = session.Edits();
    // The loop relies on the Level having as many columns and rows as the edits;
    // Editor::FollowChanges calls Rebuild instead when either number changes.
    for (int row = 0; row < edits.Rows(); ++row)
        for (int column = 0; column < edits.Columns(); ++column)
            level->SetIndex(column, row, rules::CellIndex(edits.At({column, row})));
}

// Black first: without a background picture, nothing else covers the view
// beyond the grid.
void EditorScreen::Draw(const EditorSession& session, std::optional<Cell> fillFrom) {
    FillBand(win, 0, kViewHeight);
    level->DrawOverview(-session.ViewLeft(), -session.ViewTop());
    DrawMarks(session, fillFrom);
    // After the marks, because their frames are not cut off at the view's lower border: the bands
    // of the palette and the status lines cover what reaches below it.
    DrawPalette(session);
    DrawStatus(session);
    win.UpdateBuffer();
}

// A point of the view beyond the grid still gives a cell, one the grid does not have, so callers
// must expect columns and rows that are negative or too large.
std::optional<Cell> EditorScreen::CellAt(const EditorSession& session, int x, int y) const {
    if (y < 0 || y >= kViewHeight || x < 0 || x >= kScreenWidth) return std::nullopt;
    const int gridX = x + session.ViewLeft(), gridY = y + session.ViewTop();
    // Rounded down for points left of or above the grid too.
    const auto cellOf = [](int pixels) { return pixels >= 0 ? pixels / kTile : -((kTile - 1 - pixels) / kTile); };
    // Pixel -1 gives -(24 / 24) = -1 and pixel -25 gives -(48 / 24) = -2. Plain division would
    // turn -1 into 0 and make column 0 look almost two tiles wide.
    return Cell{cellOf(gridX), cellOf(gridY)};
}

std::optional<int> EditorScreen::PaletteIndexAt(const EditorSession& session, int x, int y) const {
    if (y < kPaletteTop || y >= kPaletteTop + kPaletteHeight || x < 0 || x >= kScreenWidth) return std::nullopt;
    // With entry 5 first in sight, x = 85 lies in the third slot (85 / 40 = 2) and gives tile 7.
    const int index = FirstPaletteEntry(session) + x / kPaletteEntryWidth;
    if (index >= int(session.Edits().Level().tiles.size())) return std::nullopt;
    return index;
}

std::optional<Side> EditorScreen::EdgeAt(const EditorSession& session, int x, int y) const {
    if (y < 0 || y >= kViewHeight || x < 0 || x >= kScreenWidth) return std::nullopt;
    const int gridX = x + session.ViewLeft(), gridY = y + session.ViewTop();
    const int right = session.Edits().Columns() * kTile, bottom = session.Edits().Rows() * kTile;
    const auto near = [](int at, int edge) { return at >= edge - kEdgeReach && at <= edge + kEdgeReach; };
    // Where both edges meet, the right one wins as it is tested first. The bounds on the other
    // axis keep the edge's extension past the grid from being taken.
    if (near(gridX, right) && gridY >= 0 && gridY <= bottom + kEdgeReach) return Side::Right;
    if (near(gridY, bottom) && gridX >= 0 && gridX <= right + kEdgeReach) return Side::Bottom;
    return std::nullopt;
}

int EditorScreen::SizeWithEdgeAt(const EditorSession& session, Side side, int x, int y) const {
    // Half a tile is added to round to the nearest grid line: unscrolled, x = 251 gives 263 / 24 =
    // 10 and x = 252 gives 11. The result can be zero or negative when the view is scrolled past
    // the grid's start; DragEdgeTo then shrinks until a resize is refused.
    if (side == Side::Right) return (std::clamp(x, 0, kScreenWidth) + session.ViewLeft() + kTile / 2) / kTile;
    return (std::clamp(y, 0, kViewHeight) + session.ViewTop() + kTile / 2) / kTile;
}

// The start cell, the verdict's cells, the route, a fill being dragged, the cursor.
void EditorScreen::DrawMarks(const EditorSession& session, std::optional<Cell> fillFrom) {
    const Cell start{rules::kStartColumn, rules::kStartRow};
    FrameCells(session, start, start, kStartColour);
    // An older verdict is left out, as its cells and route may no longer fit the level.
    if (session.VerdictCurrent()) {
        for (const Cell& cell : session.LatestVerdict().cells) FrameCells(session, cell, cell, kFindingColour);
        if (session.ShowRoute())
            DrawRoute(win, session.LatestVerdict().route, -session.ViewLeft(), -session.ViewTop());
    }
    if (fillFrom) FrameCells(session, *fillFrom, session.Cursor(), kFillColour);
    // Drawn last, so the cursor stays visible where it shares a cell with another mark.
    FrameCells(session, session.Cursor(), session.Cursor(), kCursorColour);
}

// A frame round the cells from a to b, either way round.
void EditorScreen::FrameCells(const EditorSession& session, Cell a, Cell b, color colour) {
    const int left = std::min(a.column, b.column) * kTile - session.ViewLeft();
    const int top = std::min(a.row, b.row) * kTile - session.ViewTop();
    // One is added so that the last cell lies inside the frame: columns 2 to 4 span pixels 48 to
    // 120 in an unscrolled view, and a single cell gets a frame 24 pixels wide.
    const int right = (std::max(a.column, b.column) + 1) * kTile - session.ViewLeft();
    const int bottom = (std::max(a.row, b.row) + 1) * kTile - session.ViewTop();
    win.SetPen(colour, 2);
    win.DrawRectangle(left, top, right, bottom, FRAME, 0, 0);
}

// The entries start so that the selected one is in sight.
int EditorScreen::FirstPaletteEntry(const EditorSession& session) {
    const int count = int(session.Edits().Level().tiles.size());
    // The selected tile sits in the middle where possible. With 30 tiles, selecting 20 starts at
    // 12, and selecting 29 starts at 14 so that the row stays full. With 16 tiles or fewer the
    // start is 0; the inner max keeps the upper bound from falling below the lower, which
    // std::clamp does not allow.
    return std::clamp(session.Selected() - kPaletteEntries / 2, 0, std::max(0, count - kPaletteEntries));
}

// Each entry: the tile's picture and its letter; the selected one framed.
void EditorScreen::DrawPalette(const EditorSession& session) {
    FillBand(win, kPaletteTop, kStatusTop);
    const auto& tiles = session.Edits().Level().tiles;
    const int first = FirstPaletteEntry(session);
    win.SetFont(kStatusFontSize, STYLE_PLAIN, FAMILY_SANS, nullptr);
    for (int entry = 0; entry < kPaletteEntries && first + entry < int(tiles.size()); ++entry) {
        const int index = first + entry, x = entry * kPaletteEntryWidth + 2, y = kPaletteTop + 2;
        level->DrawTile(std::uint16_t(index), x, y);
        win.SetPen(kStatusText, 1);
        win.DrawString(x + kTile + 2, y + 5, std::string(1, tiles[std::size_t(index)].letter));
        if (index != session.Selected()) continue;
        win.SetPen(kSelectedColour, 2);
        win.DrawRectangle(x - 2, y - 2, x + kPaletteEntryWidth - 2, y + kTile + 2, FRAME, 0, 0);
    }
}

// Each line keeps its end, where it says what to fix, in the window's width.
void EditorScreen::DrawStatus(const EditorSession& session) {
    FillBand(win, kStatusTop, kScreenHeight);
    win.SetFont(kStatusFontSize, STYLE_PLAIN, FAMILY_SANS, nullptr);
    // Measures in the font set just above, so SetFont has to come first.
    const auto widthOf = [this](const std::string& text) {
        int width = 0, height = 0;
        win.GetStringSize(width, height, text);
        return width;
    };
    win.SetPen(kStatusText, 1);
    win.DrawString(kStatusMargin, kStatusTop + 1, FitFromTheEnd(session.StatusLine(), kStatusWidth, widthOf));
    win.SetPen(kMessageText, 1);
    win.DrawString(kStatusMargin, kStatusTop + 1 + kStatusFontSize + 1,
                   FitFromTheEnd(session.Message(), kStatusWidth, widthOf));
}

}  // namespace editor

/*
 * Applies commands from Do and mouse gestures to one LevelEdits, which holds the level and its
 * history, and keeps cursor, selection and scroll in step with it. Outcomes worth telling are left
 * in message for the status lines. Verdicts come in from outside through TakeVerdict and count as
 * current only while their revision equals that of the edits. The flag quitAsked links separate
 * calls: Quit sets it, while other commands and mouse edits clear it, so dropping unsaved changes
 * takes a second Quit with none of these in between.
 */
#include "game/editor/editor_session.h"

#include <algorithm>
#include <utility>

#include "game/levels/printable_name.h"
#include "game/levels/replace_file.h"
#include "game/maps/map_level.h"

namespace editor {

namespace {

const char* SideName(Side side) {
    switch (side) {
        case Side::Left: return "left";
        case Side::Right: return "right";
        case Side::Top: return "top";
        default: return "bottom";
    }
}

// A change on the left or top renumbers the cells, so whatever holds a column or row has to shift
// along.
bool MovesTheGrid(Side side) { return side == Side::Left || side == Side::Top; }

std::string FileName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

EditorSession::EditorSession(std::string file, rules::LevelSource level, std::optional<maps::MapDocument> document)
    : path(std::move(file)), edits(std::move(level)), map(std::move(document)) {
    // Starts on tile 1, since tile 0 is what Erase paints. With one tile, or none, the result is
    // 0.
    selected = std::max(0, std::min(1, TileCount() - 1));
    KeepCursorInside();
}

Request EditorSession::Do(Command command, int value) {
    // None leaves the question open, so a key without a command between two presses of Escape does
    // not matter.
    if (command != Command::Quit && command != Command::None) quitAsked = false;
    switch (command) {
        case Command::CursorLeft: MoveCursor(-1, 0); break;
        case Command::CursorRight: MoveCursor(1, 0); break;
        case Command::CursorUp: MoveCursor(0, -1); break;
        case Command::CursorDown: MoveCursor(0, 1); break;
        case Command::Paint: edits.Paint(cursor, selected); break;
        case Command::Erase: edits.Paint(cursor, 0); break;
        case Command::PreviousTile: Select(selected - 1); break;
        case Command::NextTile: Select(selected + 1); break;
        case Command::SelectTile: Select(value); break;
        case Command::Grow: Resize(Side(value), true); break;
        case Command::Shrink: Resize(Side(value), false); break;
        case Command::Undo: message = edits.Undo() ? "undone" : "nothing to undo"; break;
        case Command::Redo: message = edits.Redo() ? "redone" : "nothing to redo"; break;
        case Command::Save: Save(); break;
        case Command::Play: return Request::Play;
        case Command::PlayFromCursor: return Request::PlayFromCursor;
        case Command::ToggleRoute: showRoute = !showRoute; break;
        case Command::Quit: return Quit();
        case Command::None: break;
    }
    // Cursor moves, undo and a shrinking grid can all leave the cursor outside, so it is clamped
    // here once for every case that reaches this point.
    KeepCursorInside();
    return Request::None;
}

void EditorSession::BeginStroke(Cell cell, bool erase) {
    quitAsked = false;
    strokeErases = erase;
    // The stroke must be open before StrokeTo, which ignores cells outside one.
    edits.BeginStroke();
    StrokeTo(cell);
}

void EditorSession::StrokeTo(Cell cell) {
    if (!edits.InStroke()) return;
    edits.PaintCell(cell, strokeErases ? 0 : selected);
    PointAt(cell);
}

void EditorSession::PointAt(Cell cell) {
    if (edits.Inside(cell)) cursor = cell;
}

void EditorSession::EndStroke() { edits.EndStroke(); }

void EditorSession::Fill(Cell a, Cell b) {
    quitAsked = false;
    edits.Fill(a, b, selected);
}

void EditorSession::BeginEdgeDrag() {
    quitAsked = false;
    edgeDragged = false;
}

// A resize refused ends the drag's growth there, with its message.
void EditorSession::DragEdgeTo(Side side, int size) {
    // Read anew for each round, as one Resize moves the edge by a single column or row. Dragging
    // from 10 to 13 columns resizes three times, the first on its own and the next two joined to
    // it through edgeDragged.
    const auto extent = [&] { return side == Side::Right ? edits.Columns() : edits.Rows(); };
    while (extent() != size && Resize(side, size > extent(), edgeDragged)) edgeDragged = true;
    KeepCursorInside();
}

void EditorSession::Select(int index) {
    // An index out of range changes nothing, so PreviousTile on tile 0 or a digit beyond the last
    // tile keeps the selection.
    if (index >= 0 && index < TileCount()) selected = index;
}

// The view may show at most half a window beyond the grid on each side.
void EditorSession::Scroll(int dx, int dy) {
    const int gridWidth = edits.Columns() * kTileSize, gridHeight = edits.Rows() * kTileSize;
    // With 30 columns the grid is 720 pixels wide, so viewLeft ranges from -320 to 400.
    viewLeft = std::clamp(viewLeft + dx, -320, std::max(-320, gridWidth - 320));
    viewTop = std::clamp(viewTop + dy, -240, std::max(-240, gridHeight - 240));
}

void EditorSession::FollowCursor(int viewWidth, int viewHeight) {
    const int x = cursor.column * kTileSize, y = cursor.row * kTileSize;
    // Moves the view just far enough, and not at all when the cell is already in sight. In a view
    // 640 wide at 0, column 30 ends at pixel 744, so viewLeft becomes 104.
    if (x < viewLeft) viewLeft = x;
    if (x + kTileSize > viewLeft + viewWidth) viewLeft = x + kTileSize - viewWidth;
    if (y < viewTop) viewTop = y;
    if (y + kTileSize > viewTop + viewHeight) viewTop = y + kTileSize - viewHeight;
}

std::string EditorSession::StatusLine() const {
    std::string line = rules::PrintableName(FileName(path)) + (edits.Modified() ? "*" : "") + "  " +
                       rules::CellName(cursor.column, cursor.row) + "  tile " + std::to_string(selected);
    // Without any tiles selected is 0 and there is no record to read.
    if (selected < TileCount()) {
        const rules::TileRecord& tile = edits.Level().tiles[std::size_t(selected)];
        line += std::string(" ") + rules::PrintableName(std::string(1, tile.letter)) + " " +
                rules::PrintableName(FileName(tile.picture));
    }
    return line + "  " + (VerdictCurrent() ? verdict.text : "checking...");
}

std::string EditorSession::Title() const {
    return rules::PrintableName(FileName(path)) + (edits.Modified() ? "*" : "") + " - Level editor";
}

void EditorSession::TakeVerdict(Verdict fresh) { verdict = std::move(fresh); }

void EditorSession::MoveCursor(int columns, int rows) {
    // May leave the grid; Do clamps the cursor afterwards.
    cursor.column += columns;
    cursor.row += rows;
}

bool EditorSession::Resize(Side side, bool grow, bool joined) {
    const ResizeResult result = edits.Resize(side, grow, joined);
    // Read after the resize, so the message below names the new size.
    const std::string size = std::to_string(edits.Columns()) + " by " + std::to_string(edits.Rows());
    if (result == ResizeResult::TooSmall) {
        message = "cannot shrink: a level needs at least 2 columns and 9 rows";
        return false;
    }
    if (result == ResizeResult::TooLarge) {
        message = "cannot grow: a level holds at most " + std::to_string(rules::kMaxCells) + " cells";
        return false;
    }
    message = std::string(grow ? "grew" : "shrank") + " on the " + SideName(side) + " to " + size;
    if (!MovesTheGrid(side)) return true;
    message += "; the grid moved under the start cell";
    // Growing on the left gives the cell under the cursor a column one higher, and the cursor
    // follows to stay on it. Shrinking with the cursor in column 0 makes it -1, which callers mend
    // with KeepCursorInside.
    const int shift = grow ? 1 : -1;
    if (side == Side::Left) cursor.column += shift;
    else cursor.row += shift;
    return true;
}

bool EditorSession::FileText(std::string& text, std::string& why) const {
    // An opened map is written through its document before the name is looked at; the name test
    // below then refuses a map path that has no document.
    if (map) return map->Write(edits.Level(), edits.Origin().column, edits.Origin().row, text, why);
    if (maps::IsMapName(path)) {
        why = "a map is saved only into the map it was opened from";
        return false;
    }
    text = edits.Text();
    return true;
}

void EditorSession::Save() {
    std::string text, why;
    // Cleared first, so that a failed save leaves it empty and Editor::Act offers no download.
    savedText.clear();
    // If no text can be made, ReplaceFile is not called and the file stays untouched; the message
    // takes its reason from why in both cases.
    if (!FileText(text, why) || !ReplaceFile(path, text, why)) {
        message = "cannot save " + FileName(path) + ": " + why + " (the file on disk is as it was)";
        return;
    }
    // Marked only once the file is written, so after a failed save Quit still asks about unsaved
    // changes.
    edits.MarkSaved();
    savedText = std::move(text);
    message = "saved " + FileName(path);
}

Request EditorSession::Quit() {
    if (!edits.Modified() || quitAsked) return Request::Quit;
    quitAsked = true;
    message = "unsaved changes: Escape again quits without saving, Ctrl+S saves";
    return Request::None;
}

void EditorSession::KeepCursorInside() {
    // The inner max keeps the upper bound at 0 for a grid without columns, which puts the cursor
    // at 0.
    cursor.column = std::clamp(cursor.column, 0, std::max(0, edits.Columns() - 1));
    cursor.row = std::clamp(cursor.row, 0, std::max(0, edits.Rows() - 1));
}

}  // namespace editor

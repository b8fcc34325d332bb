// The editor's state apart from any window: the level and its history, the
// file it came from, the cursor, the selected tile, the view's scroll, the
// status message and the latest verdict; and every command an author gives,
// by key or by mouse.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/editor/level_edits.h"
#include "game/editor/verdict.h"
#include "game/maps/map_document.h"

namespace editor {

enum class Command {
    None,
    CursorLeft, CursorRight, CursorUp, CursorDown,
    Paint, Erase,
    PreviousTile, NextTile, SelectTile,  // SelectTile takes the index
    Grow, Shrink,                        // take the Side
    Undo, Redo, Save,
    Play, PlayFromCursor, ToggleRoute,
    Quit,
};

// What the session asks of the program after a command.
enum class Request { None, Quit, Play, PlayFromCursor };

class EditorSession {
public:
    // The tile every cell has around the view is this many pixels.
    static constexpr int kTileSize = 24;

    // A Tiled map (by the path's name) is saved only into its `map` document.
    EditorSession(std::string path, rules::LevelSource level, std::optional<maps::MapDocument> map = std::nullopt);

    Request Do(Command command, int value = 0);

    // Mouse strokes and fills, in cells: a stroke paints the selected tile
    // (or erases) in every cell it passes.
    void BeginStroke(Cell cell, bool erase);
    void StrokeTo(Cell cell);
    void EndStroke();
    void Fill(Cell a, Cell b);
    // A drag of the grid's right or bottom edge: the grid takes the columns
    // (or rows) it is dragged to, one step from the press to the release.
    void BeginEdgeDrag();
    void DragEdgeTo(Side side, int size);
    void Select(int index);
    // Puts the cursor on a cell of the grid (one outside is passed over).
    void PointAt(Cell cell);
    // Moves the view by pixels, kept near the grid.
    void Scroll(int dx, int dy);
    // Scrolls so the cursor's cell lies inside a view of the size.
    void FollowCursor(int viewWidth, int viewHeight);

    const LevelEdits& Edits() const { return edits; }
    Cell Cursor() const { return cursor; }
    int Selected() const { return selected; }
    int ViewLeft() const { return viewLeft; }
    int ViewTop() const { return viewTop; }
    bool ShowRoute() const { return showRoute; }
    const std::string& Message() const { return message; }
    const std::string& Path() const { return path; }
    // The text the latest save wrote, empty when it failed.
    const std::string& SavedText() const { return savedText; }
    // File name, unsaved mark, cursor cell, selected tile and verdict.
    std::string StatusLine() const;
    // The window's title: the file's name, marked while changes are unsaved.
    std::string Title() const;

    const Verdict& LatestVerdict() const { return verdict; }
    // The verdict belongs to the level as it is now.
    bool VerdictCurrent() const { return verdict.revision == edits.Revision() && !verdict.text.empty(); }
    void TakeVerdict(Verdict fresh);

private:
    void MoveCursor(int columns, int rows);
    bool Resize(Side side, bool grow, bool joined = false);
    void Save();
    // The text a save writes: the level's, or its map's; false, with `why`,
    // when the file's format cannot hold the level as it is.
    bool FileText(std::string& text, std::string& why) const;
    Request Quit();
    void KeepCursorInside();
    int TileCount() const { return int(edits.Level().tiles.size()); }

    std::string path;
    LevelEdits edits;
    std::optional<maps::MapDocument> map;
    Cell cursor{rules::kStartColumn, rules::kStartRow};
    int selected = 1;
    int viewLeft = 0;
    int viewTop = 0;
    bool showRoute = false;
    bool quitAsked = false;  // Escape was pressed once with unsaved changes
    bool strokeErases = false;
    bool edgeDragged = false;  // the edge drag in hand has made its step
    std::string message;
    std::string savedText;
    Verdict verdict;
};

}  // namespace editor

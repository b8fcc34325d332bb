// Writes the keys that make a level in the editor, starting from the editor's
// new level: the grid grown or shrunk on the right and at the bottom to the
// level's size, then the cursor walked row by row in a snake, each cell that
// differs painted with its tile, and the level saved.
//
//   edit_script LEVEL_FILE > keys.script
//   LUMEN_REPLAY=keys.script platformer --edit NEW_FILE   (in the game's folder)
//
// The script is one key a frame, as an author types them.
#include <cstdio>
#include <string>

#include "game/editor/level_edits.h"
#include "game/editor/new_level.h"
#include "game/levels/level_rules.h"

namespace {

constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40;

class KeyScript {
public:
    void Key(int vk, int character, const char* modifiers = "") {
        text += std::to_string(show++) + " 1 key " + std::to_string(vk) + ' ' + std::to_string(character);
        if (*modifiers) text += std::string(" ") + modifiers;
        text += '\n';
    }
    void Comment(const std::string& line) { text += "# " + line + '\n'; }
    const std::string& Text() const { return text; }

private:
    std::string text;
    int show = 2;  // the editor's first frame is shown before any key is read
};

// Alt + arrow grows the grid on that side, Alt + Shift + arrow shrinks it.
void Resize(KeyScript& keys, editor::LevelEdits& edits, const rules::LevelSource& level) {
    keys.Comment("the grid to " + std::to_string(level.columns) + " by " + std::to_string(level.rows));
    while (edits.Columns() != level.columns) {
        const bool grow = edits.Columns() < level.columns;
        keys.Key(kRight, -1, grow ? "alt" : "alt+shift");
        edits.Resize(editor::Side::Right, grow);
    }
    while (edits.Rows() != level.rows) {
        const bool grow = edits.Rows() < level.rows;
        keys.Key(kDown, -1, grow ? "alt" : "alt+shift");
        edits.Resize(editor::Side::Bottom, grow);
    }
}

// Digits pick tiles 0 to 9; past 9, `]` steps to the next.
void Select(KeyScript& keys, int& selected, int index) {
    if (selected == index) return;
    const int digit = index < 10 ? index : 9;
    keys.Key('0' + digit, '0' + digit);
    for (int i = digit; i < index; ++i) keys.Key(0, ']');
    selected = index;
}

void MoveTo(KeyScript& keys, editor::Cell& cursor, editor::Cell to) {
    for (; cursor.row < to.row; ++cursor.row) keys.Key(kDown, -1);
    for (; cursor.row > to.row; --cursor.row) keys.Key(kUp, -1);
    for (; cursor.column < to.column; ++cursor.column) keys.Key(kRight, -1);
    for (; cursor.column > to.column; --cursor.column) keys.Key(kLeft, -1);
}

void Paint(KeyScript& keys, editor::LevelEdits& edits, const rules::LevelSource& level) {
    keys.Comment("painting row by row");
    editor::Cell cursor{rules::kStartColumn, rules::kStartRow};
    int selected = 1;
    for (int row = 0; row < level.rows; ++row)
        for (int step = 0; step < level.columns; ++step) {
            const int column = row % 2 == 0 ? step : level.columns - 1 - step;
            const editor::Cell cell{column, row};
            const std::int32_t index = level.At(column, row);
            if (edits.At(cell) == index) continue;
            MoveTo(keys, cursor, cell);
            if (index == 0) {
                keys.Key(46, 127);  // Delete erases
            } else {
                Select(keys, selected, index);
                keys.Key(32, 32);
            }
            edits.Paint(cell, index);
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: edit_script LEVEL_FILE\n");
        return 2;
    }
    const rules::LevelSource level = rules::ReadLevelFile(argv[1]);
    editor::LevelEdits edits(editor::NewLevel());
    if (!level.gridHeld || level.columns < editor::kLeastColumns || level.rows < editor::kLeastRows ||
        level.tiles.size() != edits.Level().tiles.size()) {
        std::fprintf(stderr, "edit_script: %s: not a level on the demo's tile set\n", argv[1]);
        return 1;
    }
    KeyScript keys;
    const std::string path = argv[1];
    keys.Comment("Makes " + path.substr(path.find_last_of('/') + 1) + " in the editor, from its new level.");
    Resize(keys, edits, level);
    Paint(keys, edits, level);
    keys.Comment("save and quit");
    keys.Key(83, 19, "ctrl");
    keys.Key(27, 27);
    std::fputs(keys.Text().c_str(), stdout);
    return 0;
}

// Example 5: the keyboard.
//
// AwaitKey waits for the next key and says what sort it is:
//   KEY_CHARACTER   the character typed (Enter is 13, Backspace 8, Tab 9)
//   KEY_NAVIGATION  arrows and page keys, numbered like the keypad:
//                   4 left, 6 right, 8 up, 2 down, 7 Home, 1 End, 9 Page Up, 3 Page Down
//   KEY_FUNCTION    F1 to F12 as 1 to 12
//   KEY_ESCAPE      the Escape key (its character 27 follows as KEY_CHARACTER)
// Type to write a line, move the square with the arrows, Escape ends.
// (PollKey is the same without waiting: it returns KEY_NONE when no key is queued.)
#include <deque>
#include <string>

#include "kit/window.h"

namespace {

constexpr int kCell = 32;
constexpr int kColumns = 8;
constexpr int kRows = 6;
constexpr int kGridX = 360;
constexpr int kGridY = 150;

struct KeyboardState {
    std::string typed;
    int column = 3;
    int row = 2;
    std::deque<std::string> history;  // the latest keys, newest last
};

const char* KindName(KeyKind kind) {
    switch (kind) {
        case KEY_CHARACTER: return "KEY_CHARACTER";
        case KEY_NAVIGATION: return "KEY_NAVIGATION";
        case KEY_FUNCTION: return "KEY_FUNCTION";
        case KEY_ESCAPE: return "KEY_ESCAPE";
        default: return "KEY_NONE";
    }
}

// "KEY_CHARACTER 'a'" for printable characters, the number otherwise.
std::string Describe(KeyKind kind, char key) {
    std::string text = std::string(KindName(kind)) + " ";
    bool printable = kind == KEY_CHARACTER && key >= 32 && key < 127;
    return text + (printable ? "'" + std::string(1, key) + "'" : std::to_string(key));
}

// The arrows move the square, staying on the grid.
void Move(KeyboardState& state, char direction) {
    if (direction == 4 && state.column > 0) --state.column;
    if (direction == 6 && state.column < kColumns - 1) ++state.column;
    if (direction == 8 && state.row > 0) --state.row;
    if (direction == 2 && state.row < kRows - 1) ++state.row;
}

// Characters edit the typed line: Backspace removes, Enter clears.
void Type(KeyboardState& state, char key) {
    if (key == 8 && !state.typed.empty()) state.typed.pop_back();
    if (key == 13) state.typed.clear();
    if (key >= 32 && key < 127 && state.typed.size() < 30) state.typed += key;
}

void Apply(KeyboardState& state, KeyKind kind, char key) {
    if (kind == KEY_NAVIGATION) Move(state, key);
    if (kind == KEY_CHARACTER) Type(state, key);
    state.history.push_back(Describe(kind, key));
    if (state.history.size() > 9) state.history.pop_front();
}

void Clear(window& w, int x1, int y1, int x2, int y2) {
    w.SetPen(WHITESMOKE, 0);
    w.SetBrush(WHITESMOKE);
    w.DrawRectangle(x1, y1, x2, y2, FILLED, 0, 0);
}

void DrawTyped(window& w, const KeyboardState& state) {
    Clear(w, 20, 60, 620, 110);
    w.SetPen(DIMGRAY, 2);
    w.SetBrush(WHITE);
    w.DrawRectangle(20, 60, 620, 110, FILLED, 10, 10);
    w.SetPen(BLACK, 0);
    w.SetFont(30, STYLE_PLAIN, FAMILY_MONOSPACE, nullptr);
    w.DrawString(34, 70, state.typed + "_");
}

void DrawGrid(window& w, const KeyboardState& state) {
    w.SetPen(LIGHTSTEELBLUE, 1);
    w.SetBrush(ALICEBLUE);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            int x = kGridX + column * kCell, y = kGridY + row * kCell;
            w.DrawRectangle(x, y, x + kCell, y + kCell, FILLED, 0, 0);
        }
    int x = kGridX + state.column * kCell, y = kGridY + state.row * kCell;
    w.SetPen(DARKORANGE, 3);
    w.SetBrush(ORANGE);
    w.DrawRectangle(x + 3, y + 3, x + kCell - 3, y + kCell - 3, FILLED, 8, 8);
}

void DrawHistory(window& w, const KeyboardState& state) {
    Clear(w, 20, 150, 340, 470);
    w.SetPen(DARKSLATEGRAY, 0);
    w.SetFont(16, STYLE_PLAIN, FAMILY_MONOSPACE, nullptr);
    for (std::size_t i = 0; i < state.history.size(); ++i)
        w.DrawString(20, 150 + int(i) * 24, state.history[i]);
}

void DrawAll(window& w, const KeyboardState& state) {
    DrawTyped(w, state);
    DrawGrid(w, state);
    DrawHistory(w, state);
}

}  // namespace

int main() {
    window w(640, 480, 80, 60);
    w.SetCaption("Keyboard");
    Clear(w, 0, 0, 640, 480);
    w.SetPen(MIDNIGHTBLUE, 0);
    w.SetFont(20, STYLE_BOLD, FAMILY_SANS, nullptr);
    w.DrawString(20, 20, "Type, move the square with the arrows, Escape ends.");
    w.SetFont(16, STYLE_BOLD, FAMILY_SANS, nullptr);
    w.DrawString(20, 124, "Latest keys");

    KeyboardState state;
    DrawAll(w, state);
    char key = 0;
    for (KeyKind kind = w.AwaitKey(key); kind != KEY_ESCAPE; kind = w.AwaitKey(key)) {
        Apply(state, kind, key);
        DrawAll(w, state);
    }
    return 0;  // the last window waits for a click before it goes
}

// Example 6: the mouse, in a little paint program.
//
// AwaitClick waits until a mouse button is released in the window and gives
// the button (CLICK_LEFT or CLICK_RIGHT) and where the pointer was. Here a
// left click stamps a small round dab, a right click a large one; clicking a
// colour in the palette picks it, and "Clear" starts over. Close the window
// to end: the close button ends the program at once.
#include "kit/window.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kBarHeight = 48;
constexpr int kSwatch = 40;  // palette squares, with a gap of 8
constexpr int kClearX = 520;

const color kPalette[] = {BLACK, RED, DARKORANGE, GOLD, FORESTGREEN, DODGERBLUE, DARKVIOLET,
                          SADDLEBROWN, HOTPINK, WHITE};
constexpr int kColors = 10;

int SwatchX(int index) { return 8 + index * (kSwatch + 8); }

// The palette bar: every colour, a frame round the chosen one, and "Clear".
void DrawPalette(window& w, int chosen) {
    w.SetPen(DIMGRAY, 0);
    w.SetBrush(GAINSBORO);
    w.DrawRectangle(0, 0, kWidth, kBarHeight, FILLED, 0, 0);
    for (int i = 0; i < kColors; ++i) {
        w.SetPen(i == chosen ? BLACK : DIMGRAY, i == chosen ? 3 : 1);
        w.SetBrush(kPalette[i]);
        w.DrawRectangle(SwatchX(i), 4, SwatchX(i) + kSwatch, 4 + kSwatch, FILLED, 0, 0);
    }
    w.SetPen(DIMGRAY, 1);
    w.SetBrush(WHITE);
    w.DrawRectangle(kClearX, 8, kWidth - 8, 40, FILLED, 12, 12);
    w.SetPen(BLACK, 0);
    w.SetFont(18, STYLE_BOLD, FAMILY_SANS, nullptr);
    w.DrawString(kClearX + 34, 14, "Clear");
}

void ClearCanvas(window& w) {
    w.SetPen(WHITE, 0);
    w.SetBrush(WHITE);
    w.DrawRectangle(0, kBarHeight, kWidth, kHeight, FILLED, 0, 0);
}

// A round dab: a rectangle whose rounded corners are as large as itself.
void Stamp(window& w, int x, int y, int radius, color paint) {
    w.SetPen(paint, 0);
    w.SetBrush(paint);
    w.DrawRectangle(x - radius, y - radius, x + radius, y + radius, FILLED, 2 * radius, 2 * radius);
}

// The palette colour under a click in the bar, or -1.
int SwatchAt(int x, int y) {
    for (int i = 0; i < kColors; ++i)
        if (x >= SwatchX(i) && x < SwatchX(i) + kSwatch && y >= 4 && y < 4 + kSwatch) return i;
    return -1;
}

}  // namespace

int main() {
    window w(kWidth, kHeight, 80, 60);
    w.SetCaption("Paint: left click small, right click large");
    int chosen = 5;
    DrawPalette(w, chosen);
    ClearCanvas(w);

    for (;;) {
        int x = 0, y = 0;
        ClickKind button = w.AwaitClick(x, y);
        if (y >= kBarHeight) {
            Stamp(w, x, y, button == CLICK_LEFT ? 6 : 18, kPalette[chosen]);
        } else if (x >= kClearX) {
            ClearCanvas(w);
        } else if (SwatchAt(x, y) >= 0) {
            chosen = SwatchAt(x, y);
            DrawPalette(w, chosen);
        }
    }
}

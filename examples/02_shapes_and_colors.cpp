// Example 2: shapes and the named colours.
//
// DrawRectangle is the kit's one shape: square or rounded corners, in three
// styles (FILLED, FRAME, INVERTED). With rounded corners as large as the shape
// it becomes an ellipse or a circle. Colours are color values: three bytes of
// red, green and blue, or one of the 143 named constants of kit/colors.h.
#include "kit/window.h"

namespace {

struct NamedColor {
    color value;
    const char* name;
};

// A few of the named colours, shown as labelled swatches.
const NamedColor kSwatches[] = {
    {TOMATO, "TOMATO"},         {ORANGE, "ORANGE"},       {GOLD, "GOLD"},
    {YELLOWGREEN, "YELLOWGREEN"}, {SEAGREEN, "SEAGREEN"}, {TURQUOISE, "TURQUOISE"},
    {STEELBLUE, "STEELBLUE"},   {ROYALBLUE, "ROYALBLUE"}, {SLATEBLUE, "SLATEBLUE"},
    {ORCHID, "ORCHID"},         {HOTPINK, "HOTPINK"},     {SIENNA, "SIENNA"},
};

// One row of three boxes, one per style; rounded when corner is above 0.
void DrawStyleRow(window& w, int y, int corner) {
    const int styles[] = {FILLED, FRAME, INVERTED};
    for (int i = 0; i < 3; ++i) {
        int x = 20 + i * 140;
        w.DrawRectangle(x, y, x + 120, y + 80, styles[i], corner, corner);
    }
}

// Coloured stripes behind the inverted boxes, so the inversion shows.
void DrawStripes(window& w, int x, int y1, int y2) {
    const color stripes[] = {RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE};
    for (int i = 0; i < 6; ++i) {
        w.SetPen(stripes[i], 0);
        w.SetBrush(stripes[i]);
        w.DrawRectangle(x + i * 24, y1, x + i * 24 + 24, y2, FILLED, 0, 0);
    }
}

// A swatch filled with its colour, outlined in black, its name underneath.
void DrawSwatch(window& w, int x, int y, const NamedColor& swatch) {
    w.SetPen(BLACK, 1);
    w.SetBrush(swatch.value);
    w.DrawRectangle(x, y, x + 140, y + 40, FILLED, 0, 0);
    w.DrawString(x, y + 44, swatch.name);
}

}  // namespace

int main() {
    window w(640, 480, 80, 60);
    w.SetCaption("Shapes and colours");

    // A background of a colour made from its three components.
    w.SetPen(color(240, 236, 226), 0);
    w.SetBrush(color(240, 236, 226));
    w.DrawRectangle(0, 0, 640, 480, FILLED, 0, 0);

    DrawStripes(w, 288, 10, 210);

    // A 6-pixel pen draws inside the shape's bounds.
    w.SetPen(DARKSLATEBLUE, 6);
    w.SetBrush(CORNFLOWERBLUE);
    DrawStyleRow(w, 20, 0);
    DrawStyleRow(w, 120, 40);

    // A circle: corners as wide and high as the shape itself. The inverted
    // bar across it flips every pixel it covers (inverting twice restores).
    w.SetPen(DARKRED, 3);
    w.SetBrush(CORAL);
    w.DrawRectangle(460, 30, 620, 190, FILLED, 160, 160);
    w.DrawRectangle(440, 95, 640, 125, INVERTED, 0, 0);

    w.SetFont(14, STYLE_PLAIN, FAMILY_MONOSPACE, nullptr);
    for (int i = 0; i < 12; ++i) DrawSwatch(w, 20 + (i % 4) * 155, 220 + (i / 4) * 84, kSwatches[i]);

    return 0;  // the last window waits for a click before it goes
}

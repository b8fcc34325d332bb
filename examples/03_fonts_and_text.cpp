// Example 3: fonts and text.
//
// SetFont chooses the size (the height of a line in pixels), style bits
// (bold, italic, underline, added together), a family, and optionally a face
// name. GetStringSize measures a text in the current font, which is how text
// is centred or boxed.
#include <string>

#include "kit/window.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

struct FamilySample {
    int family;
    const char* name;
};

const FamilySample kFamilies[] = {
    {FAMILY_SERIF, "FAMILY_SERIF"},
    {FAMILY_SANS, "FAMILY_SANS"},
    {FAMILY_MONOSPACE, "FAMILY_MONOSPACE"},
    {FAMILY_HANDWRITING, "FAMILY_HANDWRITING"},
};

// Draws text centred across the window with its top at y.
void DrawCentred(window& w, int y, const std::string& text) {
    int width = 0, height = 0;
    w.GetStringSize(width, height, text);
    w.DrawString((w.ClientWidth() - width) / 2, y, text);
}

// Draws text at (x, y) on a box that fits it with a margin all round.
void DrawBoxed(window& w, int x, int y, const std::string& text) {
    const int margin = 8;
    int width = 0, height = 0;
    w.GetStringSize(width, height, text);
    w.DrawRectangle(x, y, x + width + 2 * margin, y + height + 2 * margin, FILLED, 12, 12);
    w.DrawString(x + margin, y + margin, text);
}

}  // namespace

int main() {
    window w(kWidth, kHeight, 80, 60);
    w.SetCaption("Fonts and text");
    w.SetPen(WHITE, 0);
    w.SetBrush(WHITE);
    w.DrawRectangle(0, 0, kWidth, kHeight, FILLED, 0, 0);

    w.SetPen(MIDNIGHTBLUE, 0);
    w.SetFont(44, STYLE_BOLD, FAMILY_SERIF, nullptr);
    DrawCentred(w, 16, "Fonts and text");

    // The same words in each family, one line each.
    for (int i = 0; i < 4; ++i) {
        w.SetFont(28, STYLE_PLAIN, kFamilies[i].family, nullptr);
        w.DrawString(30, 90 + i * 40, std::string(kFamilies[i].name) + ": Quick brown fox");
    }

    // Sizes grow along one line; x moves on by each measured width.
    w.SetPen(DARKGREEN, 0);
    int x = 30;
    for (int size = 12; size <= 36; size += 6) {
        w.SetFont(size, STYLE_PLAIN, FAMILY_SANS, nullptr);
        std::string text = std::to_string(size) + "px ";
        int width = 0, height = 0;
        w.GetStringSize(width, height, text);
        w.DrawString(x, 290 - height, text);
        x += width;
    }

    // Style bits add up: bold + italic + underline.
    w.SetPen(FIREBRICK, 0);
    w.SetFont(24, STYLE_BOLD + STYLE_ITALIC + STYLE_UNDERLINE, FAMILY_SANS, nullptr);
    w.DrawString(30, 310, "Bold, italic and underlined");

    // A face asked for by name; a missing face falls back to the family.
    w.SetPen(BLACK, 0);
    w.SetFont(20, STYLE_PLAIN, FAMILY_MONOSPACE, "DejaVu Sans Mono");
    w.DrawString(30, 356, "A face by name: \"DejaVu Sans Mono\", 20 px");

    // Boxes sized by GetStringSize.
    w.SetPen(DARKSLATEGRAY, 2);
    w.SetBrush(LIGHTGOLDENRODYELLOW);
    w.SetFont(22, STYLE_PLAIN, FAMILY_SANS, nullptr);
    DrawBoxed(w, 30, 400, "Measured");
    DrawBoxed(w, 180, 400, "with GetStringSize");

    return 0;  // the last window waits for a click before it goes
}

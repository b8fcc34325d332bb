// Lumenkit at a glance: every draw style with square and rounded corners,
// text in the four families and several sizes, moving inverted areas and a
// frame count, drawn double-buffered until any key is pressed.
#include <string>

#include "kit/window.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Three boxes in a row, one per style, at height y; rounded when corner > 0.
void DrawStyles(window& w, int y, int corner) {
    const int styles[] = {FILLED, FRAME, INVERTED};
    for (int i = 0; i < 3; ++i) {
        int x = 20 + i * 130;
        w.DrawRectangle(x, y, x + 110, y + 70, styles[i], corner, corner);
    }
}

// One line of text in a family and size, labelled with both.
void DrawSample(window& w, int y, int family, int size, const char* label) {
    w.SetFont(size, STYLE_PLAIN, family, nullptr);
    w.DrawString(20, y, std::string(label) + " " + std::to_string(size) + " px");
}

// One frame of the showcase, into the buffer.
void DrawFrame(window& w, int frame) {
    w.SetPen(MIDNIGHTBLUE, 0);
    w.SetBrush(MIDNIGHTBLUE);
    w.DrawRectangle(0, 0, kWidth, kHeight, FILLED, 0, 0);

    w.SetPen(GOLD, 4);
    w.SetBrush(TOMATO);
    DrawStyles(w, 20, 0);
    DrawStyles(w, 110, 30);

    w.SetPen(WHITE, 0);
    DrawSample(w, 200, FAMILY_SERIF, 32, "Serif");
    DrawSample(w, 240, FAMILY_SANS, 24, "Sans");
    DrawSample(w, 272, FAMILY_MONOSPACE, 18, "Monospace");
    DrawSample(w, 298, FAMILY_HANDWRITING, 28, "Handwriting");
    w.SetFont(12, STYLE_BOLD | STYLE_ITALIC | STYLE_UNDERLINE, FAMILY_SANS, nullptr);
    w.DrawString(20, 336, "Bold, italic and underlined at 12 px");

    int sweep = frame % (kWidth + 100) - 100;
    w.DrawRectangle(sweep, 360, sweep + 100, 440, INVERTED, 0, 0);
    w.DrawRectangle(kWidth - sweep - 100, 20, kWidth - sweep, 180, INVERTED, 40, 40);

    w.SetPen(LIGHTGREEN, 0);
    w.SetFont(16, STYLE_PLAIN, FAMILY_MONOSPACE, nullptr);
    w.DrawString(450, 450, "Frame " + std::to_string(frame));
}

}  // namespace

int main() {
    window w(kWidth, kHeight, window::DEFAULT_POSITION, 0);
    w.SetCaption("Lumenkit showcase");
    w.SetClickToClose(false);
    w.SetBuffering(true);
    char key = 0;
    for (int frame = 0; w.PollKey(key) == KEY_NONE; ++frame) {
        DrawFrame(w, frame);
        w.UpdateBuffer();
    }
    return 0;  // leaving main destroys the window, which ends the program
}

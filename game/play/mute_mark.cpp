#include "game/play/mute_mark.h"

#include <string>

namespace {

constexpr int kFontSize = 14;
constexpr int kMargin = 8;   // from the window's edges to the mark's box
constexpr int kPadding = 6;  // from the box's edges to the text

}  // namespace

void MuteMark::Show(bool muted) {
    soundOff = muted;
    framesLeft = kFrames;
}

// White text on a black box, so it reads over any background.
void MuteMark::DrawOver(window& win) {
    if (framesLeft == 0) return;
    --framesLeft;
    const std::string text = soundOff ? "Sound off" : "Sound on";
    win.SetFont(kFontSize, STYLE_PLAIN, FAMILY_SANS, nullptr);
    int width = 0;
    int height = 0;
    win.GetStringSize(width, height, text);
    const int right = win.ClientWidth() - kMargin;
    const int left = right - width - 2 * kPadding;
    const color penBefore = win.SetPen(BLACK, 1);
    const color brushBefore = win.SetBrush(BLACK);
    win.DrawRectangle(left, kMargin, right, kMargin + height + 2 * kPadding, FILLED, 0, 0);
    win.SetPen(WHITE, 1);
    win.DrawString(left + kPadding, kMargin + kPadding, text);
    win.SetPen(penBefore, 1);
    win.SetBrush(brushBefore);
}

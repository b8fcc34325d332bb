#include "game/message_screen.h"

namespace {

constexpr int kMessageFontSize = 48;

}  // namespace

// Leaves the pen green, the brush black and the font the message font.
void ShowMessage(window& win, const std::string& text) {
    win.SetPen(BLACK, 1);
    win.SetBrush(BLACK);
    win.DrawRectangle(0, 0, win.ClientWidth(), win.ClientHeight(), FILLED, 0, 0);
    win.SetFont(kMessageFontSize, STYLE_PLAIN, FAMILY_SERIF, nullptr);
    win.SetPen(GREEN, 1);
    int width = 0;
    int height = 0;
    win.GetStringSize(width, height, text);
    win.DrawString((win.ClientWidth() - width) / 2, (win.ClientHeight() - height) / 2, text);
    win.UpdateBuffer();
    win.DiscardKeys();
    char key;
    win.AwaitKey(key);
}

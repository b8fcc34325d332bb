#include "game/message_screen.h"

#include <cstdlib>
#include <optional>

namespace {

constexpr int kMessageFontSize = 48;
constexpr int kKeysFontSize = 14;
constexpr int kKeysLineGap = 24;  // from the message's cell down to the keys line
const char* const kKeysLine =
    "walk: j l or arrows   jump: space   step down: k   slower/faster: - =   quit: Esc";

void FillBlack(window& win) {
    win.SetPen(BLACK, 1);
    win.SetBrush(BLACK);
    win.DrawRectangle(0, 0, win.ClientWidth(), win.ClientHeight(), FILLED, 0, 0);
}

// Writes text centred across the window: vertically centred too, or with its top at `top`.
void DrawCentred(window& win, const std::string& text, std::optional<int> top = std::nullopt) {
    int width = 0;
    int height = 0;
    win.GetStringSize(width, height, text);
    win.DrawString((win.ClientWidth() - width) / 2, top.value_or((win.ClientHeight() - height) / 2), text);
}

// Leaves the pen green, the brush black and the font the message font.
void DrawMessage(window& win, const std::string& text) {
    win.SetFont(kMessageFontSize, STYLE_PLAIN, FAMILY_SERIF, nullptr);
    win.SetPen(GREEN, 1);
    DrawCentred(win, text);
}

// Below the centred message, whose cell is the message font's size high.
void DrawKeysLine(window& win) {
    const int messageBottom = (win.ClientHeight() + kMessageFontSize) / 2;
    win.SetFont(kKeysFontSize, STYLE_PLAIN, FAMILY_SANS, nullptr);
    win.SetPen(GRAY, 1);
    DrawCentred(win, kKeysLine, messageBottom + kKeysLineGap);
}

// Shows the frame, then waits for a fresh key; Escape ends the game.
void AwaitDismissal(window& win) {
    win.UpdateBuffer();
    win.DiscardKeys();
    char key;
    if (win.AwaitKey(key) == KEY_ESCAPE) std::exit(0);
}

}  // namespace

void ShowMessage(window& win, const std::string& text) {
    FillBlack(win);
    DrawMessage(win, text);
    AwaitDismissal(win);
}

// The keys line is drawn first, so the message leaves the same state as ShowMessage.
void ShowStartMessage(window& win) {
    FillBlack(win);
    DrawKeysLine(win);
    DrawMessage(win, "Press any key to begin");
    AwaitDismissal(win);
}

// Example 1: a window and a message.
//
// The smallest Lumenkit program: open a window, paint its background, write
// one line of text, and let the kit keep the window on screen until the user
// clicks in it.
#include "kit/window.h"

int main() {
    // A drawing area of 480 by 160 pixels whose top-left corner sits at
    // (80, 60) on the desktop. The window appears as soon as it is built.
    window w(480, 160, 80, 60);
    w.SetCaption("Hello, Lumenkit");

    // Shapes are filled with the brush and outlined with the pen. Paint the
    // whole drawing area navy: the right and bottom edges are not part of a
    // rectangle, so (0, 0) to (480, 160) covers exactly every pixel.
    w.SetPen(NAVY, 0);
    w.SetBrush(NAVY);
    w.DrawRectangle(0, 0, w.ClientWidth(), w.ClientHeight(), FILLED, 0, 0);

    // Text is drawn in the pen's colour, in the current font; (x, y) is the
    // top-left corner of the text.
    w.SetPen(GOLD, 0);
    w.SetFont(40, STYLE_BOLD, FAMILY_SANS, nullptr);
    w.DrawString(40, 30, "Hello, world!");

    w.SetPen(LIGHTSKYBLUE, 0);
    w.SetFont(18, STYLE_PLAIN, FAMILY_SANS, nullptr);
    w.DrawString(40, 100, "Click in this window to close it.");

    // Leaving main destroys the window. The last window first waits for a
    // mouse click (the console says so), then the program ends.
    return 0;
}

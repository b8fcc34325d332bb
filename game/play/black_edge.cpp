/*
 * Paints with buffering off, so the black reaches the screen itself.
 */
#include "game/play/black_edge.h"

void StartBufferingOnBlack(window& win) {
    win.SetBuffering(false);
    win.SetPen(BLACK, 1);
    win.SetBrush(BLACK);
    win.DrawRectangle(0, 0, win.ClientWidth(), win.ClientHeight(), FILLED, 0, 0);
    win.SetBuffering(true);
}

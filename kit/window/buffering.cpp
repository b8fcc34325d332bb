// Double buffering: drawing goes to an off-screen surface until UpdateBuffer.
#include "kit/error.h"
#include "kit/window/registry.h"

// Switches the buffer on (a new white-cleared bitmap; white pen of width 1 and
// white brush) or off (what was not shown is lost); returns the old setting.
bool window::SetBuffering(bool on) {
    PumpOneMessage();
    if (on == bBuffering) return bBuffering;
    bBuffering = on;
    if (on) {
        bmapBuffer = plat::CreateBitmap(dcActive, iWidth, iHeight);
        dcScreen = dcActive;
        dcActive = plat::CreateMemorySurface(dcScreen);
        if (dcActive) bmapOriginal = plat::SelectObject(dcActive, bmapBuffer);
        SetPen(WHITE, 1);
        SetBrush(WHITE);
        // Cleared one column and one row short. Intended: kept on purpose.
        DrawRectangle(0, 0, iWidth - 1, iHeight - 1, FILLED, 0, 0);
        return false;
    }
    plat::SelectObject(dcActive, bmapOriginal);
    if (dcActive && !plat::DeleteSurface(dcActive)) error(SYSTEM, "Failed to delete dcActive in SetBuffering!");
    dcActive = nullptr;
    if (bmapBuffer && !plat::DeleteObject(bmapBuffer))
        error(SYSTEM, "Failed to delete bmapBuffer in SetBuffering!");
    bmapBuffer = nullptr;
    dcActive = dcScreen;
    return true;
}

// Copies the buffer to the screen, one column and one row short of its size.
// A block copy onto the screen presents at once, paced to the display: this
// is where a frame ends (the rule is kit/platform/pump_timing.h's).
void window::UpdateBuffer() {
    PumpOneMessage();
    if (!bBuffering) return;
    // One column and one row short, and a report naming BitBlt. Intended: kept on purpose.
    if (!plat::BlockCopy(dcScreen, 0, 0, iWidth - 1, iHeight - 1, dcActive, 0, 0))
        error(SYSTEM, "Failed to BitBlt in UpdateBuffer!");
}

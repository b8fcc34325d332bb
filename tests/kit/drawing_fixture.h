// A live window for drawing tests, with helpers to paint it and to compare
// the kit's drawing with the platform's own on a memory surface.
#pragma once

#include "kit_fixture.h"
#include "platform/raster_canvas.h"

class DrawingTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        w = &NewWindow();
        screen = WindowTestAccess(*w).Screen();
        ASSERT_NE(screen, nullptr);
    }

    // Fills the whole drawing area with one colour.
    void Paint(color c) {
        w->SetPen(c, 0);
        w->SetBrush(c);
        w->DrawRectangle(0, 0, w->ClientWidth(), w->ClientHeight(), FILLED, 0, 0);
    }

    window* w = nullptr;
    plat::Surface* screen = nullptr;
};

// What a memory canvas of the platform's tests holds, as a picture.
inline Picture PictureOf(const Canvas& canvas) {
    return Picture{canvas.Width(), canvas.Height(), canvas.Pixels()};
}

// A live window for drawing tests, with helpers to paint it and to compare
// the kit's drawing with the platform's own on a memory surface.
#pragma once

#include "kit_fixture.h"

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

// A 640 by 480 memory surface, black, for drawing with the platform directly.
class MemoryCanvas {
public:
    explicit MemoryCanvas(plat::Surface* like)
        : surface(plat::CreateMemorySurface(like)), bitmap(plat::CreateBitmap(like, 640, 480)) {
        original = plat::SelectObject(surface, bitmap);
        plat::Object* pen = plat::SelectObject(surface, plat::GetStockObject(plat::Stock::BlackPen));
        plat::Object* brush = plat::SelectObject(surface, plat::GetStockObject(plat::Stock::BlackBrush));
        plat::DrawRectangle(surface, 0, 0, 640, 480);
        plat::SelectObject(surface, pen);
        plat::SelectObject(surface, brush);
    }
    ~MemoryCanvas() {
        plat::SelectObject(surface, original);
        plat::DeleteSurface(surface);
        plat::DeleteObject(bitmap);
    }
    MemoryCanvas(const MemoryCanvas&) = delete;
    MemoryCanvas& operator=(const MemoryCanvas&) = delete;

    Picture Read() const {
        std::vector<std::uint8_t> bytes(640 * 480 * 4);
        EXPECT_EQ(plat::ReadPixels(bitmap, bytes.data(), 640, 480), 480);
        return PictureFromBytes(bytes.data(), 640, 480);
    }

    plat::Surface* surface;
    plat::Object* bitmap;
    plat::Object* original;
};

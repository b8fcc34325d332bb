// A memory surface with a bitmap of its own for the drawing tests, with
// direct access to its pixels (0x00RRGGBB) and helpers to set what it draws with.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "kit/platform/internal.h"

class Canvas {
public:
    Canvas(int width, int height, std::uint32_t fill = 0) {
        surface = plat::CreateMemorySurface(nullptr);
        bitmap = plat::CreateBitmap(surface, width, height);
        original = plat::SelectObject(surface, bitmap);
        Fill(fill);
    }
    ~Canvas() {
        plat::SelectObject(surface, original);
        Release(plat::SelectObject(surface, plat::GetStockObject(plat::Stock::BlackPen)));
        Release(plat::SelectObject(surface, plat::GetStockObject(plat::Stock::WhiteBrush)));
        EXPECT_TRUE(plat::DeleteSurface(surface));
        EXPECT_TRUE(plat::DeleteObject(bitmap));
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    plat::Bitmap& Bits() const { return static_cast<plat::Bitmap&>(*bitmap); }
    int Width() const { return Bits().width; }
    int Height() const { return Bits().height; }
    std::uint32_t At(int x, int y) const { return Bits().Row(y)[x]; }
    std::vector<std::uint32_t> Pixels() const { return Bits().pixels; }
    void Fill(std::uint32_t pixel) { Bits().pixels.assign(Bits().pixels.size(), pixel); }
    // A pattern in which neighbouring pixels differ: pixel = x + 1000 * y, scrambled.
    void FillPattern() {
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x) Bits().Row(y)[x] = Pattern(x, y);
    }
    static std::uint32_t Pattern(int x, int y) {
        return (std::uint32_t(x) * 2654435761u ^ std::uint32_t(y) * 40503u) & 0x00FFFFFFu;
    }

    // Draws with a new pen and brush (the brush hollow when asked) and the mix mode.
    void Use(int penWidth, plat::ColorRef penColor, plat::ColorRef brushColor, bool hollow = false,
             plat::MixMode mix = plat::MixMode::Copy) {
        Release(plat::SelectObject(surface, plat::CreatePen(penWidth, penColor)));
        plat::Object* brush = hollow ? plat::GetStockObject(plat::Stock::HollowBrush)
                                     : plat::CreateSolidBrush(brushColor);
        Release(plat::SelectObject(surface, brush));
        plat::SetMixMode(surface, mix);
    }

    plat::Surface* surface = nullptr;
    plat::Object* bitmap = nullptr;

private:
    // Deletes an object a selection displaced, unless it is a stock one.
    static void Release(plat::Object* displaced) {
        if (displaced && !displaced->stock) {
            EXPECT_TRUE(plat::DeleteObject(displaced));
        }
    }
    plat::Object* original = nullptr;
};

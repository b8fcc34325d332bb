// What the surface, shape, text and pixel files of the platform share: the
// objects a surface draws with and the bitmap it draws into.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kit/platform/internal.h"

namespace plat {

// The pen, brush and font a surface draws with; an empty slot stands for the
// stock object a new surface starts with (black pen, white brush, system font).
Pen* HeldPen(const Surface& surface);
Brush* HeldBrush(const Surface& surface);
Font* HeldFont(const Surface& surface);

// The stock font of a new surface: the default family at a cell height of 16.
Font* SystemFont();
// The stock 1 by 1 bitmap a new memory surface holds.
Bitmap* StockBitmap();

// The bitmap a raster operation draws into: null for a null surface, one
// without a bitmap, or an empty bitmap.
inline Bitmap* DrawTarget(Surface* surface) {
    if (!surface || !surface->bitmap) return nullptr;
    Bitmap* bitmap = surface->bitmap;
    return bitmap->width > 0 && bitmap->height > 0 ? bitmap : nullptr;
}

// Wider or taller pixel rows are refused: the sampling arithmetic of a
// stretched copy stays well inside 64 bits.
inline constexpr int kMaxRowsSide = 1 << 24;

// True when the rows describe at least one pixel, and not absurdly many.
inline bool HasPixels(const PixelRows& rows) {
    return rows.pixels && rows.width > 0 && rows.height > 0 && rows.width <= kMaxRowsSide &&
           rows.height <= kMaxRowsSide;
}

// True when rows put at (x, y) miss the bitmap entirely.
inline bool LandsOutside(const Bitmap& bitmap, int x, int y, const PixelRows& rows) {
    return x >= bitmap.width || y >= bitmap.height || std::int64_t(x) + rows.width <= 0 ||
           std::int64_t(y) + rows.height <= 0;
}

// Flips red, green and blue of a pixel, keeping its unused byte.
inline constexpr std::uint32_t kInvertMask = 0x00FFFFFFu;

// Sets `count` pixels from `first` on to one value.
void FillPixels(std::uint32_t* first, std::size_t count, std::uint32_t pixel);
// Flips red, green and blue of `count` pixels from `first` on.
void InvertPixels(std::uint32_t* first, std::size_t count);

}  // namespace plat

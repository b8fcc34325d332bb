// What the surface, shape, text and pixel files of the platform share: the
// objects a surface draws with and the bitmap it draws into.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kit/platform/internal.h"
#include "kit/platform/pump_timing.h"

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

// Called by every raster operation on a surface: the program is not waiting,
// and drawing on a window's screen is shown at a later peek. Inline, as
// drawing that lands nowhere costs little more than this.
inline void NoteDrawn(Surface* surface) {
    timing.NoteWork();
    if (surface && surface->window) NoteScreenDrawn(surface->window);
}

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

// True when `length` positions from `at` miss the positions 0 to side - 1;
// length and side at least 1. One unsigned test: the span's last position
// (at + length - 1) hits exactly when it lies in 0 to side + length - 2.
inline bool MissesSide(std::int64_t at, std::int64_t length, std::int64_t side) {
    return std::uint64_t(at + length - 1) >= std::uint64_t(side + length - 1);
}

// True when rows put at (x, y) miss the bitmap entirely; both hold pixels.
inline bool LandsOutside(const Bitmap& bitmap, int x, int y, const PixelRows& rows) {
    return MissesSide(x, rows.width, bitmap.width) || MissesSide(y, rows.height, bitmap.height);
}

// True when putting rows at (x, y) can neither fail nor change a pixel: no
// failure is set for tests, the surface has a bitmap to draw in, the rows hold
// pixels and land wholly outside it. Such a transfer only counts as drawing;
// tested first, it keeps the many pictures of a large level that fall outside
// the window cheap.
inline bool LandsNowhere(Surface* surface, int x, int y, const PixelRows& rows) {
    if (__builtin_expect(anyCallFailing, false)) return false;
    const Bitmap* to = DrawTarget(surface);
    return to && HasPixels(rows) && LandsOutside(*to, x, y, rows);
}

// Red, green and blue of a pixel: what an inversion flips and a copy keeps of
// it, leaving or clearing its unused byte.
inline constexpr std::uint32_t kColourMask = 0x00FFFFFFu;

// Sets `count` pixels from `first` on to one value.
void FillPixels(std::uint32_t* first, std::size_t count, std::uint32_t pixel);
// Flips red, green and blue of `count` pixels from `first` on.
void InvertPixels(std::uint32_t* first, std::size_t count);
// A block of pixels to copy from 32-bit rows into a bitmap: the first pixel
// of each, how many pixels apart their rows start, and the block's size.
struct PixelBlock {
    std::uint32_t* to;
    std::size_t toStride;
    const std::uint8_t* from;
    std::size_t fromStride;
    std::size_t width, height;
};
// Copies the block, clearing each pixel's unused byte as every bitmap holds it.
void CopyPixels(const PixelBlock& block);

}  // namespace plat

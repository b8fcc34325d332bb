// Moving pixels: block copies between surfaces, putting and stretching 32-bit
// pixel rows onto a surface, and reading a bitmap back.
#include <algorithm>
#include <cstring>
#include <vector>

#include "kit/platform/raster.h"

namespace plat {
namespace {

using Coord = std::int64_t;

// A block of pixels to move: where it lands, where it comes from, its size.
struct Transfer {
    Coord x, y, sourceX, sourceY, width, height;
};

// Clips one axis of a transfer to a target and a source of the given lengths.
void ClipAxis(Coord& at, Coord& from, Coord& length, Coord targetLength, Coord sourceLength) {
    Coord skip = std::max<Coord>({0, -at, -from});
    at += skip;
    from += skip;
    length = std::min({length - skip, targetLength - at, sourceLength - from});
}

// Clips a transfer to both ends; false when nothing is left to move.
bool Clip(Transfer& t, const Bitmap& target, Coord sourceWidth, Coord sourceHeight) {
    ClipAxis(t.x, t.sourceX, t.width, target.width, sourceWidth);
    ClipAxis(t.y, t.sourceY, t.height, target.height, sourceHeight);
    return t.width > 0 && t.height > 0;
}

// Copies a clipped block between bitmaps, which may be the same one.
void CopyBlock(Bitmap& target, Bitmap& source, const Transfer& t) {
    std::size_t bytes = std::size_t(t.width) * sizeof(std::uint32_t);
    bool upwards = &target == &source && t.y > t.sourceY;  // rows overlap from below
    for (Coord i = 0; i < t.height; ++i) {
        Coord row = upwards ? t.height - 1 - i : i;
        std::memmove(target.Row(int(t.y + row)) + t.x, source.Row(int(t.sourceY + row)) + t.sourceX,
                     bytes);
    }
}

// One pixel of 32-bit rows, its unused byte cleared as in every bitmap.
inline std::uint32_t LoadPixel(const std::uint8_t* at) {
    std::uint32_t pixel;
    std::memcpy(&pixel, at, sizeof pixel);
    return pixel & kColourMask;
}

// The start of row y of 32-bit rows.
const std::uint8_t* RowOf(const PixelRows& rows, Coord y) {
    return rows.pixels + std::size_t(y) * std::size_t(rows.width) * 4;
}

// The part of a scaled axis that lands inside the bitmap: `count` positions
// starting at `start` (bitmap coordinates), `skipped` positions into the span.
struct Span {
    Coord start, skipped, count;
};

// Clips a span of `length` positions at `at` (drawn mirrored leftwards or
// upwards when length is negative) to a bitmap side of `side` positions.
Span ClipSpan(Coord at, Coord length, Coord side) {
    Coord first = length >= 0 ? at : at + length;
    Coord end = first + (length >= 0 ? length : -length);
    Coord start = std::max<Coord>(first, 0);
    return {start, start - first, std::max<Coord>(0, std::min(end, side) - start)};
}

// Fills `samples` with the nearest source index for each position of a
// clipped span of `length` positions scaled from `sourceLength` samples:
// position p takes sample ((2p + 1) * sourceLength) / (2 * |length|), mirrored
// for a negative length. Stepped with integers only: no division per position.
void FillSamples(std::vector<int>& samples, const Span& span, Coord length, Coord sourceLength) {
    Coord outLength = length >= 0 ? length : -length;
    Coord divisor = 2 * outLength, step = 2 * sourceLength;
    Coord numerator = (2 * span.skipped + 1) * sourceLength;
    Coord index = numerator / divisor, remainder = numerator % divisor;
    Coord stepIndex = step / divisor, stepRemainder = step % divisor;
    samples.resize(std::size_t(span.count));
    for (Coord p = 0; p < span.count; ++p) {
        samples[std::size_t(p)] = int(length >= 0 ? index : sourceLength - 1 - index);
        index += stepIndex;
        remainder += stepRemainder;
        if (remainder >= divisor) {
            remainder -= divisor;
            ++index;
        }
    }
}

// The source pixel that position i of a scaled row samples.
inline std::uint32_t Sample(const std::uint8_t* from, const int* columns, std::size_t i) {
    return LoadPixel(from + 4 * std::size_t(columns[i]));
}

// Writes one scaled row: each pixel is the source pixel its column samples.
// Eight at a time, gathered into a block that is stored at once: as fast as
// four loaded before stored, and less sensitive to where the loop lands in memory.
void StretchRow(std::uint32_t* to, const std::uint8_t* from, const std::vector<int>& columns) {
    const int* column = columns.data();
    std::size_t count = columns.size(), i = 0;
    for (; i + 8 <= count; i += 8) {
        std::uint32_t block[8];
        for (std::size_t k = 0; k < 8; ++k) block[k] = Sample(from, column, i + k);
        std::memcpy(to + i, block, sizeof block);
    }
    for (; i < count; ++i) to[i] = Sample(from, column, i);
}

// Draws rows scaled into the clipped spans; a row sampling the same source
// row as the one above it is copied from it.
void StretchBlock(Bitmap& target, const PixelRows& rows, const Span& across, const Span& down,
                  const std::vector<int>& columns, const std::vector<int>& lines) {
    std::size_t bytes = columns.size() * sizeof(std::uint32_t);
    for (Coord j = 0; j < down.count; ++j) {
        std::uint32_t* to = target.Row(int(down.start + j)) + across.start;
        if (j > 0 && lines[std::size_t(j)] == lines[std::size_t(j - 1)]) {
            std::memcpy(to, target.Row(int(down.start + j - 1)) + across.start, bytes);
            continue;
        }
        StretchRow(to, RowOf(rows, lines[std::size_t(j)]), columns);
    }
}

// Puts rows at (x, y), clipped. Out of line, like the stretch below, so that
// a transfer landing nowhere costs only its checks; the rows come by value,
// in registers, so that such a transfer stores nothing for this call.
__attribute__((noinline)) void PutClipped(Bitmap& to, int x, int y, PixelRows rows) {
    Transfer t{x, y, 0, 0, rows.width, rows.height};
    if (!Clip(t, to, rows.width, rows.height)) return;
    CopyPixels({to.Row(int(t.y)) + t.x, std::size_t(to.width), RowOf(rows, t.sourceY) + 4 * t.sourceX,
                std::size_t(rows.width), std::size_t(t.width), std::size_t(t.height)});
}

// Draws rows scaled into the clipped spans of the bitmap.
__attribute__((noinline)) void StretchClipped(Bitmap& to, const Span& across, const Span& down,
                                              int width, int height, const PixelRows& rows) {
    // Reused between calls: one thread only, so no allocation once grown.
    static std::vector<int> columns, lines;
    FillSamples(columns, across, width, rows.width);
    FillSamples(lines, down, height, rows.height);
    StretchBlock(to, rows, across, down, columns, lines);
}

}  // namespace

bool BlockCopy(Surface* target, int x, int y, int width, int height, Surface* source, int sourceX,
               int sourceY) {
    if (ShouldFail(testing::Call::BlockCopy)) return false;
    Bitmap* to = DrawTarget(target);
    Bitmap* from = DrawTarget(source);
    if (!to || !from) return false;
    Transfer t{x, y, sourceX, sourceY, width, height};
    if (Clip(t, *to, from->width, from->height)) CopyBlock(*to, *from, t);
    NoteDrawn(target);
    if (target->window) ShowNow(target->window);
    return true;
}

int PutPixels(Surface* surface, int x, int y, const PixelRows& rows) {
    if (LandsNowhere(surface, x, y, rows)) {
        NoteDrawn(surface);
        return rows.height;
    }
    if (ShouldFail(testing::Call::PutPixels)) return 0;
    Bitmap* to = DrawTarget(surface);
    if (!to || !HasPixels(rows)) return 0;
    if (!LandsOutside(*to, x, y, rows)) PutClipped(*to, x, y, rows);
    NoteDrawn(surface);
    return rows.height;
}

int StretchPixels(Surface* surface, int x, int y, int width, int height, const PixelRows& rows) {
    if (ShouldFail(testing::Call::StretchPixels)) return 0;
    Bitmap* to = DrawTarget(surface);
    if (!to || !HasPixels(rows)) return 0;
    if (width == rows.width && height == rows.height) {
        // Scaled to its own size: every pixel samples itself, so copy the rows.
        if (!LandsOutside(*to, x, y, rows)) PutClipped(*to, x, y, rows);
        NoteDrawn(surface);
        return rows.height;
    }
    Span across = ClipSpan(x, width, to->width);
    Span down = ClipSpan(y, height, to->height);
    if (across.count > 0 && down.count > 0) StretchClipped(*to, across, down, width, height, rows);
    NoteDrawn(surface);
    return rows.height;
}

int ReadPixels(Object* bitmap, std::uint8_t* out, int width, int height) {
    if (ShouldFail(testing::Call::ReadPixels)) return 0;
    if (!bitmap || bitmap->kind != ObjectKind::Bitmap || !out || width <= 0 || height <= 0) return 0;
    auto& source = static_cast<Bitmap&>(*bitmap);
    int rowsRead = std::min(height, source.height);
    std::size_t bytes = std::size_t(std::min(width, source.width)) * sizeof(std::uint32_t);
    for (int row = 0; row < rowsRead; ++row)
        std::memcpy(out + std::size_t(row) * std::size_t(width) * 4, source.Row(row), bytes);
    return rowsRead;
}

}  // namespace plat

// Mixing 32-bit pixel rows over a surface by their fourth byte, in one pass
// over the covered pixels: eight or four pixels at a time where the processor
// allows, one at a time for the rest.
#include <algorithm>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "kit/platform/raster.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "pixels are read as 32-bit words with blue in the low byte");

namespace plat {
namespace {

// One pixel at a time. Two colour bytes a multiply: blue and red share one
// 32-bit product, green has its own. Every lane stays below 65536 (255 * 255
// at most), so the sum of both products never carries into the next lane.
void BlendEach(const std::uint8_t* from, std::uint32_t* to, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t over;
        std::memcpy(&over, from + 4 * i, 4);
        const std::uint32_t below = to[i];
        const std::uint32_t alpha = over >> 24, rest = 255 - alpha;
        const std::uint32_t blueRed =
            (((over & 0x00FF00FFu) * alpha + (below & 0x00FF00FFu) * rest) >> 8) & 0x00FF00FFu;
        const std::uint32_t green =
            (((over & 0x0000FF00u) * alpha + (below & 0x0000FF00u) * rest) >> 8) & 0x0000FF00u;
        to[i] = blueRed | green | (below & 0xFF000000u);
    }
}

#if defined(__x86_64__)
// Two pixels widened to 16-bit lanes: each product and each sum stays below 65536.
inline __m128i MixLanes(__m128i over, __m128i below) {
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(over, 0xFF), 0xFF);
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(over, alpha), _mm_mullo_epi16(below, rest)),
                          8);
}

// Four pixels at a time; returns how many were done.
std::size_t BlendFours(const std::uint8_t* from, std::uint32_t* to, std::size_t count) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i fourth = _mm_set1_epi32(int(0xFF000000u));
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i over = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 4 * i));
        const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
        const __m128i low = MixLanes(_mm_unpacklo_epi8(over, zero), _mm_unpacklo_epi8(below, zero));
        const __m128i high =
            MixLanes(_mm_unpackhi_epi8(over, zero), _mm_unpackhi_epi8(below, zero));
        const __m128i mixed = _mm_packus_epi16(low, high);
        const __m128i kept =
            _mm_or_si128(_mm_andnot_si128(fourth, mixed), _mm_and_si128(fourth, below));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), kept);
    }
    return i;
}

// MixLanes with 256-bit registers: four pixels.
__attribute__((target("avx2"))) inline __m256i MixWideLanes(__m256i over, __m256i below) {
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(over, 0xFF), 0xFF);
    const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(over, alpha), _mm256_mullo_epi16(below, rest)), 8);
}

// BlendFours with 256-bit registers: eight pixels at a time; returns how many were done.
__attribute__((target("avx2"))) std::size_t BlendEights(const std::uint8_t* from, std::uint32_t* to,
                                                        std::size_t count) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i fourth = _mm256_set1_epi32(int(0xFF000000u));
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i over = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + 4 * i));
        const __m256i below = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to + i));
        // Unpacking and packing work within each 128-bit half, so the order comes back.
        const __m256i low =
            MixWideLanes(_mm256_unpacklo_epi8(over, zero), _mm256_unpacklo_epi8(below, zero));
        const __m256i high =
            MixWideLanes(_mm256_unpackhi_epi8(over, zero), _mm256_unpackhi_epi8(below, zero));
        const __m256i mixed = _mm256_packus_epi16(low, high);
        const __m256i kept =
            _mm256_or_si256(_mm256_andnot_si256(fourth, mixed), _mm256_and_si256(fourth, below));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), kept);
    }
    return i;
}

// Whether this processor has the 256-bit instructions; asked once.
bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// Where a blend's rows lie: the first row's pixels in the picture and on the
// bitmap, the distance from one row to the next in each, and how many pixels
// and rows; over black instead of the bitmap's pixels when `overBlack`.
struct BlendArea {
    const std::uint8_t* from;
    std::size_t fromStride;  // bytes
    std::uint32_t* onto;
    std::size_t ontoStride;  // pixels
    std::size_t count;
    std::int64_t rows;
    bool overBlack;
};

// Row `row` of the area on the bitmap, made black first when the area asks for it.
inline std::uint32_t* OntoRow(const BlendArea& area, std::int64_t row) {
    std::uint32_t* onto = area.onto + std::size_t(row) * area.ontoStride;
    if (area.overBlack) FillPixels(onto, area.count, 0);
    return onto;
}

// Row `row` of the area in the picture.
inline const std::uint8_t* FromRow(const BlendArea& area, std::int64_t row) {
    return area.from + std::size_t(row) * area.fromStride;
}

// Mixes the area row by row, four pixels at a time where the processor allows,
// the rest one by one.
void BlendRows(const BlendArea& area) {
    for (std::int64_t row = 0; row < area.rows; ++row) {
        const std::uint8_t* from = FromRow(area, row);
        std::uint32_t* onto = OntoRow(area, row);
        std::size_t done = 0;
#if defined(__x86_64__)
        done = BlendFours(from, onto, area.count);
#endif
        BlendEach(from + 4 * done, onto + done, area.count - done);
    }
}

#if defined(__x86_64__)
// BlendRows eight pixels at a time first; one loop with no call for each row,
// as a tile's rows are short.
__attribute__((target("avx2"))) void BlendRowsWide(const BlendArea& area) {
    for (std::int64_t row = 0; row < area.rows; ++row) {
        const std::uint8_t* from = FromRow(area, row);
        std::uint32_t* onto = OntoRow(area, row);
        std::size_t done = BlendEights(from, onto, area.count);
        done += BlendFours(from + 4 * done, onto + done, area.count - done);
        BlendEach(from + 4 * done, onto + done, area.count - done);
    }
}
#endif

// A part of a bitmap: columns left to right, rows top to bottom, right and
// bottom exclusive.
struct Covered {
    std::int64_t left, top, right, bottom;
};

// The part of the bitmap that rows put at (x, y) cover.
Covered CoveredPart(const Bitmap& to, int x, int y, const PixelRows& rows) {
    return {std::max<std::int64_t>(x, 0), std::max<std::int64_t>(y, 0),
            std::min<std::int64_t>(std::int64_t(x) + rows.width, to.width),
            std::min<std::int64_t>(std::int64_t(y) + rows.height, to.height)};
}

// Mixes the rows, put at (x, y), into the part of the bitmap they cover; over
// black instead of the bitmap's pixels when `overBlack`. Kept out of line,
// with the rows by value, so that a transfer landing nowhere stays cheap.
__attribute__((noinline)) void BlendCovered(Bitmap& to, int x, int y, PixelRows rows, bool overBlack) {
    const Covered part = CoveredPart(to, x, y, rows);
    const std::size_t fromStride = std::size_t(rows.width) * 4;
    const BlendArea area{rows.pixels + std::size_t(part.top - y) * fromStride + std::size_t(part.left - x) * 4,
                         fromStride,
                         to.Row(int(part.top)) + part.left,
                         std::size_t(to.width),
                         std::size_t(part.right - part.left),
                         part.bottom - part.top,
                         overBlack};
#if defined(__x86_64__)
    if (HasAvx2()) return BlendRowsWide(area);
#endif
    BlendRows(area);
}

}  // namespace

// The stages stand for copying the covered area to a temporary bitmap, reading
// that back and writing the mix, and fail as BlockCopy, ReadPixels and
// PutPixels would, test hooks included, each asked in that order on every call.
// When the copy or the read-back fails, the mix is over black: a fresh bitmap
// is black, and a buffer that was not read back is taken to be so too.
unsigned BlendPixels(Surface* surface, int x, int y, const PixelRows& rows) {
    if (LandsNowhere(surface, x, y, rows)) {
        NoteDrawn(surface);
        return kBlendAllStages;
    }
    Bitmap* to = DrawTarget(surface);
    const unsigned copied = !ShouldFail(testing::Call::BlockCopy) && to ? kBlendCopied : 0u;
    const unsigned readBack = !ShouldFail(testing::Call::ReadPixels) ? kBlendReadBack : 0u;
    if (ShouldFail(testing::Call::PutPixels) || !to || !HasPixels(rows)) return copied | readBack;
    if (!LandsOutside(*to, x, y, rows))
        BlendCovered(*to, x, y, rows, (copied | readBack) != (kBlendCopied | kBlendReadBack));
    NoteDrawn(surface);
    return copied | readBack | kBlendWritten;
}

}  // namespace plat

// Mixing 32-bit pixel rows over a surface by their fourth byte, in one pass
// over the covered pixels.
#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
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

#if defined(__SSE2__)
// Two pixels widened to 16-bit lanes: each product and each sum stays below 65536.
inline __m128i MixLanes(__m128i over, __m128i below) {
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(over, 0xFF), 0xFF);
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    return _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(over, alpha), _mm_mullo_epi16(below, rest)), 8);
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
        const __m128i high = MixLanes(_mm_unpackhi_epi8(over, zero), _mm_unpackhi_epi8(below, zero));
        const __m128i mixed = _mm_packus_epi16(low, high);
        const __m128i kept =
            _mm_or_si128(_mm_andnot_si128(fourth, mixed), _mm_and_si128(fourth, below));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), kept);
    }
    return i;
}
#endif

// Mixes one clipped row.
void BlendRow(const std::uint8_t* from, std::uint32_t* to, std::size_t count) {
    std::size_t done = 0;
#if defined(__SSE2__)
    done = BlendFours(from, to, count);
#endif
    BlendEach(from + 4 * done, to + done, count - done);
}

}  // namespace

int BlendPixels(Surface* surface, int x, int y, const PixelRows& rows) {
    if (ShouldFail(testing::Call::BlendPixels)) return 0;
    Bitmap* to = DrawTarget(surface);
    if (!to || !rows.pixels || rows.width <= 0 || rows.height <= 0) return 0;
    const std::int64_t left = std::max<std::int64_t>(x, 0), top = std::max<std::int64_t>(y, 0);
    const std::int64_t right = std::min<std::int64_t>(std::int64_t(x) + rows.width, to->width);
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t(y) + rows.height, to->height);
    const std::size_t stride = std::size_t(rows.width) * 4;
    for (std::int64_t row = top; left < right && row < bottom; ++row) {
        const std::uint8_t* from = rows.pixels + std::size_t(row - y) * stride + std::size_t(left - x) * 4;
        BlendRow(from, to->Row(int(row)) + left, std::size_t(right - left));
    }
    NoteDrawn(surface);
    return rows.height;
}

}  // namespace plat

// Runs of pixels set to one value, inverted or copied from 32-bit rows, at
// the speed of memset and memcpy: built for the widest vector unit the
// processor has, chosen when the program loads, and long fills written with
// the processor's string store.
#include <algorithm>
#include <cstring>

#include "kit/platform/raster.h"

#if defined(__GNUC__) && defined(__x86_64__)
#define LUMEN_STRING_STORE 1
#endif
// The choice at load time takes the loader's indirect functions, which only
// ELF systems have.
#if defined(__GNUC__) && defined(__x86_64__) && defined(__ELF__)
#define LUMEN_WIDEST_VECTORS __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define LUMEN_WIDEST_VECTORS
#endif

namespace plat {
namespace {

#ifdef LUMEN_STRING_STORE
// From this length on (a frame of many rows) the string store wins: it writes
// whole cache lines without reading them first, as memset does.
constexpr std::size_t kStringStoreRun = 16384;
#endif

// Sets a run of pixels to one value.
LUMEN_WIDEST_VECTORS void FillRun(std::uint32_t* first, std::size_t count, std::uint32_t pixel) {
    std::fill_n(first, count, pixel);
}

// Flips red, green and blue of a run of pixels.
LUMEN_WIDEST_VECTORS void InvertRun(std::uint32_t* first, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) first[i] ^= kColourMask;
}

// Copies a block of pixels from 32-bit rows, each with its unused byte
// cleared; one call for all its rows, as a tile's rows are short.
LUMEN_WIDEST_VECTORS void CopyRows(const PixelBlock& block) {
    for (std::size_t row = 0; row < block.height; ++row) {
        std::uint32_t* to = block.to + row * block.toStride;
        const std::uint8_t* from = block.from + row * block.fromStride * 4;
        for (std::size_t i = 0; i < block.width; ++i) {
            std::uint32_t pixel;
            std::memcpy(&pixel, from + 4 * i, sizeof pixel);
            to[i] = pixel & kColourMask;
        }
    }
}

}  // namespace

void FillPixels(std::uint32_t* first, std::size_t count, std::uint32_t pixel) {
#ifdef LUMEN_STRING_STORE
    if (count >= kStringStoreRun) {
        asm volatile("rep stosl" : "+D"(first), "+c"(count) : "a"(pixel) : "memory");
        return;
    }
#endif
    FillRun(first, count, pixel);
}

void InvertPixels(std::uint32_t* first, std::size_t count) { InvertRun(first, count); }

void CopyPixels(const PixelBlock& block) { CopyRows(block); }

}  // namespace plat

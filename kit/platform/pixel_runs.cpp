// Runs of pixels set to one value or inverted, at the speed of memset: built
// for the widest vector unit the processor has, chosen when the program loads,
// and long runs written with the processor's string store.
#include <algorithm>

#include "kit/platform/raster.h"

#if defined(__GNUC__) && defined(__x86_64__)
#define LUMEN_WIDEST_VECTORS __attribute__((target_clones("avx512f", "avx2", "default")))
#define LUMEN_STRING_STORE 1
#else
#define LUMEN_WIDEST_VECTORS
#endif

namespace plat {
namespace {

// From this length on (a frame of many rows) the string store wins: it writes
// whole cache lines without reading them first, as memset does.
constexpr std::size_t kStringStoreRun = 16384;

// Sets a run of pixels to one value.
LUMEN_WIDEST_VECTORS void FillRun(std::uint32_t* first, std::size_t count, std::uint32_t pixel) {
    std::fill_n(first, count, pixel);
}

// Flips red, green and blue of a run of pixels.
LUMEN_WIDEST_VECTORS void InvertRun(std::uint32_t* first, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) first[i] ^= kInvertMask;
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

}  // namespace plat

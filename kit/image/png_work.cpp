/*
 * Estimates from the header alone what a picture's rows will cost, pass by pass, and adds it to
 * the total that Read also grows.
 */
#include "kit/image/png_work.h"

namespace {

// Adam7's passes: first column and row, then the steps between them.
struct Pass {
    std::uint32_t x, y, stepX, stepY;
};
constexpr Pass kAdam7[7] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                            {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

// Rounds up: width 5, first 4, step 8 gives (5 - 4 + 7) / 8 = 1; width 4 gives 0, without unsigned
// wraparound.
std::uint64_t CountFrom(std::uint32_t first, std::uint32_t step, std::uint32_t size) {
    return size > first ? (std::uint64_t(size) - first + step - 1) / step : 0;
}

}  // namespace

void PngWork::Start(std::uint32_t width, std::uint32_t height, int bitsPerPixel, bool interlaced) {
    const Pass whole{0, 0, 1, 1};
    std::uint64_t inflated = 0, written = 0;
    const Pass* passes = interlaced ? kAdam7 : &whole;
    for (int i = 0; i < (interlaced ? 7 : 1); ++i) {
        const Pass& pass = passes[i];
        const std::uint64_t columns = CountFrom(pass.x, pass.stepX, width);
        const std::uint64_t rows = CountFrom(pass.y, pass.stepY, height);
        if (columns == 0 || rows == 0) continue;
        // The 1 is each row's filter byte; 3 pixels of 1 bit take 1 + 1 bytes.
        inflated += rows * (1 + (columns * bitsPerPixel + 7) / 8);
        written += rows * width * 4;
    }
    spent += inflated * kPerByteInflated + written * kPerByteWritten;
}

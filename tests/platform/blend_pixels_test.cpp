// Mixing pixel rows over a surface: the formula at every width and clipping,
// and the stages (copy of the covered area, read-back, write) failing as the
// services they stand for would, with the mix then going over black.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <vector>

#include "kit/platform/pump_timing.h"
#include "raster_canvas.h"

using namespace plat;
using plat::testing::Call;

namespace {

// Rows of 0xAARRGGBB pixels whose alphas run through 0, 255 and values between.
struct Translucent {
    Translucent(int w, int h) : width(w), height(h), bytes(std::size_t(w) * h * 4) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint32_t alphas[] = {0, 255, 128, 1, 254, 77};
                const std::uint32_t pixel =
                    alphas[(x + 2 * y) % 6] << 24 | (Canvas::Pattern(x + 5, y + 9) & 0xFFFFFFu);
                std::memcpy(&bytes[(std::size_t(y) * w + x) * 4], &pixel, 4);
            }
    }
    std::uint32_t At(int x, int y) const {
        std::uint32_t pixel;
        std::memcpy(&pixel, &bytes[(std::size_t(y) * width + x) * 4], 4);
        return pixel;
    }
    PixelRows Rows() const { return {bytes.data(), width, height}; }
    int width, height;
    std::vector<std::uint8_t> bytes;
};

// (over * a + below * (255 - a)) >> 8 for each colour byte; the fourth byte stays below's.
std::uint32_t Mix(std::uint32_t over, std::uint32_t below) {
    const std::uint32_t a = over >> 24;
    std::uint32_t mixed = below & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t o = over >> shift & 0xFF, b = below >> shift & 0xFF;
        mixed |= ((o * a + b * (255 - a)) >> 8) << shift;
    }
    return mixed;
}

// Checks that the canvas shows the rows put at (x, y) mixed over `before`
// (over black where `overBlack`), and `before` everywhere else.
void ExpectMixed(const Canvas& canvas, const std::vector<std::uint32_t>& before,
                 const Translucent& rows, long long x, long long y, bool overBlack = false) {
    for (int j = 0; j < canvas.Height(); ++j)
        for (int i = 0; i < canvas.Width(); ++i) {
            const long long px = i - x, py = j - y;
            const std::uint32_t under = before[std::size_t(j) * canvas.Width() + i];
            const bool covered = px >= 0 && px < rows.width && py >= 0 && py < rows.height;
            const std::uint32_t expected =
                covered ? Mix(rows.At(int(px), int(py)), overBlack ? 0 : under) : under;
            ASSERT_EQ(canvas.At(i, j), expected) << x << "," << y << " at " << i << "," << j;
        }
}

// Every width from 1 to 19 (so the eight-, four- and one-at-a-time mixing all
// run, alone and together), inside, over each edge, and far outside.
TEST(BlendPixels, MixesByAlphaDividingBy256AtEveryWidthAndClip) {
    for (int width = 1; width <= 19; ++width) {
        Translucent rows(width, 3);
        for (auto [x, y] : {std::pair{2, 1}, std::pair{-3, -1}, std::pair{40 - width + 2, 10},
                            std::pair{-width, 0}, std::pair{40, 0}, std::pair{0, -3},
                            std::pair{INT_MIN, INT_MAX}, std::pair{INT_MAX, 5}}) {
            Canvas canvas(40, 12);
            canvas.FillPattern();
            const auto before = canvas.Pixels();
            ASSERT_EQ(BlendPixels(canvas.surface, x, y, rows.Rows()), kBlendAllStages);
            ExpectMixed(canvas, before, rows, x, y);
        }
    }
}

// Which calls a test sets to fail, the stages BlendPixels then reports done,
// and what the canvas shows.
struct StageCase {
    std::vector<Call> failing;
    unsigned stages;
    enum Shown { Mixed, OverBlack, Untouched } shown;
};

TEST(BlendPixels, StagesFailAsTheServicesTheyStandFor) {
    const StageCase cases[] = {
        {{}, kBlendAllStages, StageCase::Mixed},
        {{Call::BlockCopy}, kBlendReadBack | kBlendWritten, StageCase::OverBlack},
        {{Call::ReadPixels}, kBlendCopied | kBlendWritten, StageCase::OverBlack},
        {{Call::BlockCopy, Call::ReadPixels}, kBlendWritten, StageCase::OverBlack},
        {{Call::PutPixels}, kBlendCopied | kBlendReadBack, StageCase::Untouched},
        {{Call::BlockCopy, Call::ReadPixels, Call::PutPixels}, 0, StageCase::Untouched},
        // Other services' failures do not touch the mixing.
        {{Call::StretchPixels, Call::DrawRectangle}, kBlendAllStages, StageCase::Mixed},
    };
    Translucent rows(13, 4);
    for (const StageCase& c : cases) {
        Canvas canvas(20, 8);
        canvas.FillPattern();
        const auto before = canvas.Pixels();
        for (Call call : c.failing) plat::testing::FailCalls(call, 1);
        const std::size_t index = std::size_t(&c - cases);
        EXPECT_EQ(BlendPixels(canvas.surface, 5, 3, rows.Rows()), c.stages) << "case " << index;
        if (c.shown == StageCase::Untouched)
            EXPECT_EQ(canvas.Pixels(), before) << "case " << index;
        else
            ExpectMixed(canvas, before, rows, 5, 3, c.shown == StageCase::OverBlack);
        for (Call call : c.failing) plat::testing::FailCalls(call, 0);
    }
}

// A stage set to fail once fails on the next call only, whichever stage
// fails alongside it.
TEST(BlendPixels, EachStageUsesUpOneFailurePerCall) {
    Translucent rows(3, 2);
    Canvas canvas(8, 8);
    plat::testing::FailCalls(Call::ReadPixels, 2);
    plat::testing::FailCalls(Call::PutPixels, 1);
    EXPECT_EQ(BlendPixels(canvas.surface, 0, 0, rows.Rows()), unsigned(kBlendCopied));
    EXPECT_EQ(BlendPixels(canvas.surface, 0, 0, rows.Rows()), kBlendCopied | kBlendWritten);
    EXPECT_EQ(BlendPixels(canvas.surface, 0, 0, rows.Rows()), kBlendAllStages);
}

// With no surface to draw on, both the copy and the write fail, as BlockCopy
// and PutPixels would; rows without pixels cannot be written.
TEST(BlendPixels, NothingToDrawOnOrNothingToDraw) {
    Translucent rows(2, 2);
    EXPECT_EQ(BlendPixels(nullptr, 0, 0, rows.Rows()), unsigned(kBlendReadBack));

    Canvas canvas(4, 4, 0x102030);
    for (PixelRows bad : {PixelRows{nullptr, 2, 2}, PixelRows{rows.bytes.data(), 0, 2},
                          PixelRows{rows.bytes.data(), 2, -1},
                          PixelRows{rows.bytes.data(), INT_MAX, 1}}) {
        EXPECT_EQ(BlendPixels(canvas.surface, 0, 0, bad), kBlendCopied | kBlendReadBack)
            << bad.width << "x" << bad.height;
    }
    EXPECT_EQ(canvas.Pixels(), std::vector<std::uint32_t>(16, 0x102030));
}

// Transfers that land wholly outside still count as drawing, so that a frame
// drawing many pictures off-screen never looks idle to the message services.
TEST(Transfers, LandingNowhereStillCountAsDrawing) {
    Translucent rows(3, 2);
    Canvas canvas(8, 8, 0x445566);
    const std::function<bool(int, int)> transfers[] = {
        [&](int x, int y) { return BlendPixels(canvas.surface, x, y, rows.Rows()) == kBlendAllStages; },
        [&](int x, int y) { return PutPixels(canvas.surface, x, y, rows.Rows()) == 2; },
        [&](int x, int y) { return StretchPixels(canvas.surface, x, y, 3, 2, rows.Rows()) == 2; },
    };
    for (auto [x, y] : {std::pair{8, 0}, std::pair{-3, 0}, std::pair{0, 8}, std::pair{0, -2},
                        std::pair{INT_MAX, INT_MIN}}) {
        for (const auto& transfer : transfers) {
            timing.quietPeeks = 5;
            EXPECT_TRUE(transfer(x, y)) << x << "," << y;
            EXPECT_EQ(timing.quietPeeks, 0u) << x << "," << y;
        }
    }
    EXPECT_EQ(canvas.Pixels(), std::vector<std::uint32_t>(64, 0x445566));
}

}  // namespace

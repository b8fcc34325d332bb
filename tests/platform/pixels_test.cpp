// Moving pixels: block copies (clipped at both ends, overlapping, onto a
// window's screen), putting and stretching pixel rows, reading back.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "raster_canvas.h"

using namespace plat;

namespace {

// Pixel rows (bytes blue, green, red, unused) made from 0x00RRGGBB values,
// with the unused byte set to show that it is not copied.
struct Picture {
    Picture(int w, int h) : width(w), height(h), bytes(std::size_t(w) * h * 4) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) Set(x, y, Canvas::Pattern(x + 7, y + 3));
    }
    void Set(int x, int y, std::uint32_t pixel) {
        // Copying the whole integer puts blue first only on a little-endian machine: 0x112233 is
        // stored as the bytes 33 22 11 AB.
        std::uint32_t stored = pixel | 0xAB000000u;
        std::memcpy(&bytes[(std::size_t(y) * width + x) * 4], &stored, 4);
    }
    std::uint32_t At(int x, int y) const {
        std::uint32_t pixel;
        std::memcpy(&pixel, &bytes[(std::size_t(y) * width + x) * 4], 4);
        // The marker byte is masked off so that the result can be compared directly with canvas
        // pixels, whose top byte is expected to be 0.
        return pixel & 0x00FFFFFFu;
    }
    // The rows only point into bytes, so the picture must outlive their use.
    PixelRows Rows() const { return {bytes.data(), width, height}; }
    int width, height;
    std::vector<std::uint8_t> bytes;
};

// The same source the copy would read from, kept before it ran.
struct CopyCase {
    // (x, y) is the block's corner on the target and (sourceX, sourceY) the source pixel meant to
    // land there. Sizes may be negative, and positions may lie at the ends of the int range.
    int x, y, width, height, sourceX, sourceY;
};

// Checks a copy of `c` from `before` (the source's pixels before the copy)
// onto a target whose pixels were `target` before it.
void ExpectCopied(const Canvas& result, const std::vector<std::uint32_t>& target,
                  const std::vector<std::uint32_t>& before, int sourceWidth, int sourceHeight, const CopyCase& c) {
    for (int y = 0; y < result.Height(); ++y)
        for (int x = 0; x < result.Width(); ++x) {
            // The sums need long long: with c.x at INT_MIN, x - c.x is already 2147483648 for x =
            // 0, one more than an int can hold.
            long long sx = (long long)x - c.x + c.sourceX, sy = (long long)y - c.y + c.sourceY;
            bool inBlock = x >= c.x && x < (long long)c.x + c.width && y >= c.y && y < (long long)c.y + c.height;
            bool inSource = sx >= 0 && sx < sourceWidth && sy >= 0 && sy < sourceHeight;
            // A target pixel changes only if it lies in the block and its source pixel exists. In
            // the case {0, 0, 40, 40, -6, -2}, target (6, 2) gets source (0, 0), while (5, 2)
            // would need source column -1 and keeps its colour.
            std::uint32_t expected = inBlock && inSource ? before[std::size_t(sy * sourceWidth + sx)]
                                                         : target[std::size_t(y) * result.Width() + x];
            ASSERT_EQ(result.At(x, y), expected) << "at " << x << "," << y;
        }
}

// These go over each edge of source and target. The block starting at INT_MIN with width INT_MAX
// ends at -1 and so misses the target; a negative width covers nothing. BlockCopy must report
// success for both.
const CopyCase kCopyCases[] = {
    {2, 3, 10, 8, 1, 1},       {-5, -4, 12, 12, 0, 0},   {25, 20, 20, 20, 3, 3},
    {0, 0, 40, 40, -6, -2},    {4, 4, 30, 30, 20, 15},   {0, 0, 32, 24, 0, 0},
    {INT_MIN, 0, INT_MAX, 5, 0, 0}, {3, 3, INT_MAX, INT_MAX, INT_MIN, 0}, {5, 5, -3, 4, 0, 0},
};

TEST(BlockCopy, BetweenSurfacesClippedAtBothEnds) {
    for (const CopyCase& c : kCopyCases) {
        Canvas source(24, 18), target(32, 24, 0x010203);
        source.FillPattern();
        auto before = target.Pixels();
        ASSERT_TRUE(BlockCopy(target.surface, c.x, c.y, c.width, c.height, source.surface, c.sourceX, c.sourceY));
        ExpectCopied(target, before, source.Pixels(), 24, 18, c);
    }
}

TEST(BlockCopy, OverlappingWithinOneSurface) {
    // The blocks move down and right, up and left, right within the same rows, then straight down
    // and straight up. A copy walking in one fixed direction would, in some of these, overwrite
    // pixels it had yet to read.
    for (const CopyCase& c : {CopyCase{5, 4, 20, 15, 2, 1}, CopyCase{1, 2, 20, 15, 6, 5}, CopyCase{3, 0, 20, 24, 0, 0},
                              CopyCase{0, 6, 32, 10, 0, 3}, CopyCase{0, 3, 32, 10, 0, 6}}) {
        Canvas canvas(32, 24);
        canvas.FillPattern();
        auto before = canvas.Pixels();
        ASSERT_TRUE(BlockCopy(canvas.surface, c.x, c.y, c.width, c.height, canvas.surface, c.sourceX, c.sourceY));
        // The canvas is both source and target, so the pixels saved before the copy serve as both.
        ExpectCopied(canvas, before, before, 32, 24, c);
    }
}

TEST(BlockCopy, OntoAWindowScreenShowsThePixels) {
    WindowClass windowClass;
    windowClass.name = "Raster tests";
    windowClass.procedure = DefaultWindowProcedure;
    // The class must be registered before CreateWindow asks for it by name.
    RegisterWindowClass(windowClass);
    WindowHandle window = CreateWindow("Raster tests", "copy", kDefaultPosition, 0, 200, 150);
    ASSERT_NE(window, nullptr);
    Surface* screen = GetWindowSurface(window);
    ASSERT_NE(screen, nullptr);
    // The size of the source comes from what the window really shows, not from the 200 and 150
    // asked for.
    PixelRows shown = plat::testing::ScreenPixels(window);
    Canvas source(shown.width, shown.height);
    source.FillPattern();
    EXPECT_EQ(SelectObject(screen, source.bitmap), nullptr);  // a screen keeps its own pixels
    // The last column and row are left out of the copy, so the check can also see that pixels
    // outside the block keep the white of the fresh window.
    ASSERT_TRUE(BlockCopy(screen, 0, 0, shown.width - 1, shown.height - 1, source.surface, 0, 0));
    // The pixels are asked for again so that the check looks at the screen as it is after the
    // copy.
    shown = plat::testing::ScreenPixels(window);
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            std::uint32_t pixel;
            std::memcpy(&pixel, shown.pixels + (std::size_t(y) * shown.width + x) * 4, 4);
            bool copied = x < shown.width - 1 && y < shown.height - 1;
            ASSERT_EQ(pixel & 0xFFFFFFu, copied ? Canvas::Pattern(x, y) : 0xFFFFFFu) << x << "," << y;
        }
    // The surface is given back while its window still exists.
    EXPECT_TRUE(ReleaseWindowSurface(window, screen));
    EXPECT_TRUE(DestroyWindow(window));
}

// Puts the picture at (x, y) on a fresh canvas of the background colour and
// checks every pixel: the picture where it lands, the background elsewhere.
void ExpectPut(const Picture& picture, int canvasWidth, int canvasHeight, int x, int y) {
    Canvas canvas(canvasWidth, canvasHeight, 0x112233);
    // The result is the picture's full height even when rows are clipped or nothing lands on the
    // canvas; it does not count the rows drawn.
    ASSERT_EQ(PutPixels(canvas.surface, x, y, picture.Rows()), picture.height);
    for (int j = 0; j < canvasHeight; ++j)
        for (int i = 0; i < canvasWidth; ++i) {
            // Widened because y may be INT_MIN, where j - y no longer fits an int.
            long long px = (long long)i - x, py = (long long)j - y;
            bool covered = px >= 0 && px < picture.width && py >= 0 && py < picture.height;
            ASSERT_EQ(canvas.At(i, j), covered ? picture.At(int(px), int(py)) : 0x112233u)
                << picture.width << " wide at " << x << "," << y << ": " << i << "," << j;
        }
}

// Inside, over each edge by one pixel or more, just outside each edge, far outside.
TEST(PutPixels, CopiesRowsUnscaledAndClipped) {
    // The picture is 5x4 and the canvas 10x8. At (-4, -3) only the picture's last pixel shows, in
    // the canvas corner (0, 0); at (9, 7) only its first shows, in the opposite corner. At (10,
    // 0), (-5, 0), (0, 8) and (0, -4) it just misses.
    Picture picture(5, 4);
    for (auto at : {std::pair{2, 3}, std::pair{-2, -1}, std::pair{8, 6}, std::pair{-10, 0}, std::pair{INT_MAX, INT_MIN},
                    std::pair{9, 7}, std::pair{-4, -3}, std::pair{10, 0}, std::pair{-5, 0}, std::pair{0, 8}, std::pair{0, -4}})
        ExpectPut(picture, 10, 8, at.first, at.second);
}

// Every width from 1 to 37, so that runs copied 16, 8 and 4 pixels at a time
// and one by one all occur, alone and together, whole and clipped.
TEST(PutPixels, CopiesEveryWidthWholeAndClipped) {
    for (int width = 1; width <= 37; ++width) {
        Picture picture(width, 3);
        // The third position always ends two pixels past the right edge: width 37 starts at 5 and
        // would end at 42, so 35 columns show. Widths 1 and 2 then lie wholly outside, as widths
        // up to 3 do at x = -3.
        for (auto at : {std::pair{1, 1}, std::pair{-3, 0}, std::pair{40 - width + 2, 2}, std::pair{-width, 0},
                        std::pair{40, 1}})
            ExpectPut(picture, 40, 5, at.first, at.second);
    }
}

// A refusal is told by the result 0, where a good call gives the height of the rows. The last
// check makes sure that no refused call drew anything.
TEST(PutPixels, RefusesRowsWithoutPixels) {
    Canvas canvas(4, 4);
    Picture picture(2, 2);
    EXPECT_EQ(PutPixels(canvas.surface, 0, 0, {nullptr, 2, 2}), 0);
    EXPECT_EQ(PutPixels(canvas.surface, 0, 0, {picture.bytes.data(), 0, 2}), 0);
    EXPECT_EQ(PutPixels(canvas.surface, 0, 0, {picture.bytes.data(), 2, -1}), 0);
    EXPECT_EQ(StretchPixels(canvas.surface, 0, 0, 4, 4, {nullptr, 2, 2}), 0);
    EXPECT_EQ(StretchPixels(canvas.surface, 0, 0, 4, 4, {picture.bytes.data(), -2, 2}), 0);
    EXPECT_EQ(canvas.Pixels(), std::vector<std::uint32_t>(16, 0));
}

TEST(StretchPixels, EnlargesWithNearestSample) {
    Picture picture(2, 2);
    Canvas canvas(6, 6, 0x777777);
    // The result is 2, the number of picture rows, not the 4 rows covered on the canvas.
    ASSERT_EQ(StretchPixels(canvas.surface, 1, 1, 4, 4, picture.Rows()), 2);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            bool covered = x >= 1 && x < 5 && y >= 1 && y < 5;
            // Each sample fills a 2x2 square: columns 1 and 2 show picture column 0, columns 3 and
            // 4 show column 1.
            EXPECT_EQ(canvas.At(x, y), covered ? picture.At((x - 1) / 2, (y - 1) / 2) : 0x777777u) << x << "," << y;
        }
}

// The centre of output column 0 falls at (2 * 0 + 1) * 4 / (2 * 2) = 1 in the picture and that of
// column 1 at 3 * 4 / 4 = 3. The single output row takes 1 * 3 / 2 = 1, rounded down.
TEST(StretchPixels, ShrinksTakingTheSampleUnderEachCentre) {
    Picture picture(4, 3);
    Canvas canvas(2, 1);
    ASSERT_EQ(StretchPixels(canvas.surface, 0, 0, 2, 1, picture.Rows()), 3);
    EXPECT_EQ(canvas.At(0, 0), picture.At(1, 1));
    EXPECT_EQ(canvas.At(1, 0), picture.At(3, 1));
}

TEST(StretchPixels, NegativeSizesMirror) {
    Picture picture(3, 2);
    Canvas canvas(5, 4);
    // A negative size extends left and up from the given point, which is itself left out: from 4
    // with width -3, columns 1 to 3 are covered, and the picture's last column comes first.
    ASSERT_EQ(StretchPixels(canvas.surface, 4, 3, -3, -2, picture.Rows()), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(canvas.At(1 + x, 1 + y), picture.At(2 - x, 1 - y)) << x << "," << y;
    EXPECT_EQ(canvas.At(4, 3), 0u);
    EXPECT_EQ(canvas.At(0, 0), 0u);
}

// Any scale, clipped anywhere: each pixel is the sample under its centre.
TEST(StretchPixels, MatchesNearestSampleAtAnyScaleAndClip) {
    struct Case { int x, y, width, height, pictureWidth, pictureHeight; };
    for (Case c : {Case{0, 0, 40, 30, 7, 5}, Case{-9, -4, 37, 29, 50, 40}, Case{10, 12, 100, 3, 1, 1},
                   Case{-1000, -1000, 3000, 2000, 13, 11}, Case{5, 5, 0, 10, 4, 4}, Case{2, 1, 31, -17, 9, 9},
                   Case{INT_MAX, 0, -INT_MAX, 27, 5, 3}, Case{INT_MIN, INT_MIN, INT_MAX, INT_MAX, 3, 3},
                   Case{0, INT_MAX, 40, INT_MIN, 6, 200},
                   // at its own size, inside and clipped on every side
                   Case{3, 2, 9, 7, 9, 7}, Case{-4, -3, 40, 30, 40, 30}, Case{30, 25, 8, 8, 8, 8}}) {
        Picture picture(c.pictureWidth, c.pictureHeight);
        Canvas canvas(33, 27, 0x010101);
        ASSERT_EQ(StretchPixels(canvas.surface, c.x, c.y, c.width, c.height, picture.Rows()), c.pictureHeight);
        // Turns a negative size into a left edge and a positive width: INT_MAX with -INT_MAX
        // becomes 0 and 2147483647. The value is widened before it is negated, as INT_MIN has no
        // positive counterpart in an int.
        long long left = c.width >= 0 ? c.x : (long long)c.x + c.width, outWidth = c.width >= 0 ? c.width : -(long long)c.width;
        long long top = c.height >= 0 ? c.y : (long long)c.y + c.height, outHeight = c.height >= 0 ? c.height : -(long long)c.height;
        for (int y = 0; y < 27; ++y)
            for (int x = 0; x < 33; ++x) {
                long long px = x - left, py = y - top;
                // An output width of 0 sends every pixel this way, so the divisions below never
                // divide by zero.
                if (px < 0 || px >= outWidth || py < 0 || py >= outHeight) {
                    ASSERT_EQ(canvas.At(x, y), 0x010101u);
                    continue;
                }
                // Twice the distance plus one puts the sample at the pixel's centre without
                // fractions. With 7 columns stretched to 40, output column 39 gives 79 * 7 / 80 =
                // 6, the last column.
                long long sx = (2 * px + 1) * c.pictureWidth / (2 * outWidth);
                long long sy = (2 * py + 1) * c.pictureHeight / (2 * outHeight);
                // Mirroring is applied to the sample after rounding: of 9 rows, sample 0 becomes
                // 8.
                if (c.width < 0) sx = c.pictureWidth - 1 - sx;
                if (c.height < 0) sy = c.pictureHeight - 1 - sy;
                ASSERT_EQ(canvas.At(x, y), picture.At(int(sx), int(sy))) << x << "," << y;
            }
    }
}

TEST(ReadPixels, ReadsRowsTopFirstAsBlueGreenRedUnused) {
    Canvas canvas(3, 2);
    canvas.FillPattern();
    // The filler shows that the unused byte is really written as 0 and not just left alone.
    std::vector<std::uint8_t> out(3 * 2 * 4, 0xEE);
    ASSERT_EQ(ReadPixels(canvas.bitmap, out.data(), 3, 2), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const std::uint8_t* pixel = &out[(std::size_t(y) * 3 + x) * 4];
            std::uint32_t expected = Canvas::Pattern(x, y);
            EXPECT_EQ(pixel[0], expected & 0xFF);
            EXPECT_EQ(pixel[1], expected >> 8 & 0xFF);
            EXPECT_EQ(pixel[2], expected >> 16 & 0xFF);
            EXPECT_EQ(pixel[3], 0);
        }
}

TEST(ReadPixels, PutThenReadGivesThePictureBackWithoutItsUnusedByte) {
    Picture picture(6, 5);
    Canvas canvas(6, 5);
    ASSERT_EQ(PutPixels(canvas.surface, 0, 0, picture.Rows()), 5);
    std::vector<std::uint8_t> out(picture.bytes.size());
    ASSERT_EQ(ReadPixels(canvas.bitmap, out.data(), 6, 5), 5);
    // Every fourth byte went in as 0xAB and must come back as 0; the colour bytes must be
    // unchanged.
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i], i % 4 == 3 ? 0 : picture.bytes[i]) << i;
}

TEST(ReadPixels, ReadsNoMoreThanTheBitmapHas) {
    Canvas canvas(2, 2);
    canvas.FillPattern();
    std::vector<std::uint8_t> out(4 * 4 * 4, 0xEE);
    // The result counts the rows really read, 2 of the 4 asked for. The buffer is laid out for the
    // size asked for, with rows of 16 bytes, so what lies past the bitmap must still hold the
    // filler.
    EXPECT_EQ(ReadPixels(canvas.bitmap, out.data(), 4, 4), 2);
    EXPECT_EQ(out[4 * 2], 0xEE);  // third pixel of the first row: past the bitmap's width
    EXPECT_EQ(out[4 * 4 * 2], 0xEE);  // third row
    Object* pen = CreatePen(1, 0);
    // The buffer and size are good here, so the 0 is due to the object being a pen rather than a
    // bitmap.
    EXPECT_EQ(ReadPixels(pen, out.data(), 1, 1), 0);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_EQ(ReadPixels(canvas.bitmap, nullptr, 2, 2), 0);
    EXPECT_EQ(ReadPixels(canvas.bitmap, out.data(), 0, 2), 0);
}

}  // namespace

// DrawImage: copied and scaled pictures, PNG pictures mixed over what lies
// under them, the kinds that are never mixed, clipping, and the reports.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "desktop_input.h"
#include "drawing_fixture.h"
#include "kit/image.h"
#include "kit/platform/pump_timing.h"

// Builds pictures in memory and sets what files cannot give.
struct ImageTestAccess {
    // Replaces the picture with width by height pixels given as 0xAARRGGBB.
    static void Set(image& picture, int width, int height, const std::vector<std::uint32_t>& argb,
                    ImageKind kind) {
        picture.MakeEmpty();
        picture.pixelData = new std::uint8_t[argb.size() * 4];
        for (std::size_t i = 0; i < argb.size(); ++i) {
            const std::uint32_t p = argb[i];
            const std::uint8_t bytes[4] = {std::uint8_t(p), std::uint8_t(p >> 8),
                                           std::uint8_t(p >> 16), std::uint8_t(p >> 24)};
            std::memcpy(picture.pixelData + 4 * i, bytes, 4);
        }
        picture.width = std::uint16_t(width);
        picture.height = std::uint16_t(height);
        picture.kind = kind;
    }
    static void SetKind(image& picture, int kind) { picture.kind = static_cast<ImageKind>(kind); }
};

namespace {

using Lines = std::vector<std::string>;

constexpr color kBackground{200, 100, 50};
constexpr Rgb kBackgroundRgb = 0xC86432;
const char* const kUnscaledFailed = "SYSTEM: Failed to SetDIBitsToDevice in DrawImage!";

class DrawImageTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        Paint(kBackground);
    }
    // A picture of the given pixels (0xAARRGGBB), one row unless a width is given.
    static void Make(image& picture, const std::vector<std::uint32_t>& argb, ImageKind kind,
                     int width = 0) {
        const int w = width > 0 ? width : int(argb.size());
        ImageTestAccess::Set(picture, w, int(argb.size()) / w, argb, kind);
    }
    // Pixels of the screen in a rectangle, row by row.
    std::vector<Rgb> Area(int x, int y, int width, int height) {
        Picture screenNow = ScreenOf(*w);
        std::vector<Rgb> area;
        for (int j = y; j < y + height; ++j)
            for (int i = x; i < x + width; ++i) area.push_back(screenNow.At(i, j));
        return area;
    }
    // True when every screen pixel outside the rectangle still shows the background.
    bool RestIsBackground(int x, int y, int width, int height) {
        Picture screenNow = ScreenOf(*w);
        for (int j = 0; j < screenNow.height; ++j)
            for (int i = 0; i < screenNow.width; ++i) {
                bool inside = i >= x && i < x + width && j >= y && j < y + height;
                if (!inside && screenNow.At(i, j) != kBackgroundRgb) return false;
            }
        return true;
    }
};

// Opaque, transparent and half-covering pixels over red 200, green 100, blue 50,
// divided by 256: an opaque 255 comes out 254, alpha 0 over 200 gives 199.
// Fifteen pixels, so that every case goes through the eight-at-a-time and the
// four-at-a-time mixing and through the one-at-a-time rest.
TEST_F(DrawImageTest, PngAtOwnSizeIsMixedDividingBy256) {
    const std::uint32_t cases[] = {0xFFFF0080, 0x00090909,
                                   0x80643200};  // opaque, transparent, half
    const Rgb shown[] = {254u << 16 | 0u << 8 | 127u, 199u << 16 | 99u << 8 | 49u,
                         149u << 16 | 74u << 8 | 24u};
    std::vector<std::uint32_t> pixels;
    std::vector<Rgb> expected;
    for (int i = 0; i < 15; ++i) {
        pixels.push_back(cases[i % 3]);
        expected.push_back(shown[i % 3]);
    }
    image picture;
    Make(picture, pixels, PNG);
    w->DrawImage(picture, 10, 20, -1, -1);
    EXPECT_EQ(Area(10, 20, 15, 1), expected);
    EXPECT_TRUE(RestIsBackground(10, 20, 15, 1));
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(DrawImageTest, DrawingATranslucentPictureTwiceTintsFurther) {
    image picture;
    Make(picture, std::vector<std::uint32_t>(5, 0x80643200), PNG);
    w->DrawImage(picture, 5, 5, -1, -1);
    w->DrawImage(&picture, 5, 5, -1, -1);
    // Over the first result (149, 74, 24): red (100 * 128 + 149 * 127) >> 8 = 123.
    EXPECT_EQ(Area(5, 5, 5, 1), std::vector<Rgb>(5, 123u << 16 | 61u << 8 | 11u));
}

// The mixing reads what was drawn before it, in the buffer while buffering.
TEST_F(DrawImageTest, MixingReadsTheBufferWhileBuffering) {
    w->SetBuffering(true);
    w->SetPen(color(0, 0, 255), 0);
    w->SetBrush(color(0, 0, 255));
    w->DrawRectangle(0, 0, 10, 10, FILLED, 0, 0);
    image picture;
    Make(picture, {0x00FF0000}, PNG);
    w->DrawImage(picture, 3, 3, -1, -1);
    EXPECT_EQ(BufferOf(*w).At(3, 3), Rgb(0u << 16 | 0u << 8 | 254u));
    EXPECT_TRUE(RestIsBackground(0, 0, 0, 0)) << "the screen waits for UpdateBuffer";
}

// Both sizes given: scaled by nearest sample, alpha ignored, so colours stored
// under transparent pixels appear.
TEST_F(DrawImageTest, PngWithBothSizesIsScaledAndOpaque) {
    image picture;
    Make(picture, {0x00102030, 0x80405060}, PNG);
    w->DrawImage(picture, 100, 50, 4, 2);
    const Rgb left = 0x102030, right = 0x405060;
    EXPECT_EQ(Area(100, 50, 4, 2),
              (std::vector<Rgb>{left, left, right, right, left, left, right, right}));
    EXPECT_TRUE(RestIsBackground(100, 50, 4, 2));
}

// JPEG and unknown-kind pictures are copied at any size, though their fourth bytes are 0.
TEST_F(DrawImageTest, OtherKindsAreNeverMixed) {
    for (ImageKind kind : {JPEG, UNKNOWN_IMAGE}) {
        for (int size : {-1, 2}) {
            Paint(kBackground);
            image picture;
            Make(picture, {0x00112233, 0x00445566}, kind);
            w->DrawImage(picture, 7, 8, size, size == -1 ? -1 : 1);
            EXPECT_EQ(Area(7, 8, 2, 1), (std::vector<Rgb>{0x112233, 0x445566}))
                << "kind " << kind << " size " << size;
        }
    }
    EXPECT_TRUE(LogLines().empty());
}

// Only both sizes other than -1 scale; otherwise the picture keeps its own size.
TEST_F(DrawImageTest, OneSizeOfMinusOneDrawsAtOwnSize) {
    for (auto [width, height] : {std::pair{-1, 200}, std::pair{300, -1}}) {
        Paint(kBackground);
        image picture;
        Make(picture, {0xFF0000FF, 0xFF0000FF}, PNG);
        w->DrawImage(picture, 0, 0, width, height);
        EXPECT_EQ(Area(0, 0, 2, 1), (std::vector<Rgb>{0x0000FE, 0x0000FE}));
        EXPECT_TRUE(RestIsBackground(0, 0, 2, 1)) << width << "x" << height;
    }
}

TEST_F(DrawImageTest, UnsupportedKindIsReportedOnceAndNothingDrawn) {
    image picture;
    Make(picture, {0xFF000000}, PNG);
    ImageTestAccess::SetKind(picture, 7);
    for (int size : {-1, 5}) w->DrawImage(picture, 0, 0, size, size);
    EXPECT_EQ(LogLines(), Lines(2, "USER: Unsupported image type in DrawImage!"));
    EXPECT_TRUE(RestIsBackground(0, 0, 0, 0));
}

// Empty pictures draw nothing and reach no platform call: failures set up for
// every transfer and every stage of the mixing stay unreported.
TEST_F(DrawImageTest, EmptyPicturesDrawNothing) {
    using plat::testing::Call;
    for (Call call : {Call::PutPixels, Call::StretchPixels, Call::BlockCopy, Call::ReadPixels})
        plat::testing::FailCalls(call, 1);
    image never;
    ::testing::internal::CaptureStderr();
    image failed(LUMEN_TESTDATA_DIR "/jpeg/monkey12.jpg", JPEG);
    ::testing::internal::GetCapturedStderr();
    const std::size_t reportsBefore = LogLines().size();
    for (image* picture : {&never, &failed, static_cast<image*>(nullptr)}) {
        w->DrawImage(picture, 0, 0, -1, -1);
        w->DrawImage(picture, 0, 0, 640, 480);
    }
    EXPECT_EQ(LogLines().size(), reportsBefore);
    EXPECT_TRUE(RestIsBackground(0, 0, 0, 0));
}

// Pictures over every edge keep the part inside; one wholly outside changes nothing.
TEST_F(DrawImageTest, PicturesAreClippedAtTheWindowEdges) {
    const std::vector<std::uint32_t> two = {0xFF0A0B0C, 0xFF0D0E0F, 0xFF101112, 0xFF131415};
    for (ImageKind kind : {PNG, JPEG}) {
        Paint(kBackground);
        image picture;
        Make(picture, two, kind, 2);
        for (auto [x, y] : {std::pair{-1, -1}, std::pair{639, 479}, std::pair{-1, 479},
                            std::pair{700, 10}, std::pair{-5, -5}})
            w->DrawImage(picture, x, y, -1, -1);
        const bool mixed = kind == PNG;
        auto shown = [&](std::uint32_t argb) {
            Rgb rgb = argb & 0xFFFFFF;
            return mixed ? rgb - 0x010101 : rgb;  // opaque values come out one less when mixed
        };
        EXPECT_EQ(Area(0, 0, 1, 1)[0], shown(two[3])) << kind;
        EXPECT_EQ(Area(639, 479, 1, 1)[0], shown(two[0])) << kind;
        EXPECT_EQ(Area(0, 479, 1, 1)[0], shown(two[1])) << kind;
        EXPECT_EQ(Area(1, 1, 1, 1)[0], kBackgroundRgb) << kind;
    }
    EXPECT_TRUE(LogLines().empty());
}

// A picture wholly outside still goes to the platform as drawing, so the
// pumps of a frame that draws many off-screen tiles never find the program
// waiting (a waiting pump sleeps in the desktop's event wait).
TEST_F(DrawImageTest, PicturesOutsideStillCountAsDrawing) {
    for (ImageKind kind : {JPEG, PNG}) {
        image picture;
        Make(picture, {0xFF000000, 0xFF000000}, kind);
        plat::timing.quietPeeks = 5;
        w->DrawImage(picture, -10, 5, -1, -1);
        EXPECT_EQ(plat::timing.quietPeeks, 0u) << kind;
        plat::timing.quietPeeks = 5;
        w->DrawImage(picture, 640, 480, -1, -1);
        EXPECT_EQ(plat::timing.quietPeeks, 0u) << kind;
    }
    EXPECT_TRUE(RestIsBackground(0, 0, 0, 0));
}

// Each failing step is reported with its message, in the order the steps run,
// and drawing goes on: a mix whose copy of the covered area or whose read-back
// failed goes over black, as over a fresh bitmap; a failed write draws nothing.
TEST_F(DrawImageTest, FailedStepsAreReportedInOrder) {
    using plat::testing::Call;
    const Lines none;
    const std::string bitBlt = "SYSTEM: Failed to BitBlt in DrawImage!";
    const std::string getDIBits = "SYSTEM: Failed to GetDIBits in DrawImage!";
    const std::string stretch = "SYSTEM: Failed to StretchDIBits in DrawImage!";
    // Red 100, green 50, blue 0 at alpha 128, at (0, 0).
    const Rgb overBlack = 50u << 16 | 25u << 8 | 0u;
    const Rgb copied = 0x643200, untouched = kBackgroundRgb;
    const struct {
        std::vector<Call> failing;
        ImageKind kind;
        int size;
        Lines reports;
        Rgb shown;
    } cases[] = {
        {{Call::BlockCopy}, PNG, -1, {bitBlt}, overBlack},
        {{Call::ReadPixels}, PNG, -1, {getDIBits}, overBlack},
        {{Call::PutPixels}, PNG, -1, {kUnscaledFailed}, untouched},
        {{Call::BlockCopy, Call::ReadPixels}, PNG, -1, {bitBlt, getDIBits}, overBlack},
        {{Call::PutPixels, Call::ReadPixels, Call::BlockCopy}, PNG, -1,
         {bitBlt, getDIBits, kUnscaledFailed}, untouched},
        {{Call::StretchPixels}, PNG, 50, {stretch}, untouched},
        {{Call::BlockCopy, Call::ReadPixels, Call::PutPixels}, PNG, 50, none, copied},
        {{Call::PutPixels}, JPEG, -1, {kUnscaledFailed}, untouched},
        {{Call::BlockCopy, Call::ReadPixels}, JPEG, -1, none, copied},
        {{Call::StretchPixels}, JPEG, 50, {stretch}, untouched},
        {{Call::PutPixels}, JPEG, 50, none, copied},
    };
    for (const auto& c : cases) {
        Paint(kBackground);
        image picture;
        Make(picture, {0x80643200}, c.kind);
        for (Call call : c.failing) plat::testing::FailCalls(call, 1);
        const std::size_t reportsBefore = LogLines().size();
        w->DrawImage(picture, 0, 0, c.size, c.size);
        const Lines all = LogLines();
        EXPECT_EQ(Lines(all.begin() + std::ptrdiff_t(reportsBefore), all.end()), c.reports)
            << "kind " << c.kind << " size " << c.size << " first failing " << int(c.failing[0]);
        EXPECT_EQ(Area(0, 0, 1, 1)[0], c.shown)
            << "kind " << c.kind << " size " << c.size << " first failing " << int(c.failing[0]);
        for (Call call : c.failing) plat::testing::FailCalls(call, 0);
    }
}

// Each stage fails once per call: a failure set for one call is used up by it.
TEST_F(DrawImageTest, AFailedStageFailsOnlyOnce) {
    image picture;
    Make(picture, {0x80643200}, PNG);
    plat::testing::FailCalls(plat::testing::Call::BlockCopy, 1);
    w->DrawImage(picture, 0, 0, -1, -1);
    Paint(kBackground);
    w->DrawImage(picture, 0, 0, -1, -1);
    EXPECT_EQ(LogLines(), Lines{"SYSTEM: Failed to BitBlt in DrawImage!"});
    EXPECT_EQ(Area(0, 0, 1, 1)[0], Rgb(149u << 16 | 74u << 8 | 24u));
}

// A window the desktop refused has no surface to draw on: the mix's copy of
// the covered area and its write both fail, reported in that order; the
// read-back of the (black) temporary copy still works. Copies fail once.
TEST_F(DrawImageTest, RefusedWindowReportsEachFailingStep) {
    plat::testing::RefuseWindowCreation(true);
    window refused(64, 48, 0, 0);
    ASSERT_EQ(WindowTestAccess(refused).Active(), nullptr);
    image png, jpeg;
    Make(png, {0x80643200, 0xFF000000}, PNG);
    Make(jpeg, {0x00643200}, JPEG);
    refused.DrawImage(png, 0, 0, -1, -1);
    EXPECT_EQ(LogLines(), (Lines{"SYSTEM: Failed to BitBlt in DrawImage!", kUnscaledFailed}));
    refused.DrawImage(jpeg, 0, 0, -1, -1);
    refused.DrawImage(png, 0, 0, 10, 10);
    EXPECT_EQ(LogLines(), (Lines{"SYSTEM: Failed to BitBlt in DrawImage!", kUnscaledFailed,
                                 kUnscaledFailed, "SYSTEM: Failed to StretchDIBits in DrawImage!"}));
}

// A real PNG with a transparency chunk, mixed pixel by pixel as the formula
// says, whole and clipped at the edges.
TEST_F(DrawImageTest, LoadedPngIsMixedEverywhere) {
    image picture(LUMEN_TESTDATA_DIR "/pngsuite/tbrn2c08.png", PNG);
    ASSERT_TRUE(picture.IsLoaded());
    const int width = picture.Width(), height = picture.Height();
    const std::uint8_t under[3] = {kBackground.blue, kBackground.green, kBackground.red};
    for (auto [x, y] : {std::pair{30, 40}, std::pair{-5, -7}, std::pair{620, 470}}) {
        Paint(kBackground);
        w->DrawImage(picture, x, y, -1, -1);
        Picture screenNow = ScreenOf(*w);
        for (int j = std::max(0, -y); j < height && y + j < 480; ++j) {
            for (int i = std::max(0, -x); i < width && x + i < 640; ++i) {
                const std::uint8_t* p = picture.Pixels() + 4 * (j * width + i);
                Rgb expected = 0;
                for (int c = 2; c >= 0; --c)
                    expected = expected << 8 | ((p[c] * p[3] + under[c] * (255 - p[3])) >> 8);
                ASSERT_EQ(screenNow.At(x + i, y + j), expected)
                    << "at " << x << "," << y << " pixel " << i << "," << j;
            }
        }
    }
}

// The one pending desktop message is handled first, even for an empty picture.
TEST_F(DrawImageTest, PumpsOneMessageFirst) {
    plat::WindowHandle handle = WindowTestAccess(*w).Handle();
    desktop::Key(handle, SDL_KEYDOWN, SDLK_ESCAPE);
    desktop::Deliver();
    image empty;
    w->DrawImage(empty, 0, 0, -1, -1);
    ASSERT_EQ(WindowTestAccess(*w).Keys().size(), 1u);
    EXPECT_EQ(WindowTestAccess(*w).Keys().front().kind, KEY_ESCAPE);
}

// Each call handles exactly one of two pending messages, wherever the picture
// lands: inside, partly outside, wholly outside on each side, scaled or not.
TEST_F(DrawImageTest, PumpsOnceWhereverThePictureLands) {
    struct Case {
        ImageKind kind;
        int x, y, width, height;
    };
    const Case cases[] = {{JPEG, 5, 5, -1, -1},    {PNG, 5, 5, -1, -1},     {JPEG, -1, 3, -1, -1},
                          {JPEG, -2, 0, -1, -1},   {PNG, 640, 0, -1, -1},   {JPEG, 0, -1, -1, -1},
                          {PNG, 0, 480, -1, -1},   {JPEG, 700, 900, 4, 4},  {PNG, -50, -50, 2, 1}};
    plat::WindowHandle handle = WindowTestAccess(*w).Handle();
    for (const Case& c : cases) {
        image picture;
        Make(picture, {0x80FF0000, 0xFF00FF00}, c.kind);
        const std::size_t before = WindowTestAccess(*w).Keys().size();
        desktop::Key(handle, SDL_KEYDOWN, SDLK_UP);  // keys without a character: one message each
        desktop::Key(handle, SDL_KEYDOWN, SDLK_DOWN);
        desktop::Deliver();
        w->DrawImage(picture, c.x, c.y, c.width, c.height);
        ASSERT_EQ(WindowTestAccess(*w).Keys().size(), before + 1) << c.kind << " at " << c.x << "," << c.y;
        w->DrawImage(picture, c.x, c.y, c.width, c.height);
        EXPECT_EQ(WindowTestAccess(*w).Keys().size(), before + 2) << c.kind << " at " << c.x << "," << c.y;
    }
}

}  // namespace

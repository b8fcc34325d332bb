// What a picture may cost: files that once kept the decoders busy for
// seconds (data past the last row of a PNG, 16-bit and interlaced PNGs at the
// size limit, arithmetic-coded progressive JPEGs with many scans) load or are
// refused within the work the decoders count against the picture's budget.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "image_png_bytes.h"
#include "image_test_support.h"
#include "kit/image.h"
#include "kit/image/image_decode.h"
#include "kit/image/png_work.h"

namespace {

using imagetest::Chunk;
using imagetest::PngStart;
using imagetest::ZlibOfZeros;

constexpr std::uint64_t kMiB = 1 << 20;
const char* const kPngRefused =
    "SYSTEM: Could not create the necessary infrastructure to load the image in pngload!";
const char* const kJpegRefused =
    "SYSTEM: Could not create the necessary infrastructure to load the image in jpegload!";

std::string Png(const std::string& start, const std::string& data) {
    return start + Chunk("IDAT", data) + Chunk("IEND", "");
}

// Decodes as image::Open does, reporting to the log, and keeps the work the
// decoder counted and what the library printed.
struct Decoded {
    bool loaded = false;
    std::uint16_t width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    std::uint64_t work = 0;
    std::string diagnostics;
};

Decoded Decode(const std::string& path, ImageKind kind) {
    Decoded result;
    DecodeOutcome outcome;
    ::testing::internal::CaptureStderr();
    std::uint8_t* pixels =
        (kind == PNG ? DecodePng : DecodeJpeg)(path.c_str(), result.width, result.height,
                                               PixelOrder::DrawingOrder, outcome);
    result.diagnostics = ::testing::internal::GetCapturedStderr();
    result.loaded = pixels != nullptr;
    if (pixels != nullptr) result.pixels.assign(pixels, pixels + std::size_t(result.width) * result.height * 4);
    delete[] pixels;
    result.work = outcome.WorkSpent();
    return result;
}

using PictureCostTest = imagetest::ScratchDirectoryTest;

// One pixel followed by a gigabyte or four of zeros in the same data stream:
// the pixel loads, and the file is read no further than the piece holding it.
TEST_F(PictureCostTest, PngDataPastTheLastRowIsNeitherInflatedNorRead) {
    for (std::uint64_t zeros : {1024 * kMiB, 4096 * kMiB}) {
        const std::string file =
            Png(PngStart(1, 1, '\x06'), ZlibOfZeros(std::string("\0\x10\x20\x30\xFF", 5), zeros));
        ASSERT_GT(file.size(), zeros / 1100);
        WriteFile("one.png", file);
        const Decoded decoded = Decode("one.png", PNG);
        ASSERT_TRUE(decoded.loaded) << decoded.diagnostics;
        EXPECT_EQ(decoded.pixels, (std::vector<std::uint8_t>{0x30, 0x20, 0x10, 0xFF}));
        EXPECT_LT(decoded.work, kMiB / 8) << "of a file of " << file.size() << " bytes";
        EXPECT_TRUE(LogLines().empty());
    }
}

// Pixels the limit allows, but decoded bytes it does not: refused after the
// header, before the library inflates anything, with the usual report.
TEST_F(PictureCostTest, CostlyPngsAreRefusedAfterTheirHeader) {
    const struct {
        std::uint32_t width, height;
        char bitDepth, interlace;
    } kCases[] = {{8192, 8192, 16, 1}, {65535, 1024, 16, 1}, {8192, 8192, 16, 0}};
    for (const auto& c : kCases) {
        // About the rows' worth of zeros: some 512 MiB in half a megabyte.
        const std::uint64_t zeros = std::uint64_t(c.height) * (std::uint64_t(c.width) * 8 + 1);
        WriteFile("costly.png", Png(PngStart(c.width, c.height, '\x06', c.bitDepth, c.interlace),
                                    ZlibOfZeros("", zeros)));
        const Decoded decoded = Decode("costly.png", PNG);
        EXPECT_FALSE(decoded.loaded) << c.width << "x" << c.height;
        EXPECT_NE(decoded.diagnostics.find(PngWork::kTooMuchWork), std::string::npos)
            << decoded.diagnostics;
        EXPECT_GT(decoded.work, kPictureWorkBudget);
        EXPECT_EQ(LogLines(), std::vector<std::string>{kPngRefused});
        imagetest::fs::remove(kErrorLogFile);
    }
}

// The work of a PNG's rows from its header: the largest plain 8-bit picture
// fits the budget, its 16-bit and interlaced forms do not, smaller ones do.
TEST(PngWorkTest, RowsCountByTheirBytesAndPasses) {
    const struct {
        std::uint32_t width, height;
        int bitsPerPixel;
        bool interlaced, fits;
    } kCases[] = {{8192, 8192, 32, false, true},  {65535, 1024, 32, false, true},
                  {8192, 8192, 64, false, false}, {8192, 8192, 32, true, false},
                  {65535, 1024, 64, true, false}, {5000, 5000, 64, true, true},
                  {6000, 6000, 32, true, true},   {1, 1, 64, true, true}};
    for (const auto& c : kCases) {
        PngWork work;
        work.Start(c.width, c.height, c.bitsPerPixel, c.interlaced);
        EXPECT_EQ(!work.OverBudget(), c.fits) << c.width << "x" << c.height << " " << c.bitsPerPixel
                                              << (c.interlaced ? " interlaced" : "");
    }
}

// Bytes read count too: a file going on past what its rows could need is
// over the budget once it has been read that far.
TEST(PngWorkTest, BytesReadCountToo) {
    PngWork work;
    work.Start(1, 1, 32, false);
    work.Read(kPictureWorkBudget - work.Spent());
    EXPECT_FALSE(work.OverBudget());
    work.Read(1);
    EXPECT_TRUE(work.OverBudget());
}

// A JPEG built by hand: one quantisation table, a frame of the given marker
// and size (three components, no subsampling), then the scans, each followed
// by bytes of data that never hold a marker.
struct HandMadeJpeg {
    std::string bytes = std::string("\xFF\xD8", 2);

    void Segment(unsigned char marker, const std::string& body) {
        const std::size_t length = body.size() + 2;
        bytes += std::string{char(0xFF), char(marker), char(length >> 8), char(length)} + body;
    }
    void Frame(unsigned char marker, std::uint16_t width, std::uint16_t height) {
        Segment(0xDB, std::string(1, '\0') + std::string(64, '\x01'));
        Segment(marker, std::string{8, char(height >> 8), char(height), char(width >> 8), char(width), 3,
                                    1, 0x11, 0, 2, 0x11, 0, 3, 0x11, 0});
    }
    void Scan(const std::string& header, std::size_t dataBytes, std::uint32_t& seed) {
        Segment(0xDA, header);
        for (std::size_t i = 0; i < dataBytes; ++i) {
            seed = seed * 1103515245u + 12345u;
            bytes += char((seed >> 16) % 255);
        }
    }
};

// An arithmetic-coded progressive picture of 4600 by 4600 pixels whose
// refinement scans decode noise: every scan walks every block at length. The
// scans are stopped at the budget, with the library's message and one report.
TEST_F(PictureCostTest, ArithmeticCodedProgressiveScansStopAtTheBudget) {
    HandMadeJpeg jpeg;
    std::uint32_t seed = 1;
    jpeg.Frame(0xCA, 4600, 4600);
    jpeg.Scan(std::string{3, 1, 0, 2, 0, 3, 0, 0, 0, 1}, 1000, seed);
    for (int refinement = 0; refinement < 15; ++refinement)
        for (char component : {1, 2, 3})
            jpeg.Scan(std::string{1, component, 0, 1, 63, char(refinement == 0 ? 1 : 0x10)}, 1000, seed);
    WriteFile("arithmetic.jpg", jpeg.bytes + "\xFF\xD9");
    const Decoded decoded = Decode("arithmetic.jpg", JPEG);
    EXPECT_FALSE(decoded.loaded);
    EXPECT_NE(decoded.diagnostics.find("Picture too costly to decode for its size"), std::string::npos)
        << decoded.diagnostics;
    EXPECT_GT(decoded.work, kPictureWorkBudget);
    EXPECT_EQ(LogLines(), std::vector<std::string>{kJpegRefused});
}

}  // namespace

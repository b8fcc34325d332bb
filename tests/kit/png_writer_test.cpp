// SavePng: pictures read back as written, the same bytes every time with no
// time or text chunks, and a reason in words for each way writing can fail.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "files.h"
#include "image_test_support.h"
#include "kit/image.h"
#include "kit/png_writer.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A 3 by 2 picture in each layout and what the kit's loader gives back for
// it (blue, green, red, alpha); the colour type byte of the file's header.
struct RoundTrip {
    const char* name;
    PngPixels layout;
    Bytes written;
    Bytes readBack;
    // In the PNG format 6 is colour with alpha and 2 is colour without it.
    char colorType;
};

// GoogleTest finds this by its name and prints the case's name in failure messages instead of the
// raw struct.
void PrintTo(const RoundTrip& c, std::ostream* out) { *out << c.name; }

// Six pixels of red, green, blue, alpha. The alphas include 0, 4 and 128, so a writer that dropped
// the colour of transparent pixels or multiplied it by alpha would be caught.
const Bytes kRgba = {255, 0,  0,  255, 0,   255, 0,   128, 0,  0,  255, 0,
                     1,   2,  3,  4,   250, 251, 252, 253, 10, 20, 30,  255};
// The same pixels with the first and third byte of each swapped: 1, 2, 3, 4 becomes 3, 2, 1, 4.
const Bytes kRgbaInDrawingOrder = {0, 0,  255, 255, 0,   255, 0,   128, 255, 0,  0,  0,
                                   3, 2,  1,   4,   252, 251, 250, 253, 30,  20, 10, 255};
// The fourth bytes differ from pixel to pixel, so any that reached the file as alpha would show;
// each must read back as 255.
const Bytes kBgrx = {0, 0, 255, 0, 0, 255, 0, 7, 255, 0, 0, 99, 3, 2, 1, 4, 252, 251, 250, 253, 30, 20, 10, 0};
const Bytes kBgrxOpaque = {0, 0,  255, 255, 0,   255, 0,   255, 255, 0,  0,  255,
                           3, 2,  1,   255, 252, 251, 250, 255, 30,  20, 10, 255};

class PngWriter : public imagetest::ScratchDirectoryTest {};
class PngWriterRoundTrip : public PngWriter, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(PngWriterRoundTrip, ReadsBackAsWritten) {
    std::string why;
    ASSERT_TRUE(SavePng("out.png", 3, 2, GetParam().written.data(), GetParam().layout, why)) << why;
    // The colour type is at offset 25: 8 bytes of signature, 8 for the first chunk's length and
    // name, then 4 of width, 4 of height and 1 of bit depth.
    EXPECT_EQ(ReadFile("out.png")[25], GetParam().colorType);
    image picture("out.png", PNG);
    ASSERT_TRUE(picture.IsLoaded());
    ASSERT_EQ(picture.Width(), 3);
    ASSERT_EQ(picture.Height(), 2);
    // 24 is 3 x 2 pixels of 4 bytes. The size checks above must stop the test first if they fail,
    // or this would read past a smaller picture.
    EXPECT_EQ(Bytes(picture.Pixels(), picture.Pixels() + 24), GetParam().readBack);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PngWriterRoundTrip,
                         ::testing::Values(RoundTrip{"rgba_keeps_its_alpha", PIXELS_RGBA, kRgba, kRgbaInDrawingOrder, 6},
                                           RoundTrip{"bgrx_is_written_opaque", PIXELS_BGRX, kBgrx, kBgrxOpaque, 2}),
                         [](const ::testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

// The names of a PNG file's chunks, in order.
std::vector<std::string> ChunkNames(const std::string& file) {
    std::vector<std::string> names;
    // Starts behind the 8-byte signature. Going on requires 8 more bytes, so a chunk's length and
    // name can be read whole even if the file is cut short.
    for (std::size_t at = 8; at + 8 <= file.size();) {
        // The length is stored with its highest byte first. Each char goes through uint8_t because
        // char may be signed, and a byte of 0x80 or more would otherwise spread its sign over the
        // higher bits.
        const std::uint32_t length = std::uint32_t(std::uint8_t(file[at])) << 24 |
                                     std::uint32_t(std::uint8_t(file[at + 1])) << 16 |
                                     std::uint32_t(std::uint8_t(file[at + 2])) << 8 | std::uint8_t(file[at + 3]);
        names.push_back(file.substr(at + 4, 4));
        // Besides its data a chunk takes 12 bytes: length, name and checksum. IHDR has 13 bytes of
        // data, so the second chunk starts at 8 + 12 + 13 = 33.
        at += 12 + std::size_t(length);
    }
    return names;
}

TEST_F(PngWriter, SamePixelsGiveTheSameBytesWithNoTimeOrText) {
    std::string why;
    ASSERT_TRUE(SavePng("first.png", 3, 2, kRgba.data(), PIXELS_RGBA, why)) << why;
    ASSERT_TRUE(SavePng("second.png", 3, 2, kRgba.data(), PIXELS_RGBA, why)) << why;
    EXPECT_EQ(ReadFile("first.png"), ReadFile("second.png"));
    // Comparing the whole list catches an added chunk of any kind, not just time and text.
    EXPECT_EQ(ChunkNames(ReadFile("first.png")), (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
}

struct Refusal {
    const char* name;
    std::string fileName;
    int width;
    int height;
    // When false, SavePng is given a null pointer instead of the noise.
    bool withPixels;
    PngPixels layout;
    std::string why;
};

void PrintTo(const Refusal& c, std::ostream* out) { *out << c.name; }

class PngWriterRefuses : public PngWriter, public ::testing::WithParamInterface<Refusal> {};

// Noise too large for the file's buffer even compressed, so libpng itself meets a full device.
constexpr int kWide = 256;
// The fixed seed gives the same bytes on each run. The 65536 bytes are enough for the largest
// case, 256 by 64 pixels, so all cases can share them.
Bytes Noise() {
    std::mt19937 random(7);
    Bytes pixels(std::size_t(kWide) * 4 * 64);
    for (std::uint8_t& byte : pixels) byte = std::uint8_t(random());
    return pixels;
}

TEST_P(PngWriterRefuses, WithTheReasonInWords) {
    const Refusal& c = GetParam();
    const Bytes pixels = Noise();
    std::string why;
    EXPECT_FALSE(SavePng(c.fileName, c.width, c.height, c.withPixels ? pixels.data() : nullptr, c.layout, why));
    EXPECT_EQ(why, c.why);
    // The reason goes to the caller through why; the error log must stay empty.
    EXPECT_TRUE(LogLines().empty());
}

// Writing to /dev/full fails for lack of space. The 2 by 2 picture fits in the file's buffer, so
// the failure appears at closing, with the system's words. The 256 by 64 noise overflows the
// buffer while libpng is writing, so the reason is libpng's own.
INSTANTIATE_TEST_SUITE_P(
    Cases, PngWriterRefuses,
    ::testing::Values(
        Refusal{"no_width", "out.png", 0, 2, true, PIXELS_RGBA, "no pixels to write to out.png"},
        Refusal{"negative_height", "out.png", 2, -1, true, PIXELS_BGRX, "no pixels to write to out.png"},
        Refusal{"null_pixels", "out.png", 2, 2, false, PIXELS_RGBA, "no pixels to write to out.png"},
        Refusal{"unknown_layout", "out.png", 2, 2, true, PngPixels(7), "unknown pixel layout for out.png"},
        Refusal{"missing_folder", "none/out.png", 2, 2, true, PIXELS_RGBA,
                "cannot open none/out.png: No such file or directory"},
        Refusal{"folder_as_file", ".", 2, 2, true, PIXELS_RGBA, "cannot open .: Is a directory"},
        Refusal{"full_device_at_close", "/dev/full", 2, 2, true, PIXELS_RGBA,
                "cannot write /dev/full: No space left on device"},
        Refusal{"full_device_in_libpng", "/dev/full", kWide, 64, true, PIXELS_BGRX,
                "cannot write /dev/full: Write Error"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

}  // namespace

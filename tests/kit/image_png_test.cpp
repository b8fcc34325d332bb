// PNG loading: the whole PNG suite against ImageMagick's decoding, corrupt
// files, the size limit, and pngload's own sample order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "image_png_bytes.h"
#include "image_test_support.h"
#include "kit/image.h"

namespace {

using imagetest::DecodeWithImageMagick;
using imagetest::kPngSuite;
using imagetest::Reference;
using imagetest::BigEndian;
using imagetest::Chunk;
using imagetest::PngStart;

const char* const kRefusedLine =
    "SYSTEM: Could not create the necessary infrastructure to load the image in pngload!";

std::vector<std::string> SuiteFiles(bool corrupt) {
    std::vector<std::string> names;
    for (const auto& entry : imagetest::fs::directory_iterator(kPngSuite)) {
        std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".png" && (name[0] == 'x') == corrupt)
            names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Compares a loaded picture (blue, green, red, alpha) with a reference (red first).
void ExpectSamePixels(const image& picture, const Reference& ref) {
    ASSERT_EQ(picture.Width(), ref.width);
    ASSERT_EQ(picture.Height(), ref.height);
    ASSERT_EQ(ref.rgba.size(), std::size_t(ref.width) * ref.height * 4) << "reference incomplete";
    const std::uint8_t* p = picture.Pixels();
    for (std::size_t i = 0; i < ref.rgba.size(); i += 4) {
        const unsigned char* r = &ref.rgba[i];
        ASSERT_TRUE(p[i] == r[2] && p[i + 1] == r[1] && p[i + 2] == r[0] && p[i + 3] == r[3])
            << "pixel " << i / 4 << ": loaded bgra " << int(p[i]) << "," << int(p[i + 1]) << ","
            << int(p[i + 2]) << "," << int(p[i + 3]) << " reference rgba " << int(r[0]) << ","
            << int(r[1]) << "," << int(r[2]) << "," << int(r[3]);
    }
}

class PngSuiteTest : public imagetest::ScratchDirectoryTest,
                     public ::testing::WithParamInterface<std::string> {
protected:
    std::string Path() const { return kPngSuite + GetParam() + ".png"; }
};

class PngSuiteGoodFile : public PngSuiteTest {};
class PngSuiteCorruptFile : public PngSuiteTest {};

TEST_P(PngSuiteGoodFile, LoadsExactlyTheSamplesOfAnIndependentDecoder) {
    image picture(Path(), PNG);
    ASSERT_TRUE(picture.IsLoaded());
    EXPECT_TRUE(LogLines().empty());
    ExpectSamePixels(picture, DecodeWithImageMagick(Path()));
}

TEST_P(PngSuiteCorruptFile, IsRefusedWithOneReport) {
    image picture;
    ::testing::internal::CaptureStderr();
    picture.Open(Path(), PNG);
    std::string diagnostics = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(picture.IsLoaded());
    EXPECT_EQ(picture.Width(), 0);
    EXPECT_EQ(picture.Height(), 0);
    EXPECT_NE(diagnostics.find("libpng error: "), std::string::npos) << diagnostics;
    EXPECT_EQ(LogLines(), std::vector<std::string>{kRefusedLine});
}

std::string ParamName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(Suite, PngSuiteGoodFile, ::testing::ValuesIn(SuiteFiles(false)),
                         ParamName);
INSTANTIATE_TEST_SUITE_P(Suite, PngSuiteCorruptFile, ::testing::ValuesIn(SuiteFiles(true)),
                         ParamName);

using PngLoadTest = imagetest::ScratchDirectoryTest;

// pngload itself hands out red, green, blue, alpha.
TEST_F(PngLoadTest, PngloadGivesRedFirstWithAlpha) {
    const std::string path = kPngSuite + "tbrn2c08.png";
    std::uint16_t width = 0, height = 0;
    std::uint8_t* pixels = pngload(path.c_str(), width, height);
    ASSERT_NE(pixels, nullptr);
    Reference ref = DecodeWithImageMagick(path);
    ASSERT_EQ(width, ref.width);
    ASSERT_EQ(height, ref.height);
    EXPECT_TRUE(std::equal(ref.rgba.begin(), ref.rgba.end(), pixels));
    delete[] pixels;
}

// A valid 8-bit RGB PNG header of the given size followed by no picture data.
std::string PngWithoutData(std::uint32_t width, std::uint32_t height) {
    return PngStart(width, height) + Chunk("IDAT", "") + Chunk("IEND", "");
}

TEST_F(PngLoadTest, PicturesOverTheSixteenBitSizeAreRefused) {
    const std::string report = "USER: The image is wider or taller than 65535 pixels in pngload!";
    for (auto [width, height] : {std::pair{65536u, 1u}, std::pair{1u, 70000u}}) {
        WriteFile("big.png", PngWithoutData(width, height));
        image picture("big.png", PNG);
        EXPECT_FALSE(picture.IsLoaded());
        EXPECT_EQ(picture.Width(), 0);
        EXPECT_EQ(LogLines().back(), report) << width << "x" << height;
    }
    EXPECT_EQ(LogLines().size(), 2u);
}

// The largest side is allowed: this file fails later, for its missing data.
TEST_F(PngLoadTest, LargestAllowedSideGetsPastTheSizeCheck) {
    WriteFile("wide.png", PngWithoutData(65535, 1));
    ::testing::internal::CaptureStderr();
    image picture("wide.png", PNG);
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(picture.IsLoaded());  // it has no picture data
    EXPECT_EQ(LogLines(), std::vector<std::string>{kRefusedLine});
}

// Whatever data follows, more pixels than 2^26 are refused after the header
// chunk (one of them as large as a 4 GB picture).
TEST_F(PngLoadTest, PicturesOverTheAreaLimitAreRefusedAfterTheHeader) {
    const std::string report = "USER: The image has more than 67108864 pixels in pngload!";
    for (auto [width, height] : {std::pair{8193u, 8192u}, std::pair{65535u, 16384u},
                                 std::pair{16384u, 4097u}}) {
        WriteFile("huge.png", PngWithoutData(width, height));
        image picture("huge.png", PNG);
        EXPECT_FALSE(picture.IsLoaded());
        std::uint16_t w = 0, h = 0;
        EXPECT_EQ(pngload("huge.png", w, h), nullptr);
        EXPECT_EQ(LogLines(), std::vector<std::string>(2, report)) << width << "x" << height;
        imagetest::fs::remove(kErrorLogFile);
    }
}

// The largest area in any shape gets past the check; these fail later, for
// their missing data.
TEST_F(PngLoadTest, LargestAreaGetsPastTheAreaCheck) {
    for (auto [width, height] : {std::pair{8192u, 8192u}, std::pair{65535u, 1024u}}) {
        WriteFile("large.png", PngWithoutData(width, height));
        ::testing::internal::CaptureStderr();
        image picture("large.png", PNG);
        ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(picture.IsLoaded());
        EXPECT_EQ(LogLines().back(), kRefusedLine) << width << "x" << height;
    }
    EXPECT_EQ(LogLines().size(), 2u);
}

// A 41-byte file whose next chunk claims 2 GB is refused at that claim, by the
// library's chunk limit, instead of after allocating what it claims.
TEST_F(PngLoadTest, ChunkClaimingGigabytesIsRefusedWithOneReport) {
    for (auto [type, colorType] : {std::pair{"tEXt", '\x02'}, std::pair{"PLTE", '\x03'},
                                   std::pair{"iCCP", '\x02'}}) {
        std::string file = PngStart(16, 16, colorType) + BigEndian(0x7FFFFFFFu) + type;
        ASSERT_EQ(file.size(), 41u);
        WriteFile("claim.png", file);
        ::testing::internal::CaptureStderr();
        image picture("claim.png", PNG);
        std::string diagnostics = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(picture.IsLoaded());
        EXPECT_NE(diagnostics.find("libpng error: "), std::string::npos) << diagnostics;
        EXPECT_EQ(LogLines(), std::vector<std::string>{kRefusedLine}) << type;
        imagetest::fs::remove(kErrorLogFile);
    }
}

// Text chunks are passed over, however many and however long (up to the
// chunk limit); the picture still loads.
TEST_F(PngLoadTest, TextChunksArePassedOver) {
    std::string texts = Chunk("tEXt", "Comment" + std::string(1, '\0') + std::string(7 << 20, 'x'));
    for (int i = 0; i < 40; ++i) texts += Chunk("zTXt", "Comment" + std::string(2, '\0') + "x");
    const std::string good = ReadFile(imagetest::kPngSuite + "basn2c08.png");
    const std::size_t afterHeader = 8 + 25;
    WriteFile("texts.png", good.substr(0, afterHeader) + texts + good.substr(afterHeader));
    image picture("texts.png", PNG);
    EXPECT_TRUE(picture.IsLoaded());
    EXPECT_TRUE(LogLines().empty());
}

}  // namespace

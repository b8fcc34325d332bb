// JPEG loading: the reference samples, files the decoder cannot decode (the
// program goes on), truncated data, grayscale and CMYK files, and jpegload's
// own sample order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "image_test_support.h"
#include "kit/image.h"

namespace {

using imagetest::kJpegSamples;
using imagetest::Quoted;

const char* const kRefusedLine =
    "SYSTEM: Could not create the necessary infrastructure to load the image in jpegload!";

// The samples of a binary PPM (P6, 8-bit), red first.
struct Ppm {
    int width = 0;
    int height = 0;
    std::string rgb;
};

Ppm ReadPpm(const std::string& path) {
    std::istringstream in(ReadFile(path));
    std::string magic;
    int maxValue = 0;
    Ppm ppm;
    in >> magic >> ppm.width >> ppm.height >> maxValue;
    in.get();
    ppm.rgb.assign(std::istreambuf_iterator<char>(in), {});
    return ppm;
}

// Mean absolute difference per sample between a loaded JPEG and red-first samples,
// given the number of reference samples per pixel (3, or 1 for gray).
double MeanDifference(const image& picture, const std::string& samples, int perPixel) {
    const std::uint8_t* p = picture.Pixels();
    const std::size_t pixels = std::size_t(picture.Width()) * picture.Height();
    double total = 0;
    for (std::size_t i = 0; i < pixels; ++i) {
        for (int c = 0; c < 3; ++c) {
            unsigned char ref = samples[i * perPixel + (perPixel == 3 ? c : 0)];
            total += std::abs(int(p[i * 4 + 2 - c]) - int(ref));
        }
    }
    return total / double(pixels * 3);
}

class JpegLoadTest : public imagetest::ScratchDirectoryTest {
protected:
    // Opens the file as a JPEG, keeping what the decoder printed.
    void OpenCapturingDiagnostics(image& picture, const std::string& path) {
        ::testing::internal::CaptureStderr();
        picture.Open(path, JPEG);
        diagnostics = ::testing::internal::GetCapturedStderr();
    }
    std::string diagnostics;
};

TEST_F(JpegLoadTest, SamplesDecodeCloseToTheOriginal) {
    Ppm original = ReadPpm(kJpegSamples + "testorig.ppm");
    for (const char* name : {"testorig.jpg", "testimgint.jpg", "testimgari.jpg"}) {
        image picture(kJpegSamples + name, JPEG);
        ASSERT_TRUE(picture.IsLoaded()) << name;
        ASSERT_EQ(picture.Width(), original.width) << name;
        ASSERT_EQ(picture.Height(), original.height) << name;
        EXPECT_LT(MeanDifference(picture, original.rgb, 3), 3.0) << name;
    }
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(JpegLoadTest, EveryFourthByteIsZero) {
    image picture(kJpegSamples + "testorig.jpg", JPEG);
    ASSERT_TRUE(picture.IsLoaded());
    const std::size_t bytes = std::size_t(picture.Width()) * picture.Height() * 4;
    for (std::size_t i = 3; i < bytes; i += 4) ASSERT_EQ(picture.Pixels()[i], 0) << i;
}

// A JPEG file with its frame header (baseline or progressive) claiming another size.
std::string ClaimingSize(std::string bytes, std::uint16_t width, std::uint16_t height) {
    std::size_t frame = bytes.find("\xFF\xC0");  // marker, length, precision, height, width
    if (frame == std::string::npos) frame = bytes.find("\xFF\xC2");
    if (frame != std::string::npos)
        bytes.replace(frame + 5, 4, {char(height >> 8), char(height), char(width >> 8), char(width)});
    return bytes;
}

// The sample with its frame header claiming a width of 65535 pixels.
std::string SampleClaimingWidth65535() {
    return ClaimingSize(ReadFile(kJpegSamples + "testorig.jpg"), 65535, 149);
}

// Files the decoder cannot decode: its message on stderr, one report, an empty
// image, and the program goes on. The library refuses sides over 65500 pixels,
// so every JPEG it decodes fits the 16-bit size.
TEST_F(JpegLoadTest, UndecodableFilesAreRefusedAndTheProgramGoesOn) {
    WriteFile("empty.jpg", "");
    WriteFile("wide.jpg", SampleClaimingWidth65535());
    const struct {
        std::string path;
        std::string libraryMessage;
    } cases[] = {
        {kJpegSamples + "monkey12.jpg", "Unsupported JPEG data precision 12"},
        {imagetest::kPngSuite + "basn2c08.png", "Not a JPEG file"},
        {"empty.jpg", "Empty input file"},
        {"wide.jpg", "Maximum supported image dimension is 65500 pixels"},
    };
    for (const auto& c : cases) {
        image picture(kJpegSamples + "testorig.jpg", JPEG);
        OpenCapturingDiagnostics(picture, c.path);
        EXPECT_FALSE(picture.IsLoaded()) << c.path;
        EXPECT_EQ(picture.Width(), 0) << c.path;
        EXPECT_EQ(picture.Height(), 0) << c.path;
        EXPECT_NE(diagnostics.find(c.libraryMessage), std::string::npos) << diagnostics;
        EXPECT_EQ(LogLines().back(), kRefusedLine) << c.path;
    }
    EXPECT_EQ(LogLines().size(), 4u);
}

TEST_F(JpegLoadTest, TruncatedFileLoadsWithTheLibrarysWarning) {
    std::string whole = ReadFile(kJpegSamples + "testorig.jpg");
    WriteFile("half.jpg", whole.substr(0, whole.size() / 2));
    image picture;
    OpenCapturingDiagnostics(picture, "half.jpg");
    ASSERT_TRUE(picture.IsLoaded());
    EXPECT_EQ(picture.Width(), 227);
    EXPECT_EQ(picture.Height(), 149);
    EXPECT_NE(diagnostics.find("Premature end of JPEG file"), std::string::npos) << diagnostics;
    EXPECT_TRUE(LogLines().empty());
    // The top rows were in the file and decode as in the whole file.
    image full(kJpegSamples + "testorig.jpg", JPEG);
    EXPECT_TRUE(std::equal(full.Pixels(), full.Pixels() + 227 * 4 * 8, picture.Pixels()));
}

// What the library itself makes of a file, every row decoded: blue, green,
// red, 0 (its warnings silenced).
std::vector<std::uint8_t> DecodeEveryRow(const std::string& path) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    errors.emit_message = [](j_common_ptr, int) {};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    std::vector<std::uint8_t> pixels(std::size_t(info.output_width) * info.output_height * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.data() + std::size_t(info.output_scanline) * info.output_width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 0;
    return pixels;
}

// Below the last data of a file that ends early, the loader copies the rows
// the library would decode from nothing; they come out exactly the same.
TEST_F(JpegLoadTest, TruncatedFileHasExactlyTheLibrarysRows) {
    const std::string whole = ReadFile(kJpegSamples + "testorig.jpg");
    for (std::size_t size : {std::size_t(700), whole.size() / 4, whole.size() / 2}) {
        WriteFile("cut.jpg", whole.substr(0, size));
        image picture;
        OpenCapturingDiagnostics(picture, "cut.jpg");
        ASSERT_TRUE(picture.IsLoaded()) << size;
        std::vector<std::uint8_t> expected = DecodeEveryRow("cut.jpg");
        ASSERT_EQ(expected.size(), std::size_t(picture.Width()) * picture.Height() * 4);
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), picture.Pixels())) << size;
    }
}

// The sample claiming a larger size, cut off after its first bytes of data
// (639 bytes in all): it declares more pixels than a picture may have.
TEST_F(JpegLoadTest, TruncatedFileClaimingTooManyPixelsIsRefusedAfterTheHeader) {
    const std::string sample = ReadFile(kJpegSamples + "testorig.jpg");
    const std::size_t scan = sample.find("\xFF\xDA");
    ASSERT_LT(scan, 639u);
    for (auto [width, height] : {std::pair{65500, 65500}, std::pair{8193, 8192}}) {
        WriteFile("huge.jpg", ClaimingSize(sample, width, height).substr(0, 639));
        image picture;
        OpenCapturingDiagnostics(picture, "huge.jpg");
        EXPECT_FALSE(picture.IsLoaded());
        std::uint16_t w = 0, h = 0;
        EXPECT_EQ(jpegload("huge.jpg", w, h), nullptr);
        const std::string report = "USER: The image has more than 67108864 pixels in jpegload!";
        EXPECT_EQ(LogLines(), std::vector<std::string>(2, report)) << width << "x" << height;
        imagetest::fs::remove(kErrorLogFile);
    }
}

// A progressive file keeps every coefficient of the picture while it reads;
// one whose coefficients and picture would pass the memory budget is refused
// by the library, with its message and one report.
TEST_F(JpegLoadTest, ProgressiveFileOverTheMemoryBudgetIsRefused) {
    ASSERT_EQ(std::system(("convert " + Quoted(kJpegSamples + "testorig.ppm") +
                           " -interlace Plane -sampling-factor 1x1 progressive.jpg")
                              .c_str()),
              0);
    const std::string sample = ReadFile("progressive.jpg");
    WriteFile("large.jpg", ClaimingSize(sample, 8192, 8192).substr(0, 2000));
    image picture;
    OpenCapturingDiagnostics(picture, "large.jpg");
    EXPECT_FALSE(picture.IsLoaded());
    EXPECT_NE(diagnostics.find("Backing store not supported"), std::string::npos) << diagnostics;
    EXPECT_EQ(LogLines(), std::vector<std::string>{kRefusedLine});
}

// The progressive sample as ImageMagick writes it, and the same with its last
// scan repeated: each repeat walks the coefficients again, and 200 of them are
// more than a picture of its size may ask for.
TEST_F(JpegLoadTest, ProgressiveFileWithEndlessScansIsRefused) {
    ASSERT_EQ(std::system(("convert " + Quoted(kJpegSamples + "testorig.ppm") +
                           " -interlace Plane progressive.jpg")
                              .c_str()),
              0);
    const std::string sample = ReadFile("progressive.jpg");
    const std::size_t lastScan = sample.rfind("\xFF\xDA");
    ASSERT_NE(lastScan, std::string::npos);
    std::string repeats;
    for (int i = 0; i < 200; ++i) repeats += sample.substr(lastScan, sample.size() - 2 - lastScan);
    WriteFile("endless.jpg", sample.substr(0, sample.size() - 2) + repeats + "\xFF\xD9");
    image picture;
    OpenCapturingDiagnostics(picture, "progressive.jpg");
    EXPECT_TRUE(picture.IsLoaded());
    OpenCapturingDiagnostics(picture, "endless.jpg");
    EXPECT_FALSE(picture.IsLoaded());
    EXPECT_NE(diagnostics.find("Too many scans for a picture of this size"), std::string::npos)
        << diagnostics;
    EXPECT_EQ(LogLines(), std::vector<std::string>{kRefusedLine});
}

// Converts the original with ImageMagick and checks the colour space it wrote.
std::string ConvertOriginal(const std::string& options, const std::string& out,
                            const std::string& expectedSpace) {
    std::string command =
        "convert " + Quoted(kJpegSamples + "testorig.ppm") + " " + options + " -quality 95 " + out;
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_EQ(imagetest::CommandOutput("identify -format '%[colorspace]' " + out), expectedSpace);
    return out;
}

TEST_F(JpegLoadTest, GrayscaleFileLoadsAsEqualRedGreenBlue) {
    ConvertOriginal("-colorspace Gray", "gray.jpg", "Gray");
    image picture("gray.jpg", JPEG);
    ASSERT_TRUE(picture.IsLoaded());
    const std::uint8_t* p = picture.Pixels();
    for (std::size_t i = 0; i < std::size_t(picture.Width()) * picture.Height() * 4; i += 4)
        ASSERT_TRUE(p[i] == p[i + 1] && p[i] == p[i + 2] && p[i + 3] == 0) << i / 4;
    std::string gray = imagetest::CommandOutput("convert " + Quoted(kJpegSamples + "testorig.ppm") +
                                                " -colorspace Gray -depth 8 gray:-");
    EXPECT_LT(MeanDifference(picture, gray, 1), 2.0);
}

TEST_F(JpegLoadTest, CmykFileLoadsAsRedGreenBlue) {
    ConvertOriginal("-colorspace CMYK", "cmyk.jpg", "CMYK");
    image picture("cmyk.jpg", JPEG);
    ASSERT_TRUE(picture.IsLoaded());
    Ppm original = ReadPpm(kJpegSamples + "testorig.ppm");
    EXPECT_LT(MeanDifference(picture, original.rgb, 3), 3.0);
    EXPECT_TRUE(LogLines().empty());
}

// jpegload itself hands out red, green, blue: the image's colours in the other order.
TEST_F(JpegLoadTest, JpegloadGivesThreeBytesRedFirst) {
    ConvertOriginal("-colorspace CMYK", "cmyk.jpg", "CMYK");
    ConvertOriginal("-colorspace Gray", "gray.jpg", "Gray");
    for (std::string path :
         {kJpegSamples + "testorig.jpg", std::string("cmyk.jpg"), std::string("gray.jpg")}) {
        image picture(path, JPEG);
        std::uint16_t width = 0, height = 0;
        std::uint8_t* rgb = jpegload(path.c_str(), width, height);
        ASSERT_NE(rgb, nullptr) << path;
        ASSERT_EQ(width, picture.Width());
        ASSERT_EQ(height, picture.Height());
        const std::uint8_t* p = picture.Pixels();
        for (std::size_t i = 0; i < std::size_t(width) * height; ++i)
            ASSERT_TRUE(rgb[i * 3] == p[i * 4 + 2] && rgb[i * 3 + 1] == p[i * 4 + 1] &&
                        rgb[i * 3 + 2] == p[i * 4])
                << path << " pixel " << i;
        delete[] rgb;
    }
}

}  // namespace

// JPEG loading: the reference samples, files the decoder cannot decode (the
// program goes on), truncated data, grayscale and CMYK files, and jpegload's
// own sample order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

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

// The sample with its frame header claiming a width of 65535 pixels.
std::string SampleClaimingWidth65535() {
    std::string bytes = ReadFile(kJpegSamples + "testorig.jpg");
    const std::size_t frame = bytes.find("\xFF\xC0");  // marker, length, precision, height, width
    if (frame != std::string::npos) bytes.replace(frame + 7, 2, "\xFF\xFF");
    return bytes;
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

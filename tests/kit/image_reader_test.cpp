// ReadPicture: the same pictures as image::Open, and for every failure the
// reason in words, with nothing written to the error log or standard error.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>

#include "image_png_bytes.h"
#include "image_test_support.h"
#include "kit/image.h"
#include "kit/picture_reader.h"

namespace {

using imagetest::kJpegSamples;
using imagetest::kPngSuite;

// The base class gives each test an empty temporary working directory, so bare names such as
// "text.png" mean files the test itself made, and the error log starts empty.
class PictureReaderTest : public imagetest::ScratchDirectoryTest {
protected:
    // Reads the file, expecting nothing in the log or on standard error.
    PictureReading Read(const std::string& path, ImageKind kind) {
        ::testing::internal::CaptureStderr();
        PictureReading reading = ReadPicture(path, kind);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << path;
        EXPECT_TRUE(LogLines().empty()) << path;
        return reading;
    }
};

TEST_F(PictureReaderTest, LoadsThePixelsImageOpenLoads) {
    for (auto [path, kind] : {std::pair{kPngSuite + "basn6a08.png", PNG},
                              std::pair{kJpegSamples + "testorig.jpg", JPEG}}) {
        const PictureReading reading = Read(path, kind);
        image picture(path, kind);
        // These are ASSERTs because the memcmp below needs pixels on both sides and equal sizes;
        // otherwise it could read past the smaller buffer.
        ASSERT_TRUE(reading.loaded && reading.opened) << reading.reason;
        EXPECT_EQ(reading.reason, "");
        EXPECT_EQ(reading.warning, "");
        ASSERT_EQ(reading.width, picture.Width());
        ASSERT_EQ(reading.height, picture.Height());
        EXPECT_EQ(std::memcmp(reading.pixels.get(), picture.Pixels(), std::size_t(reading.width) * reading.height * 4),
                  0);
    }
}

TEST_F(PictureReaderTest, GivesTheReasonForEachFailure) {
    // Opening a FIFO for reading normally blocks until a writer appears, and there is none here,
    // so a reader that opened it that way would hang the test.
    ASSERT_EQ(mkfifo("pipe.png", 0600), 0);
    WriteFile("text.png", "just some text\n");
    // The text begins with 'j' and 'u', the bytes 0x6a and 0x75 that the expected reason quotes.
    WriteFile("text.jpg", "just some text\n");
    // 8193 by 8192 is 67,117,056 pixels. Only an IEND chunk is appended here, so the size must be
    // refused without decoding a full picture.
    WriteFile("huge.png", imagetest::PngStart(8193, 8192) + imagetest::Chunk("IEND", ""));
    const struct {
        std::string path;
        ImageKind kind;
        // False when the path can't be used as a regular file, true when the contents are at
        // fault.
        bool opened;
        std::string reason;
    } cases[] = {
        {"missing.png", PNG, false, "No such file or directory"},
        {"pipe.png", PNG, false, "it is a FIFO, not a regular file"},
        {".", JPEG, false, "it is a folder, not a regular file"},
        {"text.png", PNG, true, "Not a PNG file (it does not begin with the PNG signature)"},
        {"text.jpg", JPEG, true, "Not a JPEG file: starts with 0x6a 0x75"},
        {"huge.png", PNG, true, "the picture is 8193 by 8192 pixels, more than the game loads"},
        {kPngSuite + "xcsn0g01.png", PNG, true, "IDAT: CRC error"},
    };
    for (const auto& c : cases) {
        const PictureReading reading = Read(c.path, c.kind);
        EXPECT_FALSE(reading.loaded) << c.path;
        EXPECT_EQ(reading.pixels, nullptr) << c.path;
        EXPECT_EQ(reading.opened, c.opened) << c.path;
        EXPECT_EQ(reading.reason, c.reason) << c.path;
    }
}

// A JPEG cut short still loads, as with image::Open; the library's complaint
// comes back as the warning.
TEST_F(PictureReaderTest, KeepsTheFirstWarningOfAPictureThatLoads) {
    const std::string sample = ReadFile(kJpegSamples + "testorig.jpg");
    // Read also checks that the complaint about the missing half reaches neither standard error
    // nor the log, so the warning field is the only place it shows.
    WriteFile("short.jpg", sample.substr(0, sample.size() / 2));
    const PictureReading reading = Read("short.jpg", JPEG);
    EXPECT_TRUE(reading.loaded);
    EXPECT_EQ(reading.warning, "Premature end of JPEG file");
}

}  // namespace

// image::Open and the loaders' reports: missing and null file names, files
// that are not regular files, the unsupported kind, which kind an image keeps, and the pixel layout's edges.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "image_test_support.h"
#include "kit/image.h"

namespace {

using imagetest::kJpegSamples;
using imagetest::kPngSuite;
using Lines = std::vector<std::string>;

#if defined(__SANITIZE_ADDRESS__)
}  // namespace
// The address sanitizer's own record of a heap block's size.
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* block);
namespace {
#endif

// The tests open good, missing, non-regular and wrongly typed files through image::Open, or call
// the loaders directly, then compare the image's state and the error log with exact expected
// values. The fixture gives them a picture to start from, a check that all four accessors report
// an empty image, and a way to make small pictures. Tests of emptying load a picture first, since
// a fresh image could pass without Open having cleared anything. Log checks count on a successful
// load writing no line, so a total equals the number of refused opens.
class ImageOpenTest : public imagetest::ScratchDirectoryTest {
protected:
    // An image holding the suite's 32 by 32 RGB picture.
    void LoadSomething(image& picture) {
        picture.Open(kPngSuite + "basn2c08.png", PNG);
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(picture.IsLoaded());
    }
    static void ExpectEmpty(image& picture) {
        EXPECT_FALSE(picture.IsLoaded());
        EXPECT_EQ(picture.Pixels(), nullptr);
        EXPECT_EQ(picture.Width(), 0);
        EXPECT_EQ(picture.Height(), 0);
    }
    // Makes a picture with ImageMagick in the working directory.
    static void Make(const std::string& arguments) {
        // The command goes through the shell, so arguments with special characters need their own
        // quotes.
        ASSERT_EQ(std::system(("convert " + arguments).c_str()), 0) << arguments;
    }
};

// Names are expected back unresolved, so sub/../none.png keeps its dots, and an empty name leaves
// a gap in the line. The two loaders word and space their reports differently, and the comparison
// is exact.
TEST_F(ImageOpenTest, MissingFilesAreReportedWithTheNameAsGiven) {
    const struct {
        std::string name;
        ImageKind kind;
        std::string line;
    } cases[] = {
        {"no such.jpg", JPEG,
         "FILE NOT FOUND: The specified image file, no such.jpg, could not be found!"},
        {"sub/../none.png", PNG,
         "FILE NOT FOUND: Cannot open the specified image,sub/../none.png, in pngload!"},
        {"", JPEG, "FILE NOT FOUND: The specified image file, , could not be found!"},
        {"", PNG, "FILE NOT FOUND: Cannot open the specified image,, in pngload!"},
    };
    for (const auto& c : cases) {
        image picture;
        LoadSomething(picture);
        picture.Open(c.name, c.kind);
        ExpectEmpty(picture);
        // The kind changes even though nothing was loaded: a PNG was held before, and the JPEG
        // cases must now say JPEG.
        EXPECT_EQ(picture.Kind(), c.kind);
        EXPECT_EQ(LogLines().back(), c.line);
    }
    // With the check of the last line in each round, a total of four shows one report per failed
    // open and none from the loads before them.
    EXPECT_EQ(LogLines().size(), 4u);
}

// A FIFO (which would block an ordinary open until a writer came), a folder
// and a device are refused at once with the report a missing file gets, and
// the reason on standard error.
TEST_F(ImageOpenTest, OnlyRegularFilesAreRead) {
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    imagetest::fs::create_directory("folder");
    const struct {
        std::string name;
        ImageKind kind;
        std::string line, reason;
    } cases[] = {
        {"pipe", PNG, "FILE NOT FOUND: Cannot open the specified image,pipe, in pngload!", "a FIFO"},
        {"pipe", JPEG, "FILE NOT FOUND: The specified image file, pipe, could not be found!", "a FIFO"},
        {"folder", PNG, "FILE NOT FOUND: Cannot open the specified image,folder, in pngload!", "a folder"},
        {"/dev/zero", JPEG, "FILE NOT FOUND: The specified image file, /dev/zero, could not be found!",
         "a device"},
    };
    for (const auto& c : cases) {
        image picture;
        ::testing::internal::CaptureStderr();
        picture.Open(c.name, c.kind);
        const std::string diagnostics = ::testing::internal::GetCapturedStderr();
        ExpectEmpty(picture);
        EXPECT_EQ(LogLines().back(), c.line);
        // Equality, not a search, so any further output on standard error fails the test.
        EXPECT_EQ(diagnostics, "Lumenkit: " + c.name + ": it is " + c.reason + ", not a regular file\n");
    }
    EXPECT_EQ(LogLines().size(), 4u);
}

// A name with control characters reaches the terminal as text; the report
// keeps the name as the program gave it.
TEST_F(ImageOpenTest, TheReasonOnStandardErrorShowsControlCharactersAsText) {
    // The name holds an escape sequence, the delete character and the bytes C2 9B, which are the
    // UTF-8 form of a control character above the ASCII range.
    const std::string name = "red\x1b[31m\x7f\xc2\x9b.png";
    ASSERT_EQ(mkfifo(name.c_str(), 0600), 0);
    image picture;
    ::testing::internal::CaptureStderr();
    picture.Open(name, PNG);
    const std::string diagnostics = ::testing::internal::GetCapturedStderr();
    // The doubled backslashes stand for single ones in the output: the byte 1B is expected as the
    // four characters \x1b, while the printable [31m after it stays as it is.
    EXPECT_EQ(diagnostics, "Lumenkit: red\\x1b[31m\\x7f\\xc2\\x9b.png: it is a FIFO, not a regular file\n");
    EXPECT_EQ(LogLines().back(), "FILE NOT FOUND: Cannot open the specified image," + name + ", in pngload!");
}

TEST_F(ImageOpenTest, NullNameEmptiesTheImageAndKeepsItsKind) {
    image picture;
    LoadSomething(picture);
    picture.Open(static_cast<const char*>(nullptr), JPEG);
    ExpectEmpty(picture);
    // Unlike a failed open of a named file, a null name leaves the earlier kind: PNG from the
    // first load, not the JPEG passed here.
    EXPECT_EQ(picture.Kind(), PNG);
    EXPECT_EQ(LogLines(), Lines{"FILE NOT FOUND: NULL, filename passed to Open!"});
}

TEST_F(ImageOpenTest, LoadersReportANullName) {
    std::uint16_t width = 7, height = 7;
    EXPECT_EQ(jpegload(nullptr, width, height), nullptr);
    EXPECT_EQ(pngload(nullptr, width, height), nullptr);
    EXPECT_EQ(LogLines(), (Lines{"SYSTEM: Passed a NULL pointer for the filename in jpegload!",
                                 "SYSTEM: Passed a null pointer for the filename in pngload!"}));
}

TEST_F(ImageOpenTest, UnsupportedKindsEmptyAHeldPicture) {
    // The second value is cast from a plain number, so the refusal is tested for more than the
    // named unknown kind.
    for (ImageKind kind : {UNKNOWN_IMAGE, static_cast<ImageKind>(7)}) {
        image picture;
        LoadSomething(picture);
        picture.Open(kPngSuite + "basn2c08.png", kind);
        ExpectEmpty(picture);
        // The unsupported kind itself is stored, although the picture is gone.
        EXPECT_EQ(picture.Kind(), kind);
    }
    // Two copies of the line, one for each kind tried.
    EXPECT_EQ(LogLines(), Lines(2, "USER: Tried to load unsupported image type!"));
}

TEST_F(ImageOpenTest, FailedOpenKeepsTheKindItWasGiven) {
    image picture(kJpegSamples + "testorig.jpg", JPEG);
    ::testing::internal::CaptureStderr();
    // The file exists and is a good JPEG, so the refusal comes from reading it as PNG, not from
    // opening it. The captured decoder output is dropped, as only the log matters here.
    picture.Open(kJpegSamples + "testorig.jpg", PNG);
    ::testing::internal::GetCapturedStderr();
    ExpectEmpty(picture);
    EXPECT_EQ(picture.Kind(), PNG);
    EXPECT_EQ(LogLines(), Lines{"SYSTEM: Could not create the necessary infrastructure to load "
                                "the image in pngload!"});
}

TEST_F(ImageOpenTest, ReopeningReplacesThePicture) {
    image picture(kPngSuite + "basn2c08.png", PNG);
    picture.Open(kJpegSamples + "testorig.jpg", JPEG);
    ASSERT_TRUE(picture.IsLoaded());
    // 227 is the JPEG's width; the PNG held before is 32 wide, so a stale size would show.
    EXPECT_EQ(picture.Width(), 227);
    EXPECT_EQ(picture.Kind(), JPEG);
}

TEST_F(ImageOpenTest, OnePixelPictureIsFourBytes) {
    // The quotes keep the shell from taking # as the start of a comment. The colour reads red 10,
    // green 20, blue 30, alpha 80, all hexadecimal.
    Make("-size 1x1 xc:'#10203080' one.png");
    Make("-size 1x1 xc:'#FF0000' -quality 100 one.jpg");
    const struct {
        const char* name;
        ImageKind kind;
        std::uint8_t fourth;
    } cases[] = {{"one.png", PNG, 0x80}, {"one.jpg", JPEG, 0}};
    for (const auto& c : cases) {
        image picture(c.name, c.kind);
        ASSERT_TRUE(picture.IsLoaded()) << c.name;
        EXPECT_EQ(picture.Width(), 1);
        EXPECT_EQ(picture.Height(), 1);
        // A PNG's fourth byte carries its alpha, 0x80 here; JPEG has no alpha, so the byte is 0.
        EXPECT_EQ(picture.Pixels()[3], c.fourth) << c.name;
#if defined(__SANITIZE_ADDRESS__)
        // The heap block's real size, which the address sanitizer knows.
        EXPECT_EQ(__sanitizer_get_allocated_size(picture.Pixels()), 4u) << c.name;
#endif
    }
    image png("one.png", PNG);
    // Blue comes first in memory, so the colour 10 20 30 80 is expected as 30 20 10 80.
    EXPECT_EQ(std::vector<int>(png.Pixels(), png.Pixels() + 4),
              (std::vector<int>{0x30, 0x20, 0x10, 0x80}));
}

TEST_F(ImageOpenTest, FirstRowOfTheFileIsTheFirstRow) {
    // Red is stacked above blue, giving a picture 16 wide and 32 high; a loader that stored rows
    // bottom up would swap the colours.
    Make("-size 16x16 xc:red xc:blue -append rows.png");
    Make("-size 16x16 xc:red xc:blue -append -quality 100 rows.jpg");
    for (auto [name, kind] : {std::pair{"rows.png", PNG}, std::pair{"rows.jpg", JPEG}}) {
        image picture(name, kind);
        ASSERT_EQ(picture.Height(), 32) << name;
        const std::uint8_t* top = picture.Pixels();
        // Start of the last row: 31 rows of 16 pixels at 4 bytes each, an offset of 1984 bytes.
        const std::uint8_t* bottom = picture.Pixels() + 31 * 16 * 4;
        // The limits leave room for JPEG's loss, so the same checks serve both files; the rows
        // compared lie far from where the colours meet.
        EXPECT_GT(top[2], 240) << name;     // red
        EXPECT_LT(top[0], 15) << name;      // no blue
        EXPECT_GT(bottom[0], 240) << name;  // blue
        EXPECT_LT(bottom[2], 15) << name;   // no red
    }
}

}  // namespace

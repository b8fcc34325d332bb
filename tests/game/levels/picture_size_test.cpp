// The size a picture's header declares, read without decoding it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "files.h"
#include "game/levels/picture_size.h"
#include "kit/kit_fixture.h"

namespace {

// `name` becomes part of the test's name, so it may hold only letters, digits and underscores. A
// case with `known` false expects zero for both sizes.
struct SizeCase {
    const char* name;
    std::string convertArguments;  // ImageMagick's, before the output name; "" writes `bytes` instead
    std::string bytes;
    ImageKind kind;
    bool known;
    std::uint32_t width;
    std::uint32_t height;
};

void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.name; }

class DeclaredSizeTest : public KitTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(DeclaredSizeTest, ReadsTheHeader) {
    const SizeCase& c = GetParam();
    // The extension also tells convert which format to write, so it has to follow `kind`.
    const std::string file = std::string("picture.") + (c.kind == PNG ? "png" : "jpg");
    if (c.convertArguments.empty()) WriteFile(file, c.bytes);
    else ASSERT_EQ(std::system(("convert " + c.convertArguments + " " + file).c_str()), 0);
    const DeclaredSize size = ReadDeclaredSize(file, c.kind);
    EXPECT_EQ(size.known, c.known);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
}

// The length 16 is given because the text contains NUL bytes, at which the string would otherwise
// end. It covers the 8-byte signature, the chunk length 13 and "IHDR"; width and height follow as
// four big-endian bytes each, so 00 00 ff ff is 65535.
const std::string kPngStart = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);

// The progressive JPEG has another frame marker than the baseline one and a comment segment to
// step over. In the broken ones, the first goes from a comment straight to the end marker, and the
// second declares a segment of 65535 bytes with nothing behind it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeclaredSizeTest,
    ::testing::Values(
        SizeCase{"png", "-size 30x20 xc:red", "", PNG, true, 30, 20},
        SizeCase{"baseline_jpeg", "-size 30x20 xc:red", "", JPEG, true, 30, 20},
        SizeCase{"progressive_jpeg_with_a_comment", "-size 300x17 xc:red -interlace Plane -set comment hello", "",
                 JPEG, true, 300, 17},
        SizeCase{"png_header_of_65535_by_65535", "", kPngStart + std::string("\0\0\xff\xff\0\0\xff\xff", 8), PNG, true,
                 65535, 65535},
        SizeCase{"png_cut_in_its_header", "", kPngStart + std::string("\0\0", 2), PNG, false, 0, 0},
        SizeCase{"jpeg_with_no_frame_header", "", std::string("\xff\xd8\xff\xfe\0\x04hi\xff\xd9", 10), JPEG, false,
                 0, 0},
        SizeCase{"jpeg_segment_running_past_the_end", "", std::string("\xff\xd8\xff\xe0\xff\xff", 6), JPEG, false, 0,
                 0},
        SizeCase{"text", "", "not a picture", JPEG, false, 0, 0}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

}  // namespace

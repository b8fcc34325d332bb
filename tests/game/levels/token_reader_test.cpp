// The reading rules shared by the level list and the level files.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/levels/token_reader.h"
#include "game/game_fixture.h"

namespace {

// What a read returned, as text: a number (prefixed "!" when no number could be
// read), a word, or a letter ("" for the letter 0).
std::vector<std::string> ReadAll(TokenReader& reader, const std::string& reads) {
    std::vector<std::string> results;
    for (char what : reads) {
        if (what == 'n') {
            // The odd starting value shows whether a failed read writes to its argument: the
            // tables expect "!0", so ReadNumber must set 0 on failure, and an untouched value
            // would show as "!-7".
            std::int32_t value = -7;
            const bool read = reader.ReadNumber(value);
            results.push_back((read ? "" : "!") + std::to_string(value));
        } else if (what == 'w') {
            results.push_back(reader.ReadWord());
        } else {
            const char letter = reader.ReadLetter();
            results.push_back(letter == 0 ? "" : std::string(1, letter));
        }
    }
    return results;
}

struct ReadCase {
    const char* name;
    std::string content;
    std::string reads;  // n: number, w: word, l: letter
    std::vector<std::string> expected;
};

// Names the case in test listings.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class ReadingRules : public GameTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadingRules, ReadsTokens) {
    const ReadCase& c = GetParam();
    WriteFile("tokens.txt", c.content);
    TokenReader reader("tokens.txt");
    ASSERT_TRUE(reader.IsOpen());
    EXPECT_EQ(ReadAll(reader, c.reads), c.expected);
}

// 1023 characters is the longest word returned in one piece. A word of 1024 comes back as 1023 and
// 1, and one of 2048 as 1023, 1023 and 2, with nothing lost between the pieces.
const std::string kLong1023(1023, 'a');
// With none, one or two more spaces, the next token starts at byte 65533, 65534 or 65535. A refill
// at 65536 bytes then cuts "0x1F" after "0x1", after "0x" or after "0", the places where the
// reader has to look ahead.
const std::string kPadding(65533, ' ');

// Octal and hexadecimal follow C's prefixes: 0777 is 7 * 64 + 7 * 8 + 7 = 511. A digit that does
// not fit ends the number, so "08" is 0 and then 8, and "0xg" gives 0 and leaves "xg", which means
// the x must be handed back. A value past 32 bits becomes the nearest limit, as 0x100000000
// becomes 2147483647. A second read in the first refill case proves that no digit was left behind.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingRules,
    ::testing::Values(
        ReadCase{"every_whitespace_kind", "1 2\t3\n4\r\n5\v6\f7   \n\n8", "nnnnnnnn",
                 {"1", "2", "3", "4", "5", "6", "7", "8"}},
        ReadCase{"signs", "+7 -7 -0x10 +010 -0", "nnnnn", {"7", "-7", "-16", "8", "0"}},
        ReadCase{"leading_zero_is_octal", "010 0777 0", "nnn", {"8", "511", "0"}},
        ReadCase{"leading_0x_is_hexadecimal", "0x1F 0X1f 0xff", "nnn", {"31", "31", "255"}},
        ReadCase{"08_is_0_then_8", "08", "nn", {"0", "8"}},
        ReadCase{"0x_without_hex_digit_is_0", "0xg", "nw", {"0", "xg"}},
        ReadCase{"number_stops_at_a_non_digit", "12abc", "nw", {"12", "abc"}},
        ReadCase{"not_a_number_consumes_nothing", "abc 5", "nwn", {"!0", "abc", "5"}},
        ReadCase{"sign_alone_is_not_a_number", "- 5", "nwn", {"!0", "-", "5"}},
        ReadCase{"32_bit_limits", "2147483647 -2147483648 0x7FFFFFFF", "nnn",
                 {"2147483647", "-2147483648", "2147483647"}},
        ReadCase{"beyond_32_bits_clamps", "99999999999 -99999999999 0x100000000", "nnn",
                 {"2147483647", "-2147483648", "2147483647"}},
        ReadCase{"words_across_line_ends", "a.png\n\tb.jpg  c", "www", {"a.png", "b.jpg", "c"}},
        ReadCase{"letter_is_next_non_whitespace", "  \n B\tx", "ll", {"B", "x"}},
        ReadCase{"letter_takes_one_character_of_a_run", "abc", "lw", {"a", "bc"}},
        ReadCase{"word_of_1023_characters", kLong1023 + " b", "ww", {kLong1023, "b"}},
        ReadCase{"word_of_1024_characters_splits", kLong1023 + "z", "ww", {kLong1023, "z"}},
        ReadCase{"word_of_2050_characters_splits_twice", kLong1023 + kLong1023 + "yz", "www",
                 {kLong1023, kLong1023, "yz"}},
        ReadCase{"end_of_file", "  5 \n ", "nnwl", {"5", "!0", "", ""}},
        ReadCase{"empty_file", "", "nwl", {"!0", "", ""}},
        ReadCase{"hex_prefix_across_buffer_refill_1", kPadding + "0x1F", "nn", {"31", "!0"}},
        ReadCase{"hex_prefix_across_buffer_refill_2", kPadding + " 0x1F", "n", {"31"}},
        ReadCase{"hex_prefix_across_buffer_refill_3", kPadding + "  0x1F", "n", {"31"}},
        ReadCase{"sign_across_buffer_refill", kPadding + "  -12", "n", {"-12"}},
        ReadCase{"word_across_buffer_refill", kPadding + "  word", "w", {"word"}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// A file that could not be opened gives the same results as an empty one, so a caller that skips
// IsOpen still gets zeros and empty words.
TEST_F(GameTest, MissingFileReadsAsEnded) {
    TokenReader reader("no-such-file.txt");
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(ReadAll(reader, "nwl"), (std::vector<std::string>{"!0", "", ""}));
}

TEST_F(GameTest, LongFileReadsEveryToken) {
    std::string content;
    // The numbers and separators come to 168890 bytes, more than two stretches of 65536, so tokens
    // of several lengths meet the refills. to_string writes no leading zero, so none of them is
    // read as octal.
    for (int i = 0; i < 30000; ++i) content += std::to_string(i) + (i % 7 == 0 ? "\n" : " ");
    WriteFile("long.txt", content);
    TokenReader reader("long.txt");
    // ASSERT stops at the first wrong number, as one lost byte would shift the rest and report
    // thousands of failures.
    for (int i = 0; i < 30000; ++i) ASSERT_EQ(reader.NumberOrZero(), i);
    EXPECT_TRUE(reader.AtEnd());
}

// The read calls this thread has made so far, as the kernel counts them.
long ReadCallsOfThisThread() {
    // The kernel's file holds pairs such as "syscr: 123"; syscr counts read calls. Opening and
    // reading it adds to the count as well. The result is -1 where the file or the key is not
    // there.
    std::ifstream io("/proc/thread-self/io");
    for (std::string key; io >> key;) {
        long value = 0;
        io >> value;
        if (key == "syscr:") return value;
    }
    return -1;
}

// A level that promises millions of cells and ends: the end is seen once,
// not asked of the file again for each cell it lacks.
TEST_F(GameTest, TheFileIsNotAskedAgainAfterItsEnd) {
    WriteFile("short.txt", "2048 2048\n");
    TokenReader reader("short.txt");
    EXPECT_EQ(reader.NumberOrZero(), 2048);
    EXPECT_EQ(reader.NumberOrZero(), 2048);
    std::int32_t missing = 0;
    // This first failed read meets the end of the file, and it comes before the count starts, so
    // the loop below measures just the reads after the end.
    ASSERT_FALSE(reader.ReadNumber(missing));
    const long before = ReadCallsOfThisThread();
    ASSERT_GE(before, 0) << "the kernel does not count read calls here";
    for (int i = 0; i < 100000; ++i) ASSERT_FALSE(reader.ReadNumber(missing));
    EXPECT_TRUE(reader.AtEnd());
    // Asking the file again for each of the 100000 missing numbers would go far past 10, while the
    // few calls made by the counting stay below it.
    EXPECT_LT(ReadCallsOfThisThread() - before, 10);  // the counting itself reads
}

}  // namespace

namespace {

// Each token's place, line:column, counted from 1 across tabs, blank lines
// and a number split by its octal digits.
TEST_F(GameTest, PlacesCountLinesAndColumnsFromOne) {
    WriteFile("places.txt", "12  x\n\n\t08 word\r\n  y");
    TokenReader reader("places.txt");
    std::vector<std::string> places;
    std::int32_t value;
    for (const char* read : {"n", "w", "n", "n", "w", "l"}) {
        const TokenPlace at = reader.Place();
        places.push_back(std::to_string(at.line) + ":" + std::to_string(at.column));
        if (read[0] == 'n') reader.ReadNumber(value);
        else if (read[0] == 'w') reader.ReadWord();
        else reader.ReadLetter();
    }
    EXPECT_EQ(places, (std::vector<std::string>{"1:1", "1:5", "3:2", "3:3", "3:5", "4:3"}));
    // NumberText still gives the last number read, the 8 split from "08", although a word and a
    // letter were read after it.
    EXPECT_EQ(reader.NumberText(), "8");
}

}  // namespace

namespace {

struct LineEndCase {
    const char* name;
    std::string content;
    std::vector<std::string> places;  // line:column of each word
};

void PrintTo(const LineEndCase& c, std::ostream* out) { *out << c.name; }

class LineEnds : public GameTest, public ::testing::WithParamInterface<LineEndCase> {};

TEST_P(LineEnds, EachEndsOneLine) {
    WriteFile("ends.txt", GetParam().content);
    TokenReader reader("ends.txt");
    std::vector<std::string> places;
    while (!reader.AtEnd()) {
        const TokenPlace at = reader.Place();
        places.push_back(std::to_string(at.line) + ":" + std::to_string(at.column));
        reader.ReadWord();
    }
    EXPECT_EQ(places, GetParam().places);
}

const std::string kEndsAcrossRefill = "a" + std::string(65534, ' ') + "\r\nb";

INSTANTIATE_TEST_SUITE_P(
    Kinds, LineEnds,
    ::testing::Values(
        LineEndCase{"line_feeds", "3 2\n0 1\n\n  sky.png S", {"1:1", "1:3", "2:1", "2:3", "4:3", "4:11"}},
        LineEndCase{"returns", "3 2\r0 1\r\r  sky.png S", {"1:1", "1:3", "2:1", "2:3", "4:3", "4:11"}},
        LineEndCase{"return_line_feed_pairs", "3 2\r\n0 1\r\n\r\n  sky.png S",
                    {"1:1", "1:3", "2:1", "2:3", "4:3", "4:11"}},
        LineEndCase{"mixed", "a\r\nb\rc\nd\r\r\ne", {"1:1", "2:1", "3:1", "4:1", "6:1"}},
        LineEndCase{"line_feed_then_return_is_two", "a\n\rb", {"1:1", "3:1"}},
        LineEndCase{"returns_before_a_pair", "a\r\r\r\nb", {"1:1", "4:1"}},
        LineEndCase{"fifth_line_of_returns", "1\r2\r3\r4\r  word", {"1:1", "2:1", "3:1", "4:1", "5:3"}},
        LineEndCase{"pair_split_by_a_buffer_refill", kEndsAcrossRefill, {"1:1", "2:1"}}),
    [](const ::testing::TestParamInfo<LineEndCase>& info) { return std::string(info.param.name); });

}  // namespace

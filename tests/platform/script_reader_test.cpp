// Streaming input scripts: events in order, line ends of every kind, the first
// line that does not read named by its number, and memory bounded by one line
// whatever the script's size.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "kit/platform/script_reader.h"

namespace platform_test {
namespace {

using plat::script::kLongestScriptLine;
using plat::script::ScriptEvent;
using plat::script::ScriptReader;

// A stream over the text (kept alive by the caller).
std::FILE* StreamOf(std::string& text) { return fmemopen(text.data(), text.size(), "rb"); }

// The character codes of the events read, then the failure if any: "ab|line 3 ...".
std::string ReadAll(std::string text) {
    // `text` is a by-value parameter, so its bytes outlive `reader`, which is destroyed first. The
    // stream reads straight out of that buffer.
    ScriptReader reader(StreamOf(text));
    std::string read;
    // A false from `Next` ends the loop both at the end of the script and at a failure; the text
    // after the bar tells the two apart.
    for (ScriptEvent event; reader.Next(event);) read += char(event.message.code);
    return read + "|" + reader.Failure();
}

// `text` is the whole script and `read` is what `ReadAll` must give for it, so a script that reads
// to its end expects nothing after the bar.
struct ScriptCase {
    std::string text;
    std::string read;
};

TEST(ScriptReader, ReadsEventsInOrderWithEveryKindOfLineEnd) {
    // A lone carriage return ends a line, and two in a row leave an empty line between them. The
    // comment line is exactly the longest allowed, as its 2 leading bytes plus the fill make
    // `kLongestScriptLine` without the line end. Sum lines give no events, and two for the same
    // frame are accepted.
    const ScriptCase cases[] = {
        {"", "|"},
        {"# only a comment", "|"},
        {"0 1 char 97\n0 1 char 98\n1 0 char 99", "abc|"},
        {"0 1 char 97\r\n\r\n# note\r\n2 1 char 98\r\n", "ab|"},
        {"0 1 char 97\r0 2 char 98\r\r3 1 char 99\r", "abc|"},
        {"# " + std::string(kLongestScriptLine - 2, 'x') + "\n0 1 char 97\n", "a|"},
        {"sum 1 0123456789abcdef\n1 0 char 97\nsum 2 0123456789abcdef\nsum 2 0000000000000000\n", "a|"},
    };
    for (const ScriptCase& c : cases) EXPECT_EQ(ReadAll(c.text), c.read) << c.text;
}

TEST(ScriptReader, StopsAtTheFirstLineThatDoesNotReadNamingIt) {
    const ScriptCase cases[] = {
        {"0 1 char 97\n0 1 key 27 27 # Escape\n0 2 char 98\n",
         "a|line 2 does not read: key takes <vk> <char>: 0 to 65535 and -1 to 255"},
        {"# header\n\n0 1 char 97\nbroken line here\n",
         "a|line 4 does not read: the frame is not a whole number from 0 to 4611686018427387904"},
        {"# one\r\n# two\r# three\n0 1", "|line 4 does not read: a line is <frame> <peek> <event>"},
        {"0 1 char 97\n0 1 jump\n", "a|line 2 does not read: the event is none of key, down, up, "
                                    "char, move, click, press, release, wheel and close"},
        {"2 1 char 97\n2 1 char 98\n0 5 char 99\n",
         "ab|line 3 goes back in time: frame 0, peek 5 comes before frame 2, peek 1 of the line above it"},
        {"3 4 char 97\n3 3 char 98\n",
         "a|line 2 goes back in time: frame 3, peek 3 comes before frame 3, peek 4 of the line above it"},
        {"2 1 char 97\nsum 1 0123456789abcdef\n",
         "a|line 2 goes back in time: frame 1, peek 0 comes before frame 2, peek 1 of the line above it"},
        {"sum 3 0123456789abcdef\n2 5 char 97\n",
         "|line 2 goes back in time: frame 2, peek 5 comes before frame 3, peek 0 of the line above it"},
        {"0 1 char 97\nsum 1 0123456789ABCDEF\n",
         "a|line 2 does not read: a sum line is sum <frame> <16 lower-case hex digits>"},
        {"0 1 char 97\n" + std::string(kLongestScriptLine + 1, ' ') + "\n0 1 char 98\n",
         "a|line 2 is longer than 4096 bytes"},
        {std::string(kLongestScriptLine + 1, '\0'), "|line 1 is longer than 4096 bytes"},
    };
    for (const ScriptCase& c : cases) EXPECT_EQ(ReadAll(c.text), c.read) << c.text;
}

// One key line fills two calls of `Next`, so the reader has to hold the second event until it is
// asked for. Both carry the line's own frame and peek, and the third call finds the end without a
// failure.
TEST(ScriptReader, KeyEventsGiveBothTheirMessagesAtTheLinesPoint) {
    std::string text = "4 2 key 27 27\n";
    ScriptReader reader(StreamOf(text));
    ScriptEvent down, up, none;
    ASSERT_TRUE(reader.Next(down));
    ASSERT_TRUE(reader.Next(up));
    EXPECT_FALSE(reader.Next(none));
    EXPECT_EQ(down.message.kind, plat::MessageKind::KeyDown);
    EXPECT_EQ(up.message.kind, plat::MessageKind::KeyUp);
    EXPECT_EQ(up.show, 4u);
    EXPECT_EQ(up.peek, 2u);
    EXPECT_EQ(reader.Failure(), "");
}

// A reader of sums passes over every other line, readable or not.
TEST(ScriptReader, SumsAreReadPassingOverEveryOtherLine) {
    // "broken" would stop `Next`, but here it is skipped. The last sum has upper-case digits, so
    // it does not read as a sum either and the third call returns false.
    std::string text = "0 1 char 97\nsum 1 0000000000000001\n# note\nbroken\n1 1 key 27 27\r\n"
                       "sum 2 00000000000000ff\nsum 2 0123456789ABCDEF\n";
    ScriptReader reader(StreamOf(text));
    plat::script::FrameSum sum;
    ASSERT_TRUE(reader.NextSum(sum));
    EXPECT_EQ(sum.show, 1u);
    EXPECT_EQ(sum.sum, 1u);
    ASSERT_TRUE(reader.NextSum(sum));
    EXPECT_EQ(sum.show, 2u);
    EXPECT_EQ(sum.sum, 0xffu);
    EXPECT_FALSE(reader.NextSum(sum));
}

// An endless script made as it is read, counting the bytes it gave: each line
// is made by `line` from its number.
struct EndlessSource {
    explicit EndlessSource(std::string (*make)(std::uint64_t number)) : line(make) {}
    // A plain function pointer, so a line can depend on nothing but its number.
    std::string (*line)(std::uint64_t number);
    // Number of the next line to make, counted from 0.
    std::uint64_t made = 0;
    // Bytes already made that no read has taken yet.
    std::string unread;
    // Counts what the stream took, including bytes it buffered that the reader has not used.
    std::uint64_t given = 0;
};

ssize_t ReadEndless(void* cookie, char* buffer, std::size_t size) {
    auto* source = static_cast<EndlessSource*>(cookie);
    while (source->unread.size() < size) source->unread += source->line(source->made++);
    std::memcpy(buffer, source->unread.data(), size);
    source->unread.erase(0, size);
    source->given += size;
    return ssize_t(size);
}

std::FILE* EndlessStream(EndlessSource& source) {
    // The stream holds a bare pointer to `source`, which must therefore outlive it; the tests
    // declare the source before the reader.
    return fopencookie(&source, "rb", cookie_io_functions_t{ReadEndless, nullptr, nullptr, nullptr});
}

// More than the stream's own buffer could hold, far less than a script.
constexpr std::uint64_t kReadAhead = 64 * 1024;

// The line's number is also its frame, so the script keeps moving forward in time and passes the
// order check.
std::string MoveLine(std::uint64_t number) { return std::to_string(number) + " 1 move 0 0\n"; }

TEST(ScriptReader, TakesFromTheStreamOnlyWhatTheEventsNeed) {
    EndlessSource source(MoveLine);
    ScriptReader reader(EndlessStream(source));
    std::uint64_t throughLine = 0;
    ScriptEvent event;
    // These 50000 lines come to 838,890 bytes, far above `kReadAhead`, so a reader that gathered
    // the script before giving events would break the bound early on.
    for (std::uint64_t number = 0; number < 50000; ++number) {
        ASSERT_TRUE(reader.Next(event)) << reader.Failure();
        ASSERT_EQ(event.show, number);
        throughLine += MoveLine(number).size();
        ASSERT_LE(source.given, throughLine + kReadAhead) << "after line " << number + 1;
    }
}

// Zero bytes do not end a line, so this source is one line without end.
std::string Zeros(std::uint64_t) { return std::string(1024, '\0'); }

TEST(ScriptReader, EndlessLineEndsAtTheLongestLine) {
    EndlessSource source(Zeros);
    ScriptReader reader(EndlessStream(source));
    ScriptEvent event;
    EXPECT_FALSE(reader.Next(event));
    EXPECT_EQ(reader.Failure(), "line 1 is longer than 4096 bytes");
    // The limit is 4096 + 65536 = 69632 bytes. It is checked again after a second `Next`, because
    // a failed reader must not go on consuming the endless line.
    EXPECT_LE(source.given, kLongestScriptLine + kReadAhead);
    EXPECT_FALSE(reader.Next(event));
    EXPECT_LE(source.given, kLongestScriptLine + kReadAhead);
}

}  // namespace
}  // namespace platform_test

// Input scripts: the line format, record then replay giving the same run, the
// end of a replay, and screen snapshots. Runs that read the environment at the
// platform's start happen in child processes.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "files.h"
#include "kit/platform/input_script.h"
#include "kit/platform/internal.h"
#include "kit/platform/pump_timing.h"
#include "platform_fixture.h"

namespace platform_test {
namespace {

using plat::MessageKind;
using plat::script::ScriptEvent;

// One line and what each of its events must hold. The code and position are shared by all events
// of the line.
struct GoodLine {
    const char* line;
    // One kind for each event, in order; a key or click line gives a down and an up.
    std::vector<MessageKind> kinds;
    std::uint32_t code;
    // Expected on key-down messages only; the test wants -1 from every other kind.
    int character;
    int x, y;
};

TEST(ScriptFormat, ReadsEveryKindOfEvent) {
    // Coordinates are kept in 16 bits and read back unsigned, so -3 becomes 65536 - 3 = 65533. The
    // last case shows that spaces and tabs may surround the words freely.
    const GoodLine cases[] = {
        {"3 7 key 27 27", {MessageKind::KeyDown, MessageKind::KeyUp}, 27, 27, 0, 0},
        {"0 1 key 37 -1", {MessageKind::KeyDown, MessageKind::KeyUp}, 37, -1, 0, 0},
        {"0 1 down 74 106", {MessageKind::KeyDown}, 74, 106, 0, 0},
        {"0 1 up 74", {MessageKind::KeyUp}, 74, -1, 0, 0},
        {"0 1 char 233", {MessageKind::Character}, 233, -1, 0, 0},
        {"0 1 move 5 6", {MessageKind::MouseMove}, 0, -1, 5, 6},
        {"0 1 click left 10 20", {MessageKind::LeftDown, MessageKind::LeftUp}, 0, -1, 10, 20},
        {"0 1 click right -3 4", {MessageKind::RightDown, MessageKind::RightUp}, 0, -1, 65533, 4},
        {"0 1 press left 1 2", {MessageKind::LeftDown}, 0, -1, 1, 2},
        {"0 1 release right 1 2", {MessageKind::RightUp}, 0, -1, 1, 2},
        {"  0\t1   close  ", {MessageKind::CloseRequest}, 0, -1, 0, 0},
    };
    for (const GoodLine& c : cases) {
        std::vector<ScriptEvent> events;
        EXPECT_EQ(plat::script::ParseScriptLine(c.line, events), nullptr) << c.line;
        ASSERT_EQ(events.size(), c.kinds.size()) << c.line;
        for (std::size_t i = 0; i < events.size(); ++i) {
            const plat::Message& m = events[i].message;
            EXPECT_EQ(m.kind, c.kinds[i]) << c.line;
            EXPECT_EQ(m.code, c.code) << c.line;
            // For "3 7 key 27 27" the first event must carry character 27 and the second -1,
            // although both have code 27.
            EXPECT_EQ(m.character, m.kind == MessageKind::KeyDown ? c.character : -1) << c.line;
            EXPECT_EQ(plat::PositionX(m), c.x) << c.line;
            EXPECT_EQ(plat::PositionY(m), c.y) << c.line;
        }
    }
    // The table does not check the point in time, so one line with different frame and peek
    // numbers shows that the two are not swapped.
    std::vector<ScriptEvent> events;
    plat::script::ParseScriptLine("3 7 key 27 27", events);
    EXPECT_EQ(events[0].show, 3u);
    EXPECT_EQ(events[0].peek, 7u);
}

TEST(ScriptFormat, CommentsAndBlankLinesReadAsNoEvents) {
    // A carriage return counts as blank, and a comment may be indented. A comment that would read
    // as an event without its mark must still give none.
    for (const char* line : {"", "   ", "\t\r", "# 0 1 key 27 27", "  #comment"}) {
        std::vector<ScriptEvent> events;
        EXPECT_EQ(plat::script::ParseScriptLine(line, events), nullptr) << line;
        EXPECT_TRUE(events.empty()) << line;
    }
}

struct BadLine {
    // A `std::string` rather than a pointer, so that a line can hold a zero byte.
    std::string line;
    const char* problem;
};

TEST(ScriptFormat, LinesThatDoNotReadSayWhy) {
    const char* const kFrame = "the frame is not a whole number from 0 to 4611686018427387904";
    const char* const kPeek = "the peek is not a whole number from 0 to 4611686018427387904";
    const char* const kKey = "key takes <vk> <char>: 0 to 65535 and -1 to 255";
    const char* const kClick = "click takes left, right or middle, then <x> <y>: -32768 to 65535 each";
    const char* const kMove = "move takes <x> <y>: -32768 to 65535 each";
    const char* const kNone =
        "the event is none of key, down, up, char, move, click, press, release, wheel and close";
    // Words are taken strictly by position: in "0 key 27 27" the word "key" stands where the peek
    // belongs, so the peek is blamed. The case with a zero byte passes its length of 10, since a
    // plain literal would end after the first "0". A trailing comment counts as extra words, a
    // repeated modifier is refused, and event names are case-sensitive.
    const BadLine cases[] = {
        {"0 1", "a line is <frame> <peek> <event>"},
        {"0 key 27 27", kPeek},
        {"x 1 key 27 27", kFrame},
        {"-1 1 close", kFrame},
        {"0 -1 close", kPeek},
        {"99999999999999999999 1 close", kFrame},
        {"4611686018427387905 1 close", kFrame},
        {std::string("0\0 1 close", 10), kFrame},
        {"0 1 key", kKey},
        {"0 1 key 27", kKey},
        {"0 1 key 27 27 9", kKey},
        {"0 1 key 27 27 # Escape", kKey},
        {"0 1 key 27 256", kKey},
        {"0 1 key 27 -2", kKey},
        {"0 1 key -1 0", kKey},
        {"0 1 key 70000 0", kKey},
        {"0 1 key 2.5 0", kKey},
        {"0 1 key 0x1B 27", kKey},
        {"0 1 down 65", "down takes <vk> <char>: 0 to 65535 and -1 to 255"},
        {"0 1 up", "up takes <vk>: 0 to 65535"},
        {"0 1 char 256", "char takes <code>: 0 to 255"},
        {"0 1 char", "char takes <code>: 0 to 255"},
        {"0 1 move 5", kMove},
        {"0 1 move 5 70000", kMove},
        {"0 1 click wheel 1 2", kClick},
        {"0 1 click left 1 2 shift+shift", kClick},
        {"0 1 click left 1 2 meta", kClick},
        {"0 1 wheel 1 2", "wheel takes <steps> <x> <y>: -32768 to 32767, then -32768 to 65535 each"},
        {"0 1 close shift", "close takes nothing after it"},
        {"0 1 click left 1", kClick},
        {"0 1 press left 1 2 3", "press takes left, right or middle, then <x> <y>: -32768 to 65535 each"},
        {"0 1 release", "release takes left, right or middle, then <x> <y>: -32768 to 65535 each"},
        {"0 1 close now", "close takes nothing after it"},
        {"0 1 jump", kNone},
        {"0 1 KEY 27 27", kNone},
        {"0 1 \x01\xff\xfe", kNone},
    };
    for (const BadLine& c : cases) {
        std::vector<ScriptEvent> events;
        const char* problem = plat::script::ParseScriptLine(c.line, events);
        EXPECT_STREQ(problem, c.problem) << c.line;
        // A line that fails must leave no events behind, not even the first of a pair.
        EXPECT_TRUE(events.empty()) << c.line;
    }
}

TEST(ScriptFormat, WrittenLinesReadBackAsTheSameMessages) {
    // Each line gives a single event and is already in the form the writer uses, so the text can
    // be compared as it is. That is why the coordinate is 65533 and not -3, and why key and click
    // are absent: each would come back as two events.
    const char* const lines[] = {"0 1 down 65 97", "0 1 down 37 -1", "4 2 up 65", "4 2 char 255",
                                 "1 1 move 65533 7", "1 1 press left 1 2", "1 1 release left 3 4",
                                 "1 1 press right 5 6", "1 1 release right 7 8", "9 9 close",
                                 "1 1 press middle 5 6 shift", "1 1 release middle 7 8",
                                 "2 1 wheel -3 10 20", "2 1 wheel 1 0 0 ctrl+alt",
                                 "0 1 down 90 26 shift+ctrl", "1 1 move 4 5 alt"};
    for (const char* line : lines) {
        std::vector<ScriptEvent> events;
        EXPECT_EQ(plat::script::ParseScriptLine(line, events), nullptr) << line;
        ASSERT_EQ(events.size(), 1u) << line;
        EXPECT_EQ(plat::script::FormatScriptEvent(events[0]), line);
    }
    // A destroy message has no script form, and the writer answers with an empty string.
    ScriptEvent destroy;
    destroy.message.kind = MessageKind::Destroy;
    EXPECT_EQ(plat::script::FormatScriptEvent(destroy), "");
}

TEST(ScriptFormat, SumLinesReadBackAsWrittenAndGiveNoEvents) {
    // The extremes matter here: a zero sum, a sum with all 64 bits set, and the largest frame
    // number a line accepts.
    const plat::script::FrameSum sums[] = {{1, 0}, {59, 0x0123456789abcdefull}, {4611686018427387904ull, ~0ull}};
    for (const plat::script::FrameSum& sum : sums) {
        std::string line = plat::script::FormatSumLine(sum);
        plat::script::FrameSum read;
        ASSERT_TRUE(plat::script::ReadSumLine(line, read)) << line;
        EXPECT_EQ(read.show, sum.show);
        EXPECT_EQ(read.sum, sum.sum);
        std::vector<ScriptEvent> events;
        // The event parser must accept a sum line too, because recordings mix both kinds in one
        // file.
        EXPECT_EQ(plat::script::ParseScriptLine(line, events), nullptr) << line;
        EXPECT_TRUE(events.empty()) << line;
    }
    // The sum is padded with zeros to 16 digits: 13 zeros, then "abc". Without the padding
    // `ReadSumLine` would refuse it.
    EXPECT_EQ(plat::script::FormatSumLine({59, 0xabcull}), "sum 59 0000000000000abc");
}

TEST(ScriptFormat, SumLinesThatDoNotReadSayWhy) {
    const char* const kSum = "a sum line is sum <frame> <16 lower-case hex digits>";
    // The digits are held to exactly 16 characters of 0-9 and a-f. "+123456789abcdef" has the
    // right length and a general number parser would take its sign, so it needs its own case.
    for (const char* line : {"sum", "sum 5", "sum 5 0123456789ABCDEF", "sum 5 0123456789abcde",
                             "sum 5 0123456789abcdef0", "sum -1 0123456789abcdef", "sum x 0123456789abcdef",
                             "sum 5 0123456789abcdeg", "sum 5 +123456789abcdef", "sum 5 0123456789abcdef #"}) {
        std::vector<ScriptEvent> events;
        EXPECT_STREQ(plat::script::ParseScriptLine(line, events), kSum) << line;
        plat::script::FrameSum sum;
        EXPECT_FALSE(plat::script::ReadSumLine(line, sum)) << line;
    }
    plat::script::FrameSum sum;
    // `ReadSumLine` gives no reason, so a good event line and a comment get the same false as a
    // broken sum.
    EXPECT_FALSE(plat::script::ReadSumLine("5 1 key 27 27", sum));
    EXPECT_FALSE(plat::script::ReadSumLine("# sum 5 0123456789abcdef", sum));
}

// The hash is FNV-1a over red, green and blue of each pixel in turn.
TEST(FrameSums, HashRedGreenAndBlueOfEachPixelInOrder) {
    plat::Bitmap empty(0, 0);
    // With no pixels to mix in, the result is the hash's starting value.
    EXPECT_EQ(plat::script::PictureSum(empty), 0xcbf29ce484222325ull);
    plat::Bitmap picture(2, 1);
    picture.pixels = {0xFF616263u, 0x00000000u};  // "abc", then three zero bytes; the top byte is not read
    std::uint64_t expected = 0xcbf29ce484222325ull;
    // The order within a step is what makes this FNV-1a: the byte is mixed in first, then the
    // multiplication follows. The six bytes are 61 62 63 for the first pixel and three zeros for
    // the second.
    for (unsigned char byte : {0x61, 0x62, 0x63, 0, 0, 0}) expected = (expected ^ byte) * 0x100000001b3ull;
    EXPECT_EQ(plat::script::PictureSum(picture), expected);
    // Changes only the blue of the last pixel, the final byte hashed, to show that the sum covers
    // the picture to its end.
    picture.pixels[1] = 0x00000001u;
    EXPECT_NE(plat::script::PictureSum(picture), expected);
}

// A folder shared by a test and the child processes it starts.
std::string SharedFolder(const char* name) {
    // A threadsafe death test starts the test program again and runs the test body up to its
    // statement. The child inherits this variable and so finds its parent's folder instead of
    // making another. The name keeps the folders of different tests apart.
    std::string variable = std::string("PLATFORM_TEST_FOLDER_") + name;
    if (const char* folder = std::getenv(variable.c_str())) return folder;
    // `mkdtemp` replaces the six X characters in place, so `pattern` holds the real path
    // afterwards. On failure the result is an empty string, which callers must check before they
    // build paths from it.
    std::string pattern = ::testing::TempDir() + "lumen-script-XXXXXX";
    std::string folder = mkdtemp(pattern.data()) ? pattern : "";
    setenv(variable.c_str(), folder.c_str(), 1);
    return folder;
}

// A small program with a frame loop: input arrives at chosen frames and peeks
// (pushed as desktop events when `typing`), and every message it gets is logged
// with the frame and peek it came at. Then, under a replay, it waits for input
// like a message screen, which a finished replay ends. Never returns.
[[noreturn]] void RunFramedProgram(bool typing, const std::string& logPath) {
    // Frames here match the script's frame numbers, since both count the shows so far. Peeks do
    // not: the loop counts from 0 and the script from 1, so input typed at frame 1, peek 0 is
    // recorded as "1 1".
    RegisterTestClass();
    plat::WindowHandle w = plat::CreateWindow(kClassName, "", 0, 0, 50, 50);
    plat::ShowWindow(w);
    std::ofstream log(logPath);
    for (int frame = 0; frame < 6; ++frame) {
        for (int peek = 0; peek < 8; ++peek) {
            // The input is spread over frames and over peeks within a frame, so a replay that kept
            // only the frame would give a different log. The text is the UTF-8 form of the
            // character with code 233.
            if (typing && frame == 1 && peek == 0) desktop::Type(w, 'a');
            if (typing && frame == 3 && peek == 2) desktop::Press(w, SDLK_ESCAPE);
            if (typing && frame == 3 && peek == 5) desktop::Click(w, 3, -4);
            if (typing && frame == 4 && peek == 7) desktop::Text(w, "\xC3\xA9");
            if (typing) desktop::Deliver();
            plat::Message m;
            if (!plat::PeekMessage(w, m)) continue;
            // Translating a key-down makes its character message arrive at the next peek. A key
            // therefore fills three log lines: down, character, up.
            plat::TranslateMessage(m);
            // `std::endl` is needed, not just a newline: the process ends through an exit, which
            // does not destroy the local `log`, so unflushed lines would be lost.
            log << frame << ' ' << peek << ' ' << int(m.kind) << ' ' << m.code << ' '
                << m.position << ' ' << m.character << std::endl;
        }
        // Each show ends a frame, which gives a recording its six sum lines.
        plat::ShowNow(w);
    }
    // Under a replay this loop has no end of its own: the platform ends the process from inside
    // `PeekMessage`. A recording skips it and leaves with status 0.
    plat::Message m;
    while (std::getenv("LUMEN_REPLAY")) plat::PeekMessage(w, m);
    std::exit(0);
}

// Runs the framed program with its typing recorded into the script.
void RecordFramedProgram(const std::string& script, const std::string& logPath) {
    // The variable is set inside the child's statement, so the parent and later children do not
    // start recording as well.
    EXPECT_EXIT(
        {
            setenv("LUMEN_RECORD", script.c_str(), 1);
            RunFramedProgram(true, logPath);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(ScriptDeathTest, ReplayGivesTheRecordedRunsMessagesAtTheSamePoints) {
    // The style matters because the platform reads its variables at its start: each child must be
    // a fresh process, not a fork of one that may have started the platform already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string folder = SharedFolder("replay");
    // With an empty folder the paths below would point into the root directory, so the test stops
    // here.
    ASSERT_FALSE(folder.empty());
    std::string script = folder + "/input.txt";
    RecordFramedProgram(script, folder + "/recorded.log");
    EXPECT_EXIT(
        {
            setenv("LUMEN_REPLAY", script.c_str(), 1);
            RunFramedProgram(false, folder + "/replayed.log");
        },
        ::testing::ExitedWithCode(3), "Lumenkit: replay finished");
    std::string recorded = ReadFile(folder + "/recorded.log");
    // Three messages each for the letter and Escape, two for the click and one for the text. The
    // count guards against two empty logs comparing equal.
    EXPECT_EQ(std::count(recorded.begin(), recorded.end(), '\n'), 9);
    EXPECT_EQ(ReadFile(folder + "/replayed.log"), recorded);
    // Only the down and the up are recorded, both at the peek that took them in. The character
    // message is absent because translating the replayed key-down makes it again.
    EXPECT_NE(ReadFile(script).find("\n1 1 down 65 97\n1 1 up 65\n"), std::string::npos);
    // Only the parent gets here, as a child exits within its own statement; the folder thus lasts
    // until the last child is done.
    std::filesystem::remove_all(folder);
}

// The recording holds a sum line after each of the program's six shows; its
// replay checks them, and a changed one is found at its frame (status 4)
// unless LUMEN_REPLAY_CHECK=0 turns the checks off. Without sums, no checks.
TEST(ScriptDeathTest, ReplayChecksThePicturesSumsAndStopsAtTheFirstDifference) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string folder = SharedFolder("sums");
    ASSERT_FALSE(folder.empty());
    // Each replay has its own file: a death test's child runs the test again
    // up to its statement, and must find the recording as it was made.
    RecordFramedProgram(folder + "/recorded.txt", folder + "/recorded.log");
    const std::string recorded = ReadFile(folder + "/recorded.txt");
    // The leading newline ties the match to the start of a line.
    const std::size_t fourth = recorded.find("\nsum 4 ");
    ASSERT_NE(fourth, std::string::npos) << recorded;
    EXPECT_NE(recorded.find("\nsum 6 "), std::string::npos) << recorded;
    std::string damaged = recorded;
    // The searched text is 7 characters long, so offset 8 is the second digit of the sum. It is
    // swapped for another valid digit, which keeps the line readable and makes the picture
    // comparison fail, not the parser.
    char& digit = damaged[fourth + 8];
    digit = digit == '0' ? '1' : '0';
    // Built from the damaged text, so a wrong sum that slipped through the filter would show up as
    // status 4.
    std::string withoutSums;
    std::istringstream lines(damaged);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("sum ", 0) != 0) withoutSums += line + "\n";
    // Status 3 is a replay that ran to its end and 4 is a differing picture. The text is held by
    // reference, so the strings above must outlive the table.
    const struct {
        const std::string& text;
        const char* check;
        int status;
        const char* message;
    } cases[] = {
        {recorded, "", 3, "Lumenkit: replay finished"},
        {damaged, "", 4, "Lumenkit: replay differs at frame 4\n"},
        {damaged, "0", 3, "Lumenkit: replay finished"},
        {withoutSums, "", 3, "Lumenkit: replay finished"},
    };
    int number = 0;
    for (const auto& c : cases) {
        // The number depends only on the position in the table, so a child running the loop again
        // arrives at the same file name as its parent.
        const std::string script = folder + "/replay-" + std::to_string(++number) + ".txt";
        std::ofstream(script) << c.text;
        EXPECT_EXIT(
            {
                setenv("LUMEN_REPLAY", script.c_str(), 1);
                setenv("LUMEN_REPLAY_CHECK", c.check, 1);
                RunFramedProgram(false, folder + "/replayed.log");
            },
            ::testing::ExitedWithCode(c.status), c.message)
            << c.text;
    }
    std::filesystem::remove_all(folder);
}

// A frame loop polls once before it draws, so one quiet peek between draws
// happens every frame: that is not idle, and a finished replay must not end it.
TEST(ScriptDeathTest, FramesThatDrawAreNeverFoundIdle) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string folder = SharedFolder("frames");
    ASSERT_FALSE(folder.empty());
    std::string script = folder + "/input.txt";
    // The script is used up in frame 1, leaving almost all of the 500 frames to run after its last
    // event. That stays under the 600 shows at which a finished replay ends the program by itself.
    std::ofstream(script) << "1 1 key 74 106\n";
    EXPECT_EXIT(
        {
            setenv("LUMEN_REPLAY", script.c_str(), 1);
            RegisterTestClass();
            plat::WindowHandle w = plat::CreateWindow(kClassName, "", 0, 0, 50, 50);
            plat::Surface* screen = plat::GetWindowSurface(w);
            for (int frame = 0; frame < 500; ++frame) {
                // Two peeks in a row without drawing between them are the longest quiet stretch of
                // this loop. Status 0 proves that the program left by its own exit, since a
                // replay's end would give 3.
                plat::Message m;
                plat::PeekMessage(w, m);  // the frame's key poll
                plat::PeekMessage(w, m);  // the pump of its first drawing call
                plat::DrawRectangle(screen, 0, 0, 10, 10);
                plat::ShowNow(w);
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    std::filesystem::remove_all(folder);
}

TEST(ScriptDeathTest, HandWrittenScriptDrivesTheProgramThenEndsIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string folder = SharedFolder("hand");
    ASSERT_FALSE(folder.empty());
    std::string script = folder + "/input.txt";
    // The comment and the empty line must not disturb the events around them.
    std::ofstream(script) << "# pressing j\n2 3 key 74 106\n\n5 1 click right 7 8\n";
    EXPECT_EXIT(
        {
            setenv("LUMEN_REPLAY", script.c_str(), 1);
            RunFramedProgram(true, folder + "/replayed.log");  // desktop input is ignored
        },
        ::testing::ExitedWithCode(3), "Lumenkit: replay finished");
    // The fields are frame, peek, kind, code, position and character. The key at "2 3" comes at
    // the loop's peek 2, followed by its character and its up. The position packs y above x: 8 *
    // 65536 + 7 = 524295. None of the desktop's typing appears, although `typing` is on.
    EXPECT_EQ(ReadFile(folder + "/replayed.log"),
              "2 2 0 74 0 106\n2 3 2 106 0 -1\n2 4 1 74 0 -1\n"
              "5 0 6 0 524295 -1\n5 1 7 0 524295 -1\n");
    std::filesystem::remove_all(folder);
}

// The program waits after its 6th frame; the script's next event is keyed to
// frame 20, which cannot come without input: the replay ends at once.
TEST(ScriptDeathTest, ReplayOutOfStepEndsAtTheWaitNamingTheFrames) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string folder = SharedFolder("skips");
    ASSERT_FALSE(folder.empty());
    std::string script = folder + "/input.txt";
    // The first event can be reached and must still be delivered; only the second one is out of
    // reach.
    std::ofstream(script) << "2 3 key 74 106\n20 1 key 75 107\n";
    EXPECT_EXIT(
        {
            setenv("LUMEN_REPLAY", script.c_str(), 1);
            RunFramedProgram(false, folder + "/replayed.log");
        },
        ::testing::ExitedWithCode(3),
        "the program waits for input at frame 6, but the next scripted event is keyed to frame 20");
    EXPECT_EQ(ReadFile(folder + "/replayed.log"), "2 2 0 74 0 106\n2 3 2 106 0 -1\n2 4 1 74 0 -1\n");
    std::filesystem::remove_all(folder);
}

// Draws and shows frames for ever, peeking once a frame, and logs the number
// of each frame shown.
[[noreturn]] void RunEndlessFrames(const std::string& folder) {
    // The loop ends only when the replay exits from inside `PeekMessage`. Frames are counted from
    // 1, so the last number logged equals the number of finished shows.
    RegisterTestClass();
    plat::WindowHandle w = plat::CreateWindow(kClassName, "", 0, 0, 50, 50);
    plat::Surface* screen = plat::GetWindowSurface(w);
    std::ofstream log(folder + "/frames.log");
    for (int frame = 1;; ++frame) {
        plat::Message m;
        plat::PeekMessage(w, m);
        plat::DrawRectangle(screen, 0, 0, 10, 10);
        plat::ShowNow(w);
        // Flushed at once, because the exit inside a later peek would lose buffered lines.
        log << frame << std::endl;
    }
}

// Peeks for ever: drawing between peeks when `drawing`, else waiting for input.
[[noreturn]] void RunEndlessPeeks(bool drawing) {
    // Nothing is shown here, so the frame number stays 0 and only the peek limits can end the
    // program.
    RegisterTestClass();
    plat::WindowHandle w = plat::CreateWindow(kClassName, "", 0, 0, 50, 50);
    plat::Surface* screen = plat::GetWindowSurface(w);
    for (;;) {
        plat::Message m;
        plat::PeekMessage(w, m);
        // Drawing between peeks keeps the program from counting as waiting for input, so it runs
        // on to the limit of 2,000,000 peeks.
        if (drawing) plat::DrawRectangle(screen, 0, 0, 1, 1);
    }
}

// These three give their programs the one signature that `ReplayEnd::program` can hold; the two
// that peek for ever have no use for the folder.
[[noreturn]] void RunFramesThenWait(const std::string& folder) { RunFramedProgram(false, folder + "/replayed.log"); }
[[noreturn]] void RunEndlessDrawing(const std::string&) { RunEndlessPeeks(true); }
[[noreturn]] void RunEndlessWait(const std::string&) { RunEndlessPeeks(false); }

// A script, the program to run under it, and the reason that must be printed when the replay ends
// it.
struct ReplayEnd {
    const char* script;
    void (*program)(const std::string& folder);
    // Used as a regular expression that may match anywhere in the child's error output.
    const char* message;
};

// However long the program would go on, the replay ends it: at a line that
// does not read; 600 shows or 2,000,000 peeks after the last event; 2,000,000
// peeks into a frame without reaching the event keyed to it.
TEST(ScriptDeathTest, ReplaysEndWhatTheScriptAsks) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ReplayEnd cases[] = {
        {"2 3 key 74 106\n\n3 1 key 27 27 # Escape\n", RunFramesThenWait,
         "Lumenkit: replay line 3 does not read: key takes <vk> <char>: 0 to 65535 and -1 to 255"},
        {"1 1 key 74 106\n", RunEndlessFrames,
         "Lumenkit: replay finished: the program showed 600 frames after the last event"},
        {"0 1 move 1 1\n", RunEndlessDrawing,
         "Lumenkit: replay finished: the program peeked 2000000 times after the last event"},
        {"0 2000000000 key 74 106\n", RunEndlessWait,
         "Lumenkit: replay out of step: the program peeked 2000000 times in frame 0 without input, "
         "and the next scripted event is keyed to frame 0, peek 2000000000"},
    };
    std::string folder = SharedFolder("ends");
    ASSERT_FALSE(folder.empty());
    std::string script = folder + "/input.txt";
    for (const ReplayEnd& c : cases) {
        // All cases share one file. A child writes the earlier scripts again on its way through
        // the loop but skips their statements, so its own script is the last one written. The
        // temporary stream closes the file before the program starts.
        std::ofstream(script) << c.script;
        EXPECT_EXIT(
            {
                setenv("LUMEN_REPLAY", script.c_str(), 1);
                c.program(folder);
            },
            ::testing::ExitedWithCode(3), c.message)
            << c.script;
    }
    // The last event entered at the first peek after show 1; the replay ended
    // at the first peek after show 601.
    std::string frames = ReadFile(folder + "/frames.log");
    // Takes the last line of the log: the search starts before the final newline and so finds the
    // one that ends the line above.
    EXPECT_EQ(frames.substr(frames.rfind('\n', frames.size() - 2) + 1), "601\n");
    std::filesystem::remove_all(folder);
}

// Reads a PNG as 8-bit RGB rows.
std::vector<std::uint8_t> ReadRgbPng(const std::string& path, png_uint_32& width,
                                     png_uint_32& height) {
    // libpng's simplified interface needs a zeroed structure with its version set before the first
    // call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Any failure gives an empty vector and leaves `width` and `height` alone, so callers check
    // the size first.
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    // The format has to be chosen before the size is computed: at 3 bytes a pixel, a 4 by 3
    // picture takes 36.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
    width = image.width;
    height = image.height;
    return pixels;
}

TEST(ScriptDeathTest, SnapshotsWriteTheScreenAfterTheChosenShows) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string folder = SharedFolder("snapshots");
    ASSERT_FALSE(folder.empty());
    // Pixel 1 is set before the second show and pixel 11 before the third, so each snapshot can be
    // told from its neighbours. The "x" in the list is not a show number and must not keep the 3
    // after it from working. The outer sizes are chosen to leave a drawing area of 4 by 3.
    EXPECT_EXIT(
        {
            setenv("LUMEN_SNAPSHOTS", (folder + ":2,x,3").c_str(), 1);
            RegisterTestClass();
            plat::WindowHandle w = plat::CreateWindow(kClassName, "", 0, 0, OuterWidth(4),
                                                      OuterHeight(3));
            plat::Bitmap* screen = plat::GetWindowSurface(w)->bitmap;
            plat::ShowNow(w);
            screen->pixels[1] = 0x00123456;
            plat::ShowNow(w);
            screen->pixels[11] = 0x00ABCDEF;
            plat::ShowNow(w);
            plat::ShowNow(w);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    png_uint_32 width = 0, height = 0;
    std::vector<std::uint8_t> second = ReadRgbPng(folder + "/frame-2.png", width, height);
    ASSERT_EQ(second.size(), 4u * 3u * 3u);
    EXPECT_EQ(width, 4u);
    EXPECT_EQ(height, 3u);
    const std::uint8_t background[] = {0x99, 0x66, 0x33};
    EXPECT_TRUE(std::equal(background, background + 3, second.begin()));
    const std::uint8_t drawn[] = {0x12, 0x34, 0x56};
    // Pixel 1 takes bytes 3 to 5. Pixel 11, the last one, takes bytes 33 to 35 and is still
    // background here, because it was set after this show.
    EXPECT_TRUE(std::equal(drawn, drawn + 3, second.begin() + 3));
    EXPECT_TRUE(std::equal(background, background + 3, second.begin() + 33));
    std::vector<std::uint8_t> third = ReadRgbPng(folder + "/frame-3.png", width, height);
    ASSERT_EQ(third.size(), 36u);
    const std::uint8_t later[] = {0xAB, 0xCD, 0xEF};
    EXPECT_TRUE(std::equal(later, later + 3, third.begin() + 33));
    // Shows 1 and 4 took place but were not asked for, so they leave no files.
    EXPECT_FALSE(std::ifstream(folder + "/frame-1.png").good());
    EXPECT_FALSE(std::ifstream(folder + "/frame-4.png").good());
    std::filesystem::remove_all(folder);
}

// Shows a small window once, taking a snapshot of that show as `setting` asks.
void ShowOnceWithSnapshots(const std::string& setting) {
    // Set before the first platform call, because the platform reads the setting when it starts.
    setenv("LUMEN_SNAPSHOTS", setting.c_str(), 1);
    RegisterTestClass();
    plat::ShowNow(plat::CreateWindow(kClassName, "", 0, 0, OuterWidth(4), OuterHeight(3)));
    std::exit(0);
}

TEST(ScriptDeathTest, SnapshotsMakeTheirMissingFolders) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string folder = SharedFolder("made");
    ASSERT_FALSE(folder.empty());
    // Two folder levels are missing, so making just the last one would not be enough.
    EXPECT_EXIT(ShowOnceWithSnapshots(folder + "/shots/first:1"), ::testing::ExitedWithCode(0), "");
    png_uint_32 width = 0, height = 0;
    EXPECT_EQ(ReadRgbPng(folder + "/shots/first/frame-1.png", width, height).size(), 4u * 3u * 3u);
    std::filesystem::remove_all(folder);
}

TEST(ScriptDeathTest, SnapshotsUnderAFileSayTheyCannotBeWritten) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string folder = SharedFolder("unmade");
    ASSERT_FALSE(folder.empty());
    // A plain file stands where a folder is needed, so the path below it cannot be made.
    std::ofstream(folder + "/file") << "not a folder";
    // Status 0 shows that a snapshot that cannot be written is reported without ending the
    // program.
    EXPECT_EXIT(ShowOnceWithSnapshots(folder + "/file/shots:1"), ::testing::ExitedWithCode(0),
                "Lumenkit: could not write the snapshot: cannot open .*/file/shots/frame-1.png: Not a directory");
    EXPECT_EQ(ReadFile(folder + "/file"), "not a folder");
    std::filesystem::remove_all(folder);
}

// "wait" snapshots the picture an unbuffered program drew before it first
// waits for input: here the wait that a replay ends, out of step.
TEST(ScriptDeathTest, SnapshotAtTheFirstWaitHoldsWhatWasDrawn) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string folder = SharedFolder("wait");
    ASSERT_FALSE(folder.empty());
    // The event's frame is far beyond the program's, which never shows anything, so its first wait
    // for input ends the replay.
    std::ofstream(folder + "/input.txt") << "999999999 1 move 0 0\n";
    // One pixel is written straight into the bitmap after the last drawing call, so the snapshot
    // must be taken at the wait itself and not at that call.
    EXPECT_EXIT(
        {
            setenv("LUMEN_SNAPSHOTS", (folder + ":1,wait").c_str(), 1);
            setenv("LUMEN_REPLAY", (folder + "/input.txt").c_str(), 1);
            RegisterTestClass();
            plat::WindowHandle w = plat::CreateWindow(kClassName, "", 0, 0, OuterWidth(4),
                                                      OuterHeight(3));
            plat::Surface* screen = plat::GetWindowSurface(w);
            plat::DrawRectangle(screen, 0, 0, 1, 1);
            screen->bitmap->pixels[11] = 0x00ABCDEF;
            for (plat::Message m;;) plat::PeekMessage(w, m);
        },
        ::testing::ExitedWithCode(3), "replay out of step: the program waits for input at frame 0");
    png_uint_32 width = 0, height = 0;
    // The file is named after the wait, not after a show. Its last pixel must hold the direct
    // write although `ShowNow` was never called.
    std::vector<std::uint8_t> waited = ReadRgbPng(folder + "/wait.png", width, height);
    ASSERT_EQ(waited.size(), 36u);
    const std::uint8_t drawn[] = {0xAB, 0xCD, 0xEF};
    EXPECT_TRUE(std::equal(drawn, drawn + 3, waited.begin() + 33));
    // Show 1 was asked for but never happened, and the wait must not stand in for it.
    EXPECT_FALSE(std::ifstream(folder + "/frame-1.png").good());
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace platform_test

// The error log: one line per report, appended.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "kit_fixture.h"

namespace {

class ErrorLogTest : public KitTest {};

// A kind as the caller passes it, and the text that must stand for it in the log.
struct KindCase {
    int kind;
    const char* name;
};

std::ostream& operator<<(std::ostream& out, const KindCase& c) { return out << c.kind; }

class ErrorKindTest : public KitTest, public ::testing::WithParamInterface<KindCase> {};

// The name is checked twice, from KindName and from the written line, so the two cannot drift
// apart.
TEST_P(ErrorKindTest, WritesTheKindsNameThenTheMessage) {
    error(GetParam().kind, "Something failed!");
    EXPECT_STREQ(error::KindName(GetParam().kind), GetParam().name);
    EXPECT_EQ(LogLines(), std::vector<std::string>{std::string(GetParam().name) + ": Something failed!"});
}

// The values 4 and -1 belong to no kind and must still give a readable line.
INSTANTIATE_TEST_SUITE_P(Kinds, ErrorKindTest,
                         ::testing::Values(KindCase{OUT_OF_MEMORY, "OUT OF MEMORY"},
                                           KindCase{FILE_NOT_FOUND, "FILE NOT FOUND"},
                                           KindCase{SYSTEM, "SYSTEM"}, KindCase{USER, "USER"},
                                           KindCase{4, "UNKNOWN ERROR"},
                                           KindCase{-1, "UNKNOWN ERROR"}));

// The whole file, byte for byte.
std::string LogText() {
    // Binary mode keeps line ends as they are in the file. A missing or empty log gives an empty
    // string.
    std::ifstream log(kErrorLogFile, std::ios::binary);
    std::ostringstream text;
    text << log.rdbuf();
    return text.str();
}

// The colon and blank are written even when nothing follows them, so the line keeps its trailing
// blank.
TEST_F(ErrorLogTest, EmptyMessageLineEndsWithTheBlank) {
    error(SYSTEM, "");
    EXPECT_EQ(LogText(), "SYSTEM: \n");
}

TEST_F(ErrorLogTest, ReportsAppendAfterWhatTheLogHeld) {
    // The temporary stream closes at the end of this statement, so its text is in the file before
    // the first report is appended.
    std::ofstream(kErrorLogFile) << "USER: from an earlier run\n";
    error(FILE_NOT_FOUND, "first");
    error(SYSTEM, "second");
    EXPECT_EQ(LogText(), "USER: from an earlier run\nFILE NOT FOUND: first\nSYSTEM: second\n");
}

// The double blank, the tab and the odd wording must all come through unchanged, with only the
// kind before them and a newline after.
TEST_F(ErrorLogTest, MessageIsWrittenExactlyAsGiven) {
    const std::string message = "Could not allocated enough temporary storage in jpegload!  \t(x)";
    error(OUT_OF_MEMORY, message);
    EXPECT_EQ(LogText(), "OUT OF MEMORY: " + message + "\n");
}

}  // namespace

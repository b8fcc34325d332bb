// Where a report goes: the log in the working folder or the one
// LUMEN_ERROR_LOG names when it is a regular file or a new one, else the
// state folder's log, else standard error; the reason is said once.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "files.h"
#include "kit_fixture.h"

namespace {

namespace fs = std::filesystem;

const std::string kLine = "SYSTEM: Failed to BitBlt in UpdateBuffer!\n";

// The reading end a test holds open on a FIFO; closed after each test.
int fifoReader = -1;

// Each test sets the variables it needs; none is left set for the next.
void SetOrUnset(const char* name, const std::string& value, bool set) {
    if (set) setenv(name, value.c_str(), 1);
    else unsetenv(name);
}

class ErrorLogTargetTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        savedHome = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
        getrlimit(RLIMIT_FSIZE, &savedFileSize);
        alarm(60);  // a report that blocks ends the test program instead of hanging it
    }
    void TearDown() override {
        alarm(0);
        if (fifoReader >= 0) close(fifoReader);
        fifoReader = -1;
        setrlimit(RLIMIT_FSIZE, &savedFileSize);
        std::signal(SIGXFSZ, SIG_DFL);
        unsetenv("LUMEN_ERROR_LOG");
        unsetenv("XDG_STATE_HOME");
        setenv("HOME", savedHome.c_str(), 1);
        KitTest::TearDown();
    }

    // The state folder's log under the test's folder.
    void UseStateFolder() { setenv("XDG_STATE_HOME", (directory / "state").c_str(), 1); }
    fs::path StateLog() const { return directory / "state" / "lumenkit" / kErrorLogFile; }

    // Reports kLine `times` times; what reached standard error.
    static std::string Report(int times = 1) {
        ::testing::internal::CaptureStderr();
        for (int i = 0; i < times; ++i) error(SYSTEM, "Failed to BitBlt in UpdateBuffer!");
        return ::testing::internal::GetCapturedStderr();
    }

    std::string savedHome;
    rlimit savedFileSize{};
};

enum class LineGoesTo { ChosenLog, StateFolder };

struct TargetCase {
    const char* name;
    const char* logSetting;  // LUMEN_ERROR_LOG; empty leaves it unset
    std::function<void()> prepare;
    LineGoesTo lineGoesTo;
    const char* reason;  // in the notice, when the line goes to the state folder
};

void PrintTo(const TargetCase& c, std::ostream* out) { *out << c.name; }

class ErrorLogTargets : public ErrorLogTargetTest, public ::testing::WithParamInterface<TargetCase> {};

void Nothing() {}
void EarlierReport() { WriteFile(kErrorLogFile, "USER: from an earlier run\n"); }
void Fifo() { ASSERT_EQ(mkfifo(kErrorLogFile, 0644), 0); }
void Directory() { fs::create_directory(kErrorLogFile); }
void RegularFileNamedLog() { WriteFile("log", "not a folder\n"); }
void CustomFolder() { fs::create_directory("logs"); }

// A FIFO that a reader holds open: opening it for writing would succeed.
void FifoWithReader() {
    Fifo();
    fifoReader = open(kErrorLogFile, O_RDONLY | O_NONBLOCK);
    ASSERT_GE(fifoReader, 0);
}

// A full disk, as far as the log is concerned: it may grow no further. It
// is larger than anything else the test writes, which the limit holds too.
void LogAtItsSizeLimit() {
    std::string earlier;
    for (int report = 0; report < 100; ++report) earlier += "USER: from an earlier run\n";
    WriteFile(kErrorLogFile, earlier);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = fs::file_size(kErrorLogFile);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

TEST_P(ErrorLogTargets, TakeTheLineOrSendItToTheStateFolder) {
    const TargetCase& c = GetParam();
    UseStateFolder();
    SetOrUnset("LUMEN_ERROR_LOG", c.logSetting, *c.logSetting != '\0');
    c.prepare();
    const fs::path chosen = *c.logSetting != '\0' ? fs::path(c.logSetting) : fs::path(kErrorLogFile);
    const bool wasRegular = fs::is_regular_file(chosen);
    const std::string before = wasRegular ? ReadFile(chosen) : "";
    const std::string shown = Report();
    if (c.lineGoesTo == LineGoesTo::ChosenLog) {
        EXPECT_EQ(ReadFile(chosen), before + kLine);
        EXPECT_FALSE(fs::exists(StateLog()));
        EXPECT_EQ(shown, "");
        return;
    }
    EXPECT_EQ(ReadFile(StateLog()), kLine);
    EXPECT_EQ(fs::is_regular_file(chosen) ? ReadFile(chosen) : "", before);
    EXPECT_EQ(shown, "Lumenkit: cannot write the error log \"" + fs::absolute(chosen).string() + "\" (" +
                         c.reason + "); reports go to \"" + StateLog().string() + "\"\n");
}

INSTANTIATE_TEST_SUITE_P(
    Targets, ErrorLogTargets,
    ::testing::Values(
        TargetCase{"regular_file", "", EarlierReport, LineGoesTo::ChosenLog, ""},
        TargetCase{"new_file", "", Nothing, LineGoesTo::ChosenLog, ""},
        TargetCase{"setting_names_a_new_file", "logs/game.log", CustomFolder, LineGoesTo::ChosenLog, ""},
        TargetCase{"setting_names_the_usual_log", kErrorLogFile, EarlierReport, LineGoesTo::ChosenLog, ""},
        TargetCase{"fifo", "", Fifo, LineGoesTo::StateFolder, "not a regular file"},
        TargetCase{"fifo_with_a_reader", "", FifoWithReader, LineGoesTo::StateFolder, "not a regular file"},
        TargetCase{"directory", "", Directory, LineGoesTo::StateFolder, "Is a directory"},
        TargetCase{"full_device", "/dev/full", Nothing, LineGoesTo::StateFolder, "not a regular file"},
        TargetCase{"write_fails", "", LogAtItsSizeLimit, LineGoesTo::StateFolder, "File too large"},
        TargetCase{"folder_that_cannot_be", "log/errors.txt", RegularFileNamedLog, LineGoesTo::StateFolder,
                   "Not a directory"}),
    [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

struct StateFolderCase {
    const char* name;
    const char* stateHome;  // XDG_STATE_HOME under the test's folder; null leaves it unset
    bool relativeStateHome;
    const char* home;  // HOME under the test's folder; null leaves it unset
    const char* stateLog;  // where the line goes, under the test's folder
};

void PrintTo(const StateFolderCase& c, std::ostream* out) { *out << c.name; }

class StateFolders : public ErrorLogTargetTest, public ::testing::WithParamInterface<StateFolderCase> {};

TEST_P(StateFolders, HoldTheLinesTheWorkingFolderCannot) {
    const StateFolderCase& c = GetParam();
    const std::string stateHome = c.stateHome == nullptr ? "" : c.stateHome;
    SetOrUnset("XDG_STATE_HOME", c.relativeStateHome ? stateHome : (directory / stateHome).string(),
               c.stateHome != nullptr);
    SetOrUnset("HOME", c.home == nullptr ? "" : (directory / c.home).string(), c.home != nullptr);
    Directory();
    Report();
    EXPECT_EQ(ReadFile((directory / c.stateLog).string()), kLine);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, StateFolders,
    ::testing::Values(StateFolderCase{"xdg_state_home", "xdg", false, "home", "xdg/lumenkit/Lumenkit-error-log.txt"},
                      StateFolderCase{"home", nullptr, false, "home",
                                      "home/.local/state/lumenkit/Lumenkit-error-log.txt"},
                      StateFolderCase{"relative_xdg_state_home_is_ignored", "xdg", true, "home",
                                      "home/.local/state/lumenkit/Lumenkit-error-log.txt"}),
    [](const ::testing::TestParamInfo<StateFolderCase>& info) { return std::string(info.param.name); });

TEST_F(ErrorLogTargetTest, ReasonIsSaidOnceForManyReports) {
    UseStateFolder();
    Directory();
    const std::string shown = Report(3);
    EXPECT_EQ(ReadFile(StateLog()), kLine + kLine + kLine);
    EXPECT_EQ(shown.find("Lumenkit: cannot write"), 0u);
    EXPECT_EQ(shown.find('\n'), shown.size() - 1);
}

// Each report tries the working folder's log first; a new failure is said again.
TEST_F(ErrorLogTargetTest, WorkingFolderIsTriedAgainForEachReport) {
    UseStateFolder();
    Directory();
    const std::string first = Report();
    fs::remove(kErrorLogFile);
    EXPECT_EQ(Report(), "");
    fs::remove(kErrorLogFile);
    Directory();
    EXPECT_EQ(Report(), first);
    EXPECT_EQ(ReadFile(StateLog()), kLine + kLine);
}

struct NowhereCase {
    const char* name;
    std::function<void(const fs::path&)> stateFolder;  // given the test's folder
    std::string noticeEnd;  // "@" stands for the test's folder
};

void PrintTo(const NowhereCase& c, std::ostream* out) { *out << c.name; }

class NowhereToLog : public ErrorLogTargetTest, public ::testing::WithParamInterface<NowhereCase> {};

// Standard error then takes every line, after the reason said once.
TEST_P(NowhereToLog, StandardErrorTakesEveryLine) {
    GetParam().stateFolder(directory);
    Directory();
    std::string noticeEnd = GetParam().noticeEnd;
    if (noticeEnd.find('@') != std::string::npos) noticeEnd.replace(noticeEnd.find('@'), 1, directory.string());
    const std::string notice = "Lumenkit: cannot write the error log \"" + fs::absolute(kErrorLogFile).string() +
                               "\" (Is a directory)" + noticeEnd + "\n";
    EXPECT_EQ(Report(2), notice + kLine + kLine);
}

void NoStateFolder(const fs::path&) {
    unsetenv("XDG_STATE_HOME");
    unsetenv("HOME");
}

void StateFolderUnderAFile(const fs::path& folder) {
    WriteFile((folder / "file").string(), "");
    setenv("XDG_STATE_HOME", (folder / "file").c_str(), 1);
}

// A report naming a file with control characters reaches the terminal with
// them as text.
TEST_F(ErrorLogTargetTest, StandardErrorShowsControlCharactersAsText) {
    NoStateFolder(directory);
    Directory();
    ::testing::internal::CaptureStderr();
    error(USER, "tiles/\x1b[31mred.png\t");
    const std::string shown = ::testing::internal::GetCapturedStderr();
    const std::string line = "USER: tiles/\\x1b[31mred.png\\x09\n";
    ASSERT_GE(shown.size(), line.size());
    EXPECT_EQ(shown.substr(shown.size() - line.size()), line);
    EXPECT_EQ(shown.find('\x1b'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NowhereToLog,
    ::testing::Values(NowhereCase{"no_state_folder", NoStateFolder,
                                  "; no state folder is set, so reports go to standard error"},
                      NowhereCase{"state_folder_cannot_be_made", StateFolderUnderAFile,
                                  ", nor \"@/file/lumenkit/Lumenkit-error-log.txt\" (Not a directory); reports go to "
                                  "standard error"}),
    [](const ::testing::TestParamInfo<NowhereCase>& info) { return std::string(info.param.name); });

}  // namespace

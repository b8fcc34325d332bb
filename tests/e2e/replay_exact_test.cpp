// Replays end at the same point every time, on a quiet or a loaded machine:
// the script whose last event is Escape quits after picture 12 with status 0
// in every one of 200 runs, half of them beside a busy process. The frames
// shown are read from the timing log. And every replay ends, whatever its
// script: a line that does not read, a script used up while the game plays,
// an event the game never reaches, a file that is not a regular one.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>

#include "e2e_support.h"

namespace {

class ReplayExact : public e2e::GameRun {
protected:
    // A plain level: the player stands on a floor, nothing else happens.
    void PlainLevel() {
        Solid("data/guy.jpg", "#ff00ff");
        Solid("w.jpg", "#808080");
        Picture("s.png", "-size 24x24 xc:none", "PNG32:");
        File("level.txt", "3 10\n0 0 0\n0 0 0\n0 0 0\n0 0 0\n0 0 0\n0 0 0\n0 0 0\n0 0 0\n"
                          "0 0 0\n1 1 1\n2\ns.png s\nw.jpg W\n");
        File("levels.txt", "1\nlevel.txt\n");
    }
};

// A process that keeps one core busy until it is ended.
pid_t StartBusyProcess() {
    pid_t busy = fork();
    if (busy == 0) {
        for (volatile unsigned spin = 0;; spin = spin + 1) {}
    }
    return busy;
}

void EndBusyProcess(pid_t busy) {
    kill(busy, SIGKILL);
    waitpid(busy, nullptr, 0);
}

// The frame number of the last "show" line of a timing log, or -1.
long LastShownFrame(const e2e::fs::path& log) {
    long last = -1;
    std::istringstream lines(e2e::ReadText(log));
    std::string what;
    long long at = 0;
    long frame = 0;
    while (lines >> what >> at >> frame)
        if (what == "show") last = frame;
    return last;
}

TEST_F(ReplayExact, EscapeScriptQuitsAfterPicture12InEveryRun) {
    PlainLevel();
    const e2e::fs::path log = folder / "timing.log";
    setenv("LUMEN_TIMING_LOG", log.c_str(), 1);  // cheaper than snapshots, and exact
    constexpr int kRuns = 200;
    int wrong = 0;
    pid_t busy = -1;
    for (int run = 0; run < kRuns; ++run) {
        if (run == kRuns / 2) busy = StartBusyProcess();
        const e2e::RunResult result = Run("1 5 key 32 32\n10 1 key 27 27\n");
        const long last = LastShownFrame(log);
        if (result.exitStatus != 0 || last != 12) {
            ++wrong;
            ADD_FAILURE() << "run " << run << ": status " << result.exitStatus << " after picture "
                          << last << "; " << result.err;
        }
    }
    if (busy > 0) EndBusyProcess(busy);
    unsetenv("LUMEN_TIMING_LOG");
    EXPECT_EQ(wrong, 0);
}

TEST_F(ReplayExact, LineWithTextAfterItsEventEndsTheReplayNamingIt) {
    PlainLevel();
    const e2e::RunResult result = Run("1 2 key 13 13\n# then quit\n5 1 key 27 27 # Escape\n");
    EXPECT_EQ(result.exitStatus, 3);
    EXPECT_NE(result.err.find("Lumenkit: replay line 3 does not read: key takes <vk> <char>"),
              std::string::npos)
        << result.err;
}

// The last event dismisses the start message at show 1; the game then plays
// on its own, and the replay ends 600 shows later.
TEST_F(ReplayExact, ScriptUsedUpWhileTheGamePlaysEndsIt) {
    PlainLevel();
    const e2e::RunResult result = Run("1 2 key 13 13\n", {601, 602});
    EXPECT_EQ(result.exitStatus, 3);
    EXPECT_NE(result.err.find("Lumenkit: replay finished: the program showed 600 frames after the last event"),
              std::string::npos)
        << result.err;
    EXPECT_TRUE(Shot(601).Exists());
    EXPECT_FALSE(Shot(602).Exists());
}

TEST_F(ReplayExact, EventKeyedToAnAbsurdPeekOfTheStartMessageEndsTheReplay) {
    PlainLevel();
    const e2e::RunResult result = Run("1 2000000000 key 13 13\n");
    EXPECT_EQ(result.exitStatus, 3);
    EXPECT_NE(result.err.find("Lumenkit: replay out of step: the program peeked 2000000 times in frame 1 "
                              "without input, and the next scripted event is keyed to frame 1, peek 2000000000"),
              std::string::npos)
        << result.err;
}

struct RefusedReplay {
    const char* path;  // relative to the run's folder, or absolute
    const char* reason;
};

// Each is refused as a missing file is, at once: none is read or waited on.
TEST_F(ReplayExact, ReplaysAreReadOnlyFromRegularFiles) {
    PlainLevel();
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    e2e::fs::create_directory(folder / "folder");
    const RefusedReplay cases[] = {{"/dev/zero", "not a regular file"},
                                   {"fifo", "not a regular file"},
                                   {"folder", "not a regular file"},
                                   {"missing.txt", "No such file or directory"}};
    for (const RefusedReplay& c : cases) {
        const e2e::fs::path path = folder / c.path;
        const e2e::RunResult result = RunReplaying(path);
        EXPECT_EQ(result.exitStatus, 1) << c.path;
        EXPECT_EQ(result.err, "Lumenkit: LUMEN_REPLAY: cannot use the file \"" + path.string() + "\": " +
                                  c.reason + "\n");
    }
}

}  // namespace

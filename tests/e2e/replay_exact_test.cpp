// Replays end at the same point every time, on a quiet or a loaded machine:
// the script whose last event is Escape quits after picture 12 with status 0
// in every one of 200 runs, half of them beside a busy process.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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

TEST_F(ReplayExact, EscapeScriptQuitsAfterPicture12InEveryRun) {
    PlainLevel();
    constexpr int kRuns = 200;
    int wrong = 0;
    pid_t busy = -1;
    for (int run = 0; run < kRuns; ++run) {
        if (run == kRuns / 2) busy = StartBusyProcess();
        const e2e::RunResult result = Run("1 5 key 32 32\n10 1 key 27 27\n", {12, 13});
        bool right = result.exitStatus == 0 && Shot(12).Exists() && !Shot(13).Exists();
        if (!right) {
            ++wrong;
            ADD_FAILURE() << "run " << run << ": status " << result.exitStatus << ", " << result.err;
        }
        e2e::fs::remove(folder / "shots" / "frame-12.png");
    }
    if (busy > 0) EndBusyProcess(busy);
    EXPECT_EQ(wrong, 0);
}

}  // namespace

// Shared by the fuzz harnesses. Each hands its input to the code under test as
// a file in the working directory, where the error log is written too, so
// scripts/fuzz starts each in a directory of its own.
#pragma once

#include <pthread.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "kit/error.h"

namespace fuzz {

inline void WriteInput(const char* path, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) std::abort();
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);
}

// Lines in the error log; ForgetReports empties it between runs.
inline int ReportCount() {
    std::ifstream log(kErrorLogFile);
    int lines = 0;
    for (std::string line; std::getline(log, line);) ++lines;
    return lines;
}

inline void ForgetReports() { std::remove(kErrorLogFile); }

// The CPU time the thread of `clock` has used.
inline double CpuSeconds(clockid_t clock) {
    timespec now;
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The CPU time the calling thread has used.
inline double CpuSeconds() { return CpuSeconds(CLOCK_THREAD_CPUTIME_ID); }

// The CPU time one input may take: a fixed allowance for the harness's own
// work, plus one per input byte far above what the reader needs under the
// sanitizers, so that only a reader whose work grows faster than its input
// (quadratic, or asking again at the end of the file) goes beyond it.
struct WorkAllowance {
    double fixedSeconds;
    double secondsPerByte;
};

// Ends the fuzzer with a clear message as soon as the input being run has
// taken more CPU time than its allowance: a thread of its own looks at the
// fuzzing thread's clock, so a run is stopped before libFuzzer's time-out.
class WorkWatch {
public:
    static WorkWatch& Get() {
        static WorkWatch* watch = new WorkWatch();  // never destroyed: its thread runs to the end
        return *watch;
    }

    void Begin(const char* harness, std::size_t size, WorkAllowance allowance) {
        name = harness;
        bytes = size;
        allowed = allowance.fixedSeconds + allowance.secondsPerByte * double(size);
        start = CpuSeconds(clock);
        run.fetch_add(1);  // odd while an input runs
    }

    void End() {
        run.fetch_add(1);
        CheckSpent(CpuSeconds(clock));
    }

private:
    static constexpr auto kLookInterval = std::chrono::milliseconds(50);

    WorkWatch() {
        pthread_getcpuclockid(pthread_self(), &clock);
        std::thread([this] {
            for (;;) {
                std::this_thread::sleep_for(kLookInterval);
                LookAtRun();
            }
        }).detach();
    }

    // The clock is only trusted for the run that was going on both before and after it was read.
    void LookAtRun() const {
        const std::uint64_t before = run.load();
        if (before % 2 == 0) return;
        const double now = CpuSeconds(clock);
        if (run.load() == before) CheckSpent(now);
    }

    void CheckSpent(double now) const {
        const double spent = now - start;
        if (spent <= allowed) return;
        std::fprintf(stderr,
                     "==fuzz %s: %zu input bytes took %.2f s of CPU, more than the %.2f s allowed for them: the "
                     "reader's work per byte grows with its input==\n",
                     name, bytes, spent, allowed);
        std::abort();
    }

    clockid_t clock;
    std::atomic<std::uint64_t> run{0};
    const char* name = "";
    std::size_t bytes = 0;
    double allowed = 0;
    double start = 0;
};

// The watch over the run of one input, from its making to its end.
class WorkGuard {
public:
    WorkGuard(const char* harness, std::size_t size, WorkAllowance allowance) {
        WorkWatch::Get().Begin(harness, size, allowance);
    }
    WorkGuard(const WorkGuard&) = delete;
    WorkGuard& operator=(const WorkGuard&) = delete;
    ~WorkGuard() { WorkWatch::Get().End(); }
};

}  // namespace fuzz

// LUMEN_TIMING_LOG=file: one line per shown frame ("show", the time it was
// presented, the frame's number) and per key-down the program took ("key",
// the time), times in nanoseconds of the monotonic clock. For the measuring
// scripts: pacing, key-to-present latency and start-up.
#include <cstdio>
#include <cstdlib>

#include "kit/platform/pump_timing.h"

namespace plat {

namespace {

// Opened on first use; null when unset or unwritable.
std::FILE* TheLog() {
    static std::FILE* log = [] {
        const char* path = std::getenv("LUMEN_TIMING_LOG");
        std::FILE* file = path && *path ? std::fopen(path, "w") : nullptr;
        if (file) std::setvbuf(file, nullptr, _IOLBF, 0);
        return file;
    }();
    return log;
}

}  // namespace

void LogTiming(const char* what) {
    if (std::FILE* log = TheLog())
        std::fprintf(log, "%s %lld %llu\n", what, (long long)NowNanoseconds(),
                     (unsigned long long)timing.shows);
}

}  // namespace plat

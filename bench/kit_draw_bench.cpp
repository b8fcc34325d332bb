// The kit window's drawing against the memory floor, measured in the same run:
// memset and memcpy of a 640 by 480 frame, a full-window filled rectangle and
// UpdateBuffer on a buffered window, and the game's start message drawn and
// measured at 48 pixels serif. Prints each ratio to its floor at the end, in
// CPU time: the machine may be shared, and everything here is one thread.
// Runs headless (SDL_VIDEODRIVER=dummy unless set otherwise).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "frame_floor.h"
#include "kit/window.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
const char* const kMessage = "Press any key to begin";

// One buffered window for the whole run. It is never destroyed: that would end
// the program before the results are printed.
window& BufferedWindow() {
    static window* w = [] {
        auto* made = new window(kWidth, kHeight, window::DEFAULT_POSITION, 0);
        made->SetClickToClose(false);
        made->SetBuffering(true);
        made->SetFont(48, STYLE_PLAIN, FAMILY_SERIF, nullptr);
        return made;
    }();
    return *w;
}

// The game's frame clear: black pen and brush over the whole buffer.
void FilledRectangle(benchmark::State& state) {
    window& w = BufferedWindow();
    w.SetPen(BLACK, 0);
    w.SetBrush(BLACK);
    for (auto _ : state) w.DrawRectangle(0, 0, kWidth, kHeight, FILLED, 0, 0);
}
BENCHMARK(FilledRectangle);

void UpdateBuffer(benchmark::State& state) {
    window& w = BufferedWindow();
    for (auto _ : state) w.UpdateBuffer();
}
BENCHMARK(UpdateBuffer);

void DrawString(benchmark::State& state) {
    window& w = BufferedWindow();
    w.SetPen(GREEN, 0);
    for (auto _ : state) w.DrawString(100, 200, kMessage);
}
BENCHMARK(DrawString);

// Nothing is drawn between these pumps, so the platform counts the program as
// idle and its peek may wait up to about a millisecond for the desktop: the
// real time shows that wait, the CPU time the work.
void GetStringSize(benchmark::State& state) {
    window& w = BufferedWindow();
    int width = 0;
    int height = 0;
    for (auto _ : state) {
        w.GetStringSize(width, height, kMessage);
        benchmark::DoNotOptimize(width);
    }
}
BENCHMARK(GetStringSize);

// Shows the usual table and keeps each benchmark's CPU time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) nanoseconds[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }

    // Prints how a benchmark compares with its floor, when both ran.
    void PrintRatio(const std::string& name, const std::string& floor, double goal) const {
        auto measured = nanoseconds.find(name);
        auto base = nanoseconds.find(floor);
        if (measured == nanoseconds.end() || base == nanoseconds.end()) return;
        double ratio = measured->second / base->second;
        std::printf("%-16s %6.2fx %s (goal <= %.1fx: %s)\n", name.c_str(), ratio, floor.c_str(), goal,
                    ratio <= goal ? "met" : "missed");
    }

private:
    std::map<std::string, double> nanoseconds;
};

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("FilledRectangle", "Memset", 1.3);
    reporter.PrintRatio("UpdateBuffer", "Memcpy", 1.3);
    benchmark::Shutdown();
    return 0;
}

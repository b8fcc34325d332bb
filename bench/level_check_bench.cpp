// Checking the largest level the game holds, 2048 by 2048 cells, in our text
// format as `--check` does, against its floor in the same run: the same
// file read and its numbers parsed by strtol.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_folder.h"
#include "bench/large_level.h"
#include "game/levels/level_check.h"
#include "game/levels/level_writer.h"

namespace {

std::filesystem::path gFolder;
std::string gLevelPath;

void MakeLevel() {
    gFolder = NewBenchFolder("level-check-bench");
    gLevelPath = (gFolder / "large.txt").string();
    std::ofstream(gLevelPath) << rules::LevelText(LargeLevel());
}

std::string FileText(const std::string& path) {
    std::string text;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    char block[65536];
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;) text.append(block, got);
    std::fclose(file);
    return text;
}

// The floor: the file read, and every number of its grid parsed.
void BM_StrtolFloor(benchmark::State& state) {
    for (auto _ : state) {
        const std::string text = FileText(gLevelPath);
        const char* at = text.c_str();
        long sum = 0;
        for (char* end;; at = end) {
            const long value = std::strtol(at, &end, 10);
            if (end == at) break;
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_CheckTextLevel(benchmark::State& state) {
    for (auto _ : state) {
        CheckReport report;
        LevelChecker(report).CheckLevel(gLevelPath, "");
        benchmark::DoNotOptimize(report.Lines().size());
    }
}

BENCHMARK(BM_StrtolFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckTextLevel)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    MakeLevel();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::filesystem::remove_all(gFolder);
    return 0;
}

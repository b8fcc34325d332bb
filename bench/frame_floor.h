// The memory-bandwidth floor for a 640 by 480 frame of 32-bit pixels: memset
// and memcpy, registered in each benchmark program that includes this, so
// every ratio is taken against a floor from the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace floor_peers {

constexpr std::size_t kFrameBytes = std::size_t(640) * 480 * 4;

inline void Memset(benchmark::State& state) {
    std::vector<std::uint8_t> frame(kFrameBytes);
    for (auto _ : state) {
        std::memset(frame.data(), int(state.iterations() & 0xFF), frame.size());
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Memset);

inline void Memcpy(benchmark::State& state) {
    std::vector<std::uint8_t> from(kFrameBytes, 1), to(kFrameBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), to.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Memcpy);

}  // namespace floor_peers

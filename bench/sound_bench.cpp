// Sound: the CPU one second of a 16-voice mix costs, against the memory
// floor of merely adding 16 voices' samples, and the latency from a Play call
// to the audio device (SDL's; SDL_AUDIODRIVER picks which) taking its samples.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "kit/audio/mixer.h"
#include "kit/platform/platform.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kVoicesMixed = 16;

// Ten seconds of noise for each voice.
std::vector<std::int16_t> Noise(unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::int16_t> samples(2 * 10 * kSoundRate);
    for (auto& sample : samples) sample = std::int16_t(random() >> 16);
    return samples;
}

const std::vector<std::vector<std::int16_t>>& VoiceSamples() {
    static const std::vector<std::vector<std::int16_t>> voices = [] {
        std::vector<std::vector<std::int16_t>> made;
        for (int i = 0; i < kVoicesMixed; ++i) made.push_back(Noise(unsigned(i)));
        return made;
    }();
    return voices;
}

// One second of sound a pass: 16 voices at their own volumes and pans.
void BM_Mix16VoicesOneSecond(benchmark::State& state) {
    std::vector<std::int16_t> out(2 * kSoundRate);
    for (auto _ : state) {
        Mixer mixer;
        for (int i = 0; i < kVoicesMixed; ++i)
            mixer.Start(nullptr, VoiceSamples()[i].data(), 10 * kSoundRate, 0.3 + 0.05 * i, -1.0 + 0.125 * i);
        for (int chunk = 0; chunk < 100; ++chunk) mixer.Mix(out.data() + 2 * chunk * kSoundRate / 100, kSoundRate / 100);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_Mix16VoicesOneSecond)->Unit(benchmark::kMicrosecond);

// The floor: the 16 voices' samples summed into 32-bit sides, no gains, no clipping.
void BM_Sum16VoicesOneSecondFloor(benchmark::State& state) {
    std::vector<std::int32_t> sums(2 * kSoundRate);
    for (auto _ : state) {
        std::fill(sums.begin(), sums.end(), 0);
        for (const auto& voice : VoiceSamples())
            for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += voice[i];
        benchmark::DoNotOptimize(sums.data());
    }
}
BENCHMARK(BM_Sum16VoicesOneSecondFloor)->Unit(benchmark::kMicrosecond);

// The device's side of the latency: the mix the device pulls, noting when it
// first pulls a voice started since.
std::mutex deviceLock;
Mixer deviceMix;
voice awaited = 0;
std::atomic<std::int64_t> pulledAt{0};

std::int64_t Now() { return Clock::now().time_since_epoch().count(); }

std::uint32_t PullForDevice(std::int16_t* samples, int frames) {
    std::lock_guard<std::mutex> hold(deviceLock);
    const bool waiting = awaited != 0 && deviceMix.Playing(awaited);
    deviceMix.Mix(samples, frames);
    if (waiting) {
        awaited = 0;
        pulledAt.store(Now());
    }
    return deviceMix.FramesLeft();
}

// From Play to the device pulling the voice's first samples; the device then
// plays them after the buffer it already holds. Manual time: one play a pass.
void BM_PlayToDeviceLatency(benchmark::State& state) {
    plat::StartAudioOutput(PullForDevice);
    if (plat::AwaitAudioOutput() != plat::AudioOutputKind::Device) {
        state.SkipWithError("no audio device");
        return;
    }
    const std::vector<std::int16_t>& samples = VoiceSamples()[0];
    std::mt19937 random(1);
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        pulledAt.store(0);
        const std::int64_t played = Now();
        {
            std::lock_guard<std::mutex> hold(deviceLock);
            awaited = deviceMix.Start(nullptr, samples.data(), 480, 1.0, 0.0);
        }
        while (pulledAt.load() == 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
        state.SetIterationTime(std::chrono::duration<double>(Clock::duration(pulledAt.load() - played)).count());
    }
}
BENCHMARK(BM_PlayToDeviceLatency)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

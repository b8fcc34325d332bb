// Fuzzes the WAV reader: each input is read from memory, its samples taken
// and brought to the mix's rate, and then loaded as a file through sound::Open.
#include "fuzz_support.h"
#include "kit/audio/resampler.h"
#include "kit/sound.h"
#include "kit/audio/wav_reader.h"

namespace {

// Reading, converting and resampling the samples, twice.
constexpr fuzz::WorkAllowance kAllowance{1.0, 10e-6};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::WorkGuard guard("wav", size, kAllowance);
    const WavReading reading = ReadWav(data, size, size, "input.wav");
    if (!reading.Refused()) {
        if (reading.data < data || reading.data + std::size_t(reading.frames) * reading.format.blockAlign > data + size)
            std::abort();  // frames outside the input
        Resample(StereoSamples(reading), reading.format.rate);
    } else if (reading.refusal.empty()) {
        std::abort();  // a refusal without its report
    }
    fuzz::WriteInput("input.wav", data, size);
    sound loaded("input.wav");
    if (reading.Refused() ? loaded.IsLoaded() : reading.frames > 0 && !loaded.IsLoaded()) std::abort();
    fuzz::ForgetReports();
    return 0;
}

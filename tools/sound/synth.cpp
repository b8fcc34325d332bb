/*
 * Generates and reshapes sound as plain vectors of doubles, one per sample. Tone and Noise create
 * a wave, and the other functions return a changed one, so calls can be nested. Nothing here
 * clips, so gains must keep a mix within -1 to 1.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

const double kPi = std::acos(-1.0);

int Samples(double seconds) { return int(std::lround(seconds * kRate)); }

// The shape's value at a phase counted in turns.
double ShapeAt(Shape shape, double turns) {
    const double angle = 2 * kPi * turns;
    switch (shape) {
    case Shape::Sine: return std::sin(angle);
    // Starts at its peak of 1 and falls to -1 at half a turn.
    case Shape::Triangle: return 1 - 4 * std::abs(turns - std::floor(turns + 0.5));
    case Shape::Square: break;
    }
    return std::sin(angle) + std::sin(3 * angle) / 3 + std::sin(5 * angle) / 5 + std::sin(7 * angle) / 7;
}

}  // namespace

Wave Tone(Shape shape, double fromHz, double toHz, double seconds) {
    const int count = Samples(seconds);
    Wave wave(std::size_t(count), 0.0);
    double turns = 0;
    for (int i = 0; i < count; ++i) {
        wave[std::size_t(i)] = ShapeAt(shape, turns);
        // Adding each sample's frequency to a running phase keeps the wave unbroken while the
        // pitch glides.
        turns += (fromHz + (toHz - fromHz) * i / count) / kRate;
    }
    return wave;
}

Wave Noise(double seconds, std::uint32_t seed) {
    Wave wave(std::size_t(Samples(seconds)));
    for (double& sample : wave) {
        seed = seed * 1664525u + 1013904223u;
        // The top 24 bits divided by 2^23 give 0 to just under 2, so samples run from -1 to just
        // under 1.
        sample = double(seed >> 8) / double(1u << 23) - 1.0;
    }
    return wave;
}

Wave Darker(const Wave& wave, double keep) {
    Wave out(wave.size());
    double last = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) out[i] = last = last * keep + wave[i] * (1 - keep);
    return out;
}

Wave Envelope(Wave wave, double attack, double decay) {
    // At least one sample, so that an attack of zero does not divide by zero.
    const int rise = std::max(1, Samples(attack));
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double t = double(i) / kRate;
        const double up = std::min(1.0, double(i) / rise);
        wave[i] *= up * std::exp(-decay * std::max(0.0, t - attack));
    }
    return wave;
}

Wave Louder(Wave wave, double gain) {
    for (double& sample : wave) sample *= gain;
    return wave;
}

Wave MixIn(Wave wave, const Wave& other, double at) {
    const std::size_t start = std::size_t(Samples(at));
    if (wave.size() < start + other.size()) wave.resize(start + other.size(), 0.0);
    for (std::size_t i = 0; i < other.size(); ++i) wave[start + i] += other[i];
    return wave;
}

}  // namespace synth

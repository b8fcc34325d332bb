// A small synthesiser for the demo's sounds: tones whose pitch glides,
// noise, and envelopes, mixed into samples of -1 to 1 at kRate.
#pragma once

#include <cstdint>
#include <vector>

namespace synth {

inline constexpr int kRate = 22050;

using Wave = std::vector<double>;

enum class Shape { Sine, Triangle, Square };

// A tone of `seconds` whose pitch glides from `fromHz` to `toHz`; the square
// is softened to its first few odd harmonics.
Wave Tone(Shape shape, double fromHz, double toHz, double seconds);
// White noise from a fixed seed, so it is the same on every run.
Wave Noise(double seconds, std::uint32_t seed);
// Each sample of the noise kept closer to the one before: a darker noise.
Wave Darker(const Wave& wave, double keep);
// Rises over `attack` seconds, then falls away exponentially by `decay` a second.
Wave Envelope(Wave wave, double attack, double decay);
// Scales the wave by gain.
Wave Louder(Wave wave, double gain);
// Adds `other` starting at `at` seconds, lengthening the wave when it must.
Wave MixIn(Wave wave, const Wave& other, double at);

}  // namespace synth

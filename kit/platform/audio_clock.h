// The audio output that runs in program time: each shown frame pulls one
// frame period of the mix, into a WAV file when recording, else into nothing.
// The same frames give the same samples on every run and every platform.
#pragma once

#include <cstdint>
#include <cstdio>

#include "kit/platform/platform.h"

namespace plat {

// Starts pulling from the source at each shown frame; the samples are
// appended to the recording when one is given (a WAV file just created).
// The voices still playing when the program ends play to their end then.
void StartAudioClock(AudioSource source, std::FILE* recording);
// A frame of the period was shown: pulls its frames of the mix.
void AdvanceAudioClock(std::int64_t periodNanoseconds);
// Pulls the mix until no voice plays; nothing when the clock has not started.
void PlayClockVoicesOut();

}  // namespace plat

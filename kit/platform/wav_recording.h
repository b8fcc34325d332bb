// A 16-bit stereo WAV file at kAudioRate, written as it grows: its header
// always counts the samples written so far, so the file is whole whenever the
// program ends.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace plat {

// Creates the file with an empty recording's header; null, with the reason
// in `why`, when it cannot be written.
std::FILE* CreateWavRecording(const std::string& path, std::string& why);
// Appends frames of left, right samples and updates the header.
void AppendToWavRecording(std::FILE* file, const std::int16_t* samples, int frames);

}  // namespace plat

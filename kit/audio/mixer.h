// The mix: up to sound::kVoices voices, each a stretch of 16-bit stereo
// samples with a gain for each side, summed, scaled by the master volume and
// clipped to 16 bits. Integer arithmetic only, so every platform mixes the
// same samples. Not locked: sound.cpp guards the program's one mixer.
#pragma once

#include <array>
#include <cstdint>

#include "kit/sound.h"

class Mixer {
public:
    // A gain of kUnity passes a sample unchanged.
    static constexpr std::int32_t kUnity = 1 << 16;

    // A voice of the owner's samples (a sound's, which may share them with others).
    voice Start(const void* owner, const std::int16_t* samples, std::uint32_t frames, double volume, double pan);
    bool Stop(voice playing);
    bool Playing(voice playing) const;
    // Stops every voice the owner started.
    void StopAllOf(const void* owner);
    double SetMasterVolume(double volume);
    bool SetMute(bool on);
    // Mixes the next `frames` frames into out (left, right, ...) and moves
    // every voice on by as much; finished voices free themselves.
    void Mix(std::int16_t* out, int frames);
    // The frames the longest playing voice has left; 0 when none plays.
    std::uint32_t FramesLeft() const;

private:
    struct Voice {
        const void* owner = nullptr;
        const std::int16_t* samples = nullptr;  // null: free
        std::uint32_t frames = 0;
        std::uint32_t position = 0;
        std::int32_t leftGain = 0;
        std::int32_t rightGain = 0;
        voice id = 0;
    };
    // Frames mixed in one pass over the voices.
    static constexpr int kChunk = 256;

    Voice* Find(voice playing);
    void MixChunk(std::int16_t* out, int frames);
    static void AddVoice(Voice& voice, std::int64_t* sums, int frames);

    std::array<Voice, sound::kVoices> voices;
    voice lastId = 0;
    double masterVolume = 1.0;
    std::int32_t masterGain = kUnity;
    bool muted = false;
};

// The gain of a volume from 0 to 4 (kept in that range; not a number is 0).
std::int32_t GainOf(double volume);

/// @file
/// Sounds read from WAV files and played as voices by the kit's own mixer: a
/// volume and a left-right pan a voice, a master volume and mute. The mix is
/// 16-bit stereo at kSoundRate frames a second; it clips rather than wraps.
/// The first sound a program loads starts the audio output (the desktop's audio
/// device, opened on a thread of its own so that no frame waits for it, its
/// voices held in the mix meanwhile; the page's Web Audio in the browser; a
/// silent output that still mixes where there is neither); a program without
/// sounds opens none.
/// Sounds opened from the same file (the same path, unchanged since) share
/// one copy of its samples, decoded once, for as long as any of them holds it.
/// The samples all sounds hold together stay within sound::kSampleBudget
/// bytes (as converted, whatever the files hold; shared samples count once):
/// a sound that would take them past it is refused with its report, as a file
/// that cannot be read is, and the budget's room comes back with the last
/// sound that held those samples.
/// LUMEN_AUDIO_RECORD=file.wav records the mix into that file in program time:
/// each frame the window shows advances the mix by one frame period, and a
/// wait for a key or click (window::AwaitKey, window::AwaitClick) or the
/// program's end plays the voices still playing to their end, so every sound
/// is recorded whole.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kit/export.h"

/// Frames a second of every loaded sound and of the mix.
inline constexpr int kSoundRate = 48000;

/// A playing sound, as sound::Play returns it; 0 is no voice.
using voice = std::uint32_t;

/// A sound read from a WAV file (PCM of 8, 16 or 24 bits, or 32-bit IEEE
/// float; mono or stereo; 8000 to 96000 frames a second), converted once to
/// the mix's format.
class LUMENKIT_API sound {
public:
    /// An empty sound.
    sound();
    /// The sound of the file, or an empty one after a report.
    explicit sound(std::string fileName);
    /// Stops the sound's voices.
    ~sound();
    sound(const sound&) = delete;
    sound& operator=(const sound&) = delete;

    /// Replaces the sound with the file's (stopping its voices); afterwards
    /// IsLoaded tells whether it worked.
    void Open(const char* fileName);
    /// As Open(const char*).
    void Open(std::string fileName);
    /// Whether the sound holds samples.
    bool IsLoaded();
    /// Its length in frames of the mix; 0 when empty.
    std::uint32_t Frames() const { return frames; }

    /// Starts a voice playing the sound once: volume 0 is silent, 1 as
    /// recorded, up to 4; pan -1 is the left side alone, 0 both sides, 1 the
    /// right side alone. Returns the voice, or 0 when the sound is empty or
    /// every voice is busy (kVoices play at once).
    voice Play(double volume = 1.0, double pan = 0.0);

    /// How many voices can play at once.
    static constexpr int kVoices = 32;
    /// The bytes of samples, 16-bit stereo at kSoundRate, that all loaded
    /// sounds hold together at most: 256 MiB, four sounds of the 64 MiB one
    /// sound may hold.
    static constexpr std::uint64_t kSampleBudget = std::uint64_t(256) << 20;

private:
    void MakeEmpty();

    std::shared_ptr<const void> held;  // keeps the samples, perhaps shared with other sounds
    const std::int16_t* samples;       // left, right, left, ...
    std::uint32_t frames;
};

/// Stops the voice; false when it was not playing.
LUMENKIT_API bool StopVoice(voice playing);
/// Whether the voice is still playing.
LUMENKIT_API bool IsPlaying(voice playing);
/// Scales the whole mix: 0 to 4, 1 at first. Returns the previous volume.
LUMENKIT_API double SetMasterVolume(double volume);
/// Mute silences the mix while its voices go on; off at first. Returns the
/// previous setting.
LUMENKIT_API bool SetMute(bool on);

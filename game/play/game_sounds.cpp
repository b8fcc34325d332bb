/*
 * Holds one sound per GameSound value in a single array, loaded once and indexed by the enum's
 * number. Until LoadGameSounds has run, playing does nothing.
 */
#include "game/play/game_sounds.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "kit/sound.h"

namespace {

// In the order of GameSound.
constexpr const char* kSoundFiles[] = {"sounds/jump.wav",  "sounds/land.wav", "sounds/brick.wav",
                                       "sounds/win.wav",   "sounds/lose.wav", "sounds/tick.wav"};
constexpr int kSoundCount = sizeof kSoundFiles / sizeof *kSoundFiles;

// Made at the first load and kept until the program ends.
std::unique_ptr<sound[]> sounds;
bool muted = false;

void LoadIfThere(sound& into, const char* fileName) {
    // The error_code form does not throw; a path that cannot be checked counts as absent.
    std::error_code failed;
    if (std::filesystem::exists(fileName, failed)) into.Open(fileName);
}

}  // namespace

void LoadGameSounds() {
    if (sounds) return;
    sounds = std::make_unique<sound[]>(kSoundCount);
    for (int i = 0; i < kSoundCount; ++i) LoadIfThere(sounds[i], kSoundFiles[i]);
    // Only the exact value "1" mutes. The early return above keeps a repeated call from toggling
    // the sound back on.
    const char* mute = std::getenv("LUMEN_MUTE");
    if (mute && std::strcmp(mute, "1") == 0) ToggleMute();
}

void PlayGameSound(GameSound which) {
    if (sounds) sounds[int(which)].Play();
}

bool ToggleMute() {
    muted = !muted;
    SetMute(muted);
    return muted;
}

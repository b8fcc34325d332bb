#include "kit/audio/sound_cache.h"

// Decoding under the lock: a file opened twice at once is still decoded once.
SharedSamples SoundCache::Shared(const SoundFileIdentity& file, const Decode& decode) {
    std::lock_guard<std::mutex> hold(lock);
    if (SharedSamples held = files[file].lock()) return held;
    ForgetUnheld();
    SharedSamples decoded = decode();
    if (decoded) files[file] = decoded;
    return decoded;
}

// Files whose sounds are all gone (this also drops an entry just looked up in vain).
void SoundCache::ForgetUnheld() {
    for (auto entry = files.begin(); entry != files.end();)
        entry = entry->second.expired() ? files.erase(entry) : std::next(entry);
}

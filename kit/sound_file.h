// Reading a sound file's bytes: only a regular file, as pictures are read,
// and no more of it than a sound may hold.
#pragma once

#include <cstdint>
#include <vector>

struct SoundFileBytes {
    bool opened = false;          // false after the missing file's report
    std::uint64_t fileSize = 0;   // the whole file's size
    std::vector<std::uint8_t> bytes;  // its start, up to kLargestSoundBytes and room for its other chunks
};

SoundFileBytes ReadSoundFile(const char* fileName);

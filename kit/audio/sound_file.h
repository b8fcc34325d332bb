// Reading a sound file's bytes: only a regular file, as pictures are read,
// and no more of it than a sound may hold. Its identity, known once it is
// open, tells whether its samples are already loaded.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// A file as it was when opened: another file, or the same one changed, differs.
struct SoundFileIdentity {
    std::string path;  // as given: Windows' stat gives every file the inode 0
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
};

// An order of identities, to keep files by.
bool operator<(const SoundFileIdentity& one, const SoundFileIdentity& other);

// An open sound file, closed when it goes.
class SoundFile {
public:
    // Opens the file; a missing one (or not a regular file) is reported.
    explicit SoundFile(const char* fileName);
    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    bool Opened() const { return file != nullptr; }
    const SoundFileIdentity& Identity() const { return identity; }
    // Its start, up to kLargestSoundBytes and room for its other chunks.
    std::vector<std::uint8_t> Bytes();

private:
    std::FILE* file = nullptr;
    SoundFileIdentity identity;
};

/*
 * Opens a sound file, notes what identifies it and reads its start into memory. The identity is
 * taken from the open handle, not from the path, so it describes the very file that Bytes reads,
 * even if the path is replaced meanwhile.
 */
#include "kit/audio/sound_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <tuple>

#include "kit/files/picture_file.h"
#include "kit/audio/wav_reader.h"

namespace {

// Room for the chunks a WAV file holds besides its samples.
constexpr std::uint64_t kOtherChunksRoom = 1u << 20;

std::int64_t NanosecondsOf(const struct stat& info) {
#ifdef _WIN32
    (void)info;
    return 0;  // MinGW's stat keeps whole seconds only
#else
    return info.st_mtim.tv_nsec;
#endif
}

SoundFileIdentity IdentityOf(std::FILE* file, const char* fileName) {
    SoundFileIdentity identity;
    identity.path = fileName;
    struct stat info;
    // Without its details the size stays 0, so Bytes returns nothing.
    if (fstat(fileno(file), &info) != 0) return identity;
    identity.device = std::uint64_t(info.st_dev);
    identity.inode = std::uint64_t(info.st_ino);
    identity.size = std::uint64_t(info.st_size);
    identity.modifiedSeconds = std::int64_t(info.st_mtime);
    identity.modifiedNanoseconds = NanosecondsOf(info);
    return identity;
}

// Every field takes part, so a file changed in place counts as another once its size or time
// differs.
auto Tied(const SoundFileIdentity& f) {
    return std::tie(f.path, f.device, f.inode, f.size, f.modifiedSeconds, f.modifiedNanoseconds);
}

}  // namespace

bool operator<(const SoundFileIdentity& one, const SoundFileIdentity& other) { return Tied(one) < Tied(other); }

SoundFile::SoundFile(const char* fileName) {
    DecodeOutcome toTheLog;
    file = OpenPictureFile(fileName, std::string("The specified sound file, ") + fileName + ", could not be found!",
                           toTheLog);
    if (file) identity = IdentityOf(file, fileName);
}

SoundFile::~SoundFile() {
    if (file) std::fclose(file);
}

// Needs an opened file. The size dates from the opening, so the buffer is cut to what fread really
// delivered if the file has shrunk since.
std::vector<std::uint8_t> SoundFile::Bytes() {
    std::vector<std::uint8_t> bytes(std::size_t(std::min(identity.size, kLargestSoundBytes + kOtherChunksRoom)));
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    return bytes;
}

/*
 * Reads a sound file into memory up to a size limit and returns the bytes with the file's full
 * size.
 */
#include "kit/sound_file.h"

#include <sys/stat.h>

#include <algorithm>

#include "kit/picture_file.h"
#include "kit/wav_reader.h"

namespace {

// Room for the chunks a WAV file holds besides its samples.
constexpr std::uint64_t kOtherChunksRoom = 1u << 20;

std::uint64_t SizeOf(std::FILE* file) {
    struct stat info;
    // A failure gives 0, so the file counts as opened but no bytes are read.
    return fstat(fileno(file), &info) == 0 ? std::uint64_t(info.st_size) : 0;
}

}  // namespace

SoundFileBytes ReadSoundFile(const char* fileName) {
    SoundFileBytes read;
    DecodeOutcome toTheLog;
    std::FILE* file = OpenPictureFile(
        fileName, std::string("The specified sound file, ") + fileName + ", could not be found!", toTheLog);
    if (!file) return read;
    read.opened = true;
    read.fileSize = SizeOf(file);
    read.bytes.resize(std::size_t(std::min(read.fileSize, kLargestSoundBytes + kOtherChunksRoom)));
    // A short read leaves a zero-filled tail, which this second resize cuts off.
    read.bytes.resize(std::fread(read.bytes.data(), 1, read.bytes.size(), file));
    std::fclose(file);
    return read;
}

#include "game/play/level_pictures.h"

#include <sys/stat.h>

#include "game/levels/picture_size.h"
#include "game/levels/printable_name.h"
#include "kit/error.h"

namespace {

constexpr std::uint64_t kBytesPerPixel = 4;

std::uint64_t Megabytes(std::uint32_t count) { return std::uint64_t(count) << 20; }

// The file itself (device and inode) where it can be found, so two names of
// one file share its picture; its name otherwise, and where the system has
// no inode numbers (Windows gives 0).
std::string FileKey(const std::string& fileName, ImageKind kind) {
    struct stat info;
    const std::string file = stat(fileName.c_str(), &info) == 0 && info.st_ino != 0
                                 ? std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino)
                                 : "name:" + fileName;
    return file + "#" + std::to_string(int(kind));
}

// What the header declares; 0 when it cannot be read (the loader then decides).
std::uint64_t DeclaredBytes(const std::string& fileName, ImageKind kind) {
    const DeclaredSize size = ReadDeclaredSize(fileName, kind);
    return size.known ? std::uint64_t(size.width) * size.height * kBytesPerPixel : 0;
}

std::uint64_t BytesOf(const image& picture) {
    return std::uint64_t(picture.Width()) * picture.Height() * kBytesPerPixel;
}

}  // namespace

LevelPictures::LevelPictures(std::uint32_t budgetMegabytes) : budget(Megabytes(budgetMegabytes)) {}

std::shared_ptr<image> LevelPictures::Load(const std::string& fileName, ImageKind kind) {
    std::shared_ptr<image>& picture = loaded[FileKey(fileName, kind)];
    if (!picture) picture = Decode(fileName, kind);
    return picture;
}

// The header's size is counted before decoding, the decoded size after it,
// in case the header could not be read.
std::shared_ptr<image> LevelPictures::Decode(const std::string& fileName, ImageKind kind) {
    if (!Fits(DeclaredBytes(fileName, kind))) return Refuse(fileName);
    auto picture = std::make_shared<image>(fileName, kind);
    if (!Fits(BytesOf(*picture))) return Refuse(fileName);
    held += BytesOf(*picture);
    return picture;
}

std::shared_ptr<image> LevelPictures::Refuse(const std::string& fileName) const {
    error(USER, "The pictures of this level need more than " + std::to_string(budget >> 20) + " MB; " + rules::PrintableName(fileName) +
                    " is not loaded!");
    return std::make_shared<image>();
}

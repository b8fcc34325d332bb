#include "game/maps/map_paths.h"

#include <filesystem>

namespace maps {
namespace {

namespace fs = std::filesystem;

fs::path AbsoluteFolder(const std::string& folder) {
    std::error_code error;
    const fs::path absolute = fs::absolute(folder.empty() ? fs::path(".") : fs::path(folder), error);
    fs::path normal = (error ? fs::path(folder) : absolute).lexically_normal();
    // "a/b/" would compare as a folder with an empty last part.
    if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
    return normal;
}

// `picture` in `from`, named from `to`; absolute when no relative name reaches it.
// Always with forward slashes, so maps and levels written on Windows read
// the same everywhere.
std::string Rename(const std::string& picture, const std::string& from, const std::string& to) {
    if (picture.empty() || fs::path(picture).is_absolute()) return picture;
    const fs::path target = (AbsoluteFolder(from) / picture).lexically_normal();
    const fs::path relative = target.lexically_relative(AbsoluteFolder(to));
    return relative.empty() ? target.generic_string() : relative.generic_string();
}

}  // namespace

std::string FolderPart(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

bool EndsWith(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

std::string PictureFromGame(const std::string& picture, const std::string& fileFolder, const std::string& gameFolder) {
    return Rename(picture, fileFolder, gameFolder);
}

std::string PictureFromMap(const std::string& picture, const std::string& gameFolder, const std::string& mapFolder) {
    return Rename(picture, gameFolder, mapFolder);
}

}  // namespace maps

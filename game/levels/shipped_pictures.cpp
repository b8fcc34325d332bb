/*
 * Checks a level's tile pictures in order and stops at the first one refused. Each name is judged
 * as text, then looked up on disk with links resolved, and the refusal gives the tile's index,
 * counted from 0.
 */
#include "game/levels/shipped_pictures.h"

#include <filesystem>
#include <system_error>

#include "game/levels/printable_name.h"

namespace rules {
namespace {

bool IsPlainRelativePath(const std::string& name) {
    if (name.empty() || name.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = name.find('/', start);
        // At the last part slash is npos and substr stops at the end of the name. A leading,
        // doubled or trailing slash gives an empty part, so "/a" and "a/" are refused.
        const std::string part = name.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

// Compares whole parts, so "data2/x" is not inside "data".
bool IsInside(const std::filesystem::path& folder, const std::filesystem::path& file) {
    auto part = file.begin();
    for (const auto& folderPart : folder) {
        if (part == file.end() || *part != folderPart) return false;
        ++part;
    }
    // The folder itself does not count as inside.
    return part != file.end();
}

// Links are followed before the file is placed, so none leads out of the folder.
bool IsRegularFileInside(const std::string& folder, const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code failed;
    const fs::path inside = fs::canonical(folder.empty() ? "." : folder, failed);
    if (failed) return false;
    const fs::path file = fs::canonical(inside / name, failed);
    return !failed && IsInside(inside, file) && fs::is_regular_file(file, failed);
}

}  // namespace

std::string UnshippedPicture(const LevelSource& level, const std::string& folder) {
    for (std::size_t i = 0; i < level.tiles.size(); ++i) {
        const std::string& name = level.tiles[i].picture;
        const std::string tile = "the picture \"" + PrintableName(name) + "\" of tile " + std::to_string(i);
        // Comes before the lookup, where joining an absolute name to the folder would drop the
        // folder.
        if (!IsPlainRelativePath(name)) return tile + " is not a plain relative path inside the game's folder";
        if (!IsRegularFileInside(folder, name)) return tile + " is not a file of the game's folder";
    }
    return "";
}

}  // namespace rules


/*
 * Names the temporary file a save of a path uses and deletes the leftovers of earlier saves in the
 * same folder, both from the same two constants, so pattern and match stay in step.
 */
#include "game/levels/leftover_temporaries.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// A name no author gives a file, so only a save's own files match.
constexpr char kMark[] = ".saving-";
constexpr char kFilled[] = "XXXXXX";
// sizeof counts the closing zero, so one is taken off: the mark is 8 characters long.
constexpr std::size_t kMarkLength = sizeof kMark - 1;
constexpr std::size_t kFilledLength = sizeof kFilled - 1;

// `name` is `base`, the mark and six letters or digits.
bool NamedLikeOurs(const std::string& name, const std::string& base) {
    // With the exact length known first, the offsets below stay inside the name: for "a.txt" it is
    // 5 + 8 + 6 = 19.
    if (name.size() != base.size() + kMarkLength + kFilledLength) return false;
    if (name.compare(0, base.size(), base) != 0 || name.compare(base.size(), kMarkLength, kMark) != 0) return false;
    return std::all_of(name.end() - kFilledLength, name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

bool RegularFile(const fs::directory_entry& entry) {
    // symlink_status looks at a link itself, so a link to a regular file does not count.
    std::error_code error;
    return fs::is_regular_file(entry.symlink_status(error)) && !error;
}

}  // namespace

std::string TemporaryTemplate(const std::string& path) { return path + kMark + kFilled; }

void RemoveLeftoverTemporaries(const std::string& path) {
    const fs::path file(path);
    const std::string base = file.filename().string();
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (NamedLikeOurs(entry.path().filename().string(), base) && RegularFile(entry)) fs::remove(entry.path(), error);
}

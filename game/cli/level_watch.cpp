#include "game/cli/level_watch.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <utility>

#include "game/levels/level_source.h"

namespace {

// The file's last change in nanoseconds of the file clock, or 0 when unknown.
std::int64_t ChangeTime(const std::string& file) {
    std::error_code error;
    const auto changed = std::filesystem::last_write_time(file, error);
    if (error) return 0;
    return std::chrono::duration_cast<std::chrono::nanoseconds>(changed.time_since_epoch()).count();
}

}  // namespace

LevelWatch::LevelWatch(std::string file) : levelFile(std::move(file)) {}

void LevelWatch::Start(Clock::time_point now) {
    built = seen = Look();
    lastChange = lastLook = now;
}

bool LevelWatch::ShouldReload(Clock::time_point now) {
    if (now - lastLook >= kLookInterval) {
        lastLook = now;
        std::vector<Stamp> current = Look();
        if (current != seen) {
            seen = std::move(current);
            lastChange = now;
        }
    }
    return seen != built && now - lastChange >= kSettleTime;
}

// The level file first, then each picture it names, from the working folder.
std::vector<LevelWatch::Stamp> LevelWatch::Look() const {
    std::vector<std::string> files{levelFile};
    for (const rules::TileRecord& tile : rules::ReadLevelFile(levelFile).tiles) files.push_back(tile.picture);
    std::vector<Stamp> stamps;
    for (const std::string& file : files) {
        struct stat info;
        Stamp stamp;
        if (stat(file.c_str(), &info) == 0)
            stamp = {info.st_size, ChangeTime(file)};
        stamps.push_back(stamp);
    }
    return stamps;
}

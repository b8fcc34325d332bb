/*
 * Decides when a level being played should be rebuilt from disk. Each watched file has the stamp
 * it was built from and the stamp last seen, at the same index in `built`, `seen` and `files`,
 * with the level file at 0. Start resets this state and must come before ShouldReload, as a look
 * needs files[0]; Add extends it.
 */
#include "game/cli/level_watch.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <utility>

namespace {

// The file's last change in nanoseconds of the file clock, or 0 when unknown.
std::int64_t ChangeTime(const std::string& file) {
    std::error_code error;
    // With an error code, a file that vanishes after stat gives 0 instead of an exception.
    const auto changed = std::filesystem::last_write_time(file, error);
    if (error) return 0;
    return std::chrono::duration_cast<std::chrono::nanoseconds>(changed.time_since_epoch()).count();
}

}  // namespace

std::vector<std::string> FilesNamedBy(const rules::LevelSource& source) {
    std::vector<std::string> files = source.tilesetFiles;
    for (const rules::TileRecord& tile : source.tiles) files.push_back(tile.picture);
    return files;
}

LevelWatch::LevelWatch(std::string file, StampFile stamps) : levelFile(std::move(file)), stampFile(std::move(stamps)) {}

LevelWatch::Stamp LevelWatch::StampOnDisk(const std::string& file) {
    struct stat info;
    if (stat(file.c_str(), &info) != 0) return {};
    return {info.st_size, ChangeTime(file)};
}

void LevelWatch::Start(Clock::time_point now) {
    files = {levelFile};
    watched = {levelFile};
    built = seen = {stampFile(levelFile)};
    differing = 0;
    nextOther = 1;
    lastChange = lastLook = now;
}

void LevelWatch::Add(const std::vector<std::string>& named) {
    for (const std::string& file : named) {
        // A picture named by many tiles is stamped and watched once.
        if (!watched.insert(file).second) continue;
        files.push_back(file);
        built.push_back(stampFile(file));
        seen.push_back(built.back());
    }
}

bool LevelWatch::ShouldReload(Clock::time_point now) {
    if (now - lastLook >= kLookInterval) {
        lastLook = now;
        Look(now);
    }
    return differing > 0 && now - lastChange >= SettleTime();
}

// The level file, then the next of the others in turn.
void LevelWatch::Look(Clock::time_point now) {
    LookAt(0, now);
    const std::size_t others = std::min(files.size() - 1, kOthersPerLook);
    for (std::size_t i = 0; i < others; ++i) {
        LookAt(nextOther, now);
        // Wraps to 1, as 0 is the level file. With 300 others, three looks cover 1 to 128, 129 to
        // 256, then 257 to 300 and 1 to 84.
        nextOther = nextOther + 1 < files.size() ? nextOther + 1 : 1;
    }
}

void LevelWatch::LookAt(std::size_t file, Clock::time_point now) {
    const Stamp current = stampFile(files[file]);
    if (current == seen[file]) return;
    // Together these keep the count exact: a second change takes one off and adds one, and a
    // return to the built stamp only takes one off. Any change restarts the wait.
    if (seen[file] != built[file]) --differing;
    if (current != built[file]) ++differing;
    seen[file] = current;
    lastChange = now;
}

// Long enough that every file was looked at again after the latest change.
LevelWatch::Clock::duration LevelWatch::SettleTime() const {
    // Rounds up: 2000 others take 16 turns, so the wait is 17 looks of 20 ms, 340 ms; 300 others
    // need only 80 ms, so the 200 ms of kSettleTime hold.
    const std::size_t turns = (files.size() - 1 + kOthersPerLook - 1) / kOthersPerLook;
    return std::max<Clock::duration>(kSettleTime, kLookInterval * std::int64_t(turns + 1));
}

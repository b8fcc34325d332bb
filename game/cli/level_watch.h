// Watches a level file and the files its content came from (its pictures, a
// map's external tilesets), for playing a level while it is being edited. A
// look only asks files for their size and change time, never reads them: the
// level file at every look, and the others in turns of a bounded number, so
// a level naming thousands of pictures costs a frame no more than a few. A
// change counts once every file has stayed unchanged for a while, so a
// half-saved file is never read.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/levels/level_source.h"

// The files a level's content came from besides the level file: its
// pictures and a map's external tilesets, named from the working folder.
std::vector<std::string> FilesNamedBy(const rules::LevelSource& source);

class LevelWatch {
public:
    using Clock = std::chrono::steady_clock;

    // A file's size and change time; size -1 for a missing file.
    struct Stamp {
        std::int64_t size = -1;
        std::int64_t changed = 0;
        bool operator==(const Stamp& other) const { return size == other.size && changed == other.changed; }
        bool operator!=(const Stamp& other) const { return !(*this == other); }
    };
    using StampFile = std::function<Stamp(const std::string& file)>;

    // How long the files must stay unchanged, and how often they are looked at.
    static constexpr std::chrono::milliseconds kSettleTime{200};
    static constexpr std::chrono::milliseconds kLookInterval{20};
    // Files besides the level file that one look asks about.
    static constexpr std::size_t kOthersPerLook = 128;

    // The stamps come from the file system unless a test gives its own.
    explicit LevelWatch(std::string levelFile, StampFile stampFile = StampOnDisk);

    // Takes the level file as it is now as the one the level is built from;
    // to be called before the file is read, so a change while it is read counts.
    void Start(Clock::time_point now);
    // Watches the files the level's content names too, as they are now.
    void Add(const std::vector<std::string>& files);
    // True once the files differ from those the level was built from and
    // have not changed for kSettleTime, or for one turn of looks at them all
    // when that takes longer.
    bool ShouldReload(Clock::time_point now);

    static Stamp StampOnDisk(const std::string& file);

private:
    void Look(Clock::time_point now);
    void LookAt(std::size_t file, Clock::time_point now);
    Clock::duration SettleTime() const;

    std::string levelFile;
    StampFile stampFile;
    std::vector<std::string> files;  // the level file first, each file once
    std::unordered_set<std::string> watched;
    std::vector<Stamp> built;
    std::vector<Stamp> seen;
    std::size_t differing = 0;  // files whose stamp seen differs from the one built from
    std::size_t nextOther = 1;  // the file besides the level file looked at next
    Clock::time_point lastChange;
    Clock::time_point lastLook;
};

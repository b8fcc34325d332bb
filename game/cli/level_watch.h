// Watches a level file and the pictures it names, for playing a level while
// it is being edited: a change counts once the files have stayed unchanged
// for a while, so a half-saved file is never read.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

class LevelWatch {
public:
    using Clock = std::chrono::steady_clock;

    // How long the files must stay unchanged, and how often they are looked at.
    static constexpr std::chrono::milliseconds kSettleTime{200};
    static constexpr std::chrono::milliseconds kLookInterval{20};

    explicit LevelWatch(std::string levelFile);

    // Takes the files as they are now as the ones the level was built from.
    void Start(Clock::time_point now);
    // True once the files differ from those the level was built from and
    // have not changed for kSettleTime.
    bool ShouldReload(Clock::time_point now);

private:
    // A file's size and change time; size -1 for a missing file.
    struct Stamp {
        std::int64_t size = -1;
        std::int64_t changed = 0;
        bool operator==(const Stamp& other) const { return size == other.size && changed == other.changed; }
    };

    std::vector<Stamp> Look() const;

    std::string levelFile;
    std::vector<Stamp> built;
    std::vector<Stamp> seen;
    Clock::time_point lastChange;
    Clock::time_point lastLook;
};

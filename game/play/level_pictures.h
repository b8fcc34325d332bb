// The pictures one level loads (its tiles', the player's, the background's):
// each distinct file is decoded once and shared by everything that names it,
// and together they stay within a memory budget, beyond which a picture is
// refused with one report and stays empty, as a missing one does.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "kit/image.h"

class LevelPictures {
public:
    // What one level's pictures may hold together, at 4 bytes a pixel.
    static constexpr std::uint32_t kBudgetMegabytes = 512;

    explicit LevelPictures(std::uint32_t budgetMegabytes = kBudgetMegabytes);

    // The file's picture as the kind, decoded the first time the file is
    // named; empty when it cannot be loaded or does not fit the budget.
    std::shared_ptr<image> Load(const std::string& fileName, ImageKind kind);
    // The bytes the pictures loaded so far hold.
    std::uint64_t BytesHeld() const { return held; }

private:
    std::shared_ptr<image> Decode(const std::string& fileName, ImageKind kind);
    bool Fits(std::uint64_t bytes) const { return held + bytes <= budget; }
    std::shared_ptr<image> Refuse(const std::string& fileName) const;

    std::uint64_t budget;
    std::uint64_t held = 0;
    std::map<std::string, std::shared_ptr<image>> loaded;  // by file and kind
};

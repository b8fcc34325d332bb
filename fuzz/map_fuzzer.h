// Shared by the map harnesses: each input is a map file read as a level
// with the checker's findings, beside a small external tileset it may name
// ("t.tsx"), and the level read is turned back into a map.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "game/levels/level_source.h"
#include "game/maps/map_export.h"

namespace fuzz {

// Parsing, decoding the layer and writing the map again, a little a byte.
constexpr WorkAllowance kMapAllowance{1.0, 10e-6};

inline void ReadMapInput(const char* harness, const char* name, const std::uint8_t* data, std::size_t size) {
    const WorkGuard guard(harness, size, kMapAllowance);
    static const bool tileset = [] {
        const std::string text = "<tileset><tile id=\"0\"><image source=\"a.png\"/></tile></tileset>";
        WriteInput("t.tsx", reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
        return true;
    }();
    (void)tileset;
    WriteInput(name, data, size);
    std::vector<rules::Finding> findings;
    const rules::LevelSource level = rules::ReadLevelFile(name, &findings);
    std::vector<maps::OutputFile> files;
    std::string why;
    maps::MapFilesOf(level, "out.tmj", false, files, why);
}

}  // namespace fuzz

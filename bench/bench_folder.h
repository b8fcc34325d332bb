// A folder of its own for a benchmark's files, so that runs side by side
// (the test command's, a developer's) never share one.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

inline std::filesystem::path NewBenchFolder(const std::string& name) {
    std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

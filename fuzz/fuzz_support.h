// Shared by the fuzz harnesses. Each hands its input to the code under test as
// a file in the working directory, where the error log is written too, so
// scripts/fuzz starts each in a directory of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "kit/error.h"

namespace fuzz {

inline void WriteInput(const char* path, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) std::abort();
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);
}

// Lines in the error log; ForgetReports empties it between runs.
inline int ReportCount() {
    std::ifstream log(kErrorLogFile);
    int lines = 0;
    for (std::string line; std::getline(log, line);) ++lines;
    return lines;
}

inline void ForgetReports() { std::remove(kErrorLogFile); }

}  // namespace fuzz

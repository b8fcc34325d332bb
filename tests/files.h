// Reading and writing whole files in tests.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

// A file that cannot be opened reads as empty.
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces existing content; the temporary stream closes before the function returns.
inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

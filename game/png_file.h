// Writing a picture to disk as an 8-bit RGBA PNG through libpng.
#pragma once

#include <cstdint>
#include <string>

// rgba holds width * height pixels of red, green, blue, alpha, rows top
// first. Default compression and no time stamp or text chunks: the same
// pixels always give the same bytes. False with a reason in `why` on failure.
bool WritePngFile(const std::string& path, int width, int height, const std::uint8_t* rgba, std::string& why);

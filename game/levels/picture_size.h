// The size a picture file's header declares, read without decoding the
// picture: what a level's pictures will hold is counted before they load.
#pragma once

#include <cstdint>
#include <string>

#include "kit/image.h"

struct DeclaredSize {
    bool known = false;  // false when the header cannot be read
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The width and height in the header of a JPEG (its first frame header) or a
// PNG (its IHDR chunk); only regular files are read.
DeclaredSize ReadDeclaredSize(const std::string& path, ImageKind kind);

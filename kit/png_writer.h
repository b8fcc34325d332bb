/// @file
/// Writing pictures as PNG files.
#pragma once

#include <cstdint>
#include <string>

#include "kit/export.h"

/// The pixels SavePng is given: 4 bytes each, rows top first, no padding.
enum PngPixels : int {
    PIXELS_RGBA = 0,  ///< Red, green, blue, alpha: written with the alpha.
    PIXELS_BGRX = 1,  ///< Blue, green, red, unused, as a JPEG picture's Pixels(): written opaque, as RGB.
};

/// Writes width by height pixels as an 8-bit PNG file, default compression, no
/// time or text chunks: the same pixels always give the same bytes. Nothing
/// goes to the error log: false with the reason in words in `why` (no pixels,
/// an unknown layout, a file that cannot be made, or libpng's message).
LUMENKIT_API bool SavePng(const std::string& fileName, int width, int height, const std::uint8_t* pixels,
                          PngPixels layout, std::string& why);

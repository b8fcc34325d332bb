/// @file
/// Loads a picture as image::Open does (the same decoders and the same limits)
/// but, instead of writing to the error log, tells why it failed in words:
/// the system's reason a file cannot be opened, libpng's or libjpeg's message,
/// or the limit the picture passes. Nothing is printed or logged.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kit/export.h"
#include "kit/image.h"

/// What ReadPicture found in a file.
struct PictureReading {
    bool opened = false;  ///< The file could be opened as a regular file.
    bool loaded = false;  ///< Every row decoded, within the limits.
    std::string reason;   ///< Why it could not be opened or loaded.
    std::string warning;  ///< The decoder's first complaint about a picture it still loaded.
    int width = 0;        ///< Width in pixels, once the header was read.
    int height = 0;       ///< Height in pixels, once the header was read.
    /// When loaded: width by height pixels of 4 bytes, in image's order (blue,
    /// green, red, then alpha for PNG or 0 for JPEG), rows top first.
    std::unique_ptr<std::uint8_t[]> pixels;
};

/// Reads the file as a picture of the kind (JPEG or PNG).
LUMENKIT_API PictureReading ReadPicture(const std::string& fileName, ImageKind kind);

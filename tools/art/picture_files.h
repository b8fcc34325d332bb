// Writes a canvas to disk as PNG (with its alpha channel) or as JPEG (opaque).
#pragma once

#include <string>

#include "art/canvas.h"

namespace art {

// Writes 8-bit RGBA PNG; returns false with a reason in `why` on failure.
bool WritePng(const Canvas& canvas, const std::string& path, std::string& why);

// Writes a baseline JPEG of the given quality; alpha is ignored.
bool WriteJpeg(const Canvas& canvas, const std::string& path, int quality, std::string& why);

}  // namespace art

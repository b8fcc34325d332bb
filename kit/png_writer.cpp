#include "kit/png_writer.h"

#include "kit/platform/platform.h"

// The platform's writer does the work: the screen snapshots below the kit use it too.
bool SavePng(const std::string& fileName, int width, int height, const std::uint8_t* pixels, PngPixels layout,
             std::string& why) {
    if (layout != PIXELS_RGBA && layout != PIXELS_BGRX) {
        why = "unknown pixel layout for " + fileName;
        return false;
    }
    const plat::PngPixels platformLayout = layout == PIXELS_RGBA ? plat::PngPixels::Rgba : plat::PngPixels::Bgrx;
    return plat::WritePng(fileName, width, height, pixels, platformLayout, why);
}

// The decoders behind jpegload, pngload and image::Open. Each writes its
// pixels either in the file's sample order or straight in the image's own
// drawing order, so Open needs no second pass over the picture.
#pragma once

#include <cstdint>

// The byte order of decoded pixels.
enum class PixelOrder {
    // jpegload: red, green, blue; pngload: red, green, blue, alpha.
    FileOrder,
    // The image's storage: blue, green, red, then 0 (JPEG) or alpha (PNG).
    // The result is then the image's own pixel storage, so a failed
    // allocation of it is reported as image::Open's.
    DrawingOrder,
};

// What image::Open reports when its pixel storage cannot be allocated.
inline constexpr const char* kOpenStorageMessage =
    "Could not allocate enough memory for temporary storage in image Open!";

// Each returns a new[] buffer of widthOut * heightOut pixels, or null after
// one report. widthOut and heightOut may be set even when decoding fails.
std::uint8_t* DecodeJpeg(const char* fileName, std::uint16_t& widthOut, std::uint16_t& heightOut,
                         PixelOrder order);
std::uint8_t* DecodePng(const char* fileName, std::uint16_t& widthOut, std::uint16_t& heightOut,
                        PixelOrder order);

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

// The most pixels a picture may have (8192 by 8192, or as many in another
// shape): a larger one is refused after its header, before anything is allocated.
inline constexpr std::uint64_t kLargestPictureArea = std::uint64_t(1) << 26;

// What one picture may cost in all: the result plus what the decoder keeps
// beside it (libjpeg's coefficient buffers for progressive files).
inline constexpr std::uint64_t kDecoderMemoryBudget = std::uint64_t(272) << 20;

// True, after one USER report naming the loader, when width by height is
// more pixels than a picture may have.
bool RefuseHugePicture(std::uint64_t width, std::uint64_t height, const char* loader);

// Each returns a new[] buffer of widthOut * heightOut pixels, or null after
// one report. widthOut and heightOut may be set even when decoding fails.
std::uint8_t* DecodeJpeg(const char* fileName, std::uint16_t& widthOut, std::uint16_t& heightOut,
                         PixelOrder order);
std::uint8_t* DecodePng(const char* fileName, std::uint16_t& widthOut, std::uint16_t& heightOut,
                        PixelOrder order);

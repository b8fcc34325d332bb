// The decoders behind jpegload, pngload and image::Open. Each writes its
// pixels either in the file's sample order or straight in the image's own
// drawing order, so Open needs no second pass over the picture.
#pragma once

#include <cstdint>
#include <string>

#include "kit/image/decode_outcome.h"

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

// The CPU work one picture may cost, in units of about what writing one byte
// of a plain 8-bit PNG's picture costs (some 2.3 ns here): the file's bytes
// read, the bytes the decoder inflates or walks, and the pixels it writes,
// each weighted by what it costs. The largest plain picture fits (about 1.8 s
// of CPU); the costlier kinds within the pixel limit (16-bit and interlaced
// PNGs, progressive and arithmetic-coded JPEGs) fit only smaller.
inline constexpr std::uint64_t kPictureWorkBudget = std::uint64_t(800) << 20;

// Why a picture of this size is refused, in words.
std::string SizeReason(std::uint64_t width, std::uint64_t height);

// True, after one USER report naming the loader, when width by height is
// more pixels than a picture may have.
bool RefuseHugePicture(std::uint64_t width, std::uint64_t height, const char* loader,
                       DecodeOutcome& failures);

// Each returns a new[] buffer of widthOut * heightOut pixels, or null after
// one refusal. widthOut and heightOut may be set even when decoding fails.
std::uint8_t* DecodeJpeg(const char* fileName, std::uint16_t& widthOut, std::uint16_t& heightOut,
                         PixelOrder order, DecodeOutcome& failures);
std::uint8_t* DecodePng(const char* fileName, std::uint16_t& widthOut, std::uint16_t& heightOut,
                        PixelOrder order, DecodeOutcome& failures);

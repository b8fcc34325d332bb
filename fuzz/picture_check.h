// The picture harnesses' shared run: the input is decoded as a picture file
// both by image::Open and by the kind's own loader, and each outcome must be
// sound: a loaded picture has a size within the limit and raised no report; a
// refused one is empty and raised exactly one.
#pragma once

#include <cstdint>

#include "fuzz_support.h"
#include "kit/image.h"

namespace fuzz {

using Loader = std::uint8_t* (*)(const char*, std::uint16_t&, std::uint16_t&);

inline void Require(bool condition) {
    if (!condition) std::abort();
}

inline void CheckOutcome(bool loaded, std::uint64_t width, std::uint64_t height) {
    Require(ReportCount() == (loaded ? 0 : 1));
    if (loaded) Require(width > 0 && height > 0 && width * height <= std::uint64_t(1) << 26);
    ForgetReports();
}

inline void CheckPicture(const std::uint8_t* data, std::size_t size, ImageKind kind, Loader loader) {
    WriteInput("picture", data, size);
    image picture("picture", kind);
    CheckOutcome(picture.IsLoaded(), picture.Width(), picture.Height());
    if (!picture.IsLoaded()) Require(picture.Width() == 0 && picture.Height() == 0);
    std::uint16_t width = 0, height = 0;
    std::uint8_t* samples = loader("picture", width, height);
    // Both decode the same file the same way, so they agree.
    Require((samples != nullptr) == picture.IsLoaded());
    CheckOutcome(samples != nullptr, width, height);
    if (samples != nullptr) Require(width == picture.Width() && height == picture.Height());
    delete[] samples;
}

}  // namespace fuzz

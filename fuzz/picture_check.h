// The picture harnesses' shared run: the input is decoded as a picture file
// both by image::Open and by the kind's own loader, and each outcome must be
// sound: a loaded picture has a size within the limit, raised no report and
// stayed within the work budget the decoder counts; a refused one is empty
// and raised exactly one. Each decoding must also take no more CPU time than
// the budget's 2 s with a generous margin for the sanitizers.
#pragma once

#include <cstdint>

#include "fuzz_support.h"
#include "kit/image.h"
#include "kit/image/image_decode.h"

namespace fuzz {

// DecodePng or DecodeJpeg; with the file's sample order and a fresh outcome
// it is pngload or jpegload.
using Decoder = std::uint8_t* (*)(const char*, std::uint16_t&, std::uint16_t&, PixelOrder,
                                  DecodeOutcome&);

// The sanitizers slow our code several times (the libraries' own code is not
// instrumented); 2 s of CPU in a Release build stays well under this.
constexpr double kCpuSecondsPerDecode = 20;

inline void Require(bool condition) {
    if (!condition) std::abort();
}

inline void CheckOutcome(bool loaded, std::uint64_t width, std::uint64_t height) {
    Require(ReportCount() == (loaded ? 0 : 1));
    if (loaded) Require(width > 0 && height > 0 && width * height <= std::uint64_t(1) << 26);
    ForgetReports();
}

// A picture's work follows its pixels, not its bytes: a small file may name
// the largest picture, so the fixed allowance is that of its two decodings.
constexpr WorkAllowance kPictureAllowance{2 * kCpuSecondsPerDecode, 10e-6};

inline void CheckPicture(const char* harness, const std::uint8_t* data, std::size_t size, ImageKind kind,
                         Decoder decode) {
    const WorkGuard guard(harness, size, kPictureAllowance);
    WriteInput("picture", data, size);
    double start = CpuSeconds();
    image picture("picture", kind);
    Require(CpuSeconds() - start < kCpuSecondsPerDecode);
    CheckOutcome(picture.IsLoaded(), picture.Width(), picture.Height());
    if (!picture.IsLoaded()) Require(picture.Width() == 0 && picture.Height() == 0);
    std::uint16_t width = 0, height = 0;
    DecodeOutcome outcome;
    start = CpuSeconds();
    std::uint8_t* samples = decode("picture", width, height, PixelOrder::FileOrder, outcome);
    Require(CpuSeconds() - start < kCpuSecondsPerDecode);
    // Both decode the same file the same way, so they agree.
    Require((samples != nullptr) == picture.IsLoaded());
    CheckOutcome(samples != nullptr, width, height);
    if (samples != nullptr) Require(width == picture.Width() && height == picture.Height());
    if (samples != nullptr) Require(outcome.WorkSpent() <= kPictureWorkBudget);
    delete[] samples;
}

}  // namespace fuzz

// The work of decoding one PNG, counted against the picture's work budget:
// the bytes of the file fed to the library (checked and inflated), the bytes
// the picture's rows inflate to in the file's own sample size and passes
// (unfiltered and converted one by one), and the bytes written into the
// picture (once for each pass that touches a row of an interlaced picture).
#pragma once

#include <cstddef>
#include <cstdint>

#include "kit/image/image_decode.h"

class PngWork {
public:
    // The library's message when the rows alone cost more than the budget,
    // and when the file goes on past what they could need.
    static constexpr const char* kTooMuchWork =
        "Picture too costly to decode for its size (16-bit and interlaced pictures cost more)";
    static constexpr const char* kTooMuchData = "Too much data for the picture's size";

    // Counts the rows' work, from the header.
    void Start(std::uint32_t width, std::uint32_t height, int bitsPerPixel, bool interlaced);
    void Read(std::size_t bytes) { spent += bytes * kPerByteRead; }
    bool OverBudget() const { return spent > kPictureWorkBudget; }
    std::uint64_t Spent() const { return spent; }

private:
    static constexpr std::uint64_t kPerByteRead = 1;
    static constexpr std::uint64_t kPerByteInflated = 2;
    static constexpr std::uint64_t kPerByteWritten = 1;

    std::uint64_t spent = 0;
};

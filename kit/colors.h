/// @file
/// The kit's colour value and its named constants.
#pragma once

#include <cstdint>

/// A colour of three 8-bit intensities, copied by value.
struct color {
    std::uint8_t red;    ///< Red, 0 to 255.
    std::uint8_t green;  ///< Green, 0 to 255.
    std::uint8_t blue;   ///< Blue, 0 to 255.

    /// Black.
    constexpr color() : red(0), green(0), blue(0) {}
    /// The colour of the three intensities.
    constexpr color(std::uint8_t r, std::uint8_t g, std::uint8_t b) : red(r), green(g), blue(b) {}
};

/// Whether all three intensities are equal.
constexpr bool operator==(color a, color b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}
/// Whether any intensity differs.
constexpr bool operator!=(color a, color b) { return !(a == b); }

/// The platform's packed form: red in the lowest byte, then green, then blue.
constexpr std::uint32_t PackColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return std::uint32_t(red) | std::uint32_t(green) << 8 | std::uint32_t(blue) << 16;
}
/// The packed form of a colour value.
constexpr std::uint32_t PackColor(color c) { return PackColor(c.red, c.green, c.blue); }

#include "kit/colors_table.h"

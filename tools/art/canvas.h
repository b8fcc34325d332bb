// A picture being drawn: RGBA pixels, rows top first, with the few drawing
// operations the demo art needs. Alpha 0 is transparent, 255 opaque.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace art {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// An opaque colour from 0xRRGGBB.
constexpr Rgba Hex(std::uint32_t rgb) {
    return Rgba{std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), 255};
}

inline constexpr Rgba CLEAR{0, 0, 0, 0};

// Which colour each letter of a pixel template stands for; '.' is left alone.
using Legend = std::map<char, Rgba>;

class Canvas {
public:
    Canvas(int width, int height, Rgba fill = CLEAR);

    int Width() const { return width; }
    int Height() const { return height; }
    Rgba At(int x, int y) const;
    const std::vector<Rgba>& Pixels() const { return pixels; }

    // Sets one pixel; points outside the canvas are ignored.
    void Set(int x, int y, Rgba c);
    // Fills the rectangle [x, x + w) x [y, y + h), clipped.
    void Fill(int x, int y, int w, int h, Rgba c);
    // Draws a pixel template with its top-left corner at (x, y).
    void Stamp(int x, int y, std::initializer_list<const char*> rows, const Legend& legend);
    // Draws another canvas over this one at (x, y), keeping what lies under
    // its transparent pixels.
    void Paste(const Canvas& other, int x, int y);
    // Gives every transparent pixel that touches an opaque one (sideways or
    // up and down) the colour c: a one-pixel outline around the shapes.
    void Outline(Rgba c);
    // A copy enlarged by a whole factor, each pixel a factor x factor block.
    Canvas Scaled(int factor) const;
    // A copy with the rectangle's pixels.
    Canvas Cropped(int x, int y, int w, int h) const;

private:
    int width, height;
    std::vector<Rgba> pixels;
};

}  // namespace art

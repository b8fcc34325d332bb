#include "art/canvas.h"

namespace art {

// A canvas of the given size, every pixel the fill colour.
Canvas::Canvas(int width, int height, Rgba fill)
    : width(width), height(height), pixels(std::size_t(width) * std::size_t(height), fill) {}

// The pixel at (x, y), or transparent outside the canvas.
Rgba Canvas::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return CLEAR;
    return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
}

// Sets one pixel when it lies inside the canvas.
void Canvas::Set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = c;
}

// Fills a rectangle, clipped to the canvas.
void Canvas::Fill(int x, int y, int w, int h, Rgba c) {
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col) Set(col, row, c);
}

// Draws each template letter in its legend colour; unknown letters and '.'
// leave the canvas as it is.
void Canvas::Stamp(int x, int y, std::initializer_list<const char*> rows, const Legend& legend) {
    int row = 0;
    for (const char* line : rows) {
        for (int col = 0; line[col] != '\0'; ++col) {
            auto found = legend.find(line[col]);
            if (found != legend.end()) Set(x + col, y + row, found->second);
        }
        ++row;
    }
}

// Copies the other canvas's pixels that are not fully transparent.
void Canvas::Paste(const Canvas& other, int x, int y) {
    for (int row = 0; row < other.Height(); ++row)
        for (int col = 0; col < other.Width(); ++col) {
            Rgba c = other.At(col, row);
            if (c.a != 0) Set(x + col, y + row, c);
        }
}

// Outlines the opaque shapes with one pixel of colour c.
void Canvas::Outline(Rgba c) {
    Canvas before = *this;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (before.At(x, y).a != 0) continue;
            bool touches = before.At(x - 1, y).a != 0 || before.At(x + 1, y).a != 0 ||
                           before.At(x, y - 1).a != 0 || before.At(x, y + 1).a != 0;
            if (touches) Set(x, y, c);
        }
}

// Enlarges by a whole factor with square pixel blocks.
Canvas Canvas::Scaled(int factor) const {
    Canvas big(width * factor, height * factor);
    for (int y = 0; y < big.Height(); ++y)
        for (int x = 0; x < big.Width(); ++x) big.Set(x, y, At(x / factor, y / factor));
    return big;
}

// Copies out a rectangle; parts outside this canvas come out transparent.
Canvas Canvas::Cropped(int x, int y, int w, int h) const {
    Canvas part(w, h);
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) part.Set(col, row, At(x + col, y + row));
    return part;
}

}  // namespace art

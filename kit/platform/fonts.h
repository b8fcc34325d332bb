// Font faces as text drawing sees them: cell metrics, advances and cached
// glyph coverage, behind the FreeType and fontconfig details of fonts.cpp.
#pragma once

#include <cstdint>
#include <vector>

#include "kit/platform/internal.h"

namespace plat {

// The cell of a face, in whole pixels: ascent + descent = height, the size asked.
struct CellMetrics {
    int ascent = 0;
    int height = 0;
    int underlineTop = 0;        // first underline row, below the baseline
    int underlineThickness = 1;
};

// One character's anti-aliased coverage, 0 to 255, width * height bytes, top
// row first; placed `left` pixels right of the pen and `top` rows above the baseline.
struct GlyphImage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

// The face a font draws with, matched and loaded on first use and shared by
// every font of the same description; null when no face can be loaded.
FontFace* FaceOf(Font& font);
const CellMetrics& CellOf(const FontFace& face);
// A character's advance in whole pixels; measured once, never rasterised.
int AdvanceOf(FontFace& face, std::uint8_t character);
// A character's coverage; rendered once, then taken from the face's cache.
const GlyphImage& GlyphOf(FontFace& face, std::uint8_t character);

}  // namespace plat

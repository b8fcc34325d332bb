// Text output and measurement: Latin-1 bytes in the surface's font, glyphs
// blended in the text colour, measured as the sum of their advances.
#include <algorithm>
#include <cstdint>

#include "kit/platform/fonts.h"
#include "kit/platform/raster.h"

namespace plat {
namespace {

using Coord = std::int64_t;

// The background colour an opaque text cell is filled with.
constexpr ColorRef kBackgroundColor = 0xFFFFFF;

// The text's bytes as Latin-1 characters.
const std::uint8_t* Characters(const char* text) { return reinterpret_cast<const std::uint8_t*>(text); }

// True when a text and its length can be read.
bool ReadableText(const char* text, int length) { return length >= 0 && (text || length == 0); }

// The sum of the characters' advances.
Coord WidthOf(FontFace& face, const char* text, int length) {
    Coord width = 0;
    for (int i = 0; i < length; ++i) width += AdvanceOf(face, Characters(text)[i]);
    return width;
}

// Fills a box with one pixel value, clipped to the bitmap.
void FillBox(Bitmap& bitmap, Coord left, Coord top, Coord right, Coord bottom, std::uint32_t pixel) {
    left = std::max<Coord>(left, 0);
    right = std::min<Coord>(right, bitmap.width);
    if (left >= right) return;
    Coord firstRow = std::max<Coord>(top, 0), endRow = std::min<Coord>(bottom, bitmap.height);
    for (Coord y = firstRow; y < endRow; ++y) FillPixels(bitmap.Row(int(y)) + left, std::size_t(right - left), pixel);
}

// One channel of `over` laid on `under` with a coverage of 0 to 255, rounded.
inline std::uint32_t MixChannel(std::uint32_t over, std::uint32_t under, std::uint32_t coverage, int shift) {
    std::uint32_t a = over >> shift & 0xFF, b = under >> shift & 0xFF;
    std::uint32_t sum = a * coverage + b * (255 - coverage) + 128;
    return ((sum + (sum >> 8)) >> 8) << shift;
}

// A pixel of the text colour laid on another with a coverage of 0 to 255.
inline std::uint32_t Blend(std::uint32_t over, std::uint32_t under, std::uint32_t coverage) {
    if (coverage == 255) return over;
    return MixChannel(over, under, coverage, 16) | MixChannel(over, under, coverage, 8) |
           MixChannel(over, under, coverage, 0);
}

// Blends a glyph's coverage in one colour with its top-left pixel at (x, y),
// clipped to the bitmap.
void DrawGlyph(Bitmap& bitmap, const GlyphImage& glyph, Coord x, Coord y, std::uint32_t pixel) {
    Coord firstColumn = std::max<Coord>(0, -x), endColumn = std::min<Coord>(glyph.width, bitmap.width - x);
    Coord firstRow = std::max<Coord>(0, -y), endRow = std::min<Coord>(glyph.height, bitmap.height - y);
    for (Coord row = firstRow; row < endRow; ++row) {
        const std::uint8_t* coverage = glyph.coverage.data() + row * glyph.width;
        std::uint32_t* to = bitmap.Row(int(y + row)) + x;
        for (Coord column = firstColumn; column < endColumn; ++column)
            if (coverage[column]) to[column] = Blend(pixel, to[column], coverage[column]);
    }
}

// Where a text goes: the top-left corner of its cells and their size.
struct TextBox {
    Coord x, y, width;
};

// Draws the glyphs of a text side by side on the baseline of its box.
void DrawGlyphs(Bitmap& bitmap, FontFace& face, const char* text, int length, const TextBox& box,
                std::uint32_t pixel) {
    Coord penX = box.x, baseline = box.y + CellOf(face).ascent;
    for (int i = 0; i < length; ++i) {
        std::uint8_t character = Characters(text)[i];
        const GlyphImage& glyph = GlyphOf(face, character);
        DrawGlyph(bitmap, glyph, penX + glyph.left, baseline - glyph.top, pixel);
        penX += AdvanceOf(face, character);
    }
}

// Draws the underline of a text box in one colour.
void DrawUnderline(Bitmap& bitmap, const CellMetrics& cell, const TextBox& box, std::uint32_t pixel) {
    Coord top = box.y + cell.ascent + cell.underlineTop;
    FillBox(bitmap, box.x, top, box.x + box.width, top + cell.underlineThickness, pixel);
}

// Draws a text box: background when opaque, glyphs, underline when asked.
void DrawText(Surface& surface, Bitmap& bitmap, Font& font, FontFace& face, const char* text, int length,
              const TextBox& box) {
    const CellMetrics& cell = CellOf(face);
    std::uint32_t pixel = PixelFromColor(surface.textColor);
    if (surface.background == BackgroundMode::Opaque)
        FillBox(bitmap, box.x, box.y, box.x + box.width, box.y + cell.height, PixelFromColor(kBackgroundColor));
    DrawGlyphs(bitmap, face, text, length, box, pixel);
    if (font.description.underline) DrawUnderline(bitmap, cell, box, pixel);
}

// Keeps a position that moved past the ends of the coordinate range inside it.
int ClampToInt(Coord value) { return int(std::clamp<Coord>(value, INT32_MIN, INT32_MAX)); }

}  // namespace

bool TextOut(Surface* surface, int x, int y, const char* text, int length) {
    if (ShouldFail(testing::Call::TextOut)) return false;
    Bitmap* bitmap = DrawTarget(surface);
    if (!bitmap || !ReadableText(text, length)) return false;
    Font& font = *HeldFont(*surface);
    FontFace* face = FaceOf(font);
    if (!face) return false;
    bool fromCurrent = surface->textAlign & kAlignUpdateCurrentPosition;
    TextBox box{fromCurrent ? surface->currentX : x, fromCurrent ? surface->currentY : y,
                WidthOf(*face, text, length)};
    DrawText(*surface, *bitmap, font, *face, text, length, box);
    if (fromCurrent) surface->currentX = ClampToInt(box.x + box.width);
    NoteDrawn(surface);
    return true;
}

bool GetTextExtent(Surface* surface, const char* text, int length, int& width, int& height) {
    if (ShouldFail(testing::Call::GetTextExtent)) return false;
    if (!surface || !ReadableText(text, length)) return false;
    FontFace* face = FaceOf(*HeldFont(*surface));
    if (!face) return false;
    width = ClampToInt(WidthOf(*face, text, length));
    height = CellOf(*face).height;
    NoteDrawn(nullptr);  // measuring is work too: a program laying out text is not idle
    return true;
}

}  // namespace plat

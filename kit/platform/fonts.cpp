// FreeType faces sized to a cell height, shared by the fonts that describe
// them, each with its cache of advances and rendered glyphs.
#include "kit/platform/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>

#include "kit/platform/font_match.h"

namespace plat {

struct FontFace {
    ~FontFace() {
        if (ft) FT_Done_Face(ft);
    }
    FontDescription described;  // what it was made for (underline aside)
    FaceFile file;
    FT_Face ft = nullptr;
    CellMetrics cell;
    std::array<int, 256> advances{};
    std::array<bool, 256> measured{};
    std::array<std::unique_ptr<GlyphImage>, 256> glyphs;
    int users = 0;              // fonts drawing with it
    unsigned long lastUsed = 0; // when the last of them let go
};

namespace {

constexpr int kDefaultCellHeight = 16;
constexpr int kMaxCellHeight = 1024;  // larger glyphs would be too costly to cache
constexpr std::size_t kIdleFacesKept = 8;
// Light hinting: crisp horizontal stems, shapes and advances kept close to the design.
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT;

// FreeType, started once on first use; null when it cannot start. Never shut
// down: faces stay valid to the very end of the program.
FT_Library FreeType() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        return FT_Init_FreeType(&made) == 0 ? made : nullptr;
    }();
    return library;
}

// Every face loaded and not yet let go of. Never destroyed (see FreeType()).
std::vector<FontFace*>& Faces() {
    static auto* faces = new std::vector<FontFace*>;
    return *faces;
}

// True when two descriptions ask for the same face (underline is drawn apart).
bool SameFace(const FontDescription& a, const FontDescription& b) {
    return a.height == b.height && a.weight == b.weight && a.italic == b.italic &&
           a.family == b.family && std::strncmp(a.faceName, b.faceName, sizeof a.faceName) == 0;
}

// The cell height a description asks for: a negative height is taken by its
// size, 0 gives the default; 0 when it is too large to draw.
int CellHeightAsked(const FontDescription& description) {
    long long height = description.height;
    if (height == 0) return kDefaultCellHeight;
    height = std::llabs(height);
    return height <= kMaxCellHeight ? int(height) : 0;
}

// The face's cell in font units: the Windows ascent and descent of its OS/2
// table where it has one, else its ascender and descender.
void CellUnits(FT_Face ft, double& ascent, double& descent) {
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        ascent = os2->usWinAscent;
        descent = os2->usWinDescent;
        return;
    }
    ascent = ft->ascender;
    descent = -ft->descender;
}

// Places the underline: rows centred on the face's underline position, kept
// inside the descent.
void PlaceUnderline(FT_Face ft, double pixelsPerUnit, CellMetrics& cell) {
    int thickness = std::max(1, int(std::lround(ft->underline_thickness * pixelsPerUnit)));
    int centre = int(std::lround(-ft->underline_position * pixelsPerUnit));
    int lowest = std::max(0, cell.height - cell.ascent - thickness);
    cell.underlineThickness = thickness;
    cell.underlineTop = std::clamp(centre - thickness / 2, 0, lowest);
}

// Sizes a face so that its ascent and descent, each rounded to whole pixels,
// add up to the cell height.
bool SizeToCell(FontFace& face, int height) {
    double ascent = 0, descent = 0;
    CellUnits(face.ft, ascent, descent);
    if (ascent + descent <= 0 || face.ft->units_per_EM == 0) return false;
    double units = face.ft->units_per_EM;
    auto size = FT_F26Dot6(std::max(1L, std::lround(height * units / (ascent + descent) * 64)));
    if (FT_Set_Char_Size(face.ft, 0, size, 72, 72) != 0) return false;
    double pixelsPerUnit = double(size) / 64 / units;
    face.cell.height = height;
    face.cell.ascent = std::clamp(int(std::lround(ascent * pixelsPerUnit)), 0, height);
    PlaceUnderline(face.ft, pixelsPerUnit, face.cell);
    return true;
}

// Matches, opens and sizes the face for a description; null when it cannot.
FontFace* LoadFace(const FontDescription& description) {
    int height = CellHeightAsked(description);
    FT_Library library = FreeType();
    if (height == 0 || !library) return nullptr;
    auto face = std::make_unique<FontFace>();
    if (!MatchFace(description, face->file)) return nullptr;
    if (FT_New_Face(library, face->file.path.c_str(), face->file.index, &face->ft) != 0) return nullptr;
    if (!FT_IS_SCALABLE(face->ft) || !SizeToCell(*face, height)) return nullptr;
    face->described = description;
    Faces().push_back(face.get());
    return face.release();
}

// Frees the faces no font uses beyond the few most recently let go of.
void TrimIdleFaces() {
    auto& faces = Faces();
    auto idle = [](const FontFace* face) { return face->users == 0; };
    while (std::size_t(std::count_if(faces.begin(), faces.end(), idle)) > kIdleFacesKept) {
        auto oldest = faces.end();
        for (auto it = faces.begin(); it != faces.end(); ++it)
            if (idle(*it) && (oldest == faces.end() || (*it)->lastUsed < (*oldest)->lastUsed)) oldest = it;
        delete *oldest;
        faces.erase(oldest);
    }
}

// Loads a character's outline into the face's glyph slot with the styles the
// face makes up, and notes its advance; false when it cannot be loaded.
bool LoadOutline(FontFace& face, std::uint8_t character) {
    face.measured[character] = true;
    FT_UInt index = FT_Get_Char_Index(face.ft, character);
    if (FT_Load_Glyph(face.ft, index, kLoadFlags) != 0) return false;
    FT_GlyphSlot slot = face.ft->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (face.file.oblique) FT_GlyphSlot_Oblique(slot);
        if (face.file.embolden) FT_GlyphSlot_Embolden(slot);
    }
    // The made-up bold widens the metrics, not the slot's advance.
    face.advances[character] = int((slot->metrics.horiAdvance + 32) >> 6);
    return true;
}

// Copies a rendered 8-bit coverage bitmap, top row first.
void CopyCoverage(const FT_Bitmap& bitmap, GlyphImage& glyph) {
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || !bitmap.buffer) return;
    glyph.width = int(bitmap.width);
    glyph.height = int(bitmap.rows);
    glyph.coverage.resize(std::size_t(glyph.width) * std::size_t(glyph.height));
    const std::uint8_t* top = bitmap.buffer;
    if (bitmap.pitch < 0) top -= std::ptrdiff_t(bitmap.rows - 1) * bitmap.pitch;
    for (int row = 0; row < glyph.height; ++row)
        std::memcpy(&glyph.coverage[std::size_t(row) * std::size_t(glyph.width)],
                    top + std::ptrdiff_t(row) * bitmap.pitch, std::size_t(glyph.width));
}

// Renders a character; an empty image when it has no outline.
std::unique_ptr<GlyphImage> Render(FontFace& face, std::uint8_t character) {
    auto glyph = std::make_unique<GlyphImage>();
    if (!LoadOutline(face, character)) return glyph;
    FT_GlyphSlot slot = face.ft->glyph;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return glyph;
    glyph->left = slot->bitmap_left;
    glyph->top = slot->bitmap_top;
    CopyCoverage(slot->bitmap, *glyph);
    return glyph;
}

}  // namespace

Font::~Font() {
    if (!face) return;
    static unsigned long releases = 0;
    face->users--;
    face->lastUsed = ++releases;
    TrimIdleFaces();
}

FontFace* FaceOf(Font& font) {
    if (font.face) return font.face;
    auto& faces = Faces();
    auto found = std::find_if(faces.begin(), faces.end(),
                              [&](const FontFace* face) { return SameFace(face->described, font.description); });
    FontFace* face = found != faces.end() ? *found : LoadFace(font.description);
    if (!face) return nullptr;
    face->users++;
    font.face = face;
    return face;
}

const CellMetrics& CellOf(const FontFace& face) { return face.cell; }

int AdvanceOf(FontFace& face, std::uint8_t character) {
    if (!face.measured[character]) LoadOutline(face, character);
    return face.advances[character];
}

const GlyphImage& GlyphOf(FontFace& face, std::uint8_t character) {
    auto& glyph = face.glyphs[character];
    if (!glyph) glyph = Render(face, character);
    return *glyph;
}

}  // namespace plat

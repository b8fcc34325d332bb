// Font matching with fontconfig: a description's face name or family, weight
// and slant to the closest installed outline font.
#include "kit/platform/font_match.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>

namespace plat {
namespace {

constexpr int kBoldWeight = 600;  // from here on a weight asks for bold

// Initialises fontconfig once, on first use, to be shut down at exit (which
// frees what it keeps for the whole run); false when it cannot start.
bool FontconfigReady() {
    static const bool ready = FcInit() == FcTrue && std::atexit(FcFini) == 0;
    return ready;
}

// The generic family for the family bits of a description, or null for the default.
const char* GenericFamily(int family) {
    switch (family & 0xF0) {
    case 16: return "serif";
    case 32: return "sans-serif";
    case 48: return "monospace";
    case 64: return "cursive";
    case 80: return "fantasy";
    default: return nullptr;
    }
}

// The weight a description asks for, on the 1 to 1000 scale (0 is normal).
int AskedWeight(const FontDescription& description) {
    return description.weight <= 0 ? 400 : std::min(description.weight, 1000);
}

// A fontconfig pattern asking for the description's face, outline fonts only.
FcPattern* PatternFor(const FontDescription& description) {
    FcPattern* pattern = FcPatternCreate();
    if (description.faceName[0] != '\0')
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(description.faceName));
    if (const char* generic = GenericFamily(description.family))
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(generic));
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(AskedWeight(description)));
    FcPatternAddInteger(pattern, FC_SLANT, description.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
}

// A number of the matched font (weight, slant), stored as an integer or a double.
double NumberOf(FcPattern* font, const char* object, double fallback) {
    int whole = 0;
    double real = 0;
    if (FcPatternGetInteger(font, object, 0, &whole) == FcResultMatch) return whole;
    if (FcPatternGetDouble(font, object, 0, &real) == FcResultMatch) return real;
    return fallback;
}

// True when the desktop's configuration asks to make up the bold of a match.
bool ConfigEmboldens(FcPattern* font) {
    FcBool embolden = FcFalse;
    return FcPatternGetBool(font, FC_EMBOLDEN, 0, &embolden) == FcResultMatch && embolden;
}

// True when the desktop's configuration slants a match to make up its italic.
bool ConfigSlants(FcPattern* font) {
    FcMatrix* matrix = nullptr;
    return FcPatternGetMatrix(font, FC_MATRIX, 0, &matrix) == FcResultMatch && matrix && matrix->xy != 0;
}

// Reads the file of a matched font and the styles it lacks: those the
// configuration says to make up, or else those it plainly does not have.
bool ReadMatch(FcPattern* font, const FontDescription& description, FaceFile& out) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return false;
    out.path = reinterpret_cast<const char*>(file);
    out.index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &out.index);
    bool askedBold = AskedWeight(description) >= kBoldWeight;
    double weight = NumberOf(font, FC_WEIGHT, FC_WEIGHT_REGULAR);
    double slant = NumberOf(font, FC_SLANT, FC_SLANT_ROMAN);
    out.embolden = askedBold && (ConfigEmboldens(font) || weight < FC_WEIGHT_DEMIBOLD);
    out.oblique = description.italic && (ConfigSlants(font) || slant == FC_SLANT_ROMAN);
    return true;
}

}  // namespace

bool MatchFace(const FontDescription& description, FaceFile& out) {
    if (!FontconfigReady()) return false;
    FcPattern* pattern = PatternFor(description);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!font) return false;
    bool found = ReadMatch(font, description, out);
    FcPatternDestroy(font);
    return found;
}

}  // namespace plat

// Font matching on the page, where there is no fontconfig: the fonts shipped
// with the page (the regular DejaVu faces, in /fonts) and a table from the
// families to them, as fontconfig matches them on the desktop. Bold and
// italic are made up by FreeType.
#include <string.h>
#include <strings.h>

#include <string>

#include "kit/platform/font_match.h"

namespace plat {

namespace {

constexpr int kBoldWeight = 600;  // from here on a weight asks for bold

struct ShippedFace {
    const char* name;
    const char* path;
};

constexpr ShippedFace kSans{"DejaVu Sans", "/fonts/DejaVuSans.ttf"};
constexpr ShippedFace kSerif{"DejaVu Serif", "/fonts/DejaVuSerif.ttf"};
constexpr ShippedFace kMonospace{"DejaVu Sans Mono", "/fonts/DejaVuSansMono.ttf"};

// Serif and monospace have their own faces; sans-serif, cursive, fantasy and
// the default all get the sans face, as fontconfig gives them here.
const ShippedFace& FaceOfFamily(int family) {
    switch (family & 0xF0) {
    case 16: return kSerif;
    case 48: return kMonospace;
    default: return kSans;
    }
}

// A shipped face asked for by its name (which may fill its field), or null.
const ShippedFace* FaceNamed(const FontDescription& description) {
    std::string name(description.faceName, strnlen(description.faceName, sizeof description.faceName));
    for (const ShippedFace* face : {&kSans, &kSerif, &kMonospace})
        if (strcasecmp(name.c_str(), face->name) == 0) return face;
    return nullptr;
}

}  // namespace

bool MatchFace(const FontDescription& description, FaceFile& out) {
    const ShippedFace* face = FaceNamed(description);
    if (!face) face = &FaceOfFamily(description.family);
    out.path = face->path;
    out.index = 0;
    out.embolden = description.weight >= kBoldWeight;
    out.oblique = description.italic;
    return true;
}

}  // namespace plat

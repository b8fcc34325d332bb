// Font matching on the page, where there is no fontconfig: the DejaVu faces
// shipped with the page (in /fonts) and a table from the families to them, as
// fontconfig matches them on the desktop. A page ships the regular faces at
// least; a style whose face it lacks is made up by FreeType from the nearest
// face it has, as fontconfig's match is on a desktop without that face.
#include <string.h>
#include <strings.h>
#include <unistd.h>

#include <string>

#include "kit/platform/font_match.h"

namespace plat {

namespace {

constexpr int kBoldWeight = 600;  // from here on a weight asks for bold

// A family's faces, by style: bit 1 bold, bit 2 italic.
struct ShippedFamily {
    const char* name;
    const char* faces[4];
};

constexpr ShippedFamily kSans{"DejaVu Sans",
                              {"/fonts/DejaVuSans.ttf", "/fonts/DejaVuSans-Bold.ttf",
                               "/fonts/DejaVuSans-Oblique.ttf", "/fonts/DejaVuSans-BoldOblique.ttf"}};
constexpr ShippedFamily kSerif{"DejaVu Serif",
                               {"/fonts/DejaVuSerif.ttf", "/fonts/DejaVuSerif-Bold.ttf",
                                "/fonts/DejaVuSerif-Italic.ttf", "/fonts/DejaVuSerif-BoldItalic.ttf"}};
constexpr ShippedFamily kMonospace{
    "DejaVu Sans Mono",
    {"/fonts/DejaVuSansMono.ttf", "/fonts/DejaVuSansMono-Bold.ttf", "/fonts/DejaVuSansMono-Oblique.ttf",
     "/fonts/DejaVuSansMono-BoldOblique.ttf"}};

constexpr int kBold = 1;
constexpr int kItalic = 2;

// Serif and monospace have their own faces; sans-serif, cursive, fantasy and
// the default all get the sans faces, as fontconfig gives them here.
const ShippedFamily& FamilyOf(int family) {
    switch (family & 0xF0) {
    case 16: return kSerif;
    case 48: return kMonospace;
    default: return kSans;
    }
}

// A shipped family asked for by its name (which may fill its field), or null.
const ShippedFamily* FamilyNamed(const FontDescription& description) {
    std::string name(description.faceName, strnlen(description.faceName, sizeof description.faceName));
    for (const ShippedFamily* family : {&kSans, &kSerif, &kMonospace})
        if (strcasecmp(name.c_str(), family->name) == 0) return family;
    return nullptr;
}

// The style of the face to use: the one asked for if the page has it, else
// the nearest, the slant mattering more than the weight, as to fontconfig.
int NearestStyle(const ShippedFamily& family, int asked) {
    for (int style : {asked, asked & kItalic, asked & kBold, 0})
        if (access(family.faces[style], R_OK) == 0) return style;
    return 0;
}

}  // namespace

bool MatchFace(const FontDescription& description, FaceFile& out) {
    const ShippedFamily* family = FamilyNamed(description);
    if (!family) family = &FamilyOf(description.family);
    int asked = (description.weight >= kBoldWeight ? kBold : 0) | (description.italic ? kItalic : 0);
    int style = NearestStyle(*family, asked);
    out.path = family->faces[style];
    out.index = 0;
    out.embolden = (asked & kBold) && !(style & kBold);
    out.oblique = (asked & kItalic) && !(style & kItalic);
    return true;
}

}  // namespace plat

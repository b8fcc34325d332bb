// The table of shipped faces: serif and monospace have their own, while
// sans-serif, cursive, fantasy and the default all get the sans faces.
#include "kit/platform/shipped_fonts.h"

#include <string.h>
#include <strings.h>
#include <sys/stat.h>

namespace plat {

namespace {

constexpr int kBoldWeight = 600;  // from here on a weight asks for bold
constexpr int kBold = 1;
constexpr int kItalic = 2;

// A family's files, by style: bit 1 bold, bit 2 italic.
struct ShippedFamily {
    const char* name;
    const char* files[4];
};

constexpr ShippedFamily kSans{"DejaVu Sans",
                              {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                               "DejaVuSans-BoldOblique.ttf"}};
constexpr ShippedFamily kSerif{"DejaVu Serif",
                               {"DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf", "DejaVuSerif-Italic.ttf",
                                "DejaVuSerif-BoldItalic.ttf"}};
constexpr ShippedFamily kMonospace{"DejaVu Sans Mono",
                                   {"DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf",
                                    "DejaVuSansMono-Oblique.ttf", "DejaVuSansMono-BoldOblique.ttf"}};

const ShippedFamily& FamilyOf(int family) {
    switch (family & 0xF0) {
    case 16: return kSerif;
    case 48: return kMonospace;
    default: return kSans;
    }
}

const ShippedFamily& FamilyFor(const FontDescription& description) {
    const std::string name = FaceNameOf(description);
    for (const ShippedFamily* family : {&kSans, &kSerif, &kMonospace})
        if (strcasecmp(name.c_str(), family->name) == 0) return *family;
    return FamilyOf(description.family);
}

bool IsFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The slant matters more than the weight, as to fontconfig.
int NearestStyle(const ShippedFamily& family, const std::string& folder, int asked) {
    for (int style : {asked, asked & kItalic, asked & kBold})
        if (IsFile(folder + family.files[style])) return style;
    return 0;
}

}  // namespace

std::string FaceNameOf(const FontDescription& description) {
    return std::string(description.faceName, strnlen(description.faceName, sizeof description.faceName));
}

bool AsksBold(const FontDescription& description) { return description.weight >= kBoldWeight; }

FaceFile ShippedFace(const FontDescription& description, const std::string& folder) {
    const ShippedFamily& family = FamilyFor(description);
    const int asked = (AsksBold(description) ? kBold : 0) | (description.italic ? kItalic : 0);
    const int style = NearestStyle(family, folder, asked);
    FaceFile face;
    face.path = folder + family.files[style];
    face.embolden = (asked & kBold) && !(style & kBold);
    face.oblique = (asked & kItalic) && !(style & kItalic);
    return face;
}

}  // namespace plat

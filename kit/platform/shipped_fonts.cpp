// The table of shipped faces: serif and monospace have their own, while
// sans-serif, cursive, fantasy and the default all get the sans face.
#include "kit/platform/shipped_fonts.h"

#include <string.h>
#include <strings.h>

namespace plat {

namespace {

constexpr int kBoldWeight = 600;  // from here on a weight asks for bold

constexpr ShippedFace kSans{"DejaVu Sans", "DejaVuSans.ttf"};
constexpr ShippedFace kSerif{"DejaVu Serif", "DejaVuSerif.ttf"};
constexpr ShippedFace kMonospace{"DejaVu Sans Mono", "DejaVuSansMono.ttf"};

const ShippedFace& FaceOfFamily(int family) {
    switch (family & 0xF0) {
    case 16: return kSerif;
    case 48: return kMonospace;
    default: return kSans;
    }
}

}  // namespace

std::string FaceNameOf(const FontDescription& description) {
    return std::string(description.faceName, strnlen(description.faceName, sizeof description.faceName));
}

const ShippedFace& ShippedFaceFor(const FontDescription& description) {
    const std::string name = FaceNameOf(description);
    for (const ShippedFace* face : {&kSans, &kSerif, &kMonospace})
        if (strcasecmp(name.c_str(), face->name) == 0) return *face;
    return FaceOfFamily(description.family);
}

bool AsksBold(const FontDescription& description) { return description.weight >= kBoldWeight; }

}  // namespace plat

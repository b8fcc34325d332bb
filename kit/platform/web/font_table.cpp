// Font matching on the page, where there is no fontconfig: the DejaVu faces
// shipped with the page, in /fonts. A page ships the regular faces at least.
#include "kit/platform/font_match.h"
#include "kit/platform/shipped_fonts.h"

namespace plat {

bool MatchFace(const FontDescription& description, FaceFile& out) {
    out = ShippedFace(description, "/fonts/");
    return true;
}

}  // namespace plat

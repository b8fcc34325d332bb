// Font matching on the page, where there is no fontconfig: the fonts shipped
// with the page (the regular DejaVu faces, in /fonts). Bold and italic are
// made up by FreeType.
#include "kit/platform/font_match.h"
#include "kit/platform/shipped_fonts.h"

namespace plat {

bool MatchFace(const FontDescription& description, FaceFile& out) {
    out.path = std::string("/fonts/") + ShippedFaceFor(description).file;
    out.index = 0;
    out.embolden = AsksBold(description);
    out.oblique = description.italic;
    return true;
}

}  // namespace plat

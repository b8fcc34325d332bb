// Choosing how screens reach the desktop, once: LUMEN_PRESENT when it names a
// path, else what the machine's display suits (present_measure.cpp of the
// system's folder).
#include <cstdlib>
#include <cstring>

#include "kit/platform/desktop/present_paths.h"

namespace plat {

namespace {

// LUMEN_PRESENT=surface|texture, or null when unset or anything else.
const PresentPath* ForcedPath() {
    static const PresentPath surface = PresentPath::Surface;
    static const PresentPath texture = PresentPath::Texture;
    const char* setting = std::getenv("LUMEN_PRESENT");
    if (!setting) return nullptr;
    if (std::strcmp(setting, "surface") == 0) return &surface;
    if (std::strcmp(setting, "texture") == 0) return &texture;
    return nullptr;
}

}  // namespace

PresentPath ChoosePresentPath(SDL_Window* desktop) {
    if (const PresentPath* forced = ForcedPath()) return *forced;
    static const PresentPath measured = MeasuredPresentPath(desktop);
    return measured;
}

}  // namespace plat

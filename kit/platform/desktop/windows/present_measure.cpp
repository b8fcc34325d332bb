// The presentation path on Windows: SDL's renderer (Direct3D) scales on the
// graphics card of every Windows desktop; with no window at all (the dummy
// driver) the window's surface is all there is.
#include <SDL.h>

#include <cstring>

#include "kit/platform/desktop/present_paths.h"

namespace plat {

PresentPath MeasuredPresentPath(SDL_Window*) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0) return PresentPath::Surface;
    return PresentPath::Texture;
}

}  // namespace plat

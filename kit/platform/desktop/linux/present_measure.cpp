// The presentation path the X server suits. Measured under Xvfb: SDL's
// texture path on Mesa's software renderer costs several times the CPU of the
// shared-memory image and 90 MB more memory, while a GPU-backed renderer
// scales for free. An X server offers DRI only with a GPU driver behind it,
// so that is the sign looked for.
#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>

#include "kit/platform/desktop/present_paths.h"

namespace plat {

namespace {

bool HasExtension(Display* display, const char* name) {
    int opcode = 0, event = 0, error = 0;
    return XQueryExtension(display, name, &opcode, &event, &error);
}

}  // namespace

PresentPath MeasuredPresentPath(SDL_Window* desktop) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0) return PresentPath::Surface;
    if (std::strcmp(driver, "x11") != 0) return PresentPath::Texture;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(desktop, &info) || info.subsystem != SDL_SYSWM_X11)
        return PresentPath::Surface;
    Display* display = info.info.x11.display;
    bool gpu = HasExtension(display, "DRI3") || HasExtension(display, "DRI2");
    return gpu ? PresentPath::Texture : PresentPath::Surface;
}

}  // namespace plat

// Choosing how screens reach the desktop, once, from what SDL and the X server
// report. Measured under Xvfb: SDL's texture path on Mesa's software renderer
// costs several times the CPU of the shared-memory image and 90 MB more
// memory, while a GPU-backed renderer scales for free. An X server offers DRI
// only with a GPU driver behind it, so that is the sign looked for.
#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdlib>
#include <cstring>

#include "kit/platform/desktop/present_paths.h"
#include "kit/platform/display.h"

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

bool HasExtension(Display* display, const char* name) {
    int opcode = 0, event = 0, error = 0;
    return XQueryExtension(display, name, &opcode, &event, &error);
}

// Asked of the first desktop window and kept: the answer is the machine's.
PresentPath MeasuredChoice(SDL_Window* desktop) {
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

}  // namespace

PresentPath ChoosePresentPath(SDL_Window* desktop) {
    if (const PresentPath* forced = ForcedPath()) return *forced;
    static const PresentPath measured = MeasuredChoice(desktop);
    return measured;
}

}  // namespace plat

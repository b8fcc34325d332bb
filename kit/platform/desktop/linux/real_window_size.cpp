// The size the X server gives a window. SDL takes a fullscreen window for the
// display's size even when nothing made it so (with no window manager the
// request is simply not carried out) and keeps that size after fullscreen
// ends; the picture is laid out for the size the window really has.
#include <SDL.h>
#include <SDL_syswm.h>

#include "kit/platform/desktop/picture_view.h"
#include "kit/platform/window_record.h"

namespace plat {

// One round trip to the X server: asked only when SDL reports a change.
void NoteRealSize(Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window->desktop || !SDL_GetWindowWMInfo(window->desktop, &info) ||
        info.subsystem != SDL_SYSWM_X11)
        return;
    ::Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width, &height,
                      &border, &depth))
        return;
    window->realWidth = int(width);
    window->realHeight = int(height);
}

}  // namespace plat

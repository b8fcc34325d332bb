// Mouse capture: SDL keeps delivering the mouse to the window while a button is held.
#include <SDL.h>

#include "kit/platform/window_record.h"

namespace plat {

void SetCapture(WindowHandle window) {
    if (LiveWindow(window)) SDL_CaptureMouse(SDL_TRUE);
}

void ReleaseCapture() { SDL_CaptureMouse(SDL_FALSE); }

}  // namespace plat

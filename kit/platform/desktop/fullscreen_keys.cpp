// F11 and Alt+Enter toggle fullscreen on the desktop's own resolution (the
// picture stays centred, at its window's scale); the platform keeps both keys,
// with their repeats and releases, from the program.
#include <SDL.h>

#include "kit/platform/desktop/sdl_events.h"
#include "kit/platform/desktop_events.h"
#include "kit/platform/window_record.h"

namespace plat {

namespace {

// Enter was taken as the toggle, so its release is taken too (Alt may be up by then).
bool enterHeldAsToggle = false;

bool IsEnter(SDL_Keycode key) { return key == SDLK_RETURN || key == SDLK_KP_ENTER; }

bool IsToggleDown(const SDL_Keysym& key) {
    return key.sym == SDLK_F11 || (IsEnter(key.sym) && (key.mod & KMOD_ALT));
}

void ToggleFullscreen(Window* window) {
    bool full = SDL_GetWindowFlags(window->desktop) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window->desktop, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace

bool TakeFullscreenKey(const SDL_KeyboardEvent& key, Window* window) {
    if (key.type == SDL_KEYUP) {
        bool taken = key.keysym.sym == SDLK_F11 || (IsEnter(key.keysym.sym) && enterHeldAsToggle);
        if (IsEnter(key.keysym.sym)) enterHeldAsToggle = false;
        return taken;
    }
    if (!IsToggleDown(key.keysym)) return false;
    if (IsEnter(key.keysym.sym)) enterHeldAsToggle = true;
    if (!key.repeat && window->desktop) ToggleFullscreen(window);
    return true;
}

}  // namespace plat

// The SDL display: started on first use, refusing to run invisibly, and
// presenting a window's screen pixels in its desktop window.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kit/platform/audio_device.h"
#include "kit/platform/desktop/controllers.h"
#include "kit/platform/desktop/present_paths.h"
#include "kit/platform/display.h"
#include "kit/platform/input_script.h"
#include "kit/platform/settings.h"

namespace plat {

namespace {

bool started = false;
bool headless = false;

[[noreturn]] void NoDisplay() {
    std::fputs("Lumenkit: no display found; set DISPLAY, or SDL_VIDEODRIVER=dummy to run "
               "without one.\n", stderr);
    std::exit(1);
}

[[noreturn]] void DisplayFailed() {
    std::fprintf(stderr, "Lumenkit: the display could not be started: %s\n", SDL_GetError());
    std::exit(1);
}

}  // namespace

void StartDisplay() {
    if (started) return;
    started = true;
    // SDL's set-up (hints, subsystems) is not safe alongside another thread's:
    // a sound loaded before the first window has its device opened first.
    AwaitAudioDeviceOpening();
    bool driverChosen = Setting("SDL_VIDEODRIVER");
    if (!driverChosen && !Setting("DISPLAY") && !Setting("WAYLAND_DISPLAY")) NoDisplay();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A click that also focuses the window is still a click, as on the classic desktop.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The surface path is the X server's shared-memory image, never SDL's own
    // texture behind the window surface (the texture path is ours, chosen apart).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The texture path, where it is chosen, scales by whole numbers.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (!driverChosen) NoDisplay();
        DisplayFailed();
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    headless = driver && std::strcmp(driver, "dummy") == 0;
    SDL_StartTextInput();
    StartControllers();
    script::Start();
}

bool Headless() { return headless; }

void Present(Window* window) {
    window->dirty = false;
    if (headless || !window->shown || !window->desktop) return;
    PresentScreen(window);
}

std::int64_t RefreshPeriod(Window* window) {
    constexpr std::int64_t kSecond = 1000000000;
    SDL_DisplayMode mode;
    int display = window && window->desktop ? SDL_GetWindowDisplayIndex(window->desktop) : -1;
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return kSecond / mode.refresh_rate;
    return kSecond / 60;
}

}  // namespace plat

// The page as the display: each window's screen is shown on the page's one
// canvas (the window shown last owns it), its caption is the page's title.
#include <cstdint>
#include <vector>

#include "kit/platform/display.h"
#include "kit/platform/input_script.h"
#include "kit/platform/web/canvas_window.h"
#include "kit/platform/web/page.h"

namespace plat {

namespace {

bool started = false;
std::vector<std::uint8_t> rgba;  // the canvas's pixels: red, green, blue, opaque

}  // namespace

Window* CanvasWindow() {
    auto& live = LiveWindows();
    for (auto it = live.rbegin(); it != live.rend(); ++it)
        if ((*it)->shown) return *it;
    return nullptr;
}

void StartDisplay() {
    if (started) return;
    started = true;
    lumen_start_input();
    script::Start();
}

bool Headless() { return false; }

// The page sizes the canvas itself, scaled by whole numbers to fit
// (web/index.html), whatever the program's scaling setting.
bool OpenDesktopWindow(Window&, const char* title, int, int, bool) {
    lumen_set_title(title ? title : "");
    return true;
}

void ScaleDesktopWindow(Window*, bool) {}

void ShowDesktopWindow(Window*) {}

void SetDesktopTitle(Window* window, const char* title) {
    if (window == CanvasWindow() || !CanvasWindow()) lumen_set_title(title);
}

void CloseDesktopWindow(Window*) {}

// The screen's pixels (blue, green, red, unused) as the canvas takes them.
void Present(Window* window) {
    window->dirty = false;
    if (!window->shown || window != CanvasWindow()) return;
    const Bitmap& screen = window->screen;
    rgba.resize(screen.pixels.size() * 4);
    std::uint8_t* out = rgba.data();
    for (std::uint32_t pixel : screen.pixels) {
        out[0] = std::uint8_t(pixel >> 16);
        out[1] = std::uint8_t(pixel >> 8);
        out[2] = std::uint8_t(pixel);
        out[3] = 255;
        out += 4;
    }
    lumen_present(rgba.data(), screen.width, screen.height);
}

// The schedule is 60 frames a second; each frame also waits for the browser's
// next animation frame (frame_wait.cpp).
std::int64_t RefreshPeriod(Window*) { return 1000000000 / 60; }

}  // namespace plat

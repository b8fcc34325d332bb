// Window classes and windows: creation, showing, captions, destruction, frame
// metrics and the screen surface of each window. The desktop window behind
// each is the platform's (display.h).
#include <algorithm>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "kit/platform/display.h"
#include "kit/platform/message_queue.h"
#include "kit/platform/pump_timing.h"
#include "kit/platform/window_record.h"

namespace plat {

namespace {

constexpr int kEdgeWidth = 2;
constexpr int kEdgeHeight = 2;
constexpr int kCaptionHeight = 23;
// Larger drawing areas are refused rather than risking an allocation failure.
constexpr int kLargestSide = 8192;

// Whole-number scaling of the desktop windows, for the whole program.
bool wholeNumberScaling = false;

struct ClassRecord {
    WindowProcedure procedure;
    ColorRef background;
};

// Registered classes by name; never destroyed, so windows outlive static destructors.
std::map<std::string, ClassRecord>& Classes() {
    static auto* classes = new std::map<std::string, ClassRecord>;
    return *classes;
}

const ClassRecord* FindClass(const char* name) {
    if (!name) return nullptr;
    auto found = Classes().find(name);
    return found == Classes().end() ? nullptr : &found->second;
}

// Windows whose destroy notification is being delivered: keeps them reachable
// when a procedure ends the program from inside DestroyWindow.
std::vector<Window*>& WindowsBeingDestroyed() {
    static auto* windows = new std::vector<Window*>;
    return *windows;
}

// Gives back the objects still in the screen surface, so they can be deleted.
void ReleaseSelectedObjects(Surface& surface) {
    Object* selected[] = {surface.pen, surface.brush, surface.font};
    for (Object* object : selected)
        if (object && object->surfacesHolding > 0) --object->surfacesHolding;
}

}  // namespace

Window::Window(int width, int height, ColorRef background) : screen(width, height) {
    std::fill(screen.pixels.begin(), screen.pixels.end(), PixelFromColor(background));
    screen.stock = true;
    screen.surfacesHolding = 1;
    screenSurface.window = this;
    screenSurface.bitmap = &screen;
}

std::vector<Window*>& LiveWindows() {
    static auto* windows = new std::vector<Window*>;
    return *windows;
}

Window* LiveWindow(WindowHandle window) {
    if (!window) return nullptr;
    auto& live = LiveWindows();
    return std::find(live.begin(), live.end(), window) == live.end() ? nullptr : window;
}

// Any stable address of this program serves as its handle.
const void* ModuleHandle() {
    static const char module = 0;
    return &module;
}

bool RegisterWindowClass(const WindowClass& windowClass) {
    if (!windowClass.name || !windowClass.procedure) return false;
    return Classes().emplace(windowClass.name,
                             ClassRecord{windowClass.procedure, windowClass.background}).second;
}

int SystemMetric(Metric metric) {
    switch (metric) {
        case Metric::EdgeWidth: return kEdgeWidth;
        case Metric::EdgeHeight: return kEdgeHeight;
        case Metric::CaptionHeight: return kCaptionHeight;
    }
    return 0;
}

// The drawing area is the outer size less the frame, so it is exactly what the
// caller computed from the metrics.
WindowHandle CreateWindow(const char* className, const char* title, int x, int y,
                          int outerWidth, int outerHeight) {
    const ClassRecord* windowClass = FindClass(className);
    if (WindowCreationRefused() || !windowClass) return nullptr;
    StartDisplay();
    long long width = std::max(0LL, (long long)outerWidth - kEdgeWidth);
    long long height = std::max(0LL, (long long)outerHeight - kEdgeHeight - kCaptionHeight + 1);
    if (width > kLargestSide || height > kLargestSide) return nullptr;
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>(int(width), int(height), windowClass->background);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    if (!OpenDesktopWindow(*window, title, x, y, wholeNumberScaling)) return nullptr;
    window->procedure = windowClass->procedure;
    LiveWindows().push_back(window.get());
    StartDesktopTimer();
    return window.release();
}

// Live windows are sized again only when the setting changes.
bool SetWholeNumberScaling(bool on) {
    bool previous = std::exchange(wholeNumberScaling, on);
    if (on != previous)
        for (Window* window : LiveWindows()) ScaleDesktopWindow(window, on);
    return previous;
}

void ShowWindow(WindowHandle handle) {
    Window* window = LiveWindow(handle);
    if (!window) return;
    ShowDesktopWindow(window);
    window->shown = true;
    Present(window);
}

bool SetWindowText(WindowHandle handle, const char* text) {
    Window* window = LiveWindow(handle);
    if (!window) return false;
    SetDesktopTitle(window, text ? text : "");
    return true;
}

// The desktop window goes first; the procedure hears of it before this returns.
bool DestroyWindow(WindowHandle handle) {
    Window* window = LiveWindow(handle);
    if (!window) return false;
    auto& live = LiveWindows();
    live.erase(std::find(live.begin(), live.end(), window));
    RemoveMessagesOf(window);
    CloseDesktopWindow(window);
    WindowsBeingDestroyed().push_back(window);
    Message destroy;
    destroy.window = window;
    destroy.kind = MessageKind::Destroy;
    window->procedure(window, destroy);
    auto& dying = WindowsBeingDestroyed();
    dying.erase(std::find(dying.begin(), dying.end(), window));
    ReleaseSelectedObjects(window->screenSurface);
    delete window;
    return true;
}

long DefaultWindowProcedure(WindowHandle window, const Message& message) {
    if (message.kind == MessageKind::CloseRequest) DestroyWindow(window);
    return 0;
}

Surface* GetWindowSurface(WindowHandle handle) {
    Window* window = LiveWindow(handle);
    return window ? &window->screenSurface : nullptr;
}

bool ReleaseWindowSurface(WindowHandle handle, Surface* surface) {
    if (ShouldFail(testing::Call::ReleaseWindowSurface)) return false;
    Window* window = LiveWindow(handle);
    return window && surface == &window->screenSurface;
}

}  // namespace plat

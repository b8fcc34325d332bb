// Birth and death of a window, the registry, the pump and the window procedure.
#include <cstdlib>

#include "kit/error.h"
#include "kit/window/registry.h"
#include "kit/window/events.h"
#include "kit/window/owned_objects.h"

std::map<plat::WindowHandle, window*, HandleOrder>* windowRegistry = nullptr;

namespace {

constexpr const char* kClassName = "Lumenkit Library";

// Enters the window under its handle, making the registry for the first one.
void RegisterWindow(plat::WindowHandle handle, window* owner) {
    if (!windowRegistry) windowRegistry = new std::map<plat::WindowHandle, window*, HandleOrder>;
    (*windowRegistry)[handle] = owner;
}

// Removes the handle's entry, and the registry with its last entry.
void UnregisterWindow(plat::WindowHandle handle) {
    windowRegistry->erase(handle);
    if (!windowRegistry->empty()) return;
    delete windowRegistry;
    windowRegistry = nullptr;
}

// The outer size the desktop needs for a drawing area of width by height.
int OuterWidth(int width) { return width + plat::SystemMetric(plat::Metric::EdgeWidth); }
int OuterHeight(int height) {
    return height + plat::SystemMetric(plat::Metric::EdgeHeight) +
           plat::SystemMetric(plat::Metric::CaptionHeight) - 1;
}

// Translates and dispatches a message the pump took. Out of line: most pumps
// take none, and the drawing calls that pump stay lean. A copy, as handling
// it may pump again (a closing window waits for a click).
__attribute__((noinline)) void HandleMessage(const plat::Message message) {
    plat::TranslateMessage(message);
    plat::DispatchMessage(message);
}

// The record the pump's peeks fill in: the program pumps on one thread, and a
// quiet pump, which fills in nothing, then stores nothing either.
plat::Message pumped;

}  // namespace

// A lookup never adds an entry.
window* FindRegisteredWindow(plat::WindowHandle handle) {
    if (!windowRegistry) return nullptr;
    auto entry = windowRegistry->find(handle);
    return entry == windowRegistry->end() ? nullptr : entry->second;
}

// Registers the class, opens and shows the desktop window, then sets the
// initial pen, brush and font (also when the desktop refused the window).
window::window(int width, int height, int x, int y)
    : hInstance(plat::ModuleHandle()), wndClass(new plat::WindowClass), hwndWindow(nullptr), dcActive(nullptr),
      dcScreen(nullptr), bmapBuffer(nullptr), bmapOriginal(nullptr), penObject(nullptr),
      brshObject(nullptr), fontObject(nullptr), penSaved(nullptr), brshSaved(nullptr),
      fontSaved(nullptr), brshColor(), penColor(), penWidth(0), iWidth(width), iHeight(height),
      bBuffering(false), iMouseX(-1), iMouseY(-1), keyQueue(), clickQueue(), bLeftDown(0),
      bRightDown(0), bPointerEvents(false), pointerQueue(),
      bCloseAsEscape(false) {
    wndClass->name = kClassName;
    wndClass->procedure = WindowProcedure;
    wndClass->background = PackColor(WHITE);
    plat::RegisterWindowClass(*wndClass);  // a second registration is refused; harmless
    hwndWindow = plat::CreateWindow(kClassName, "Graphics Window", x, y, OuterWidth(width),
                                    OuterHeight(height));
    if (hwndWindow) {
        RegisterWindow(hwndWindow, this);
        plat::ShowWindow(hwndWindow);
        dcScreen = plat::GetWindowSurface(hwndWindow);
        dcActive = dcScreen;
    }
    SetPen(WHITE, 0);
    SetBrush(WHITE);
    SetFont(10, STYLE_PLAIN, FAMILY_SANS, nullptr);
}

// Releases surfaces and objects, leaves the registry (the last window may wait
// for a click first), then destroys the desktop window, which ends the program.
window::~window() {
    if (dcScreen && !plat::ReleaseWindowSurface(hwndWindow, dcScreen))
        error(SYSTEM, "Failed to release dcScreen in window class destructor!");
    if (dcActive == dcScreen) dcActive = nullptr;
    dcScreen = nullptr;
    if (dcActive && !plat::DeleteSurface(dcActive))
        error(SYSTEM, "Failed to delete dcActive in window class destructor!");
    dcActive = nullptr;
    DeleteOwnedObject(penObject, "Failed to delete penObject in window class destructor!");
    DeleteOwnedObject(brshObject, "Failed to delete brshObject in window class destructor!");
    DeleteOwnedObject(fontObject, "Failed to delete fontObject in window class destructor!");
    DeleteOwnedObject(bmapBuffer, "Failed to delete bmapBuffer in window class destructor!");
    if (FindRegisteredWindow(hwndWindow)) {
        if (windowRegistry->size() == 1) ClickToCloseWait();
        UnregisterWindow(hwndWindow);
    }
    plat::DestroyWindow(hwndWindow);
    // The members then release the click queue and the key queue, in that order.
}

// Process-wide; does not pump, as no window need exist yet.
bool window::SetScaling(bool on) { return plat::SetWholeNumberScaling(on); }

// Handles at most one pending message of this window; never waits for one.
void window::PumpOneMessage() {
    if (plat::PeekMessage(hwndWindow, pumped)) HandleMessage(pumped);
}

// Pumps, then sets the title bar text.
void window::SetCaption(const char* text) {
    PumpOneMessage();
    plat::SetWindowText(hwndWindow, text);
}

// An empty string sets an empty title.
void window::SetCaption(std::string text) { SetCaption(text.c_str()); }

// The drawing area's size as requested; no pumping.
int window::ClientWidth() { return iWidth; }

int window::ClientHeight() { return iHeight; }

// The end of a window ends the program; input becomes events; the rest goes
// to the default handling.
long WindowProcedure(plat::WindowHandle handle, const plat::Message& message) {
    if (message.kind == plat::MessageKind::Destroy || message.kind == plat::MessageKind::Quit)
        std::exit(0);
    if (WindowEvents::HandleInput(handle, message)) return 0;
    return plat::DefaultWindowProcedure(handle, message);
}

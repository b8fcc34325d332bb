// The window procedure's input half and the registry lookup it stands on.
#pragma once

#include "kit/window/registry.h"

// The window registered for a handle, or null when it has no entry.
window* FindRegisteredWindow(plat::WindowHandle handle);

// Turns input messages into queued events and mouse state. Each function finds
// the window through the registry and does nothing for an unknown handle.
struct WindowEvents {
    // Handles a key, character, pointer or button message; false for any other.
    static bool HandleInput(plat::WindowHandle handle, const plat::Message& message);

    static void QueueKey(plat::WindowHandle handle, KeyKind kind, char key, int modifiers);
    // A close request as Escape, when the window asks for that; false otherwise.
    static bool CloseAsEscape(plat::WindowHandle handle);
    // Only while the window takes pointer events.
    static void QueuePointer(plat::WindowHandle handle, const plat::Message& message);
    static void QueueClick(plat::WindowHandle handle, ClickKind kind, int x, int y);
    // button: 0 left, 1 right; down: 1 or 0.
    static void SetButtonState(plat::WindowHandle handle, int button, int down, int x, int y);
    static void SetMousePosition(plat::WindowHandle handle, int x, int y);
};

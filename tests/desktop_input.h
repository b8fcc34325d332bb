// Desktop input for tests: pushes real SDL events for a window and takes them
// into the platform's message queue, so conversion, translation, dispatch and
// queueing all run as they do for a person at the keyboard.
#pragma once

#include <SDL.h>

#include <cstring>
#include <string>

#include "kit/platform/platform.h"

namespace desktop {

inline void Push(SDL_Event event) { SDL_PushEvent(&event); }

// Makes the pushed events visible to the next peek.
inline void Deliver() { plat::testing::FlushDesktopEvents(); }

inline void Key(plat::WindowHandle w, Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.key.type = type;
    e.key.windowID = plat::testing::DesktopWindowId(w);
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    e.key.keysym.mod = mod;
    Push(e);
}

// UTF-8 text as the desktop's text input delivers it.
inline void Text(plat::WindowHandle w, const std::string& utf8) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.text.type = SDL_TEXTINPUT;
    e.text.windowID = plat::testing::DesktopWindowId(w);
    std::strncpy(e.text.text, utf8.c_str(), sizeof e.text.text - 1);
    Push(e);
}

// A key pressed and released; text is what the desktop's text input gives for
// it (empty for keys that give none, such as Escape or the arrows).
inline void Press(plat::WindowHandle w, SDL_Keycode sym, const std::string& text = "",
                  Uint16 mod = KMOD_NONE) {
    Key(w, SDL_KEYDOWN, sym, mod);
    if (!text.empty()) Text(w, text);
    Key(w, SDL_KEYUP, sym, mod);
}

// A printable character key: 'a' gives key-down, text "a", key-up.
inline void Type(plat::WindowHandle w, char c) {
    Press(w, SDL_Keycode(c), std::string(1, c));
}

inline void Button(plat::WindowHandle w, Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.button.type = type;
    e.button.windowID = plat::testing::DesktopWindowId(w);
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    Push(e);
}

inline void Click(plat::WindowHandle w, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    Button(w, SDL_MOUSEBUTTONDOWN, button, x, y);
    Button(w, SDL_MOUSEBUTTONUP, button, x, y);
}

inline void Move(plat::WindowHandle w, int x, int y) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.windowID = plat::testing::DesktopWindowId(w);
    e.motion.x = x;
    e.motion.y = y;
    Push(e);
}

// The wheel turned `steps` notches (away from the user positive) at (x, y).
inline void Wheel(plat::WindowHandle w, int steps, int x, int y) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.wheel.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = plat::testing::DesktopWindowId(w);
    e.wheel.y = steps;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    Push(e);
}

// The user pressing the caption's close button.
inline void Close(plat::WindowHandle w) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.window.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    e.window.windowID = plat::testing::DesktopWindowId(w);
    Push(e);
}

}  // namespace desktop

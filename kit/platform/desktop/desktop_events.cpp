// The desktop's SDL events as messages. A text input belongs to the key-down
// just before it, so each key gives key-down (carrying its character), then key-up.
#include "kit/platform/desktop_events.h"

#include <SDL.h>

#include <vector>

#include "kit/platform/desktop/controllers.h"
#include "kit/platform/desktop/picture_view.h"
#include "kit/platform/desktop/sdl_events.h"
#include "kit/platform/desktop/sdl_keys.h"
#include "kit/platform/display.h"
#include "kit/platform/key_repeat.h"
#include "kit/platform/message_queue.h"
#include "kit/platform/text_input.h"
#include "kit/platform/window_record.h"

namespace plat {

namespace {

std::uint8_t ModifiersOf(std::uint16_t mod) {
    return std::uint8_t(((mod & KMOD_SHIFT) ? MOD_SHIFT : 0) | ((mod & KMOD_CTRL) ? MOD_CONTROL : 0) |
                        ((mod & KMOD_ALT) ? MOD_ALT : 0));
}

// The messages made from the events taken in one go.
struct Batch {
    std::vector<Message> messages;
    std::vector<bool> fromController;  // for each message: a controller made it
    bool textMayAttach = false;  // the last message is a key-down still without a character
    bool textDropped = false;    // the last key event was a dropped repeat: its text goes too

    void Add(Window* window, MessageKind kind, std::uint32_t code, std::uint32_t position = 0,
             std::uint8_t modifiers = ModifiersOf(SDL_GetModState())) {
        Message message;
        message.window = window;
        message.kind = kind;
        message.code = code;
        message.position = position;
        message.modifiers = modifiers;
        messages.push_back(message);
        fromController.push_back(false);
        textMayAttach = textDropped = false;
    }
};

// With our own repeat on, the desktop's repeats are dropped.
void ConvertKey(const SDL_KeyboardEvent& key, Window* window, Batch& batch) {
    if (TakeFullscreenKey(key, window)) return;
    bool down = key.type == SDL_KEYDOWN;
    if (down && key.repeat && OwnKeyRepeat()) {
        batch.textMayAttach = false;
        batch.textDropped = true;
        return;
    }
    batch.Add(window, down ? MessageKind::KeyDown : MessageKind::KeyUp,
              VirtualKeyOf(key.keysym.sym, key.keysym.mod), 0, ModifiersOf(key.keysym.mod));
    if (!down) return;
    int character = ControlCharacterOf(key.keysym.sym, key.keysym.mod);
    batch.messages.back().character = character;
    batch.textMayAttach = character < 0;
}

// The first character goes to the key-down before it, if that has none; the
// rest (or all, when no key-down came first) become character messages.
void ConvertText(const SDL_TextInputEvent& text, Window* window, Batch& batch) {
    std::vector<std::uint8_t> characters = DecodeText(text.text);
    std::size_t first = batch.textDropped ? 1 : 0;
    if (batch.textMayAttach && !characters.empty() && batch.messages.back().window == window) {
        batch.messages.back().character = characters[0];
        first = 1;
    }
    for (std::size_t i = first; i < characters.size(); ++i)
        batch.Add(window, MessageKind::Character, characters[i]);
    batch.textMayAttach = batch.textDropped = false;
}

// Controller keys are marked: they repeat in either mode.
void ConvertController(const SDL_Event& event, Batch& batch) {
    if (!ConvertControllerEvent(event, batch.messages)) return;
    batch.fromController.resize(batch.messages.size(), true);
    batch.textMayAttach = batch.textDropped = false;
}

void ConvertButton(const SDL_MouseButtonEvent& button, Window* window, Batch& batch) {
    bool down = button.type == SDL_MOUSEBUTTONDOWN;
    MessageKind kind;
    if (button.button == SDL_BUTTON_LEFT)
        kind = down ? MessageKind::LeftDown : MessageKind::LeftUp;
    else if (button.button == SDL_BUTTON_RIGHT)
        kind = down ? MessageKind::RightDown : MessageKind::RightUp;
    else if (button.button == SDL_BUTTON_MIDDLE)
        kind = down ? MessageKind::MiddleDown : MessageKind::MiddleUp;
    else
        return;
    batch.Add(window, kind, 0, DrawingAreaPosition(window, button.x, button.y));
}

// A flipped wheel is turned back, so away from the user is always positive.
void ConvertWheel(const SDL_MouseWheelEvent& wheel, Window* window, Batch& batch) {
    const int steps = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
    if (steps == 0) return;
    batch.Add(window, MessageKind::Wheel, std::uint32_t(steps),
              DrawingAreaPosition(window, wheel.mouseX, wheel.mouseY));
}

void ConvertWindowEvent(const SDL_WindowEvent& event, Window* window, Batch& batch) {
    if (event.event == SDL_WINDOWEVENT_CLOSE) batch.Add(window, MessageKind::CloseRequest, 0);
    bool repaint = event.event == SDL_WINDOWEVENT_EXPOSED ||
                   event.event == SDL_WINDOWEVENT_SIZE_CHANGED;
    if (!repaint) return;
    NoteRealSize(window);
    if (!window->shown) return;
    window->blackedSurface = nullptr;  // a new or lost surface: its border is black again
    Present(window);
}

// The live window an event is for, or null.
Window* TargetOf(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN: case SDL_KEYUP: return WindowByDesktopId(event.key.windowID);
        case SDL_TEXTINPUT: return WindowByDesktopId(event.text.windowID);
        case SDL_MOUSEMOTION: return WindowByDesktopId(event.motion.windowID);
        case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP:
            return WindowByDesktopId(event.button.windowID);
        case SDL_MOUSEWHEEL: return WindowByDesktopId(event.wheel.windowID);
        case SDL_WINDOWEVENT: return WindowByDesktopId(event.window.windowID);
        default: return nullptr;
    }
}

// Events of other kinds, SDL_QUIT among them, and those of unknown windows are dropped.
void Convert(const SDL_Event& event, Batch& batch) {
    ConvertController(event, batch);
    Window* window = TargetOf(event);
    if (!window) return;
    switch (event.type) {
        case SDL_KEYDOWN: case SDL_KEYUP: ConvertKey(event.key, window, batch); break;
        case SDL_TEXTINPUT: ConvertText(event.text, window, batch); break;
        case SDL_MOUSEMOTION:
            batch.Add(window, MessageKind::MouseMove, 0,
                      DrawingAreaPosition(window, event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP:
            ConvertButton(event.button, window, batch);
            break;
        case SDL_MOUSEWHEEL: ConvertWheel(event.wheel, window, batch); break;
        case SDL_WINDOWEVENT: ConvertWindowEvent(event.window, window, batch); break;
    }
}

}  // namespace

// Converts every event SDL holds, after `first` when given, then queues the
// messages, and the repeats of held keys that are due.
void TakeQueuedEvents(const SDL_Event* first) {
    Batch batch;
    if (first) Convert(*first, batch);
    SDL_Event events[64];
    int count;
    while ((count = SDL_PeepEvents(events, 64, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0)
        for (int i = 0; i < count; ++i) Convert(events[i], batch);
    for (std::size_t i = 0; i < batch.messages.size(); ++i) {
        FollowHeldKey(batch.messages[i], batch.fromController[i]);
        EnterDesktopMessage(batch.messages[i]);
    }
    EnterDueRepeats();
}

void TakeDesktopEvents() {
    SDL_PumpEvents();
    TakeQueuedEvents();
}

}  // namespace plat

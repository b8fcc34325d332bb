// Key and click queues, their readers, the click-to-close wait, and the
// process-wide settings for key repeat and frame speed.
#include <cstdio>

#include "kit/window/registry.h"
#include "kit/window/events.h"
#include "kit/window/key_map.h"

bool bClickToClose = true;

namespace {

// Takes the front key event; the queue must not be empty. Held keys may
// repeat again once every key given has been read.
KeyKind TakeKey(plat::WindowHandle handle, std::deque<KeyEvent>& queue, char& key, int& modifiers) {
    KeyEvent event = queue.front();
    queue.pop_front();
    key = event.key;
    modifiers = event.modifiers;
    if (queue.empty()) plat::NoteKeysRead(handle);
    return event.kind;
}

// The kit's bits for the platform's; they happen to be the same.
int KeyModifiersOf(const plat::Message& message) { return message.modifiers; }

struct PointerKindOf {
    plat::MessageKind message;
    PointerKind kind;
    PointerButton button;
};

constexpr PointerKindOf kPointerKinds[] = {
    {plat::MessageKind::MouseMove, POINTER_MOVE, BUTTON_NONE},
    {plat::MessageKind::LeftDown, POINTER_PRESS, BUTTON_LEFT},
    {plat::MessageKind::LeftUp, POINTER_RELEASE, BUTTON_LEFT},
    {plat::MessageKind::RightDown, POINTER_PRESS, BUTTON_RIGHT},
    {plat::MessageKind::RightUp, POINTER_RELEASE, BUTTON_RIGHT},
    {plat::MessageKind::MiddleDown, POINTER_PRESS, BUTTON_MIDDLE},
    {plat::MessageKind::MiddleUp, POINTER_RELEASE, BUTTON_MIDDLE},
    {plat::MessageKind::Wheel, POINTER_WHEEL, BUTTON_NONE},
};

// The pointer event of a message; false for a message of another kind.
bool PointerEventOf(const plat::Message& message, PointerEvent& event) {
    for (const PointerKindOf& entry : kPointerKinds) {
        if (entry.message != message.kind) continue;
        const int steps = message.kind == plat::MessageKind::Wheel ? int(std::int32_t(message.code)) : 0;
        // Signed, unlike a click's: a drag out to the left or above reads negative.
        event = {entry.kind, entry.button, int(std::int16_t(plat::PositionX(message))),
                 int(std::int16_t(plat::PositionY(message))), KeyModifiersOf(message), steps};
        return true;
    }
    return false;
}

// Takes the front click event; the queue must not be empty.
ClickKind TakeClick(std::deque<ClickEvent>& queue, int& x, int& y) {
    ClickEvent event = queue.front();
    queue.pop_front();
    x = event.x;
    y = event.y;
    return event.kind;
}

}  // namespace

// Pumps once, then returns the oldest key, or KEY_NONE with key 0.
KeyKind window::PollKey(char& key) {
    int modifiers = 0;
    return PollKey(key, modifiers);
}

KeyKind window::PollKey(char& key, int& modifiers) {
    PumpOneMessage();
    if (keyQueue.empty()) {
        plat::NoteKeysRead(hwndWindow);
        key = 0;
        modifiers = 0;
        return KEY_NONE;
    }
    return TakeKey(hwndWindow, keyQueue, key, modifiers);
}

// Pumps until a key is queued (not at all when one is), then returns it. A
// wait lets the sounds playing play out in program time (see PlayVoicesOut).
KeyKind window::AwaitKey(char& key) {
    if (keyQueue.empty()) plat::PlayVoicesOut();
    while (keyQueue.empty()) PumpOneMessage();
    int modifiers = 0;
    return TakeKey(hwndWindow, keyQueue, key, modifiers);
}

bool window::SetPointerEvents(bool on) {
    const bool previous = bPointerEvents;
    bPointerEvents = on;
    if (!on) pointerQueue.clear();
    return previous;
}

bool window::SetCloseAsEscape(bool on) {
    const bool previous = bCloseAsEscape;
    bCloseAsEscape = on;
    return previous;
}

bool window::PollPointer(PointerEvent& event) {
    PumpOneMessage();
    if (pointerQueue.empty()) return false;
    event = pointerQueue.front();
    pointerQueue.pop_front();
    return true;
}

// Pumps until a click is queued (not at all when one is), then returns it;
// a wait lets the sounds play out, as AwaitKey's.
ClickKind window::AwaitClick(int& x, int& y) {
    if (clickQueue.empty()) plat::PlayVoicesOut();
    while (clickQueue.empty()) PumpOneMessage();
    return TakeClick(clickQueue, x, y);
}

// Pumps once, then drops every queued key, and the repeats of every key down
// now until it is released: a key held from before never counts as a new press.
void window::DiscardKeys() {
    PumpOneMessage();
    keyQueue.clear();
    plat::SilenceHeldKeys(hwndWindow);
    plat::NoteKeysRead(hwndWindow);
}

// Pumps once, then drops every queued click.
void window::DiscardClicks() {
    PumpOneMessage();
    clickQueue.clear();
}

// Sets the process-wide setting; does not pump.
bool window::SetClickToClose(bool on) {
    bool previous = bClickToClose;
    bClickToClose = on;
    return previous;
}

bool window::SetKeyRepeat(bool own) { return plat::SetOwnKeyRepeat(own); }

void window::SetFrameScale(double factor) { plat::SetFramePeriodScale(factor); }

// With click-to-close on: drops old clicks, asks on the console, and waits
// for a click completed after that.
void window::ClickToCloseWait() {
    if (!bClickToClose) return;
    DiscardClicks();
    std::fputs("Click mouse in the graphics window to finish execution.\n", stdout);
    std::fflush(stdout);  // visible at once even when the console is a pipe
    int x = 0;
    int y = 0;
    AwaitClick(x, y);
}

// Keys by virtual key, every character, pointer moves, and button presses
// with the click queued at the release; pointer events besides, when asked for.
bool WindowEvents::HandleInput(plat::WindowHandle handle, const plat::Message& message) {
    int x = plat::PositionX(message);
    int y = plat::PositionY(message);
    KeyEvent event{};
    switch (message.kind) {
    case plat::MessageKind::KeyDown:
        if (KeyEventForVirtualKey(message.code, event))
            QueueKey(handle, event.kind, event.key, KeyModifiersOf(message));
        return true;
    case plat::MessageKind::Character:
        QueueKey(handle, KEY_CHARACTER, char(message.code & 0xFFu), KeyModifiersOf(message));
        return true;
    case plat::MessageKind::MouseMove:
        SetMousePosition(handle, x, y);
        QueuePointer(handle, message);
        return true;
    case plat::MessageKind::MiddleDown:
    case plat::MessageKind::MiddleUp:
    case plat::MessageKind::Wheel:
        QueuePointer(handle, message);
        return true;
    case plat::MessageKind::CloseRequest:
        return CloseAsEscape(handle);
    case plat::MessageKind::LeftDown:
    case plat::MessageKind::RightDown:
        SetButtonState(handle, message.kind == plat::MessageKind::RightDown, 1, x, y);
        QueuePointer(handle, message);
        plat::SetCapture(handle);
        return true;
    case plat::MessageKind::LeftUp:
    case plat::MessageKind::RightUp: {
        bool right = message.kind == plat::MessageKind::RightUp;
        SetButtonState(handle, right, 0, x, y);
        QueueClick(handle, right ? CLICK_RIGHT : CLICK_LEFT, x, y);
        QueuePointer(handle, message);
        plat::ReleaseCapture();
        return true;
    }
    default:
        return false;
    }
}

// Appends a key event to the window's key queue.
void WindowEvents::QueueKey(plat::WindowHandle handle, KeyKind kind, char key, int modifiers) {
    if (window* owner = FindRegisteredWindow(handle)) owner->keyQueue.push_back({kind, key, modifiers});
}

bool WindowEvents::CloseAsEscape(plat::WindowHandle handle) {
    window* owner = FindRegisteredWindow(handle);
    if (!owner || !owner->bCloseAsEscape) return false;
    QueueKey(handle, KEY_ESCAPE, 1, 0);
    QueueKey(handle, KEY_CHARACTER, 27, 0);
    return true;
}

void WindowEvents::QueuePointer(plat::WindowHandle handle, const plat::Message& message) {
    window* owner = FindRegisteredWindow(handle);
    PointerEvent event{};
    if (owner && owner->bPointerEvents && PointerEventOf(message, event)) owner->pointerQueue.push_back(event);
}

// Appends a click event to the window's click queue.
void WindowEvents::QueueClick(plat::WindowHandle handle, ClickKind kind, int x, int y) {
    if (window* owner = FindRegisteredWindow(handle)) owner->clickQueue.push_back({kind, x, y});
}

// Records a button going down or up and where the pointer was.
void WindowEvents::SetButtonState(plat::WindowHandle handle, int button, int down, int x, int y) {
    window* owner = FindRegisteredWindow(handle);
    if (!owner) return;
    (button == 0 ? owner->bLeftDown : owner->bRightDown) = down;
    owner->iMouseX = x;
    owner->iMouseY = y;
}

// Records the pointer's latest position.
void WindowEvents::SetMousePosition(plat::WindowHandle handle, int x, int y) {
    window* owner = FindRegisteredWindow(handle);
    if (!owner) return;
    owner->iMouseX = x;
    owner->iMouseY = y;
}

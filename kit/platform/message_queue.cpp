// The per-process message queue: peek, translate, dispatch, capture, and the
// idle rule that lets a peek wait briefly when the program does nothing.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "kit/platform/activity.h"
#include "kit/platform/desktop_events.h"
#include "kit/platform/display.h"
#include "kit/platform/held_keys.h"
#include "kit/platform/input_script.h"
#include "kit/platform/message_queue.h"
#include "kit/platform/window_record.h"

namespace plat {

namespace {

// Made with the first message and never destroyed, so peeks from static
// destructors still work. A plain pointer keeps the empty peek cheap.
std::deque<Message>* queue = nullptr;

std::deque<Message>& Queue() {
    if (!queue) queue = new std::deque<Message>;
    return *queue;
}

// Something is queued, for some window: checked first, as it is rare.
inline bool AnyQueued() { return queue && !queue->empty(); }

// Removes the oldest message of the window into out; silenced repeats are dropped.
bool TakeMessageOf(WindowHandle window, Message& out) {
    if (!AnyQueued()) return false;
    for (auto it = queue->begin(); it != queue->end();) {
        if (it->window != window) {
            ++it;
            continue;
        }
        out = *it;
        it = queue->erase(it);
        if (AdmitTakenMessage(out)) return true;
    }
    return false;
}

// Idle: a desktop tick came and went with nothing drawn since the one before,
// so the program is waiting, not drawing a frame; it stays idle until it draws.
// A single quiet peek between two draws (a key poll before a frame) is not idle.
bool idle = false;

// The program went idle: a finished replay ends here.
void NoteIdle() {
    if (!script::ReplayFinished()) return;
    std::fputs("Lumenkit: replay finished\n", stderr);
    std::exit(3);
}

// Called on a desktop tick: the program has gone idle when nothing was drawn
// since the previous tick.
void UpdateIdle() {
    idle = !drawnSinceTick;
    drawnSinceTick = false;
    if (idle) NoteIdle();
}

// Drawing ends the idle state, and the timer runs again.
inline void LeaveIdle() {
    idle = false;
    if (timerParked.load(std::memory_order_relaxed)) UnparkDesktopTimer();
}

// The desktop's events, and screens drawn on since shown. An idle program
// gives the desktop about a millisecond to send some, unless a replay supplies
// the input.
bool ServiceDesktop(WindowHandle window, bool idle, Message& out) {
    desktopDue.store(false, std::memory_order_relaxed);
    if (screensDirty) PresentDirtyScreens();
    if (idle) {
        ParkDesktopTimer();
        WaitForDesktop();
    } else {
        TakeDesktopEvents();
    }
    return TakeMessageOf(window, out);
}

// The part of a peek that runs when something may be pending: a replay, a
// queued message, an idle program, or a desktop tick.
__attribute__((noinline)) bool PeekAttentively(WindowHandle window, Message& out) {
    if (replayPending) script::DeliverDue();
    if (AnyQueued() && TakeMessageOf(window, out)) return true;
    if (idle && drawnSinceTick) LeaveIdle();
    bool due = desktopDue.load(std::memory_order_relaxed);
    if (!due && !idle) return false;
    if (due) UpdateIdle();
    return ServiceDesktop(window, idle && !script::Replaying(), out);
}

}  // namespace

void EnterInputMessage(const Message& message) {
    script::Record(message);
    Queue().push_back(message);
}

void EnterDesktopMessage(const Message& message) {
    if (script::Replaying() && message.kind != MessageKind::CloseRequest) return;
    EnterInputMessage(message);
}

void RemoveMessagesOf(WindowHandle window) {
    ForgetKeysOf(window);
    if (!queue) return;
    queue->erase(std::remove_if(queue->begin(), queue->end(),
                                [window](const Message& m) { return m.window == window; }),
                 queue->end());
}

bool KeyMessagesPending(WindowHandle window) {
    return AnyQueued() && std::any_of(queue->begin(), queue->end(), [window](const Message& m) {
               return m.window == window &&
                      (m.kind == MessageKind::KeyDown || m.kind == MessageKind::Character);
           });
}

// Cheap when nothing is pending: the desktop is asked when the timer says so
// (about every millisecond), or on every peek while the program is idle. The
// quiet case is a few tests, small enough to be inlined into the pump.
bool PeekMessage(WindowHandle window, Message& out) {
    ++peeksSinceShow;
    if (!replayPending && !AnyQueued() && !idle && !desktopDue.load(std::memory_order_relaxed))
        return false;
    return PeekAttentively(window, out);
}

void TranslateMessage(const Message& message) {
    if (message.kind != MessageKind::KeyDown || message.character < 0) return;
    if (!LiveWindow(message.window)) return;
    Message character;
    character.window = message.window;
    character.kind = MessageKind::Character;
    character.code = std::uint32_t(message.character) & 0xFFu;
    Queue().push_front(character);
}

long DispatchMessage(const Message& message) {
    Window* window = LiveWindow(message.window);
    return window ? window->procedure(window, message) : 0;
}

void SetCapture(WindowHandle window) {
    if (LiveWindow(window)) SDL_CaptureMouse(SDL_TRUE);
}

void ReleaseCapture() { SDL_CaptureMouse(SDL_FALSE); }

}  // namespace plat

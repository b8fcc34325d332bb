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
#include "kit/platform/input_script.h"
#include "kit/platform/message_queue.h"
#include "kit/platform/window_record.h"

namespace plat {

namespace {

// Never destroyed, so peeks from static destructors still work.
std::deque<Message>& Queue() {
    static auto* queue = new std::deque<Message>;
    return *queue;
}

// Removes the oldest message of the window into out.
bool TakeMessageOf(WindowHandle window, Message& out) {
    auto& queue = Queue();
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (it->window != window) continue;
        out = *it;
        queue.erase(it);
        return true;
    }
    return false;
}

// About once a millisecond: the desktop's events, and screens drawn on since shown.
void ServiceDesktop() {
    desktopDue.store(false, std::memory_order_relaxed);
    TakeDesktopEvents();
    if (screensDirty) PresentDirtyScreens();
}

// A peek found nothing and nothing was drawn since the previous such peek. A
// finished replay ends here; otherwise the desktop gets about a millisecond.
bool IdlePeek(WindowHandle window, bool due, Message& out) {
    if (script::ReplayFinished()) {
        std::fputs("Lumenkit: replay finished\n", stderr);
        std::exit(3);
    }
    if (!due || script::Replaying()) return false;
    WaitForDesktop();
    return TakeMessageOf(window, out);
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
    auto& queue = Queue();
    queue.erase(std::remove_if(queue.begin(), queue.end(),
                               [window](const Message& m) { return m.window == window; }),
                queue.end());
}

// Cheap when nothing is pending: the desktop is asked only when the timer says so.
bool PeekMessage(WindowHandle window, Message& out) {
    ++peeksSinceShow;
    insidePeek = true;
    if (replayPending) script::DeliverDue();
    bool due = desktopDue.load(std::memory_order_relaxed);
    if (due) ServiceDesktop();
    bool found = TakeMessageOf(window, out);
    if (!found) {
        bool idle = !drawnSinceEmptyPeek;
        drawnSinceEmptyPeek = false;
        if (idle) found = IdlePeek(window, due, out);
    }
    insidePeek = false;
    return found;
}

void TranslateMessage(const Message& message) {
    if (message.kind != MessageKind::KeyDown || message.character < 0) return;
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

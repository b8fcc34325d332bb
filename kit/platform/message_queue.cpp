// The per-process message queue: peek, translate and dispatch.
#include <algorithm>
#include <deque>

#include "kit/platform/held_keys.h"
#include "kit/platform/input_script.h"
#include "kit/platform/message_queue.h"
#include "kit/platform/pump_timing.h"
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

}  // namespace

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

// Cheap when nothing is pending: a few tests, small enough to be inlined into
// the pump. The rest (the desktop, waits, replays) is the pump timing's.
bool PeekMessage(WindowHandle window, Message& out) {
    if (timing.QuietPeek() && !AnyQueued()) return false;
    return AttendPeek(window, out);
}

void TranslateMessage(const Message& message) {
    if (message.kind != MessageKind::KeyDown || message.character < 0) return;
    if (!LiveWindow(message.window)) return;
    Message character;
    character.window = message.window;
    character.kind = MessageKind::Character;
    character.code = std::uint32_t(message.character) & 0xFFu;
    character.modifiers = message.modifiers;
    Queue().push_front(character);
}

long DispatchMessage(const Message& message) {
    Window* window = LiveWindow(message.window);
    return window ? window->procedure(window, message) : 0;
}

}  // namespace plat

// The kit's own key repeat, and the switch between it and the desktop's.
#include "kit/platform/key_repeat.h"

#include <algorithm>
#include <limits>

#include "kit/platform/message_queue.h"
#include "kit/platform/pump_timing.h"

namespace plat {

void KeyRepeater::Press(const Message& keyDown, std::int64_t now) {
    Release(keyDown.window, keyDown.code);
    held.push_back({keyDown, now + Scaled(kDelay), true});
}

void KeyRepeater::Release(WindowHandle window, std::uint32_t key) {
    held.erase(std::remove_if(held.begin(), held.end(),
                              [&](const Held& h) {
                                  return h.keyDown.window == window && h.keyDown.code == key;
                              }),
               held.end());
}

void KeyRepeater::Forget(WindowHandle window) {
    held.erase(std::remove_if(held.begin(), held.end(),
                              [&](const Held& h) { return h.keyDown.window == window; }),
               held.end());
}

void KeyRepeater::Read(WindowHandle window) {
    for (Held& h : held)
        if (h.keyDown.window == window) h.unread = false;
}

void KeyRepeater::Scale(double factor) { scale = factor; }

// A repeat held back while unread goes as soon as it is read, then on schedule.
std::vector<Message> KeyRepeater::Due(std::int64_t now) {
    std::vector<Message> repeats;
    for (Held& h : held) {
        if (h.unread || now < h.due) continue;
        repeats.push_back(h.keyDown);
        h.unread = true;
        h.due = std::max(h.due + Scaled(kInterval), now);
    }
    return repeats;
}

std::int64_t KeyRepeater::NextDue() const {
    std::int64_t next = std::numeric_limits<std::int64_t>::max();
    for (const Held& h : held)
        if (!h.unread) next = std::min(next, h.due);
    return next;
}

std::int64_t KeyRepeater::Scaled(std::int64_t duration) const {
    return std::int64_t(double(duration) * scale);
}

namespace {

bool ownRepeat = false;

KeyRepeater& Repeater() {
    static KeyRepeater repeater;
    return repeater;
}

}  // namespace

bool SetOwnKeyRepeat(bool own) {
    bool previous = ownRepeat;
    ownRepeat = own;
    return previous;
}

bool OwnKeyRepeat() { return ownRepeat; }

// The desktop gives fresh presses only: its own repeats never get here. Keys
// that give the program nothing (Shift, Ctrl) are not repeated.
void FollowHeldKey(const Message& message, bool controllerKey) {
    if (message.kind == MessageKind::KeyUp) Repeater().Release(message.window, message.code);
    bool givesSomething = message.code != 0 || message.character >= 0;
    bool repeats = (ownRepeat || controllerKey) && givesSomething;
    if (message.kind == MessageKind::KeyDown && repeats) Repeater().Press(message, NowNanoseconds());
}

// A quiet wait ends in time for the next repeat.
void EnterDueRepeats() {
    for (const Message& repeat : Repeater().Due(NowNanoseconds())) EnterDesktopMessage(repeat);
    WakeBy(Repeater().NextDue());
}

void ForgetHeldKeysOf(WindowHandle window) { Repeater().Forget(window); }

void ScaleKeyRepeat(double factor) { Repeater().Scale(factor); }

// Read means taken from the platform's queue and from the kit's.
void NoteKeysRead(WindowHandle window) {
    if (KeyMessagesPending(window)) return;
    Repeater().Read(window);
    WakeBy(Repeater().NextDue());
}

}  // namespace plat

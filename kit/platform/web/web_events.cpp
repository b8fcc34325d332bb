// The page's input (keys, the mouse, gamepads) as messages, taken when the
// program asks the desktop; and the waits for input, in which the browser runs.
#include <string>
#include <vector>

#include "kit/platform/desktop_events.h"
#include "kit/platform/key_repeat.h"
#include "kit/platform/message_queue.h"
#include "kit/platform/pump_timing.h"
#include "kit/platform/web/canvas_window.h"
#include "kit/platform/web/gamepads.h"
#include "kit/platform/web/page.h"
#include "kit/platform/web/web_events.h"
#include "kit/platform/web/web_keys.h"
#include "kit/platform/window_record.h"

namespace plat {

namespace {

constexpr std::int64_t kMillisecond = 1000000;
// A program that draws without ever showing a frame or waiting still lets
// the browser run this often, or the page would stop answering.
constexpr std::int64_t kLongestBusyStretch = 50 * kMillisecond;

std::int64_t lastYield = 0;
bool browserRanSinceTake = true;

MessageKind MouseKind(int kind, int button) {
    if (kind == page::kMouseMove) return MessageKind::MouseMove;
    if (kind == page::kWheel) return MessageKind::Wheel;
    bool down = kind == page::kButtonDown;
    if (button == 2) return down ? MessageKind::RightDown : MessageKind::RightUp;
    if (button == 1) return down ? MessageKind::MiddleDown : MessageKind::MiddleUp;
    return down ? MessageKind::LeftDown : MessageKind::LeftUp;
}

// With our own repeat on, the browser's repeats are dropped.
void EnterPageEvent(const int* fields, const std::string& key, const std::string& code) {
    Window* window = CanvasWindow();  // input goes to the window on the canvas
    if (!window) return;
    Message message;
    message.window = window;
    message.modifiers = std::uint8_t(fields[page::kModifiers] & (MOD_SHIFT | MOD_CONTROL | MOD_ALT));
    int kind = fields[page::kKind];
    if (kind == page::kKeyDown || kind == page::kKeyUp) {
        bool down = kind == page::kKeyDown;
        if (down && fields[page::kRepeat] && OwnKeyRepeat()) return;
        PageKey pageKey = PageKeyOf(key, code, fields[page::kControl] != 0);
        message.kind = down ? MessageKind::KeyDown : MessageKind::KeyUp;
        message.code = pageKey.virtualKey;
        if (down) message.character = pageKey.character;
        FollowHeldKey(message, false);
    } else {
        message.kind = MouseKind(kind, fields[page::kButton]);
        message.position = PackPosition(fields[page::kX], fields[page::kY]);
        if (kind == page::kWheel) message.code = std::uint32_t(fields[page::kWheelSteps]);
    }
    EnterDesktopMessage(message);
}

void TakePageEvents() {
    browserRanSinceTake = false;
    int fields[page::kFieldCount];
    char key[page::kNameSize];
    char code[page::kNameSize];
    while (lumen_next_event(fields, key, code, page::kNameSize)) EnterPageEvent(fields, key, code);
    std::vector<Message> padKeys;
    ReadGamepads(CanvasWindow(), padKeys);
    for (const Message& message : padKeys) {
        FollowHeldKey(message, true);  // controller keys repeat in either mode
        EnterDesktopMessage(message);
    }
    EnterDueRepeats();
}

}  // namespace

void NoteBrowserRan() {
    lastYield = NowNanoseconds();
    browserRanSinceTake = true;
}

std::int64_t LastBrowserTurn() { return lastYield; }

// Every peek past the fast path asks the page (there is no timer to say when
// it is due); the page's events and gamepads can only have changed while the
// browser ran, so only then is there anything to take.
void TakeDesktopEvents() {
    if (NowNanoseconds() - lastYield > kLongestBusyStretch) {
        lumen_wait_for_frame();
        NoteBrowserRan();
    }
    if (browserRanSinceTake) TakePageEvents();
    timing.desktopDue.store(true, std::memory_order_relaxed);
}

void WaitForDesktop(std::int64_t nanoseconds) {
    if (LiveWindows().empty()) return;
    lumen_wait_for_input(int((nanoseconds + kMillisecond - 1) / kMillisecond));
    NoteBrowserRan();
    TakePageEvents();
}

void SetCapture(WindowHandle window) {
    if (LiveWindow(window)) lumen_set_capture(1);
}

void ReleaseCapture() { lumen_set_capture(0); }

// Without a timer thread, the page is asked at every peek past the fast path.
void StartDesktopTimer() { timing.desktopDue.store(true, std::memory_order_relaxed); }

void RouseDesktopTimer() {
    timing.timerResting.store(false);
    timing.desktopDue.store(true, std::memory_order_relaxed);
}

}  // namespace plat

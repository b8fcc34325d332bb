// The kit's own key repeat: while keys are held, each one repeats on our
// schedule, whatever the desktop's settings. A key's next repeat waits until
// the program has read the previous one, so repeats never pile up.
#pragma once

#include <cstdint>
#include <vector>

#include "kit/platform/platform.h"

namespace plat {

// The schedule of held keys, on any clock (nanoseconds).
class KeyRepeater {
public:
    static constexpr std::int64_t kDelay = 130000000;    // first repeat after the press
    static constexpr std::int64_t kInterval = 31250000;  // then 32 a second

    // A key-down that was a fresh press: its repeats are that same key-down.
    void Press(const Message& keyDown, std::int64_t now);
    void Release(WindowHandle window, std::uint32_t key);
    void Forget(WindowHandle window);
    // The program has read every key message of the window given so far.
    void Read(WindowHandle window);
    // Delay and interval times factor: held keys follow the program's speed.
    void Scale(double factor);
    // The repeats due at now, each one of a key whose last repeat was read.
    std::vector<Message> Due(std::int64_t now);
    // When the earliest repeat that may go is due; the clock's end when none may.
    std::int64_t NextDue() const;

private:
    struct Held {
        Message keyDown;
        std::int64_t due;
        bool unread;
    };
    std::int64_t Scaled(std::int64_t duration) const;

    std::vector<Held> held;
    double scale = 1.0;
};

// True while the kit's own repeat is on (the desktop's repeats are then dropped).
bool OwnKeyRepeat();
// Follows a key message from the desktop; controller keys repeat in both modes.
void FollowHeldKey(const Message& message, bool controllerKey);
// Enters the repeats that are due now.
void EnterDueRepeats();
// The held keys of a window that is going away are forgotten.
void ForgetHeldKeysOf(WindowHandle window);
// Repeats follow the frame period's scale.
void ScaleKeyRepeat(double factor);

}  // namespace plat

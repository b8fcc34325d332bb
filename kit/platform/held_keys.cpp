// A key-down of a key already down is a repeat, whoever made it: the desktop,
// our own repeat or a replayed script. So silencing works in every mode.
#include "kit/platform/held_keys.h"

#include <map>
#include <set>
#include <utility>

#include "kit/platform/key_repeat.h"

namespace plat {

namespace {

using KeyOfWindow = std::pair<WindowHandle, std::uint32_t>;

struct HeldKeys {
    std::set<KeyOfWindow> down;
    std::set<KeyOfWindow> silenced;
    // The key whose key-down was taken last, while translation puts its
    // character first in the queue: a silence reaches that character too.
    std::map<WindowHandle, std::uint32_t> characterOf;
};

HeldKeys& Keys() {
    static auto* keys = new HeldKeys;  // never destroyed: peeks may run in static destructors
    return *keys;
}

void EraseWindow(std::set<KeyOfWindow>& keys, WindowHandle window) {
    keys.erase(keys.lower_bound({window, 0}), keys.upper_bound({window, UINT32_MAX}));
}

// The character a taken key-down carries is taken next (translation puts it first).
bool AdmitCharacter(WindowHandle window) {
    auto found = Keys().characterOf.find(window);
    if (found == Keys().characterOf.end()) return true;
    bool silenced = Keys().silenced.count({window, found->second}) > 0;
    Keys().characterOf.erase(found);
    return !silenced;
}

}  // namespace

bool AdmitTakenMessage(const Message& message) {
    KeyOfWindow key{message.window, message.code};
    switch (message.kind) {
        case MessageKind::KeyUp:
            Keys().down.erase(key);
            Keys().silenced.erase(key);
            return true;
        case MessageKind::Character: return AdmitCharacter(message.window);
        case MessageKind::KeyDown:
            if (Keys().silenced.count(key)) return false;
            Keys().down.insert(key);
            if (message.character >= 0) Keys().characterOf[message.window] = message.code;
            return true;
        default: return true;
    }
}

void SilenceHeldKeys(WindowHandle window) {
    for (const KeyOfWindow& key : Keys().down)
        if (key.first == window) Keys().silenced.insert(key);
}

void ForgetKeysOf(WindowHandle window) {
    Keys().characterOf.erase(window);
    EraseWindow(Keys().down, window);
    EraseWindow(Keys().silenced, window);
    ForgetHeldKeysOf(window);
}

}  // namespace plat

// Controllers as keys: which source holds which key.
#include "kit/platform/controller_keys.h"

namespace plat {

namespace {

// About 0.488 of full travel, against about 0.244 for release; a reach between the two changes
// nothing, so at 0.3 a held direction stays held and a free one stays free.
constexpr double kStickPress = 16000 / 32767.0;
constexpr double kStickRelease = 8000 / 32767.0;
// Stick sources are numbered apart from buttons: 100 + 2 * axis, + 1 for positive.
constexpr int kStickSources = 100;

// The character a controller's key-down carries, as the keyboard's would.
int CharacterOf(std::uint32_t key) {
    switch (key) {
        case VK_SPACE: return ' ';
        case VK_ENTER: return 13;
        case VK_ESCAPE: return 27;
        default: return -1;
    }
}

// A null target drops only the message: the callers have already updated their maps, so a key
// pressed then gets no later key-down while it stays held.
void AddKeyMessage(MessageKind kind, std::uint32_t key, WindowHandle target, std::vector<Message>& out) {
    if (!target) return;
    Message message;
    message.window = target;
    message.kind = kind;
    message.code = key;
    if (kind == MessageKind::KeyDown) message.character = CharacterOf(key);
    out.push_back(message);
}

}  // namespace

void ControllerKeys::Hold(const Source& source, std::uint32_t key, WindowHandle target,
                          std::vector<Message>& out) {
    // Stick motion calls this again for as long as the stick is pushed; counting a source twice
    // would leave its key down after release.
    if (sources.count(source)) return;
    sources[source] = key;
    if (holders[key]++ == 0) AddKeyMessage(MessageKind::KeyDown, key, target, out);
}

void ControllerKeys::LetGo(const Source& source, WindowHandle target, std::vector<Message>& out) {
    auto found = sources.find(source);
    if (found == sources.end()) return;
    // Copied out first, as erasing the entry ends the reference to its key.
    std::uint32_t key = found->second;
    sources.erase(found);
    if (--holders[key] == 0) AddKeyMessage(MessageKind::KeyUp, key, target, out);
}

void ControllerKeys::LetGoOfController(int controller, WindowHandle target, std::vector<Message>& out) {
    for (auto it = sources.begin(); it != sources.end();) {
        // The iterator moves on and the source is copied before LetGo erases that entry, which
        // would invalidate both.
        Source source = (it++)->first;
        if (source.first == controller) LetGo(source, target, out);
    }
}

void ControllerKeys::FollowStick(int controller, int axis, double value, std::uint32_t negativeKey,
                                 std::uint32_t positiveKey, WindowHandle target,
                                 std::vector<Message>& out) {
    for (bool positive : {false, true}) {
        // Axis 1 gives 102 for negative and 103 for positive, so both directions are held
        // independently.
        Source source{controller, kStickSources + 2 * axis + (positive ? 1 : 0)};
        double reach = positive ? value : -value;
        if (reach > kStickPress) Hold(source, positive ? positiveKey : negativeKey, target, out);
        if (reach < kStickRelease) LetGo(source, target, out);
    }
}

}  // namespace plat

// The page's gamepads (the standard mapping) as keys: the d-pad and the left
// stick are the arrows, the south button the blank, Start is Enter and Back
// is Escape; held, they repeat like the desktop's controllers.
#include "kit/platform/web/gamepads.h"

#include "kit/platform/controller_keys.h"
#include "kit/platform/web/page.h"

namespace plat {

namespace {

struct ButtonKey {
    int button;  // its number in the standard mapping
    std::uint32_t key;
};

constexpr ButtonKey kButtonKeys[] = {
    {14, VK_LEFT}, {15, VK_RIGHT}, {12, VK_UP}, {13, VK_DOWN},
    {0, VK_SPACE}, {9, VK_ENTER},  {8, VK_ESCAPE},
};

ControllerKeys keys;
bool connected[page::kMostGamepads] = {};

void FollowGamepad(int pad, const int* fields, WindowHandle target, std::vector<Message>& out) {
    if (!fields[page::kPadConnected]) {
        if (connected[pad]) keys.LetGoOfController(pad, target, out);
        connected[pad] = false;
        return;
    }
    connected[pad] = true;
    for (const ButtonKey& entry : kButtonKeys) {
        ControllerKeys::Source source{pad, entry.button};
        if (fields[page::kPadButtons] & (1 << entry.button)) keys.Hold(source, entry.key, target, out);
        else keys.LetGo(source, target, out);
    }
    keys.FollowStick(pad, 0, fields[page::kPadStickX] / page::kPadStickScale, VK_LEFT, VK_RIGHT,
                     target, out);
    keys.FollowStick(pad, 1, fields[page::kPadStickY] / page::kPadStickScale, VK_UP, VK_DOWN,
                     target, out);
}

}  // namespace

void ReadGamepads(WindowHandle target, std::vector<Message>& out) {
    int fields[page::kMostGamepads * page::kPadFieldCount];
    lumen_read_gamepads(fields);
    for (int pad = 0; pad < page::kMostGamepads; ++pad)
        FollowGamepad(pad, fields + pad * page::kPadFieldCount, target, out);
}

}  // namespace plat

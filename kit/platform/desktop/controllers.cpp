// Controllers as keys. Several sources can hold one key (the d-pad and the
// stick, or two controllers): it goes down with the first and up with the last.
#include "kit/platform/desktop/controllers.h"

#include <map>
#include <utility>

#include "kit/platform/desktop/sdl_events.h"
#include "kit/platform/display.h"
#include "kit/platform/window_record.h"

namespace plat {

namespace {

struct ButtonKey {
    SDL_GameControllerButton button;
    std::uint32_t key;
    int character;
};

constexpr ButtonKey kButtonKeys[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, VK_LEFT, -1}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, VK_RIGHT, -1},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, VK_UP, -1},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, VK_DOWN, -1},
    {SDL_CONTROLLER_BUTTON_A, VK_SPACE, ' '},       {SDL_CONTROLLER_BUTTON_START, VK_ENTER, 13},
    {SDL_CONTROLLER_BUTTON_BACK, VK_ESCAPE, 27},
};

// The stick holds a direction past the press point and lets it go inside the
// release point, so a stick resting near the edge does not flutter.
constexpr int kStickPress = 16000;
constexpr int kStickRelease = 8000;

// What holds a key: a controller's button, or one direction of its stick axis.
using Source = std::pair<SDL_JoystickID, int>;
constexpr int kAxisSources = 100;  // axis sources: 100 + 2 * axis + (positive ? 1 : 0)

struct Held {
    std::map<Source, std::uint32_t> sources;  // each source and the key it holds
    std::map<std::uint32_t, int> holders;     // each key and how many sources hold it
    std::map<SDL_JoystickID, SDL_GameController*> open;
};

Held& State() {
    static auto* state = new Held;  // never destroyed, as the controllers stay open
    return *state;
}

int CharacterOf(std::uint32_t key) {
    for (const ButtonKey& entry : kButtonKeys)
        if (entry.key == key) return entry.character;
    return -1;
}

// The keyboard's window when it is one of ours, else the one opened last
// (the desktop may tell no focus, as without a display).
Window* TargetWindow() {
    if (SDL_Window* focus = SDL_GetKeyboardFocus())
        if (Window* window = WindowByDesktopId(SDL_GetWindowID(focus))) return window;
    return LiveWindows().empty() ? nullptr : LiveWindows().back();
}

void AddKeyMessage(MessageKind kind, std::uint32_t key, std::vector<Message>& out) {
    Message message;
    message.window = TargetWindow();
    if (!message.window) return;
    message.kind = kind;
    message.code = key;
    if (kind == MessageKind::KeyDown) message.character = CharacterOf(key);
    out.push_back(message);
}

void Hold(const Source& source, std::uint32_t key, std::vector<Message>& out) {
    if (State().sources.count(source)) return;
    State().sources[source] = key;
    if (State().holders[key]++ == 0) AddKeyMessage(MessageKind::KeyDown, key, out);
}

void LetGo(const Source& source, std::vector<Message>& out) {
    auto found = State().sources.find(source);
    if (found == State().sources.end()) return;
    std::uint32_t key = found->second;
    State().sources.erase(found);
    if (--State().holders[key] == 0) AddKeyMessage(MessageKind::KeyUp, key, out);
}

void Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (State().open.count(id)) return;
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex))
        State().open[id] = controller;
}

// A controller pulled out lets go of everything it held.
void Close(SDL_JoystickID id, std::vector<Message>& out) {
    for (auto it = State().sources.begin(); it != State().sources.end();) {
        Source source = (it++)->first;
        if (source.first == id) LetGo(source, out);
    }
    auto found = State().open.find(id);
    if (found == State().open.end()) return;
    SDL_GameControllerClose(found->second);
    State().open.erase(found);
}

void ConvertButton(const SDL_ControllerButtonEvent& event, std::vector<Message>& out) {
    for (const ButtonKey& entry : kButtonKeys) {
        if (entry.button != event.button) continue;
        Source source{event.which, event.button};
        if (event.state == SDL_PRESSED) Hold(source, entry.key, out);
        else LetGo(source, out);
    }
}

// Left stick only: x holds Left or Right, y holds Up or Down.
void ConvertAxis(const SDL_ControllerAxisEvent& event, std::vector<Message>& out) {
    bool horizontal = event.axis == SDL_CONTROLLER_AXIS_LEFTX;
    if (!horizontal && event.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    for (bool positive : {false, true}) {
        Source source{event.which, kAxisSources + 2 * event.axis + (positive ? 1 : 0)};
        int reach = positive ? event.value : -int(event.value);
        std::uint32_t key = horizontal ? (positive ? VK_RIGHT : VK_LEFT) : (positive ? VK_DOWN : VK_UP);
        if (reach > kStickPress) Hold(source, key, out);
        if (reach < kStickRelease) LetGo(source, out);
    }
}

}  // namespace

void StartControllers() {
    static bool started = false;
    if (started) return;
    started = true;
    // SDL ignores controllers while no window of the program has the
    // keyboard; headless none ever has it.
    if (Headless()) SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;  // then there are none
    for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
}

bool ConvertControllerEvent(const SDL_Event& event, std::vector<Message>& out) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: Open(event.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED: Close(event.cdevice.which, out); return true;
        case SDL_CONTROLLERBUTTONDOWN: case SDL_CONTROLLERBUTTONUP:
            ConvertButton(event.cbutton, out);
            return true;
        case SDL_CONTROLLERAXISMOTION: ConvertAxis(event.caxis, out); return true;
        default: return false;
    }
}

}  // namespace plat

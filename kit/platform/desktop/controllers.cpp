// SDL's game controllers as keys (controller_keys.h): their buttons, stick
// motions, and controllers plugged in and pulled out.
#include "kit/platform/desktop/controllers.h"

#include <map>

#include "kit/platform/controller_keys.h"
#include "kit/platform/desktop/sdl_events.h"
#include "kit/platform/display.h"
#include "kit/platform/window_record.h"

namespace plat {

namespace {

struct ButtonKey {
    SDL_GameControllerButton button;
    std::uint32_t key;
};

constexpr ButtonKey kButtonKeys[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, VK_LEFT}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, VK_RIGHT},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, VK_UP},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, VK_DOWN},
    {SDL_CONTROLLER_BUTTON_A, VK_SPACE},        {SDL_CONTROLLER_BUTTON_START, VK_ENTER},
    {SDL_CONTROLLER_BUTTON_BACK, VK_ESCAPE},
};

struct Held {
    ControllerKeys keys;
    std::map<SDL_JoystickID, SDL_GameController*> open;
};

Held& State() {
    static auto* state = new Held;  // never destroyed, as the controllers stay open
    return *state;
}

// The keyboard's window when it is one of ours, else the one opened last
// (the desktop may tell no focus, as without a display).
Window* TargetWindow() {
    if (SDL_Window* focus = SDL_GetKeyboardFocus())
        if (Window* window = WindowByDesktopId(SDL_GetWindowID(focus))) return window;
    return LiveWindows().empty() ? nullptr : LiveWindows().back();
}

void Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (State().open.count(id)) return;
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex))
        State().open[id] = controller;
}

void Close(SDL_JoystickID id, std::vector<Message>& out) {
    State().keys.LetGoOfController(id, TargetWindow(), out);
    auto found = State().open.find(id);
    if (found == State().open.end()) return;
    SDL_GameControllerClose(found->second);
    State().open.erase(found);
}

void ConvertButton(const SDL_ControllerButtonEvent& event, std::vector<Message>& out) {
    for (const ButtonKey& entry : kButtonKeys) {
        if (entry.button != event.button) continue;
        ControllerKeys::Source source{event.which, event.button};
        if (event.state == SDL_PRESSED) State().keys.Hold(source, entry.key, TargetWindow(), out);
        else State().keys.LetGo(source, TargetWindow(), out);
    }
}

// Left stick only: x holds Left or Right, y holds Up or Down.
void ConvertAxis(const SDL_ControllerAxisEvent& event, std::vector<Message>& out) {
    bool horizontal = event.axis == SDL_CONTROLLER_AXIS_LEFTX;
    if (!horizontal && event.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    State().keys.FollowStick(event.which, event.axis, event.value / 32767.0,
                             horizontal ? VK_LEFT : VK_UP, horizontal ? VK_RIGHT : VK_DOWN,
                             TargetWindow(), out);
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

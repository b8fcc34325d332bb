// Held keys, injected as desktop events: the kit's own repeat (delay, rate,
// keys side by side, no pile-up, key-up), the desktop's repeats in each mode,
// DiscardKeys silencing held keys, and game controllers as keys. Timing is
// checked with wide bounds only; the exact schedule is tested on a made-up clock.
#include <chrono>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "desktop_input.h"
#include "window_input_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

// A key the kit gave, and when (milliseconds after the collection began).
struct Got {
    KeyKind kind;
    int key;
    long at;
};

class KeyRepeatTest : public WindowInputTest {
protected:
    void SetUp() override {
        WindowInputTest::SetUp();
        Collect(std::chrono::milliseconds(0));  // whatever earlier tests left
    }
    void TearDown() override {
        w->SetKeyRepeat(false);
        KitTest::TearDown();
    }

    void Down(char c) {
        desktop::Key(handle, SDL_KEYDOWN, SDL_Keycode(c));
        desktop::Text(handle, std::string(1, c));
        desktop::Deliver();
    }
    void Up(char c) {
        desktop::Key(handle, SDL_KEYUP, SDL_Keycode(c));
        desktop::Deliver();
    }
    // A repeat as the desktop makes it: key-down marked as a repeat, and its text.
    void DesktopRepeat(char c) {
        SDL_Event e{};
        e.key.type = SDL_KEYDOWN;
        e.key.windowID = plat::testing::DesktopWindowId(handle);
        e.key.state = SDL_PRESSED;
        e.key.repeat = 1;
        e.key.keysym.sym = SDL_Keycode(c);
        e.key.keysym.scancode = SDL_GetScancodeFromKey(SDL_Keycode(c));
        desktop::Push(e);
        desktop::Text(handle, std::string(1, c));
        desktop::Deliver();
    }

    // Polls for the given time, and on until several polls in a row give
    // nothing (a poll takes one message, and a key-down alone gives no key).
    std::vector<Got> Collect(Clock::duration length) {
        constexpr int kQuietPolls = 8;
        std::vector<Got> got;
        const Clock::time_point start = Clock::now();
        for (int quiet = 0; quiet < kQuietPolls || Clock::now() - start < length;) {
            char key = 0;
            KeyKind kind = w->PollKey(key);
            auto at = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
            if (kind != KEY_NONE) got.push_back({kind, (unsigned char)key, long(at.count())});
            quiet = kind == KEY_NONE ? quiet + 1 : 0;
            if (quiet >= kQuietPolls) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return got;
    }
    static int Count(const std::vector<Got>& got, int key) {
        int n = 0;
        for (const Got& g : got) n += g.key == key;
        return n;
    }
    static std::string Characters(const std::vector<Got>& got) {
        std::string text;
        for (const Got& g : got)
            if (g.kind == KEY_CHARACTER) text += char(g.key);
        return text;
    }
    std::string QueuedCharacters() {
        std::string text;
        for (const KeyEvent& event : WindowTestAccess(*w).Keys()) text += event.key;
        return text;
    }
    // Waits without reading a key; drawing calls still take messages into the key queue.
    void PumpWithoutReading(Clock::duration length) {
        const Clock::time_point end = Clock::now() + length;
        while (Clock::now() < end) {
            w->SetPen(BLACK, 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

using std::chrono::milliseconds;

TEST_F(KeyRepeatTest, HeldKeyRepeatsAfterTheDelayAtTheRate) {
    w->SetKeyRepeat(true);
    Down('a');
    std::vector<Got> got = Collect(milliseconds(1000));
    Up('a');
    ASSERT_GE(got.size(), 3u) << Characters(got);
    EXPECT_EQ(Characters(got).find_first_not_of('a'), std::string::npos) << Characters(got);
    const long delay = got[1].at - got[0].at;
    const double rate = double(got.size() - 2) * 1000.0 / double(got.back().at - got[1].at);
    std::cout << "repeat delay " << delay << " ms, then " << rate << " a second\n";
    RecordProperty("repeat_delay_ms", std::to_string(delay));
    RecordProperty("repeat_rate_per_s", std::to_string(rate));
    EXPECT_GE(delay, 120) << "never before the delay";
    EXPECT_LE(delay, 600) << "a wide bound: the machine may be busy";
    EXPECT_LE(got.size(), 2u + 1000u / 31u) << "never faster than the rate";
    EXPECT_GE(got.size(), 10u);
}

TEST_F(KeyRepeatTest, TwoHeldKeysBothRepeatInterleaved) {
    w->SetKeyRepeat(true);
    Down('l');
    Down(' ');
    std::vector<Got> got = Collect(milliseconds(600));
    Up('l');
    Up(' ');
    const std::string text = Characters(got);
    EXPECT_GE(Count(got, 'l'), 4) << text;
    EXPECT_GE(Count(got, ' '), 4) << text;
    EXPECT_NE(text.find("l l"), std::string::npos) << text;
}

// The press itself is unread at first; then its one repeat waits in the
// kit's key queue, taken there by drawing calls, unread.
TEST_F(KeyRepeatTest, NoRepeatIsQueuedWhileTheLastIsUnread) {
    w->SetKeyRepeat(true);
    Down('a');
    PumpWithoutReading(milliseconds(400));
    EXPECT_EQ(QueuedCharacters(), "a") << "only the press";
    char key = 0;
    EXPECT_EQ(w->PollKey(key), KEY_CHARACTER);
    PumpWithoutReading(milliseconds(400));
    EXPECT_EQ(QueuedCharacters(), "a") << "one repeat, not a pile";
    Up('a');
}

TEST_F(KeyRepeatTest, KeyUpStopsTheRepeat) {
    w->SetKeyRepeat(true);
    Down('a');
    EXPECT_GE(Count(Collect(milliseconds(400)), 'a'), 3);
    Up('a');
    Collect(milliseconds(0));  // a repeat queued before the key-up
    EXPECT_EQ(Characters(Collect(milliseconds(400))), "");
}

struct ModeCase {
    bool own;
    const char* expected;  // the characters of a press, three desktop repeats and the release
};

class DesktopRepeatTest : public KeyRepeatTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(DesktopRepeatTest, DesktopRepeatsAreDroppedOnlyInTheKitsOwnMode) {
    w->SetKeyRepeat(GetParam().own);
    desktop::Key(handle, SDL_KEYDOWN, SDLK_a);
    desktop::Text(handle, "a");
    for (int i = 0; i < 3; ++i) DesktopRepeat('a');
    Up('a');
    EXPECT_EQ(Characters(Collect(milliseconds(0))), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, DesktopRepeatTest,
                         ::testing::Values(ModeCase{true, "a"}, ModeCase{false, "aaaa"}));

class DiscardTest : public KeyRepeatTest, public ::testing::WithParamInterface<bool> {};

// A key down when DiscardKeys runs gives nothing until it is released and
// pressed again; other keys are not touched.
TEST_P(DiscardTest, DiscardKeysSilencesKeysHeldAtThatMoment) {
    const bool own = GetParam();
    w->SetKeyRepeat(own);
    Down('a');
    EXPECT_EQ(Characters(Collect(milliseconds(0))), "a");
    w->DiscardKeys();
    if (!own)
        for (int i = 0; i < 3; ++i) DesktopRepeat('a');
    Down('b');
    Up('b');
    EXPECT_EQ(Characters(Collect(milliseconds(400))), "b");
    Up('a');
    EXPECT_EQ(Characters(Collect(milliseconds(0))), "") << "the release gives nothing";
    Down('a');
    Up('a');
    EXPECT_EQ(Characters(Collect(milliseconds(0))), "a") << "a fresh press counts";
}

INSTANTIATE_TEST_SUITE_P(BothModes, DiscardTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Own" : "Desktop";
                         });

// ------------------------------------------------------------- controllers

// A virtual game controller plugged in while the program runs; unplugged at the end.
class ControllerTest : public KeyRepeatTest {
protected:
    void SetUp() override {
        KeyRepeatTest::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(device);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        desktop::Deliver();  // the kit opens it
    }
    void TearDown() override {
        if (joystick) SDL_JoystickClose(joystick);
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        Collect(milliseconds(0));
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        KeyRepeatTest::TearDown();
    }
    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick, button, down ? SDL_PRESSED : SDL_RELEASED);
        desktop::Deliver();
    }
    void Axis(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick, axis, value);
        desktop::Deliver();
    }

    int device = -1;
    SDL_Joystick* joystick = nullptr;
};

struct ButtonCase {
    const char* name;
    SDL_GameControllerButton button;
    std::vector<std::pair<KeyKind, int>> keys;  // what one press gives
};

class ControllerButtonTest : public ControllerTest, public ::testing::WithParamInterface<ButtonCase> {};

std::vector<std::pair<KeyKind, int>> KindsAndKeys(const std::vector<Got>& got) {
    std::vector<std::pair<KeyKind, int>> keys;
    for (const Got& g : got) keys.push_back({g.kind, g.key});
    return keys;
}

TEST_P(ControllerButtonTest, ButtonIsItsKey) {
    Button(GetParam().button, true);
    Button(GetParam().button, false);
    EXPECT_EQ(KindsAndKeys(Collect(milliseconds(0))), GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ControllerButtonTest,
    ::testing::Values(ButtonCase{"South", SDL_CONTROLLER_BUTTON_A, {{KEY_CHARACTER, ' '}}},
                      ButtonCase{"Start", SDL_CONTROLLER_BUTTON_START, {{KEY_CHARACTER, 13}}},
                      ButtonCase{"Back", SDL_CONTROLLER_BUTTON_BACK, {{KEY_ESCAPE, 1}, {KEY_CHARACTER, 27}}},
                      ButtonCase{"Left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, {{KEY_NAVIGATION, 4}}},
                      ButtonCase{"Right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {{KEY_NAVIGATION, 6}}},
                      ButtonCase{"Up", SDL_CONTROLLER_BUTTON_DPAD_UP, {{KEY_NAVIGATION, 8}}},
                      ButtonCase{"Down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, {{KEY_NAVIGATION, 2}}},
                      ButtonCase{"Other", SDL_CONTROLLER_BUTTON_X, {}}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return info.param.name; });

struct AxisCase {
    const char* name;
    SDL_GameControllerAxis axis;
    Sint16 value;
    int navigation;  // the arrow's keypad digit; 0 for none
};

class ControllerAxisTest : public ControllerTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(ControllerAxisTest, LeftStickPushedFarIsAnArrow) {
    Axis(GetParam().axis, GetParam().value);
    Axis(GetParam().axis, 0);
    std::vector<std::pair<KeyKind, int>> expected;
    if (GetParam().navigation) expected.push_back({KEY_NAVIGATION, GetParam().navigation});
    EXPECT_EQ(KindsAndKeys(Collect(milliseconds(0))), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Axes, ControllerAxisTest,
    ::testing::Values(AxisCase{"Left", SDL_CONTROLLER_AXIS_LEFTX, -32768, 4},
                      AxisCase{"Right", SDL_CONTROLLER_AXIS_LEFTX, 32767, 6},
                      AxisCase{"Up", SDL_CONTROLLER_AXIS_LEFTY, -32768, 8},
                      AxisCase{"Down", SDL_CONTROLLER_AXIS_LEFTY, 32767, 2},
                      AxisCase{"SlightlyRight", SDL_CONTROLLER_AXIS_LEFTX, 12000, 0},
                      AxisCase{"RightStick", SDL_CONTROLLER_AXIS_RIGHTX, 32767, 0}),
    [](const ::testing::TestParamInfo<AxisCase>& info) { return info.param.name; });

// The desktop's mode repeats no controller: the kit's schedule does, in both modes.
TEST_F(ControllerTest, HeldButtonRepeatsLikeAHeldKey) {
    Button(SDL_CONTROLLER_BUTTON_A, true);
    std::vector<Got> got = Collect(milliseconds(500));
    Button(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_GE(Count(got, ' '), 3) << Characters(got);
    EXPECT_EQ(Characters(got).find_first_not_of(' '), std::string::npos);
}

// The stick and the d-pad both holding Left make one press; it ends with the last.
TEST_F(ControllerTest, KeyHeldByTwoSourcesGoesUpWithTheLast) {
    Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    EXPECT_EQ(KindsAndKeys(Collect(milliseconds(0))), (std::vector<std::pair<KeyKind, int>>{{KEY_NAVIGATION, 4}}));
    w->DiscardKeys();
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    EXPECT_EQ(KindsAndKeys(Collect(milliseconds(0))), (std::vector<std::pair<KeyKind, int>>{{KEY_NAVIGATION, 4}}))
        << "released by the stick, so the next press is fresh";
}

}  // namespace

// Keys and clicks injected as desktop events travel through translation,
// dispatch and the window procedure into the window's queues.
#include "desktop_input.h"
#include "window_input_fixture.h"

namespace {

// One PollKey result: its kind and key.
struct Polled {
    KeyKind kind;
    int key;
    bool operator==(const Polled& other) const { return kind == other.kind && key == other.key; }
};

// Lets a failed comparison print the kind and key instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Polled& p) {
    return out << "{" << p.kind << ", " << p.key << "}";
}

constexpr Polled kNone{KEY_NONE, 0};
// Takes an unsigned char so that codes above 127 stay positive: 0xAC is 172 here, as it is after
// the cast in Poll.
constexpr Polled Char(unsigned char c) { return {KEY_CHARACTER, c}; }

class InputTest : public WindowInputTest {
protected:
    // The results of `count` PollKey calls.
    std::vector<Polled> Poll(int count) {
        std::vector<Polled> results;
        for (int i = 0; i < count; ++i) {
            // Starts as a value no test expects, so a PollKey that left the key untouched would
            // give 'x' and not match the 0 in kNone.
            char key = 'x';
            KeyKind kind = w->PollKey(key);
            results.push_back({kind, static_cast<unsigned char>(key)});
        }
        return results;
    }
};

TEST_F(InputTest, PollKeyOnNothingGivesNoneAndZero) {
    EXPECT_EQ(Poll(1), std::vector<Polled>{kNone});
}

// Each key is a key-down, its character and a key-up; one poll handles one of them.
TEST_F(InputTest, KeysPressedBeforePollingComeOutInOrder) {
    // Three keys make nine messages. The character is the second of each three, so 'a', 'b' and
    // 'c' come from polls 2, 5 and 8, and the tenth poll finds nothing left.
    for (char c : {'a', 'b', 'c'}) desktop::Type(handle, c);
    desktop::Deliver();
    std::vector<Polled> expected{kNone, Char('a'), kNone, kNone, Char('b'), kNone,
                                 kNone, Char('c'), kNone, kNone};
    EXPECT_EQ(Poll(10), expected);
}

struct KeyCase {
    const char* name;
    // SDLK_UNKNOWN marks a case that sends only text, with no key-down or key-up around it.
    SDL_Keycode sym;
    std::string text;
    std::vector<Polled> polls;  // the next three PollKey results
};

std::ostream& operator<<(std::ostream& out, const KeyCase& c) { return out << c.name; }

// InputTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class KeyMappingTest : public InputTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyMappingTest, KeyBecomesItsEvents) {
    const KeyCase& c = GetParam();
    if (c.sym == SDLK_UNKNOWN) {
        desktop::Text(handle, c.text);
    } else {
        desktop::Press(handle, c.sym, c.text);
    }
    desktop::Deliver();
    // Escape shows the steps: its key-down gives {KEY_ESCAPE, 1}, the next message gives character
    // 27, and the last gives nothing. Enter has no event of its own at the key-down, so its first
    // poll is empty.
    EXPECT_EQ(Poll(3), c.polls);
}

// Navigation keys are numbered by their place on the numeric keypad, such as Home 7 and PageDown
// 3. The euro sign is U+20AC, whose low 8 bits are 0xAC. The names become parts of test names, so
// they must be unique and have no spaces.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMappingTest,
    ::testing::Values(
        KeyCase{"Escape", SDLK_ESCAPE, "", {{KEY_ESCAPE, 1}, Char(27), kNone}},
        KeyCase{"PageUp", SDLK_PAGEUP, "", {{KEY_NAVIGATION, 9}, kNone, kNone}},
        KeyCase{"PageDown", SDLK_PAGEDOWN, "", {{KEY_NAVIGATION, 3}, kNone, kNone}},
        KeyCase{"End", SDLK_END, "", {{KEY_NAVIGATION, 1}, kNone, kNone}},
        KeyCase{"Home", SDLK_HOME, "", {{KEY_NAVIGATION, 7}, kNone, kNone}},
        KeyCase{"Left", SDLK_LEFT, "", {{KEY_NAVIGATION, 4}, kNone, kNone}},
        KeyCase{"Delete", SDLK_DELETE, "", {kNone, Char(127), kNone}},
        KeyCase{"Up", SDLK_UP, "", {{KEY_NAVIGATION, 8}, kNone, kNone}},
        KeyCase{"Right", SDLK_RIGHT, "", {{KEY_NAVIGATION, 6}, kNone, kNone}},
        KeyCase{"Down", SDLK_DOWN, "", {{KEY_NAVIGATION, 2}, kNone, kNone}},
        KeyCase{"F1", SDLK_F1, "", {{KEY_FUNCTION, 1}, kNone, kNone}},
        KeyCase{"F12", SDLK_F12, "", {{KEY_FUNCTION, 12}, kNone, kNone}},
        KeyCase{"Enter", SDLK_RETURN, "", {kNone, Char(13), kNone}},
        KeyCase{"EuroSignKeepsLow8Bits", SDLK_UNKNOWN, "\xE2\x82\xAC", {Char(0xAC), kNone, kNone}}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(InputTest, DiscardKeysDropsQueuedKeysAndTheOneItPumps) {
    desktop::Type(handle, 'a');
    desktop::Type(handle, 'b');
    desktop::Deliver();
    w->PumpOneMessage();
    w->PumpOneMessage();  // 'a' is queued
    w->PumpOneMessage();
    w->PumpOneMessage();  // the key-down of 'b' posted its character
    // One queued key means the character of 'b' is still a pending message. A DiscardKeys that
    // only emptied the queue would let the first poll below return 'b'.
    ASSERT_EQ(WindowTestAccess(*w).Keys().size(), 1u);
    w->DiscardKeys();  // takes the character 'b' and drops it with 'a'
    EXPECT_EQ(Poll(2), (std::vector<Polled>{kNone, kNone}));
}

TEST_F(InputTest, AwaitKeyWithAKeyQueuedPumpsNothing) {
    desktop::Type(handle, 'a');
    desktop::Deliver();
    w->PumpOneMessage();
    w->PumpOneMessage();  // 'a' is queued; its key-up is pending
    char key = 0;
    EXPECT_EQ(w->AwaitKey(key), KEY_CHARACTER);
    EXPECT_EQ(key, 'a');
    plat::Message pending;
    // The key-up is still the next pending message, which shows that AwaitKey answered from the
    // queue.
    ASSERT_TRUE(TakePending(handle, pending));
    EXPECT_EQ(pending.kind, plat::MessageKind::KeyUp);
}

TEST_F(InputTest, AwaitKeyPumpsPastOtherMessagesUntilAKeyArrives) {
    desktop::Move(handle, 3, 4);
    desktop::Click(handle, 5, 6);
    desktop::Press(handle, SDLK_F5);
    desktop::Deliver();
    char key = 0;
    EXPECT_EQ(w->AwaitKey(key), KEY_FUNCTION);
    EXPECT_EQ(key, 5);
    // The click met on the way to F5 stays queued, so waiting for a key doesn't lose clicks.
    EXPECT_EQ(WindowTestAccess(*w).Clicks().size(), 1u);
}

struct ClickCase {
    const char* name;
    Uint8 button;
    ClickKind kind;
    int releaseX;
    int releaseY;
    int expectedX;  // as the desktop's two unsigned 16-bit halves give it
    int expectedY;
};

std::ostream& operator<<(std::ostream& out, const ClickCase& c) { return out << c.name; }

class ClickTest : public InputTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickTest, ClickIsQueuedAtTheReleaseWithItsPosition) {
    const ClickCase& c = GetParam();
    WindowTestAccess access(*w);
    // Pressed at 10, 20, away from the release points, so the position checks below tell which of
    // the two was used.
    desktop::Button(handle, SDL_MOUSEBUTTONDOWN, c.button, 10, 20);
    desktop::Deliver();
    w->PumpOneMessage();
    // A press only sets its button's down flag; the click is queued by the release.
    EXPECT_TRUE(access.Clicks().empty());
    EXPECT_EQ(c.button == SDL_BUTTON_LEFT ? access.LeftDown() : access.RightDown(), 1);
    desktop::Button(handle, SDL_MOUSEBUTTONUP, c.button, c.releaseX, c.releaseY);
    desktop::Deliver();
    int x = 0;
    int y = 0;
    // Nothing has pumped the release yet, so AwaitClick has to take it itself.
    EXPECT_EQ(w->AwaitClick(x, y), c.kind);
    EXPECT_EQ(x, c.expectedX);
    EXPECT_EQ(y, c.expectedY);
    EXPECT_EQ(access.LeftDown() + access.RightDown(), 0);
    EXPECT_EQ(access.MouseX(), c.expectedX);
    EXPECT_EQ(access.MouseY(), c.expectedY);
}

// Positions left of or above the window wrap around as unsigned 16-bit values: -3 becomes 65536 -
// 3 = 65533, and -1 becomes 65535.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ClickTest,
    ::testing::Values(ClickCase{"Left", SDL_BUTTON_LEFT, CLICK_LEFT, 30, 40, 30, 40},
                      ClickCase{"Right", SDL_BUTTON_RIGHT, CLICK_RIGHT, 639, 479, 639, 479},
                      ClickCase{"ReleasedLeftOfTheWindow", SDL_BUTTON_LEFT, CLICK_LEFT, -3, 7, 65533, 7},
                      ClickCase{"ReleasedAboveTheWindow", SDL_BUTTON_RIGHT, CLICK_RIGHT, 8, -1, 8, 65535}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(InputTest, PointerMovesAreStoredNotQueued) {
    desktop::Move(handle, 100, 200);
    desktop::Deliver();
    w->PumpOneMessage();
    WindowTestAccess access(*w);
    EXPECT_TRUE(access.Clicks().empty());
    EXPECT_TRUE(access.Keys().empty());
    EXPECT_EQ(access.MouseX(), 100);
    EXPECT_EQ(access.MouseY(), 200);
}

TEST_F(InputTest, DiscardClicksDropsQueuedClicks) {
    desktop::Click(handle, 1, 2);
    desktop::Click(handle, 3, 4);
    desktop::Deliver();
    // Two clicks are four messages. Three pumps take the first press and release and the second
    // press, leaving one click queued and one release pending.
    for (int i = 0; i < 3; ++i) w->PumpOneMessage();
    ASSERT_EQ(WindowTestAccess(*w).Clicks().size(), 1u);
    w->DiscardClicks();  // pumps the second release, then drops both
    EXPECT_TRUE(WindowTestAccess(*w).Clicks().empty());
}

TEST_F(InputTest, MessagesForAnUnregisteredHandleAreDropped) {
    plat::Message message;
    message.kind = plat::MessageKind::Character;
    message.code = 'q';
    // A made-up handle value that is compared but must not be used as a pointer. The messages go
    // straight to WindowProcedure, past the desktop's queue.
    plat::WindowHandle unknown = reinterpret_cast<plat::WindowHandle>(std::uintptr_t(16));
    EXPECT_EQ(WindowProcedure(unknown, message), 0);
    message.kind = plat::MessageKind::LeftUp;
    EXPECT_EQ(WindowProcedure(unknown, message), 0);
    EXPECT_TRUE(WindowTestAccess(*w).Keys().empty());
    EXPECT_TRUE(WindowTestAccess(*w).Clicks().empty());
}

// Uses no fixture, and the threadsafe style runs the statement in a freshly started process, so no
// earlier test can have changed the setting. The child exits with 0 only if SetClickToClose
// returned true, the value held before this first call.
TEST(ClickToCloseSettingTest, FirstCallInAProcessReturnsTrue) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            plat::testing::RefuseWindowCreation(true);
            window w(64, 48, 0, 0);
            std::exit(w.SetClickToClose(false) ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(InputTest, SetClickToCloseReturnsThePreviousSetting) {
    // The setting outlives a single test, so its value on entry is unknown here; it is kept, not
    // checked, and put back at the end. The checks after it are EXPECTs, so a failed one still
    // reaches the restore.
    bool original = w->SetClickToClose(false);
    EXPECT_FALSE(w->SetClickToClose(false));
    EXPECT_FALSE(w->SetClickToClose(true));
    EXPECT_TRUE(w->SetClickToClose(true));
    EXPECT_TRUE(bClickToClose);
    w->SetClickToClose(original);
}

}  // namespace

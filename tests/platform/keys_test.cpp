// Keys through the whole path: SDL events, conversion, translation, dispatch.
#include <gtest/gtest.h>

#include <tuple>

#include "kit/platform/desktop/sdl_keys.h"
#include "kit/platform/text_input.h"
#include "platform_fixture.h"

namespace platform_test {
namespace {

using plat::MessageKind;

// A received key message reduced to what the kit reads from it.
struct Seen {
    MessageKind kind;
    std::uint32_t code;
    int character;  // KeyDown only; -1 otherwise
    bool operator==(const Seen& o) const {
        return std::tie(kind, code, character) == std::tie(o.kind, o.code, o.character);
    }
};

// GoogleTest prints values through this operator when a comparison fails; without it the lists of
// messages would show as raw bytes.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << "{kind " << int(s.kind) << ", code " << s.code << ", char " << s.character << "}";
}

// These build the expected messages. Char and Up carry -1 because SeenKeys puts -1 there for
// whatever is not a key-down.
Seen Down(std::uint32_t vk, int character) { return {MessageKind::KeyDown, vk, character}; }
Seen Char(std::uint32_t code) { return {MessageKind::Character, code, -1}; }
Seen Up(std::uint32_t vk) { return {MessageKind::KeyUp, vk, -1}; }

// Nothing is filtered out by kind, so a stray message of another sort makes the comparison fail as
// well. The character field is taken from key-downs only; what other messages hold there does not
// matter.
std::vector<Seen> SeenKeys() {
    std::vector<Seen> seen;
    for (const plat::Message& m : received)
        seen.push_back({m.kind, m.code, m.kind == MessageKind::KeyDown ? m.character : -1});
    return seen;
}

using KeysTest = PlatformTest;

// All three letters are queued before the messages are pumped, so each character must stay between
// its own key-down and key-up even with other keys waiting behind it.
TEST_F(KeysTest, TypedLettersComeInOrderAsKeyDownCharacterKeyUp) {
    plat::WindowHandle w = Open();
    desktop::Type(w, 'a');
    desktop::Type(w, 'b');
    desktop::Type(w, 'c');
    desktop::Deliver();
    PumpAll(w);
    EXPECT_EQ(SeenKeys(), (std::vector<Seen>{Down('A', 'a'), Char('a'), Up('A'), Down('B', 'b'),
                                             Char('b'), Up('B'), Down('C', 'c'), Char('c'),
                                             Up('C')}));
}

// The virtual key is expected in both the key-down and the key-up; the character is expected
// twice, in the key-down and as the code of the Character message between them.
struct ControlCase {
    const char* name;
    SDL_Keycode key;
    Uint16 modifiers;
    std::uint32_t virtualKey;
    int character;
};

class ControlCharacterTest : public PlatformTest,
                             public ::testing::WithParamInterface<ControlCase> {};

// Keys for which text input gives nothing get their character from the key-down.
TEST_P(ControlCharacterTest, KeyDownMakesTheCharacter) {
    const ControlCase& c = GetParam();
    plat::WindowHandle w = Open();
    // The empty text stands for a key that text input says nothing about, so the expected
    // character can come only from the key and its modifiers.
    desktop::Press(w, c.key, "", c.modifiers);
    desktop::Deliver();
    PumpAll(w);
    EXPECT_EQ(SeenKeys(), (std::vector<Seen>{Down(c.virtualKey, c.character),
                                             Char(std::uint32_t(c.character)), Up(c.virtualKey)}));
}

// With Control held, a letter gives its place in the alphabet while the virtual key stays the
// capital: A is 65 and gives 1, Z is 90 and gives 26. Left and right Control both occur. The name
// becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, ControlCharacterTest,
    ::testing::Values(ControlCase{"Escape", SDLK_ESCAPE, KMOD_NONE, 27, 27},
                      ControlCase{"Enter", SDLK_RETURN, KMOD_NONE, 13, 13},
                      ControlCase{"KeypadEnter", SDLK_KP_ENTER, KMOD_NUM, 13, 13},
                      ControlCase{"Backspace", SDLK_BACKSPACE, KMOD_NONE, 8, 8},
                      ControlCase{"Tab", SDLK_TAB, KMOD_NONE, 9, 9},
                      ControlCase{"CtrlA", SDLK_a, KMOD_LCTRL, 'A', 1},
                      ControlCase{"CtrlC", SDLK_c, KMOD_RCTRL, 'C', 3},
                      ControlCase{"CtrlZ", SDLK_z, KMOD_LCTRL, 'Z', 26}),
    [](const auto& info) { return std::string(info.param.name); });

struct VirtualKeyCase {
    const char* name;
    SDL_Keycode key;
    Uint16 modifiers;
    std::uint32_t virtualKey;
};

class VirtualKeyTest : public PlatformTest,
                       public ::testing::WithParamInterface<VirtualKeyCase> {};

// Keys without a character give a key-down and key-up and nothing between.
TEST_P(VirtualKeyTest, KeyWithoutCharacterGivesOnlyDownAndUp) {
    const VirtualKeyCase& c = GetParam();
    plat::WindowHandle w = Open();
    desktop::Press(w, c.key, "", c.modifiers);
    desktop::Deliver();
    PumpAll(w);
    // A key-down without a character carries -1, not 0, because 0 is a character that text can
    // really produce.
    EXPECT_EQ(SeenKeys(), (std::vector<Seen>{Down(c.virtualKey, -1), Up(c.virtualKey)}));
}

// Without Num Lock the keypad's 8 and 3 give the same codes as Up and Page Down. F1 to F12 run on
// from 112, so F12 is 112 + 11 = 123. Shift has code 0 here, yet its key-down and key-up still
// arrive.
INSTANTIATE_TEST_SUITE_P(
    Keys, VirtualKeyTest,
    ::testing::Values(VirtualKeyCase{"PageUp", SDLK_PAGEUP, KMOD_NONE, 33},
                      VirtualKeyCase{"PageDown", SDLK_PAGEDOWN, KMOD_NONE, 34},
                      VirtualKeyCase{"End", SDLK_END, KMOD_NONE, 35},
                      VirtualKeyCase{"Home", SDLK_HOME, KMOD_NONE, 36},
                      VirtualKeyCase{"Left", SDLK_LEFT, KMOD_NONE, 37},
                      VirtualKeyCase{"Up", SDLK_UP, KMOD_NONE, 38},
                      VirtualKeyCase{"Right", SDLK_RIGHT, KMOD_NONE, 39},
                      VirtualKeyCase{"Down", SDLK_DOWN, KMOD_NONE, 40},
                      VirtualKeyCase{"F1", SDLK_F1, KMOD_NONE, 112},
                      VirtualKeyCase{"F12", SDLK_F12, KMOD_NONE, 123},
                      VirtualKeyCase{"KeypadUpWithoutNumLock", SDLK_KP_8, KMOD_NONE, 38},
                      VirtualKeyCase{"KeypadPageDownWithoutNumLock", SDLK_KP_3, KMOD_NONE, 34},
                      VirtualKeyCase{"Shift", SDLK_LSHIFT, KMOD_NONE, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The text is decoded before it is cut to a byte: C3 A9 is 3 * 64 + 41 = 0xE9, and U+20AC leaves
// 0xAC. The cut value appears in both the key-down and the Character message, while the code still
// names the key pressed.
TEST_F(KeysTest, CharacterAbove127ArrivesAsItsLow8Bits) {
    plat::WindowHandle w = Open();
    desktop::Press(w, SDLK_e, "\xC3\xA9");      // e with acute accent, U+00E9
    desktop::Press(w, SDLK_4, "\xE2\x82\xAC");  // euro sign, U+20AC
    desktop::Deliver();
    PumpAll(w);
    EXPECT_EQ(SeenKeys(), (std::vector<Seen>{Down('E', 0xE9), Char(0xE9), Up('E'),
                                             Down('4', 0xAC), Char(0xAC), Up('4')}));
}

TEST_F(KeysTest, TextWithoutKeyDownBecomesCharacters) {
    plat::WindowHandle w = Open();
    desktop::Text(w, "x\xC3\xBC");  // x and u with diaeresis, as a composed input
    desktop::Deliver();
    PumpAll(w);
    // One text event with two characters gives two messages, and no key-down or key-up is made up
    // around them.
    EXPECT_EQ(SeenKeys(), (std::vector<Seen>{Char('x'), Char(0xFC)}));
}

// A text input after another message does not belong to the key-down before it.
TEST_F(KeysTest, TextAfterKeyUpIsNotAttachedToTheKeyDown) {
    plat::WindowHandle w = Open();
    // Key and Text send single events, so the text can be placed after the key-up. Shift's
    // key-down must keep -1, and the q must arrive alone at the end.
    desktop::Key(w, SDL_KEYDOWN, SDLK_LSHIFT);
    desktop::Key(w, SDL_KEYUP, SDLK_LSHIFT);
    desktop::Text(w, "q");
    desktop::Deliver();
    PumpAll(w);
    EXPECT_EQ(SeenKeys(), (std::vector<Seen>{Down(0, -1), Up(0), Char('q')}));
}

// Each key-down is followed by its own text, so the second must get its character just as the
// first did. Only one key-up comes, after both.
TEST_F(KeysTest, HeldKeyRepeatsKeyDownAndCharacter) {
    plat::WindowHandle w = Open();
    desktop::Key(w, SDL_KEYDOWN, SDLK_j);
    desktop::Text(w, "j");
    desktop::Key(w, SDL_KEYDOWN, SDLK_j);
    desktop::Text(w, "j");
    desktop::Key(w, SDL_KEYUP, SDLK_j);
    desktop::Deliver();
    PumpAll(w);
    EXPECT_EQ(SeenKeys(), (std::vector<Seen>{Down('J', 'j'), Char('j'), Down('J', 'j'), Char('j'),
                                             Up('J')}));
}

TEST(DecodeText, KeepsLow8BitsAndPassesBrokenBytesThrough) {
    struct Case {
        std::string text;
        std::vector<std::uint8_t> characters;
    };
    // Bytes that do not form a whole sequence come through one by one, and the byte that broke the
    // sequence is kept too: C3 followed by a gives both. A character whose low 8 bits are 0 still
    // counts, as U+1F600 shows. The literals before a are split because the compiler would
    // otherwise read the a as another hex digit of the escape.
    const Case cases[] = {
        {"", {}},
        {"az", {'a', 'z'}},
        {"\xC3\xA9", {0xE9}},
        {"\xF0\x9F\x98\x80", {0x00}},  // U+1F600
        {"\xC3", {0xC3}},               // cut short
        {"\xE2\x82", {0xE2, 0x82}},     // cut short
        {"\xFF" "a", {0xFF, 'a'}},       // never a lead byte
        {"\xC3" "a", {0xC3, 'a'}},       // continuation missing
    };
    for (const Case& c : cases) EXPECT_EQ(plat::DecodeText(c.text), c.characters) << c.text;
}

}  // namespace
}  // namespace platform_test

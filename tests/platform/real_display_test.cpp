// Real key presses in a real window: run by tests/xvfb/real_keys.sh, which
// starts an X server and types with xdotool; skipped everywhere else.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <tuple>

#include "platform_fixture.h"

namespace platform_test {
namespace {

using plat::MessageKind;

struct Arrived {
    MessageKind kind;
    std::uint32_t code;  // virtual key or character; for a button, x + 1000 * y
    int character;
    bool operator==(const Arrived& o) const {
        return std::tie(kind, code, character) == std::tie(o.kind, o.code, o.character);
    }
};

std::ostream& operator<<(std::ostream& out, const Arrived& a) {
    return out << "{kind " << int(a.kind) << ", code " << a.code << ", char " << a.character << "}";
}

// What real_keys.sh types: "abc", Escape, Return, BackSpace, Tab, ctrl+a, Left,
// F12, then a left click at (10, 20).
std::vector<Arrived> Typed() {
    std::vector<Arrived> typed;
    auto key = [&](std::uint32_t vk, int character) {
        typed.push_back({MessageKind::KeyDown, vk, character});
        if (character >= 0) typed.push_back({MessageKind::Character, std::uint32_t(character), -1});
        typed.push_back({MessageKind::KeyUp, vk, -1});
    };
    key('A', 'a');
    key('B', 'b');
    key('C', 'c');
    key(27, 27);
    key(13, 13);
    key(8, 8);
    key(9, 9);
    key('A', 1);
    key(37, -1);
    key(123, -1);
    typed.push_back({MessageKind::LeftDown, 10 + 1000 * 20, -1});
    typed.push_back({MessageKind::LeftUp, 10 + 1000 * 20, -1});
    return typed;
}

// The received messages a person's keys and clicks make, without modifier keys and moves.
std::vector<Arrived> ArrivedSoFar() {
    std::vector<Arrived> arrived;
    for (const plat::Message& m : received) {
        bool key = m.kind == MessageKind::KeyDown || m.kind == MessageKind::KeyUp;
        bool button = m.kind == MessageKind::LeftDown || m.kind == MessageKind::LeftUp;
        if (key && m.code != 0)
            arrived.push_back({m.kind, m.code, m.kind == MessageKind::KeyDown ? m.character : -1});
        if (m.kind == MessageKind::Character) arrived.push_back({m.kind, m.code, -1});
        if (button) {
            std::uint32_t at = std::uint32_t(plat::PositionX(m) + 1000 * plat::PositionY(m));
            arrived.push_back({m.kind, at, -1});
        }
    }
    return arrived;
}

using RealDisplayTest = PlatformTest;

TEST_F(RealDisplayTest, TypedKeysArriveInOrder) {
    const char* real = std::getenv("LUMEN_REAL_DISPLAY");
    if (!real || std::strcmp(real, "1") != 0) GTEST_SKIP() << "run by tests/xvfb/real_keys.sh";
    plat::WindowHandle w = plat::CreateWindow(kClassName, "Lumenkit real keys", 0, 0,
                                              OuterWidth(200), OuterHeight(100));
    windows.push_back(w);
    ASSERT_NE(w, nullptr);
    plat::ShowWindow(w);
    std::vector<Arrived> typed = Typed();
    // Not a timing check: only keeps a broken run from waiting forever.
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (ArrivedSoFar().size() < typed.size() && std::chrono::steady_clock::now() < giveUp)
        PumpAll(w);
    EXPECT_EQ(ArrivedSoFar(), typed);
}

}  // namespace
}  // namespace platform_test

// The message queue: peeking per window, positions, dispatch and translation.
#include <gtest/gtest.h>

#include "platform_fixture.h"

namespace platform_test {
namespace {

using plat::MessageKind;
using QueueTest = PlatformTest;

// The peeks interleave on purpose: second gives up its message while first's messages still wait,
// so a peek has to skip the other window's entries without dropping or reordering them. Typing 'b'
// arrives with code 'B', the key rather than the character.
TEST_F(QueueTest, PeekTakesOnlyTheGivenWindowsMessagesOldestFirst) {
    plat::WindowHandle first = Open();
    plat::WindowHandle second = Open();
    desktop::Type(first, 'a');
    desktop::Type(second, 'b');
    desktop::Deliver();
    plat::Message m;
    ASSERT_TRUE(plat::PeekMessage(second, m));
    EXPECT_EQ(m.window, second);
    EXPECT_EQ(m.kind, MessageKind::KeyDown);
    EXPECT_EQ(m.code, 'B');
    ASSERT_TRUE(plat::PeekMessage(first, m));
    EXPECT_EQ(m.window, first);
    EXPECT_EQ(m.code, 'A');
    ASSERT_TRUE(plat::PeekMessage(first, m));
    EXPECT_EQ(m.kind, MessageKind::KeyUp);  // untranslated: no character in between
    EXPECT_FALSE(plat::PeekMessage(first, m));
    ASSERT_TRUE(plat::PeekMessage(second, m));
    EXPECT_EQ(m.kind, MessageKind::KeyUp);
    EXPECT_FALSE(plat::PeekMessage(second, m));
}

// A null window must not act as a wildcard that matches pending messages. The last peek shows the
// refused one left the key press in the queue.
TEST_F(QueueTest, NothingPendingAndNullWindowGiveNothing) {
    plat::WindowHandle w = Open();
    plat::Message m;
    EXPECT_FALSE(plat::PeekMessage(w, m));
    desktop::Type(w, 'a');
    desktop::Deliver();
    EXPECT_FALSE(plat::PeekMessage(nullptr, m));
    EXPECT_TRUE(plat::PeekMessage(w, m));
}

// Typing queues a key down and a key up, so when the key down is translated the older key up is
// still pending. The character has to jump ahead of it, or the program would read down, up,
// character.
TEST_F(QueueTest, TranslatedCharacterGoesToTheOwnWindowBeforeOlderMessages) {
    plat::WindowHandle first = Open();
    plat::WindowHandle second = Open();
    desktop::Type(first, 'x');
    desktop::Deliver();
    plat::Message m;
    ASSERT_TRUE(plat::PeekMessage(first, m));
    plat::TranslateMessage(m);
    EXPECT_FALSE(plat::PeekMessage(second, m));
    ASSERT_TRUE(plat::PeekMessage(first, m));
    EXPECT_EQ(m.kind, MessageKind::Character);
    EXPECT_EQ(m.code, 'x');
}

// Each message fails one of two conditions: keyUp has a character but the wrong kind, the other is
// a key down whose character was left at its default. Translation needs both.
TEST_F(QueueTest, TranslatePostsNothingForOtherMessages) {
    plat::WindowHandle w = Open();
    plat::Message keyUp;
    keyUp.window = w;
    keyUp.kind = MessageKind::KeyUp;
    keyUp.character = 'a';
    plat::Message keyDownWithoutCharacter;
    keyDownWithoutCharacter.window = w;
    keyDownWithoutCharacter.kind = MessageKind::KeyDown;
    plat::TranslateMessage(keyUp);
    plat::TranslateMessage(keyDownWithoutCharacter);
    plat::Message m;
    EXPECT_FALSE(plat::PeekMessage(w, m));
}

TEST_F(QueueTest, MouseMessagesCarryPackedPositions) {
    plat::WindowHandle w = Open();
    desktop::Move(w, 5, 7);
    desktop::Button(w, SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
    // Coordinates travel as unsigned 16-bit halves, so -3 reads back as 65536 - 3 = 65533 and -4
    // as 65532.
    desktop::Button(w, SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, -3, -4);  // released left and above
    desktop::Click(w, 30, 40, SDL_BUTTON_RIGHT);
    desktop::Click(w, 1, 1, SDL_BUTTON_MIDDLE);
    desktop::Deliver();
    PumpAll(w);
    struct Expected {
        MessageKind kind;
        int x, y;
    };
    const Expected expected[] = {
        {MessageKind::MouseMove, 5, 7},      {MessageKind::LeftDown, 10, 20},
        {MessageKind::LeftUp, 65533, 65532}, {MessageKind::RightDown, 30, 40},
        {MessageKind::RightUp, 30, 40},      {MessageKind::MiddleDown, 1, 1},
        {MessageKind::MiddleUp, 1, 1}};
    // This must stop the test on a mismatch, because the loop runs over received and indexes
    // expected with the same i.
    ASSERT_EQ(received.size(), std::size(expected));
    for (std::size_t i = 0; i < received.size(); ++i) {
        EXPECT_EQ(received[i].kind, expected[i].kind) << i;
        EXPECT_EQ(plat::PositionX(received[i]), expected[i].x) << i;
        EXPECT_EQ(plat::PositionY(received[i]), expected[i].y) << i;
    }
}

long AnswerSeven(plat::WindowHandle, const plat::Message&) { return 7; }

TEST_F(QueueTest, DispatchCallsTheProcedureOfTheMessagesWindowOnly) {
    plat::WindowClass answering;
    answering.name = "Answering";
    answering.procedure = AnswerSeven;
    plat::RegisterWindowClass(answering);
    plat::WindowHandle w = plat::CreateWindow("Answering", "", 0, 0, 50, 50);
    // This window does not come from Open, so it is added by hand for TearDown to destroy.
    windows.push_back(w);
    plat::Message m;
    m.window = w;
    m.kind = MessageKind::KeyUp;
    EXPECT_EQ(plat::DispatchMessage(m), 7);
    // Without a window there is no procedure to call, and dispatch answers 0 instead of 7.
    m.window = nullptr;
    EXPECT_EQ(plat::DispatchMessage(m), 0);
}

// The default procedure is called directly, so received stays empty unless it passes messages on
// to the class's procedure. The nonzero id at the end shows that none of these kinds, Quit
// included, closed the window.
TEST_F(QueueTest, DefaultProcedureIgnoresAllButTheCloseRequest) {
    plat::WindowHandle w = Open();
    for (MessageKind kind : {MessageKind::KeyDown, MessageKind::Character, MessageKind::LeftUp,
                             MessageKind::Quit}) {
        plat::Message m;
        m.window = w;
        m.kind = kind;
        EXPECT_EQ(plat::DefaultWindowProcedure(w, m), 0);
    }
    EXPECT_TRUE(received.empty());
    EXPECT_NE(plat::testing::DesktopWindowId(w), 0u);
}

}  // namespace
}  // namespace platform_test

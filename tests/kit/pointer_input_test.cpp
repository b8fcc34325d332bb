// Modifier keys with key presses, the pointer queue a program asks for, and
// the close button as Escape: desktop events through the window procedure.
#include "desktop_input.h"
#include "window_input_fixture.h"

namespace {

// Tests send desktop events, deliver them, then poll the window. Polls that find nothing are
// allowed for, so tests ask more often than they expect events.
class PointerInputTest : public WindowInputTest {
protected:
    // The pointer events of `polls` PollPointer calls.
    std::vector<PointerEvent> Pointer(int polls) {
        std::vector<PointerEvent> events;
        for (int i = 0; i < polls; ++i) {
            // Cleared for each poll, so no field carries over from the event before.
            PointerEvent event{};
            if (w->PollPointer(event)) events.push_back(event);
        }
        return events;
    }
};

TEST_F(PointerInputTest, KeysCarryTheModifiersHeldWithThem) {
    desktop::Press(handle, SDLK_z, "", KMOD_LCTRL | KMOD_RSHIFT);
    desktop::Press(handle, SDLK_LEFT, "", KMOD_LALT);
    desktop::Type(handle, 'q');
    desktop::Deliver();
    std::vector<std::pair<int, int>> read;  // key and modifiers
    // Twelve polls for three keys leave spare ones that find nothing; those must set modifiers to
    // 0, replacing the -1 put there beforehand.
    for (int i = 0; i < 12; ++i) {
        char key = 0;
        int modifiers = -1;
        if (w->PollKey(key, modifiers) != KEY_NONE) read.push_back({key, modifiers});
        else EXPECT_EQ(modifiers, 0);
    }
    // Ctrl with z arrives as 26, the letter's place in the alphabet. The left Ctrl and right Shift
    // keys give the plain Ctrl and Shift flags.
    const std::vector<std::pair<int, int>> expected{
        {26, MODIFIER_CTRL | MODIFIER_SHIFT}, {4, MODIFIER_ALT}, {'q', MODIFIER_NONE}};
    EXPECT_EQ(read, expected);
}

TEST_F(PointerInputTest, PointerEventsAreQueuedOnlyWhileAskedFor) {
    desktop::Move(handle, 5, 6);
    desktop::Deliver();
    EXPECT_TRUE(Pointer(3).empty());
    EXPECT_FALSE(w->SetPointerEvents(true));
    desktop::Move(handle, 7, 8);
    desktop::Deliver();
    // One event, not two: the move made before the queue was switched on is lost, not held back
    // for later.
    EXPECT_EQ(Pointer(3).size(), 1u);
    EXPECT_TRUE(w->SetPointerEvents(false));
}

TEST_F(PointerInputTest, EveryButtonTheWheelAndMovesOutsideComeInOrder) {
    w->SetPointerEvents(true);
    desktop::Button(handle, SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 10, 20);
    desktop::Move(handle, -4, -5);
    desktop::Button(handle, SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, -4, -5);
    desktop::Wheel(handle, -2, 30, 40);
    desktop::Click(handle, 1, 2, SDL_BUTTON_RIGHT);
    desktop::Deliver();
    const std::vector<PointerEvent> events = Pointer(10);
    // Press, move, release and wheel make four; the right click adds a press and a release.
    ASSERT_EQ(events.size(), 6u);
    const PointerKind kinds[] = {POINTER_PRESS, POINTER_MOVE, POINTER_RELEASE, POINTER_WHEEL, POINTER_PRESS,
                                 POINTER_RELEASE};
    const PointerButton buttons[] = {BUTTON_MIDDLE, BUTTON_NONE, BUTTON_MIDDLE, BUTTON_NONE, BUTTON_RIGHT,
                                     BUTTON_RIGHT};
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].kind, kinds[i]) << i;
        EXPECT_EQ(events[i].button, buttons[i]) << i;
    }
    // Positions outside the drawing area keep their negative values instead of being limited to
    // its edge.
    EXPECT_EQ(events[1].x, -4);
    EXPECT_EQ(events[1].y, -5);
    EXPECT_EQ(events[3].steps, -2);
    EXPECT_EQ(events[3].x, 30);
    // The middle button's press and release add no click, so the count is one.
    EXPECT_EQ(WindowTestAccess(*w).Clicks().size(), 1u);  // the right click is still a click too
}

TEST_F(PointerInputTest, TheCloseButtonCanBeEscape) {
    EXPECT_FALSE(w->SetCloseAsEscape(true));
    desktop::Close(handle);
    desktop::Deliver();
    char key = 0;
    // One close request is read as two keys, the KEY_ESCAPE code and then the character 27. With
    // the setting off, a close request ends the program inside the pump.
    EXPECT_EQ(w->AwaitKey(key), KEY_ESCAPE);
    EXPECT_EQ(w->AwaitKey(key), KEY_CHARACTER);
    EXPECT_EQ(key, 27);
    EXPECT_TRUE(w->SetCloseAsEscape(false));
}

}  // namespace

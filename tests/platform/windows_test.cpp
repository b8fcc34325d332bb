// Windows: classes, creation and its refusal, the screen, destruction, surfaces.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>

#include "kit/platform/internal.h"
#include "kit/platform/window_record.h"
#include "platform_fixture.h"

namespace platform_test {
namespace {

using plat::MessageKind;
using WindowsTest = PlatformTest;

// Opens windows through the fixture, acts on them from the program's side and the desktop's, and
// checks what the calls return and what the recording procedure received. Desktop input is made by
// a call such as Type or Close, handed on by Deliver, and then taken out by PeekMessage or
// PumpAll. Destruction does not wait for that path: its message arrives inside DestroyWindow. The
// last two tests end the program, so they run in child processes and register their window classes
// themselves.
TEST_F(WindowsTest, DrawingAreaIsTheOuterSizeLessTheFrameFilledWithTheBackground) {
    plat::WindowHandle w = Open(640, 480);
    ASSERT_NE(w, nullptr);
    plat::PixelRows screen = plat::testing::ScreenPixels(w);
    EXPECT_EQ(screen.width, 640);
    EXPECT_EQ(screen.height, 480);
    // Four bytes a pixel and no padding between rows put the last pixel at byte 307199 * 4 =
    // 1228796. Checking both ends catches a fill that stops early.
    const std::uint8_t* last = screen.pixels + (640 * 480 - 1) * 4;
    for (const std::uint8_t* pixel : {screen.pixels, last}) {
        EXPECT_EQ(pixel[0], 0x33);  // blue
        EXPECT_EQ(pixel[1], 0x66);  // green
        EXPECT_EQ(pixel[2], 0x99);  // red
    }
}

TEST_F(WindowsTest, ClassNamesAreRegisteredOnce) {
    plat::WindowClass again;
    again.name = kClassName;
    again.procedure = RecordingProcedure;
    // Even the same name with the same procedure is refused, so registering again is not a
    // harmless repeat.
    EXPECT_FALSE(plat::RegisterWindowClass(again));
    plat::WindowClass nameless;
    nameless.procedure = RecordingProcedure;
    EXPECT_FALSE(plat::RegisterWindowClass(nameless));
}

TEST_F(WindowsTest, CreationIsRefusedForUnknownClassesAndWhileTestsAskForIt) {
    EXPECT_EQ(plat::CreateWindow("No Such Class", "", 0, 0, 100, 100), nullptr);
    EXPECT_EQ(plat::CreateWindow(nullptr, "", 0, 0, 100, 100), nullptr);
    plat::testing::RefuseWindowCreation(true);
    EXPECT_EQ(Open(), nullptr);
    plat::testing::RefuseWindowCreation(false);
    // The same call succeeds once the switch is off, which shows that the switch and not the
    // arguments caused the null above.
    EXPECT_NE(Open(), nullptr);
}

TEST_F(WindowsTest, OversizedDrawingAreaIsRefusedAndNegativeSizesGiveAnEmptyOne) {
    EXPECT_EQ(Open(100000, 100), nullptr);
    EXPECT_EQ(plat::CreateWindow(kClassName, "", 0, 0, INT_MAX, 100), nullptr);
    // INT_MIN is the edge case for taking the frame off the outer size: subtracting a positive
    // frame from it in int would overflow. Both sides must come out as 0, not negative.
    plat::WindowHandle empty = plat::CreateWindow(kClassName, "", 0, 0, INT_MIN, -5);
    // Created without Open, so the test adds the handle to the fixture's list itself, ahead of the
    // assertion that may leave the test.
    windows.push_back(empty);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(plat::testing::ScreenPixels(empty).width, 0);
    EXPECT_EQ(plat::testing::ScreenPixels(empty).height, 0);
}

TEST_F(WindowsTest, DestroyDeliversTheDestroyMessageInsideTheCall) {
    plat::WindowHandle w = Open();
    // The flag is up only while DestroyWindow runs, so a message recorded with it up was delivered
    // by the call itself and not queued for later.
    insideCall = true;
    EXPECT_TRUE(plat::DestroyWindow(w));
    insideCall = false;
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].kind, MessageKind::Destroy);
    EXPECT_EQ(received[0].window, w);
    EXPECT_TRUE(receivedInsideCall[0]);
    // From here on w is stale, and each call given it must refuse it rather than use the window it
    // once named.
    EXPECT_FALSE(plat::DestroyWindow(w));
    EXPECT_FALSE(plat::DestroyWindow(nullptr));
    EXPECT_FALSE(plat::SetWindowText(w, "gone"));
    EXPECT_EQ(plat::GetWindowSurface(w), nullptr);
}

TEST_F(WindowsTest, DestroyDropsTheWindowsPendingMessagesOnly) {
    plat::WindowHandle doomed = Open();
    plat::WindowHandle other = Open();
    desktop::Type(doomed, 'a');
    desktop::Type(other, 'b');
    // Both keys have to be pending before the destruction, or there would be nothing to drop and
    // nothing to keep.
    desktop::Deliver();
    plat::DestroyWindow(doomed);
    // If the address is reused, a message still filed under the old handle would turn up for this
    // new window.
    plat::WindowHandle reused = Open();  // may well get the freed address
    plat::Message m;
    EXPECT_FALSE(plat::PeekMessage(reused, m));
    ASSERT_TRUE(plat::PeekMessage(other, m));
    // The typed 'b' arrives as the key code 'B', so this is the other window's own message.
    EXPECT_EQ(m.code, 'B');
}

TEST_F(WindowsTest, CloseRequestThroughTheDefaultProcedureDestroysTheWindow) {
    plat::WindowHandle w = Open();
    desktop::Close(w);
    desktop::Deliver();
    PumpAll(w);
    // The order matters: the close request comes first and the destruction follows from its
    // default handling. ASSERT guards the indexing below.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].kind, MessageKind::CloseRequest);
    EXPECT_EQ(received[1].kind, MessageKind::Destroy);
    // An id of 0 means no desktop window, as it does for a null handle.
    EXPECT_EQ(plat::testing::DesktopWindowId(w), 0u);
}

TEST_F(WindowsTest, ScreenSurfaceHoldsTheStockScreenBitmap) {
    plat::WindowHandle w = Open(30, 20);
    plat::Surface* screen = plat::GetWindowSurface(w);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->window, w);
    // Comparing addresses shows that the surface draws on the window record's own bitmap, not on a
    // copy.
    EXPECT_EQ(screen->bitmap, &w->screen);
    EXPECT_TRUE(screen->bitmap->stock);
    EXPECT_EQ(screen->bitmap->width, 30);
    EXPECT_EQ(plat::GetWindowSurface(nullptr), nullptr);
    EXPECT_TRUE(plat::ReleaseWindowSurface(w, screen));
    EXPECT_FALSE(plat::ReleaseWindowSurface(w, nullptr));
    // Both arguments are real here, but the surface belongs to another window, so the pair is
    // refused.
    EXPECT_FALSE(plat::ReleaseWindowSurface(Open(), screen));
}

TEST_F(WindowsTest, FailCallsFailsTheNextCallsThenClears) {
    plat::WindowHandle w = Open();
    plat::Surface* screen = plat::GetWindowSurface(w);
    // The count is used up by the calls: two releases fail and the third succeeds. Releasing the
    // same surface again is accepted, so the refusals come from the count alone.
    plat::testing::FailCalls(plat::testing::Call::ReleaseWindowSurface, 2);
    EXPECT_FALSE(plat::ReleaseWindowSurface(w, screen));
    EXPECT_FALSE(plat::ReleaseWindowSurface(w, screen));
    EXPECT_TRUE(plat::ReleaseWindowSurface(w, screen));
    // A new count replaces the old one instead of adding to it, so 0 cancels the five failures
    // still due.
    plat::testing::FailCalls(plat::testing::Call::ReleaseWindowSurface, 5);
    plat::testing::FailCalls(plat::testing::Call::ReleaseWindowSurface, 0);
    EXPECT_TRUE(plat::ReleaseWindowSurface(w, screen));
    plat::testing::FailCalls(plat::testing::Call::PutPixels, 1);
    // Asking uses up one failure, which is why the same question gets a different answer on the
    // next line.
    EXPECT_TRUE(plat::ShouldFail(plat::testing::Call::PutPixels));
    EXPECT_FALSE(plat::ShouldFail(plat::testing::Call::PutPixels));
}

TEST_F(WindowsTest, WindowsHaveDistinctDesktopIdsAndTakeCaptions) {
    plat::WindowHandle first = Open();
    plat::WindowHandle second = Open();
    EXPECT_NE(plat::testing::DesktopWindowId(first), plat::testing::DesktopWindowId(second));
    EXPECT_TRUE(plat::SetWindowText(first, "Game"));
    EXPECT_TRUE(plat::SetWindowText(first, nullptr));
    EXPECT_FALSE(plat::SetWindowText(nullptr, "Game"));
    EXPECT_EQ(plat::testing::DesktopWindowId(nullptr), 0u);
    EXPECT_EQ(plat::testing::ScreenPixels(nullptr).pixels, nullptr);
}

long ExitOnDestroy(plat::WindowHandle, const plat::Message& message) {
    // std::exit does not return, so static destructors run while DestroyWindow is still on the
    // stack and the rest of that call never happens.
    if (message.kind == MessageKind::Destroy) std::exit(0);
    return 0;
}

// Exit handlers and static destructors run from inside DestroyWindow; nothing
// may crash or leak then.
TEST(WindowsDeathTest, ProcedureEndingTheProgramInsideDestroyExitsCleanly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The two exit codes tell the paths apart: 0 comes from the procedure, 5 means DestroyWindow
    // returned. The typed key leaves a message pending at the exit.
    EXPECT_EXIT(
        {
            plat::WindowClass exiting;
            exiting.name = "Exiting";
            exiting.procedure = ExitOnDestroy;
            plat::RegisterWindowClass(exiting);
            plat::WindowHandle w = plat::CreateWindow("Exiting", "", 0, 0, 100, 100);
            plat::ShowWindow(w);
            desktop::Type(w, 'a');
            desktop::Deliver();
            plat::DestroyWindow(w);
            std::exit(5);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(WindowsDeathTest, WithoutAnyDisplayTheProgramSaysSoAndEnds) {
    // This style runs the test binary afresh for the child, so the variables are unset before any
    // display is started there, and the parent keeps its own. Reaching exit(0) fails the test,
    // which expects 1.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            unsetenv("SDL_VIDEODRIVER");
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            RegisterTestClass();
            plat::CreateWindow(kClassName, "", 0, 0, 100, 100);
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "Lumenkit: no display found; set DISPLAY");
}

}  // namespace
}  // namespace platform_test

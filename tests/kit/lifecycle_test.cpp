// Building and destroying windows: the registry, the end of the program
// through the window, the click-to-close wait and a refused window.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "desktop_input.h"
#include "kit_fixture.h"

namespace {

constexpr const char* kPrompt = "Click mouse in the graphics window to finish execution.\n";

// Matches the child's whole error output (where its standard output goes too).
::testing::Matcher<const std::string&> OutputIs(const std::string& text) { return text; }

// Sends the child's standard output from now on to its error output, which the
// parent reads; what the test program printed before goes out first.
void MergeStdoutIntoStderr() {
    std::fflush(stdout);
    dup2(STDERR_FILENO, STDOUT_FILENO);
}

class LifecycleTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

TEST_F(LifecycleTest, DefaultPlacedWindowHasTheRequestedDrawingArea) {
    window& w = *new window(320, 200, window::DEFAULT_POSITION, 0);
    EXPECT_EQ(w.ClientWidth(), 320);
    EXPECT_EQ(w.ClientHeight(), 200);
    plat::WindowHandle handle = WindowTestAccess(w).Handle();
    ASSERT_NE(handle, nullptr);
    ASSERT_NE(windowRegistry, nullptr);
    EXPECT_EQ(windowRegistry->at(handle), &w);
    EXPECT_EQ(WindowTestAccess(w).Active(), WindowTestAccess(w).Screen());
}

TEST_F(LifecycleTest, NewWindowHasTheInitialDrawingState) {
    window& w = NewWindow();
    WindowTestAccess access(w);
    EXPECT_NE(access.Pen(), nullptr);
    EXPECT_NE(access.Brush(), nullptr);
    EXPECT_NE(access.Font(), nullptr);
    EXPECT_EQ(access.PenWidth(), 0);
    EXPECT_EQ(ToRgb(access.BrushColor()), ToRgb(WHITE));
    EXPECT_EQ(ToRgb(w.SetPen(BLACK, 0)), ToRgb(WHITE));
    EXPECT_FALSE(access.Buffering());
    EXPECT_EQ(access.MouseX(), -1);
    EXPECT_EQ(access.MouseY(), -1);
}

TEST_F(LifecycleTest, SetCaptionChangesTheTitle) {
    window& w = NewWindow();
    SDL_Window* desktopWindow = SDL_GetWindowFromID(plat::testing::DesktopWindowId(WindowTestAccess(w).Handle()));
    ASSERT_NE(desktopWindow, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(desktopWindow), "Graphics Window");
    w.SetCaption("Game");
    EXPECT_STREQ(SDL_GetWindowTitle(desktopWindow), "Game");
    w.SetCaption(std::string());
    EXPECT_STREQ(SDL_GetWindowTitle(desktopWindow), "");
}

TEST_F(LifecycleTest, SecondWindowLeavesBothRegistered) {
    window& first = NewWindow();
    window& second = NewWindow();
    EXPECT_EQ(windowRegistry->at(WindowTestAccess(first).Handle()), &first);
    EXPECT_EQ(windowRegistry->at(WindowTestAccess(second).Handle()), &second);
}

// A window the child is destroying, for the exit handler to look at.
window* dying = nullptr;

// Runs as the child exits: prints the keys the dying window queued and the
// last pointer position, so the parent can tell what was pumped before the end.
void PrintDyingWindowsInput() {
    WindowTestAccess access(*dying);
    std::string keys;
    for (const KeyEvent& event : access.Keys()) keys += event.key;
    std::fprintf(stderr, "keys=%s mouse=%d,%d\n", keys.c_str(), access.MouseX(), access.MouseY());
}

// The last window with click-to-close on: an old click, then a key and a press
// before the release that ends the wait.
void DestroyLastWindowWithClickToClose() {
    MergeStdoutIntoStderr();
    dying = new window(640, 480, 0, 0);
    dying->SetClickToClose(true);
    plat::WindowHandle handle = WindowTestAccess(*dying).Handle();
    desktop::Click(handle, 1, 1);
    desktop::Deliver();
    dying->PumpOneMessage();
    dying->PumpOneMessage();  // the old click is queued
    desktop::Type(handle, 'k');
    desktop::Button(handle, SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5);
    desktop::Button(handle, SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 7, 9);
    desktop::Deliver();
    std::atexit(PrintDyingWindowsInput);
    delete dying;
}

TEST_F(LifecycleTest, LastWindowWaitsForAClickCompletedAfterThePrompt) {
    EXPECT_EXIT(DestroyLastWindowWithClickToClose(), ::testing::ExitedWithCode(0),
                OutputIs(std::string(kPrompt) + "keys=k mouse=7,9\n"));
}

// The last window with click-to-close off.
void DestroyLastWindowWithoutClickToClose() {
    MergeStdoutIntoStderr();
    window* w = new window(640, 480, 0, 0);
    w->SetClickToClose(false);
    delete w;
}

TEST_F(LifecycleTest, LastWindowWithoutClickToCloseEndsTheProgramSilently) {
    EXPECT_EXIT(DestroyLastWindowWithoutClickToClose(), ::testing::ExitedWithCode(0), OutputIs(""));
}

// One of two windows, with click-to-close on.
void DestroyOneOfTwoWindows() {
    MergeStdoutIntoStderr();
    window* kept = new window(640, 480, 0, 0);
    window* destroyed = new window(640, 480, 0, 0);
    destroyed->SetClickToClose(true);
    plat::WindowHandle keptHandle = WindowTestAccess(*kept).Handle();
    std::atexit([] { std::fprintf(stderr, "entries=%zu\n", windowRegistry->size()); });
    if (windowRegistry->count(keptHandle) == 1) delete destroyed;
}

TEST_F(LifecycleTest, DestroyingOneOfTwoWindowsDoesNotWait) {
    EXPECT_EXIT(DestroyOneOfTwoWindows(), ::testing::ExitedWithCode(0), OutputIs("entries=1\n"));
}

// The user closes the window while the last window waits for a click.
void CloseDuringTheClickWait() {
    MergeStdoutIntoStderr();
    window* w = new window(640, 480, 0, 0);
    w->SetClickToClose(true);
    plat::WindowHandle handle = WindowTestAccess(*w).Handle();
    desktop::Type(handle, 'k');
    desktop::Close(handle);
    desktop::Deliver();
    delete w;
}

TEST_F(LifecycleTest, CloseRequestDuringTheWaitEndsTheProgram) {
    EXPECT_EXIT(CloseDuringTheClickWait(), ::testing::ExitedWithCode(0), OutputIs(kPrompt));
}

// The user closes the window while the program polls keys.
void CloseWhilePolling() {
    window* w = new window(640, 480, 0, 0);
    desktop::Close(WindowTestAccess(*w).Handle());
    desktop::Deliver();
    char key = 0;
    w->PollKey(key);
    std::exit(3);  // never reached
}

TEST_F(LifecycleTest, CloseRequestEndsTheProgramInsideThePump) {
    EXPECT_EXIT(CloseWhilePolling(), ::testing::ExitedWithCode(0), "");
}

TEST_F(LifecycleTest, RefusedWindowIsNotRegisteredAndItsDestructionReturns) {
    plat::testing::RefuseWindowCreation(true);
    bool originalSetting = bClickToClose;
    bClickToClose = true;
    std::size_t entriesBefore = windowRegistry ? windowRegistry->size() : 0;
    ::testing::internal::CaptureStdout();
    {
        window w(640, 480, 0, 0);
        WindowTestAccess access(w);
        EXPECT_EQ(access.Handle(), nullptr);
        EXPECT_EQ(access.Active(), nullptr);
        EXPECT_NE(access.Pen(), nullptr);
        EXPECT_NE(access.Font(), nullptr);
        EXPECT_EQ(windowRegistry ? windowRegistry->size() : 0, entriesBefore);
        EXPECT_EQ(w.ClientWidth(), 640);
        char key = 'x';
        EXPECT_EQ(w.PollKey(key), KEY_NONE);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    bClickToClose = originalSetting;
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(LifecycleTest, RefusedWindowsDrawingCallsReportTheirFailures) {
    plat::testing::RefuseWindowCreation(true);
    window w(640, 480, 0, 0);
    w.DrawRectangle(0, 0, 10, 10, FILLED, 0, 0);
    int width = -1;
    int height = -1;
    w.GetStringSize(width, height, "text");
    w.DrawString(0, 0, "text");
    std::vector<std::string> expected{
        "SYSTEM: Failed to draw filled style in DrawRectangle!",
        "SYSTEM: Failed to GetTextExtentPoint32 in GetStringSize!",
        "SYSTEM: Failed to SetBkMode in DrawString!",
        "SYSTEM: Failed to SetTextAlign in DrawString!",
        "SYSTEM: Failed to MoveToEx in DrawString!",
        "SYSTEM: Failed to TextOut in DrawString!",
    };
    EXPECT_EQ(LogLines(), expected);
}

}  // namespace

// Every failure report the platform can be made to cause: failed drawing,
// failed releases in the setters, in buffering and in the destructor.
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "drawing_fixture.h"

namespace {

using plat::testing::Call;
using plat::testing::FailCalls;

using FailureReportTest = DrawingTest;

// One way of drawing a rectangle, the platform call that is made to fail during it, and the
// message expected, without the "SYSTEM: " that the test puts in front.
struct DrawFailureCase {
    const char* name;
    int style;
    int cornerWidth;
    int cornerHeight;
    Call failing;
    const char* report;
};

std::ostream& operator<<(std::ostream& out, const DrawFailureCase& c) { return out << c.name; }

class DrawRectangleFailureTest : public DrawingTest, public ::testing::WithParamInterface<DrawFailureCase> {};

TEST_P(DrawRectangleFailureTest, ReportsTheStyleAndPutsThePenAndBrushBack) {
    const DrawFailureCase& c = GetParam();
    // What the screen holds before the call, to compare with what it holds after the failed
    // drawing.
    plat::Object* heldPen = HeldObject(screen, plat::Stock::BlackPen);
    plat::Object* heldBrush = HeldObject(screen, plat::Stock::WhiteBrush);
    // Set up right before the operation, so that no earlier call uses up the single failure.
    FailCalls(c.failing, 1);
    w->DrawRectangle(10, 10, 100, 100, c.style, c.cornerWidth, c.cornerHeight);
    EXPECT_EQ(LogLines(), std::vector<std::string>{std::string("SYSTEM: ") + c.report});
    // The way out after a failure must restore the surface as a successful drawing does. A pen or
    // brush left behind here would be in use for whatever is drawn next.
    EXPECT_EQ(HeldObject(screen, plat::Stock::BlackPen), heldPen);
    EXPECT_EQ(HeldObject(screen, plat::Stock::WhiteBrush), heldBrush);
}

// One corner size above zero is enough to make the rectangle rounded, which is why 9 by 0 and 0 by
// 9 both expect the rounded message. Rounded inversion works on a region, so its case has to fail
// InvertRegion rather than DrawRoundRectangle.
INSTANTIATE_TEST_SUITE_P(
    Styles, DrawRectangleFailureTest,
    ::testing::Values(
        DrawFailureCase{"Filled", FILLED, 0, 0, Call::DrawRectangle, "Failed to draw filled style in DrawRectangle!"},
        DrawFailureCase{"Frame", FRAME, 0, 0, Call::DrawRectangle, "Failed to draw frame style in DrawRectangle!"},
        DrawFailureCase{"Inverted", INVERTED, 0, 0, Call::DrawRectangle,
                        "Failed to draw inverted style in DrawRectangle!"},
        DrawFailureCase{"RoundedFilled", FILLED, 9, 9, Call::DrawRoundRectangle,
                        "Failed to draw filled style in DrawRectangle (rounded)!"},
        DrawFailureCase{"RoundedFrame", FRAME, 9, 0, Call::DrawRoundRectangle,
                        "Failed to draw frame style in DrawRectangle (rounded)!"},
        DrawFailureCase{"RoundedInverted", INVERTED, 0, 9, Call::InvertRegion,
                        "Failed to draw inverted style in DrawRectangle (rounded)!"}),
    [](const ::testing::TestParamInfo<DrawFailureCase>& info) { return std::string(info.param.name); });

// A platform call to fail once, an operation on the window that reaches it, and the message
// expected without its "SYSTEM: " prefix.
struct StepFailureCase {
    const char* name;
    Call failing;
    std::function<void(window&)> operation;
    const char* report;
};

std::ostream& operator<<(std::ostream& out, const StepFailureCase& c) { return out << c.name; }

class StepFailureTest : public DrawingTest, public ::testing::WithParamInterface<StepFailureCase> {};

// Each failed step is reported once and the operation goes on; the font goes
// back out of the surface, so replacing it afterwards succeeds.
TEST_P(StepFailureTest, ReportsTheStepAndGoesOn) {
    FailCalls(GetParam().failing, 1);
    GetParam().operation(*w);
    w->SetFont(10, STYLE_PLAIN, FAMILY_SANS, nullptr);
    // Comparing the whole list also rules out follow-up reports, both from the later steps of the
    // operation and from SetFont.
    EXPECT_EQ(LogLines(), std::vector<std::string>{std::string("SYSTEM: ") + GetParam().report});
}

void DrawText(window& w) { w.DrawString(5, 5, "text"); }

void MeasureText(window& w) {
    int width = 0;
    int height = 0;
    w.GetStringSize(width, height, "text");
}

// Buffering must be on before there is a buffer to show. The first update uses up the one failure,
// so the second must add no report; the window has to stay buffered and usable in between.
void ShowBuffer(window& w) {
    w.SetBuffering(true);
    w.UpdateBuffer();
    w.UpdateBuffer();  // tries again, and works
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StepFailureTest,
    ::testing::Values(
        StepFailureCase{"BackgroundMode", Call::SetBackgroundMode, DrawText, "Failed to SetBkMode in DrawString!"},
        StepFailureCase{"TextAlign", Call::SetTextAlign, DrawText, "Failed to SetTextAlign in DrawString!"},
        StepFailureCase{"MoveTo", Call::MoveTo, DrawText, "Failed to MoveToEx in DrawString!"},
        StepFailureCase{"TextOut", Call::TextOut, DrawText, "Failed to TextOut in DrawString!"},
        StepFailureCase{"TextExtent", Call::GetTextExtent, MeasureText,
                        "Failed to GetTextExtentPoint32 in GetStringSize!"},
        StepFailureCase{"BlockCopy", Call::BlockCopy, ShowBuffer, "Failed to BitBlt in UpdateBuffer!"}),
    [](const ::testing::TestParamInfo<StepFailureCase>& info) { return std::string(info.param.name); });

// How to read one of the window's drawing objects, and a setter call that replaces it. The test
// calls the reader before and after the replacement.
struct ReplaceFailureCase {
    const char* name;
    std::function<plat::Object*(WindowTestAccess&)> object;
    std::function<void(window&)> replace;
    const char* report;
};

std::ostream& operator<<(std::ostream& out, const ReplaceFailureCase& c) { return out << c.name; }

class ReplaceFailureTest : public DrawingTest, public ::testing::WithParamInterface<ReplaceFailureCase> {};

// An object held by another surface cannot be deleted: the setter reports it
// and still makes the new object.
TEST_P(ReplaceFailureTest, ObjectHeldElsewhereIsReportedAndReplaced) {
    WindowTestAccess access(*w);
    plat::Object* old = GetParam().object(access);
    plat::Surface* other = plat::CreateMemorySurface(screen);
    // Selecting the object into a second surface makes its deletion fail by the platform's own
    // rule, with no call to FailCalls. The displaced object is kept so that it can be put back
    // later.
    plat::Object* displaced = plat::SelectObject(other, old);
    GetParam().replace(*w);
    EXPECT_EQ(LogLines(), std::vector<std::string>{std::string("SYSTEM: ") + GetParam().report});
    EXPECT_NE(GetParam().object(access), nullptr);
    // The old object still exists because its deletion failed, so the new one cannot have the same
    // address and the comparison is reliable.
    EXPECT_NE(GetParam().object(access), old);
    // The order matters: the old object must leave the second surface before it can be deleted.
    // That the deletion then succeeds also shows that the window no longer holds the object and
    // that the setter's failed attempt left it whole.
    plat::SelectObject(other, displaced);
    EXPECT_TRUE(plat::DeleteObject(old));
    EXPECT_TRUE(plat::DeleteSurface(other));
}

INSTANTIATE_TEST_SUITE_P(
    Setters, ReplaceFailureTest,
    ::testing::Values(
        ReplaceFailureCase{"Pen", [](WindowTestAccess& a) { return a.Pen(); },
                           [](window& w) { w.SetPen(RED, 1); }, "Failed to delete penObject in SetPen!"},
        ReplaceFailureCase{"Brush", [](WindowTestAccess& a) { return a.Brush(); },
                           [](window& w) { w.SetBrush(RED); }, "Failed to delete brshObject in SetBrush!"},
        ReplaceFailureCase{"Font", [](WindowTestAccess& a) { return a.Font(); },
                           [](window& w) { w.SetFont(20, STYLE_PLAIN, FAMILY_SERIF, nullptr); },
                           "Failed to delete fontObject in SetFont!"}),
    [](const ::testing::TestParamInfo<ReplaceFailureCase>& info) { return std::string(info.param.name); });

TEST_F(FailureReportTest, SwitchingBufferingOffReportsEachFailedRelease) {
    WindowTestAccess access(*w);
    w->SetBuffering(true);
    // With buffering on, the active surface is the buffer's and no longer the screen. Both handles
    // are saved here because the window forgets them when buffering ends, and the test has to
    // delete them itself.
    plat::Surface* bufferSurface = access.Active();
    plat::Object* bufferBitmap = access.Buffer();
    // Two different calls fail once each, so both releases go wrong in the same switch and the
    // order of their reports can be checked, the surface before its bitmap.
    FailCalls(Call::DeleteSurface, 1);
    FailCalls(Call::DeleteObject, 1);
    // The result is true although both releases fail.
    EXPECT_TRUE(w->SetBuffering(false));
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"SYSTEM: Failed to delete dcActive in SetBuffering!",
                                                    "SYSTEM: Failed to delete bmapBuffer in SetBuffering!"}));
    // The window must return to the screen and drop its buffer whatever the releases did; a handle
    // kept here could be released a second time later.
    EXPECT_EQ(access.Active(), screen);
    EXPECT_EQ(access.Buffer(), nullptr);
    // Both were given back to the surface's own bitmap first, so they delete now.
    EXPECT_TRUE(plat::DeleteSurface(bufferSurface));
    EXPECT_TRUE(plat::DeleteObject(bufferBitmap));
}

// The number of calls in a row that fail, and the complete lines expected in the log, prefix
// included, in the order of the releases.
struct DestructorCase {
    const char* name;
    bool buffering;
    Call failing;
    int failures;
    std::vector<std::string> reports;
};

std::ostream& operator<<(std::ostream& out, const DestructorCase& c) { return out << c.name; }

class DestructorFailureTest : public KitTest, public ::testing::WithParamInterface<DestructorCase> {};

// A refused window's destructor returns, so its reports can be read in-process.
TEST_P(DestructorFailureTest, RefusedWindowReportsEachFailedReleaseInOrder) {
    const DestructorCase& c = GetParam();
    plat::testing::RefuseWindowCreation(true);
    {
        // The inner scope ends the window's life before the log is read. Creation has to be
        // refused before this line, as the constructor is what asks for the window.
        window w(64, 48, 0, 0);
        w.SetBuffering(c.buffering);
        // Set up last, so that the constructor and SetBuffering cannot use up failures meant for
        // the destructor.
        FailCalls(c.failing, c.failures);
    }
    EXPECT_EQ(LogLines(), c.reports);
}

// Failures go to the releases in the order they happen. One failing DeleteObject hits the pen
// alone, and four hit pen, brush, font and buffer bitmap in turn. A single failing DeleteSurface
// gives two reports, because the bitmap's own deletion then fails without being told to.
INSTANTIATE_TEST_SUITE_P(
    Releases, DestructorFailureTest,
    ::testing::Values(
        // The surface that was not deleted still holds the buffer bitmap.
        DestructorCase{"BufferSurface", true, Call::DeleteSurface, 1,
                       {"SYSTEM: Failed to delete dcActive in window class destructor!",
                        "SYSTEM: Failed to delete bmapBuffer in window class destructor!"}},
        DestructorCase{"Pen", false, Call::DeleteObject, 1,
                       {"SYSTEM: Failed to delete penObject in window class destructor!"}},
        DestructorCase{"AllObjects", true, Call::DeleteObject, 4,
                       {"SYSTEM: Failed to delete penObject in window class destructor!",
                        "SYSTEM: Failed to delete brshObject in window class destructor!",
                        "SYSTEM: Failed to delete fontObject in window class destructor!",
                        "SYSTEM: Failed to delete bmapBuffer in window class destructor!"}}),
    [](const ::testing::TestParamInfo<DestructorCase>& info) { return std::string(info.param.name); });

// Prints the child's error log as it exits.
void PrintErrorLog() {
    // Runs in the child process of the death test, whose standard error is what the parent can
    // compare. Without a log it prints nothing, and the parent's comparison then fails.
    std::FILE* log = std::fopen(kErrorLogFile, "r");
    if (!log) return;
    // The character is held in an int so that EOF stays distinct from every byte value.
    for (int c; (c = std::fgetc(log)) != EOF;) std::fputc(c, stderr);
    std::fclose(log);
}

// Destroys a live window whose screen surface cannot be given back.
void DestroyWithFailedScreenRelease() {
    window* w = new window(640, 480, 0, 0);
    w->SetClickToClose(false);
    w->SetBuffering(true);
    FailCalls(Call::ReleaseWindowSurface, 1);
    // Two failures cover the pen and the brush, the first objects deleted after the screen's
    // release. The font and the buffer bitmap are then deleted normally and add no lines.
    FailCalls(Call::DeleteObject, 2);
    // Must be registered before the delete, because destroying a live window ends the program and
    // nothing after that statement would run.
    std::atexit(PrintErrorLog);
    delete w;
}

TEST_F(FailureReportTest, LiveWindowReportsAFailedScreenReleaseAndStillEnds) {
    // In this style GoogleTest starts the test program afresh for the child instead of only
    // forking it, so the child does not inherit a half-copied set of threads from a process that
    // already has a live window.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The matcher compares the child's whole standard error with this text. A plain string would
    // be taken as a regular expression to find somewhere in it, and extra reports would go
    // unnoticed. Exit code 0 shows that the failed release does not change how the program ends.
    EXPECT_EXIT(DestroyWithFailedScreenRelease(), ::testing::ExitedWithCode(0),
                ::testing::Matcher<const std::string&>(
                    "SYSTEM: Failed to release dcScreen in window class destructor!\n"
                    "SYSTEM: Failed to delete penObject in window class destructor!\n"
                    "SYSTEM: Failed to delete brshObject in window class destructor!\n"));
}

}  // namespace

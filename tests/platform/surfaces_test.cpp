// Surfaces and drawing objects: what a selection displaces, which deletes are
// refused, stock objects, failure hooks, and null surfaces.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "raster_canvas.h"

using namespace plat;

namespace {

// Checks memory surfaces and the objects selected into them by comparing return values, public
// fields and pixels. SelectObject returns what it displaced, and the tests use that to tell what a
// surface held and to put it back. Deletion is the other half: an object held by a surface is
// refused until another selection or the surface's own deletion releases it. FailingCalls supplies
// the cases for FailHook, which arms one failure through the test hook and then runs the same call
// twice.
Object* Stock(plat::Stock which) { return GetStockObject(which); }

TEST(Surfaces, NewSurfaceHoldsStockPenBrushAndOneByOneBitmap) {
    Surface* surface = CreateMemorySurface(nullptr);
    ASSERT_NE(surface, nullptr);
    Object* pen = CreatePen(2, 0x0000FF);
    Object* brush = CreateSolidBrush(0x00FF00);
    Object* bitmap = CreateBitmap(surface, 3, 3);
    // The helper shares its name with the enum: Stock(...) calls the function, while in
    // Stock::BlackPen the lookup before :: ignores functions and finds the enum.
    EXPECT_EQ(SelectObject(surface, pen), Stock(Stock::BlackPen));
    EXPECT_EQ(SelectObject(surface, brush), Stock(Stock::WhiteBrush));
    Object* original = SelectObject(surface, bitmap);
    ASSERT_NE(original, nullptr);
    EXPECT_TRUE(original->stock);
    EXPECT_EQ(static_cast<Bitmap*>(original)->width, 1);
    EXPECT_EQ(static_cast<Bitmap*>(original)->height, 1);
    // Putting the displaced objects back must return ours, which shows that the surface really
    // held them.
    EXPECT_EQ(SelectObject(surface, original), bitmap);
    EXPECT_EQ(SelectObject(surface, Stock(Stock::BlackPen)), pen);
    EXPECT_EQ(SelectObject(surface, Stock(Stock::WhiteBrush)), brush);
    EXPECT_TRUE(DeleteSurface(surface));
    for (Object* object : {pen, brush, bitmap}) EXPECT_TRUE(DeleteObject(object));
}

TEST(Surfaces, SelectionReturnsWhatItDisplacedOfTheSameKind) {
    Surface* surface = CreateMemorySurface(nullptr);
    Object* first = CreatePen(1, 0x112233);
    Object* second = CreatePen(1, 0x445566);
    Object* brush = CreateSolidBrush(0);
    SelectObject(surface, first);
    SelectObject(surface, brush);  // another kind leaves the pen in place
    EXPECT_EQ(SelectObject(surface, second), first);
    EXPECT_EQ(SelectObject(surface, second), second);  // selecting it again
    // The count goes by surfaces, not by selections: selecting the same pen twice into one surface
    // leaves it at 1, not 2.
    EXPECT_EQ(second->surfacesHolding, 1);
    EXPECT_EQ(first->surfacesHolding, 0);
    EXPECT_TRUE(DeleteSurface(surface));
    for (Object* object : {first, second, brush}) EXPECT_TRUE(DeleteObject(object));
}

TEST(Surfaces, ObjectHeldByAnySurfaceCannotBeDeleted) {
    Surface* one = CreateMemorySurface(nullptr);
    Surface* two = CreateMemorySurface(one);
    Object* brush = CreateSolidBrush(0x123456);
    SelectObject(one, brush);
    SelectObject(two, brush);
    EXPECT_EQ(brush->surfacesHolding, 2);
    EXPECT_FALSE(DeleteObject(brush));
    // The count falls from 2 to 1 here, so the next delete is still refused. Deleting the second
    // surface takes it to 0, and then the delete succeeds.
    SelectObject(one, Stock(Stock::BlackBrush));
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_TRUE(DeleteSurface(two));  // deleting a surface lets go of what it held
    EXPECT_EQ(brush->surfacesHolding, 0);
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_FALSE(DeleteObject(brush));  // already deleted
    EXPECT_TRUE(DeleteSurface(one));
    EXPECT_FALSE(DeleteSurface(one));
}

TEST(Surfaces, StockObjectsAndNullAreNeverDeleted) {
    for (auto which : {Stock::WhiteBrush, Stock::BlackBrush, Stock::HollowBrush, Stock::BlackPen}) {
        ASSERT_NE(Stock(which), nullptr);
        EXPECT_TRUE(Stock(which)->stock);
        EXPECT_FALSE(DeleteObject(Stock(which)));
        // Two requests give the same pointer, so a stock object can be recognised by comparing
        // addresses, as the selection tests do.
        EXPECT_EQ(Stock(which), Stock(which));
    }
    EXPECT_FALSE(DeleteObject(nullptr));
    EXPECT_FALSE(DeleteSurface(nullptr));
    EXPECT_TRUE(static_cast<Brush*>(Stock(Stock::HollowBrush))->hollow);
    EXPECT_EQ(static_cast<Pen*>(Stock(Stock::BlackPen))->width, 0);
    EXPECT_EQ(static_cast<Brush*>(Stock(Stock::WhiteBrush))->color, 0xFFFFFFu);
}

TEST(Surfaces, BitmapGoesIntoOneSurfaceAtATime) {
    Surface* one = CreateMemorySurface(nullptr);
    Surface* two = CreateMemorySurface(nullptr);
    Object* bitmap = CreateBitmap(one, 4, 4);
    Object* original = SelectObject(one, bitmap);
    // A brush may sit in two surfaces at once, but a bitmap may not: the second selection returns
    // null and the first surface keeps the bitmap.
    EXPECT_EQ(SelectObject(two, bitmap), nullptr);
    EXPECT_FALSE(DeleteObject(bitmap));
    EXPECT_EQ(SelectObject(one, original), bitmap);
    // Once the first surface has its original back, the bitmap is free. The result is then the 1x1
    // bitmap it displaces from the second surface, hence not null.
    EXPECT_NE(SelectObject(two, bitmap), nullptr);
    EXPECT_TRUE(DeleteSurface(two));
    EXPECT_TRUE(DeleteSurface(one));
    EXPECT_TRUE(DeleteObject(bitmap));
}

TEST(Surfaces, SelectWithNullGivesNull) {
    Canvas canvas(2, 2);
    // Each call passes one valid argument, so the null in the other place is what gives the null
    // result.
    EXPECT_EQ(SelectObject(nullptr, Stock(Stock::BlackPen)), nullptr);
    EXPECT_EQ(SelectObject(canvas.surface, nullptr), nullptr);
}

TEST(Surfaces, BitmapsOfNoOrAbsurdSizeAreRefused) {
    EXPECT_EQ(CreateBitmap(nullptr, 0, 10), nullptr);
    EXPECT_EQ(CreateBitmap(nullptr, 10, -1), nullptr);
    EXPECT_EQ(CreateBitmap(nullptr, INT_MAX, INT_MAX), nullptr);
    // 30000 x 30000 is 900,000,000 pixels, which still fits a 32-bit int. Looking only for
    // overflow of the pixel count would therefore let this size through.
    EXPECT_EQ(CreateBitmap(nullptr, 30000, 30000), nullptr);
    // A null surface with a sensible size succeeds, so the refusals above come from the size and
    // not from the missing surface.
    Object* bitmap = CreateBitmap(nullptr, 5, 7);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->kind, ObjectKind::Bitmap);
    EXPECT_TRUE(DeleteObject(bitmap));
}

TEST(Surfaces, SurfaceWithoutItsOwnBitmapDrawsIntoTheOneByOne) {
    Surface* surface = CreateMemorySurface(nullptr);
    // The rectangle reaches far past the single pixel, yet the call reports success.
    EXPECT_TRUE(DrawRectangle(surface, 0, 0, 10, 10));
    EXPECT_TRUE(DeleteSurface(surface));
}

TEST(Surfaces, SettersReturnThePreviousValue) {
    Canvas canvas(2, 2);
    EXPECT_EQ(SetTextColor(canvas.surface, 0x00FF00), 0u);
    // The first call returned the initial 0; this one must return the colour that call set, which
    // proves it was stored.
    EXPECT_EQ(SetTextColor(canvas.surface, 0x0000FF), 0x00FF00u);
    EXPECT_EQ(SetTextAlign(canvas.surface, kAlignUpdateCurrentPosition), 0u);
    EXPECT_EQ(SetTextAlign(canvas.surface, 0), kAlignUpdateCurrentPosition);
    // These setters return only success or failure, so the stored value is read from the surface's
    // fields.
    EXPECT_TRUE(SetBackgroundMode(canvas.surface, BackgroundMode::Transparent));
    EXPECT_EQ(canvas.surface->background, BackgroundMode::Transparent);
    EXPECT_TRUE(MoveTo(canvas.surface, -5, 7));
    EXPECT_EQ(canvas.surface->currentX, -5);
    EXPECT_EQ(canvas.surface->currentY, 7);
    EXPECT_TRUE(SetMixMode(canvas.surface, MixMode::Invert));
    EXPECT_EQ(canvas.surface->mix, MixMode::Invert);
}

// A service given a null surface (or object) fails without crashing.
TEST(Surfaces, EveryServiceRefusesANullSurface) {
    int width = 0, height = 0;
    std::uint8_t pixel[4] = {1, 2, 3, 4};
    PixelRows rows{pixel, 1, 1};
    Canvas canvas(2, 2);
    Region* region = CreateRoundRectRegion(0, 0, 2, 2, 1, 1);
    // Zero is a valid previous colour, as SettersReturnThePreviousValue shows, so failure needs a
    // value outside the 24-bit colours. SetTextAlign has kAlignError for the same reason.
    EXPECT_EQ(SetTextColor(nullptr, 0), 0xFFFFFFFFu);
    EXPECT_FALSE(SetMixMode(nullptr, MixMode::Copy));
    EXPECT_FALSE(SetBackgroundMode(nullptr, BackgroundMode::Opaque));
    EXPECT_EQ(SetTextAlign(nullptr, 0), kAlignError);
    EXPECT_FALSE(MoveTo(nullptr, 1, 1));
    EXPECT_FALSE(DrawRectangle(nullptr, 0, 0, 1, 1));
    EXPECT_FALSE(DrawRoundRectangle(nullptr, 0, 0, 1, 1, 1, 1));
    EXPECT_FALSE(InvertRegion(nullptr, region));
    // InvertRegion and BlockCopy take two things that may be null. Each is tried with the other
    // one valid, so that one check cannot hide the lack of the other.
    EXPECT_FALSE(InvertRegion(canvas.surface, nullptr));
    EXPECT_FALSE(TextOut(nullptr, 0, 0, "a", 1));
    EXPECT_FALSE(GetTextExtent(nullptr, "a", 1, width, height));
    EXPECT_FALSE(BlockCopy(nullptr, 0, 0, 1, 1, canvas.surface, 0, 0));
    EXPECT_FALSE(BlockCopy(canvas.surface, 0, 0, 1, 1, nullptr, 0, 0));
    EXPECT_EQ(PutPixels(nullptr, 0, 0, rows), 0);
    EXPECT_EQ(StretchPixels(nullptr, 0, 0, 1, 1, rows), 0);
    EXPECT_EQ(ReadPixels(nullptr, pixel, 1, 1), 0);
    EXPECT_TRUE(DeleteRegion(region));
    EXPECT_FALSE(DeleteRegion(nullptr));
}

// One service made to fail by the test hook: it fails once, touches nothing,
// and works again the next time.
struct FailingCall {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    // Must be the service that run calls. Otherwise the armed failure is not used up, the first
    // run succeeds and the test fails.
    plat::testing::Call call;
    std::function<bool(Canvas&)> run;  // true when the service succeeded
};

std::vector<FailingCall> FailingCalls() {
    // Static because the lambdas run long after this function has returned. It also lets them use
    // rows without a capture. The 16 bytes are 2 x 2 pixels of 4 bytes.
    static std::uint8_t picture[4 * 4] = {255, 255, 255, 0, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0};
    static const PixelRows rows{picture, 2, 2};
    // The pixel services return a row count, so their entries compare it with 2. StretchPixels
    // also gives 2, the rows of the picture, although it fills 8 rows of the canvas.
    return {
        {"DrawRectangle", plat::testing::Call::DrawRectangle,
         [](Canvas& c) { return DrawRectangle(c.surface, 0, 0, 8, 8); }},
        {"DrawRoundRectangle", plat::testing::Call::DrawRoundRectangle,
         [](Canvas& c) { return DrawRoundRectangle(c.surface, 0, 0, 8, 8, 4, 4); }},
        {"InvertRegion", plat::testing::Call::InvertRegion,
         [](Canvas& c) {
             // The region is made and deleted within each run, so the failed run leaves none
             // behind. Only InvertRegion is armed, and these two calls work normally.
             Region* region = CreateRoundRectRegion(0, 0, 8, 8, 2, 2);
             bool done = InvertRegion(c.surface, region);
             DeleteRegion(region);
             return done;
         }},
        {"TextOut", plat::testing::Call::TextOut, [](Canvas& c) { return TextOut(c.surface, 0, 0, "Wq", 2); }},
        {"BlockCopy", plat::testing::Call::BlockCopy,
         [](Canvas& c) { return BlockCopy(c.surface, 0, 0, 4, 4, c.surface, 4, 4); }},
        {"PutPixels", plat::testing::Call::PutPixels, [](Canvas& c) { return PutPixels(c.surface, 1, 1, rows) == 2; }},
        {"StretchPixels", plat::testing::Call::StretchPixels,
         [](Canvas& c) { return StretchPixels(c.surface, 0, 0, 8, 8, rows) == 2; }},
    };
}

class FailHook : public ::testing::TestWithParam<FailingCall> {};

TEST_P(FailHook, FailsOnceAndLeavesThePixels) {
    Canvas canvas(8, 8);
    // BlockCopy copies the canvas onto itself, so its second run changes something only if the two
    // quarters differ. A canvas of one colour would fail the last check.
    canvas.FillPattern();
    canvas.Use(1, 0x0000FF, 0x00FF00);
    SetTextColor(canvas.surface, 0xFF0000);
    auto before = canvas.Pixels();
    // Armed after the setup and the snapshot, with a count of 1: the first run uses it up and the
    // second works.
    plat::testing::FailCalls(GetParam().call, 1);
    EXPECT_FALSE(GetParam().run(canvas));
    EXPECT_EQ(canvas.Pixels(), before);
    EXPECT_TRUE(GetParam().run(canvas));
    EXPECT_NE(canvas.Pixels(), before);
}

// The name field replaces the default index, giving for example
// RasterOperations/FailHook.FailsOnceAndLeavesThePixels/TextOut.
INSTANTIATE_TEST_SUITE_P(RasterOperations, FailHook, ::testing::ValuesIn(FailingCalls()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Surfaces, FailHookCoversStateAndDeletion) {
    Canvas canvas(2, 2);
    int width = -1, height = -1;
    std::uint8_t out[16] = {};
    plat::testing::FailCalls(plat::testing::Call::SetBackgroundMode, 1);
    EXPECT_FALSE(SetBackgroundMode(canvas.surface, BackgroundMode::Transparent));
    // A failed setter must leave the old value in place; the fields checked here still hold what a
    // new canvas starts with.
    EXPECT_EQ(canvas.surface->background, BackgroundMode::Opaque);
    plat::testing::FailCalls(plat::testing::Call::SetTextAlign, 1);
    EXPECT_EQ(SetTextAlign(canvas.surface, kAlignUpdateCurrentPosition), kAlignError);
    EXPECT_EQ(canvas.surface->textAlign, 0u);
    plat::testing::FailCalls(plat::testing::Call::MoveTo, 1);
    EXPECT_FALSE(MoveTo(canvas.surface, 3, 3));
    EXPECT_EQ(canvas.surface->currentX, 0);
    plat::testing::FailCalls(plat::testing::Call::GetTextExtent, 1);
    EXPECT_FALSE(GetTextExtent(canvas.surface, "a", 1, width, height));
    EXPECT_TRUE(GetTextExtent(canvas.surface, "a", 1, width, height));
    plat::testing::FailCalls(plat::testing::Call::ReadPixels, 1);
    // Reads from the bitmap rather than the surface. The 16 bytes of out take 2 x 2 pixels of 4
    // bytes, and success is the row count, 2.
    EXPECT_EQ(ReadPixels(canvas.bitmap, out, 2, 2), 0);
    EXPECT_EQ(ReadPixels(canvas.bitmap, out, 2, 2), 2);

    Object* pen = CreatePen(1, 0);
    plat::testing::FailCalls(plat::testing::Call::DeleteObject, 1);
    EXPECT_FALSE(DeleteObject(pen));
    // The refused delete must leave the pen alive and known, or this second attempt could not
    // succeed.
    EXPECT_TRUE(DeleteObject(pen));
    Surface* surface = CreateMemorySurface(nullptr);
    // A count of 2 makes exactly two calls fail; the third deletes the surface.
    plat::testing::FailCalls(plat::testing::Call::DeleteSurface, 2);
    EXPECT_FALSE(DeleteSurface(surface));
    EXPECT_FALSE(DeleteSurface(surface));
    EXPECT_TRUE(DeleteSurface(surface));
}

}  // namespace

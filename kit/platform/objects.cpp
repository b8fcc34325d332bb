// Drawing objects: bitmaps, pens, brushes and fonts, the stock ones, and the
// rules for deleting them.
#include <new>
#include <unordered_set>

#include "kit/platform/raster.h"

namespace plat {
namespace {

// Larger bitmaps are refused rather than risking an allocation failure.
constexpr long long kMaxBitmapPixels = 1LL << 27;
constexpr int kMaxBitmapSide = 32767;
constexpr int kSystemFontHeight = 16;

// The stock objects; made once and never deleted.
struct StockObjects {
    Brush whiteBrush{false, 0xFFFFFF};
    Brush blackBrush{false, 0x000000};
    Brush hollowBrush{true, 0x000000};
    Pen blackPen{0, 0x000000};
    Font systemFont;
    Bitmap oneByOne{1, 1};

    StockObjects() {
        Object* all[] = {&whiteBrush, &blackBrush, &hollowBrush, &blackPen, &systemFont, &oneByOne};
        for (Object* object : all) object->stock = true;
        systemFont.description.height = kSystemFontHeight;
        oneByOne.pixels[0] = PixelFromColor(0xFFFFFF);
    }
};

// Kept for the whole run (never destroyed), so that objects reached through
// it stay valid until the very end.
StockObjects& TheStock() {
    static StockObjects* objects = new StockObjects;
    return *objects;
}

// Every object made and not yet deleted. A delete of anything else (stock,
// already deleted, never made) is refused instead of freeing it twice. Never
// destroyed: objects a failed delete left alive stay reachable.
std::unordered_set<Object*>& LiveObjects() {
    static auto* objects = new std::unordered_set<Object*>;
    return *objects;
}

// Enters a new object in the live set; returns it.
Object* Register(Object* object) {
    LiveObjects().insert(object);
    return object;
}

}  // namespace

Font* SystemFont() { return &TheStock().systemFont; }

Bitmap* StockBitmap() { return &TheStock().oneByOne; }

Object* CreateBitmap(Surface*, int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide) return nullptr;
    if (static_cast<long long>(width) * height > kMaxBitmapPixels) return nullptr;
    try {
        return Register(new Bitmap(width, height));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

Object* CreatePen(int width, ColorRef color) { return Register(new Pen(width, color)); }

Object* CreateSolidBrush(ColorRef color) { return Register(new Brush(false, color)); }

Object* CreateFont(const FontDescription& description) {
    Font* font = new Font;
    font->description = description;
    auto& name = font->description.faceName;
    name[sizeof name - 1] = '\0';
    return Register(font);
}

Object* GetStockObject(Stock which) {
    StockObjects& stock = TheStock();
    switch (which) {
    case Stock::WhiteBrush: return &stock.whiteBrush;
    case Stock::BlackBrush: return &stock.blackBrush;
    case Stock::HollowBrush: return &stock.hollowBrush;
    case Stock::BlackPen: return &stock.blackPen;
    }
    return nullptr;
}

bool DeleteObject(Object* object) {
    if (ShouldFail(testing::Call::DeleteObject)) return false;
    auto& live = LiveObjects();
    auto found = live.find(object);
    if (found == live.end() || object->surfacesHolding > 0) return false;
    live.erase(found);
    delete object;
    return true;
}

}  // namespace plat

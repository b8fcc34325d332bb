// Memory surfaces, putting objects into surfaces, and the per-surface drawing
// settings (text colour, mix mode, background mode, alignment, position).
#include <unordered_set>

#include "kit/platform/raster.h"

namespace plat {
namespace {

constexpr ColorRef kInvalidColor = 0xFFFFFFFFu;

// Every memory surface made and not yet deleted. Never destroyed: a surface
// a failed delete left alive stays reachable.
std::unordered_set<Surface*>& MemorySurfaces() {
    static auto* surfaces = new std::unordered_set<Surface*>;
    return *surfaces;
}

// Takes an object out of a surface's slot (if any) and puts another one in;
// returns what the slot held, or the stock default standing in for an empty slot.
template <typename Kind>
Object* Swap(Kind*& slot, Kind* incoming, Object* emptyDefault) {
    Object* displaced = slot ? slot : emptyDefault;
    incoming->surfacesHolding++;
    if (slot) slot->surfacesHolding--;
    slot = incoming;
    return displaced;
}

// A bitmap goes only into a memory surface, and into one at a time (stock
// bitmaps excepted).
bool CanHoldBitmap(const Surface& surface, const Bitmap& bitmap) {
    if (surface.window) return false;
    return bitmap.stock || bitmap.surfacesHolding == 0 || surface.bitmap == &bitmap;
}

// Lets go of one object a surface held.
void Release(Object* object) {
    if (object) object->surfacesHolding--;
}

}  // namespace

Pen* HeldPen(const Surface& surface) {
    return surface.pen ? surface.pen : static_cast<Pen*>(GetStockObject(Stock::BlackPen));
}

Brush* HeldBrush(const Surface& surface) {
    return surface.brush ? surface.brush : static_cast<Brush*>(GetStockObject(Stock::WhiteBrush));
}

Font* HeldFont(const Surface& surface) { return surface.font ? surface.font : SystemFont(); }

Surface* CreateMemorySurface(Surface*) {
    auto* surface = new Surface;
    Swap(surface->bitmap, StockBitmap(), nullptr);
    Swap(surface->pen, HeldPen(*surface), nullptr);
    Swap(surface->brush, HeldBrush(*surface), nullptr);
    Swap(surface->font, HeldFont(*surface), nullptr);
    MemorySurfaces().insert(surface);
    return surface;
}

bool DeleteSurface(Surface* surface) {
    if (ShouldFail(testing::Call::DeleteSurface)) return false;
    auto& surfaces = MemorySurfaces();
    auto found = surfaces.find(surface);
    if (found == surfaces.end()) return false;
    surfaces.erase(found);
    Release(surface->bitmap);
    Release(surface->pen);
    Release(surface->brush);
    Release(surface->font);
    delete surface;
    return true;
}

Object* SelectObject(Surface* surface, Object* object) {
    if (!surface || !object) return nullptr;
    switch (object->kind) {
    case ObjectKind::Bitmap: {
        auto* bitmap = static_cast<Bitmap*>(object);
        if (!CanHoldBitmap(*surface, *bitmap)) return nullptr;
        return Swap(surface->bitmap, bitmap, nullptr);
    }
    case ObjectKind::Pen:
        return Swap(surface->pen, static_cast<Pen*>(object), HeldPen(*surface));
    case ObjectKind::Brush:
        return Swap(surface->brush, static_cast<Brush*>(object), HeldBrush(*surface));
    case ObjectKind::Font:
        return Swap(surface->font, static_cast<Font*>(object), HeldFont(*surface));
    }
    return nullptr;
}

ColorRef SetTextColor(Surface* surface, ColorRef color) {
    if (!surface) return kInvalidColor;
    ColorRef previous = surface->textColor;
    surface->textColor = color & 0xFFFFFFu;
    return previous;
}

bool SetMixMode(Surface* surface, MixMode mode) {
    if (!surface) return false;
    surface->mix = mode;
    return true;
}

bool SetBackgroundMode(Surface* surface, BackgroundMode mode) {
    if (ShouldFail(testing::Call::SetBackgroundMode) || !surface) return false;
    surface->background = mode;
    return true;
}

std::uint32_t SetTextAlign(Surface* surface, std::uint32_t align) {
    if (ShouldFail(testing::Call::SetTextAlign) || !surface) return kAlignError;
    std::uint32_t previous = surface->textAlign;
    surface->textAlign = align;
    return previous;
}

bool MoveTo(Surface* surface, int x, int y) {
    if (ShouldFail(testing::Call::MoveTo) || !surface) return false;
    surface->currentX = x;
    surface->currentY = y;
    return true;
}

}  // namespace plat

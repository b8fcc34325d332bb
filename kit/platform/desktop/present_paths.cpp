// The two ways a window's screen reaches the desktop: copied at a whole-number
// scale into SDL's window surface (the X server's shared-memory image when
// SDL_FRAMEBUFFER_ACCELERATION is 0), or put into a streaming texture that
// SDL's renderer scales. Both show the same pixels, centred on black.
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "kit/platform/desktop/picture_view.h"
#include "kit/platform/desktop/present_paths.h"
#include "kit/platform/display.h"
#include "kit/platform/window_record.h"

namespace plat {

namespace {

// The part of the scaled picture inside the target, in target pixels.
SDL_Rect Visible(const PictureView& view, const Bitmap& screen, int targetWidth, int targetHeight) {
    SDL_Rect picture{view.left, view.top, screen.width * view.scale, screen.height * view.scale};
    SDL_Rect whole{0, 0, targetWidth, targetHeight};
    SDL_Rect visible{0, 0, 0, 0};
    SDL_IntersectRect(&picture, &whole, &visible);
    return visible;
}

// One source row written scale times wider into the visible part of a target row.
void WidenRow(const std::uint32_t* source, int width, const PictureView& view,
              const SDL_Rect& visible, std::uint32_t* row) {
    int scale = view.scale;
    std::uint32_t* out = row + visible.x;
    if (scale == 1 && visible.w == width) {
        std::memcpy(out, source, std::size_t(width) * 4);
    } else if (scale == 2 && visible.w == width * 2) {  // the usual case, in pairs
        for (int x = 0; x < width; ++x) {
            std::uint64_t pair = std::uint64_t(source[x]) * 0x100000001ull;
            std::memcpy(out + 2 * x, &pair, 8);
        }
    } else if (visible.w == width * scale) {  // a whole row: no division per pixel
        for (int x = 0; x < width; ++x)
            for (int copy = 0; copy < scale; ++copy) *out++ = source[x];
    } else {
        for (int x = visible.x; x < visible.x + visible.w; ++x) row[x] = source[(x - view.left) / scale];
    }
}

// The target rows [first, last) showing source row `sourceY`, within the visible part.
void TargetRowsOf(int sourceY, const PictureView& view, const SDL_Rect& visible, int& first,
                  int& last) {
    first = std::max(visible.y, view.top + sourceY * view.scale);
    last = std::min(visible.y + visible.h, view.top + (sourceY + 1) * view.scale);
}

// Writes the picture's rows that changed since the last present (all of them
// when `all`) into 32-bit XRGB rows: each widened once, then copied for the
// rest of its scale. Returns the band of target rows written (empty for none).
SDL_Rect CopyChangedRows(Window* window, const PictureView& view, const SDL_Rect& visible,
                         std::uint8_t* target, int pitch, bool all) {
    Bitmap& screen = window->screen;
    std::vector<std::uint32_t>& shown = window->presentedPixels;
    all = all || shown.size() != screen.pixels.size();
    if (all) shown.assign(screen.pixels.size(), 0);
    int top = visible.y + visible.h, bottom = visible.y;
    int firstSource = (visible.y - view.top) / view.scale;
    int lastSource = (visible.y + visible.h - 1 - view.top) / view.scale;
    std::size_t rowBytes = std::size_t(screen.width) * 4;
    for (int sourceY = firstSource; sourceY <= lastSource; ++sourceY) {
        const std::uint32_t* source = screen.Row(sourceY);
        std::uint32_t* before = shown.data() + std::size_t(sourceY) * std::size_t(screen.width);
        if (!all && std::memcmp(source, before, rowBytes) == 0) continue;
        std::memcpy(before, source, rowBytes);
        int first = 0, last = 0;
        TargetRowsOf(sourceY, view, visible, first, last);
        auto row = [&](int y) { return target + std::size_t(y) * std::size_t(pitch); };
        WidenRow(source, screen.width, view, visible, reinterpret_cast<std::uint32_t*>(row(first)));
        for (int y = first + 1; y < last; ++y)
            std::memcpy(row(y) + visible.x * 4, row(first) + visible.x * 4, std::size_t(visible.w) * 4);
        top = std::min(top, first);
        bottom = std::max(bottom, last);
    }
    return SDL_Rect{visible.x, top, visible.w, std::max(0, bottom - top)};
}

// The target surface's pixels, locked; false when they cannot be had.
bool Lock(SDL_Surface* surface) { return !SDL_MUSTLOCK(surface) || SDL_LockSurface(surface) == 0; }
void Unlock(SDL_Surface* surface) {
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

// Surfaces that are not 32-bit XRGB get SDL's own (slower) scaled blit.
void BlitScaled(Window* window, SDL_Surface* target, const PictureView& view) {
    Bitmap& screen = window->screen;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        screen.pixels.data(), screen.width, screen.height, 32, screen.width * 4,
        SDL_PIXELFORMAT_RGB888);
    if (!source) return;
    SDL_Rect to{view.left, view.top, screen.width * view.scale, screen.height * view.scale};
    SDL_BlitScaled(source, nullptr, target, &to);
    SDL_FreeSurface(source);
}

bool IsXrgb(const SDL_Surface* surface) {
    Uint32 format = surface->format->format;
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

// Only the rows that changed since the last present are copied and sent to
// the X server; a new surface (or one whose pixels were lost) gets everything.
void PresentBySurface(Window* window) {
    SDL_Surface* target = SDL_GetWindowSurface(window->desktop);
    if (!target) return;
    PictureView view = ViewIn(window, target->w, target->h);
    bool fresh = target != window->blackedSurface;
    if (fresh) SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    window->blackedSurface = target;
    SDL_Rect visible = Visible(view, window->screen, target->w, target->h);
    SDL_Rect changed{0, 0, 0, 0};
    if (!IsXrgb(target)) {
        BlitScaled(window, target, view);
        changed = visible;
    } else if (visible.w > 0 && visible.h > 0 && Lock(target)) {
        changed = CopyChangedRows(window, view, visible, static_cast<std::uint8_t*>(target->pixels),
                                  target->pitch, fresh);
        Unlock(target);
    }
    if (fresh) SDL_UpdateWindowSurface(window->desktop);
    else if (changed.h > 0) SDL_UpdateWindowSurfaceRects(window->desktop, &changed, 1);
}

// Made on first use; false when SDL cannot give a renderer and texture.
bool StartTexture(Window* window) {
    if (window->texture) return true;
    if (!window->renderer) window->renderer = SDL_CreateRenderer(window->desktop, -1, 0);
    if (!window->renderer) return false;
    window->texture = SDL_CreateTexture(window->renderer, SDL_PIXELFORMAT_RGB888,
                                        SDL_TEXTUREACCESS_STREAMING, window->screen.width,
                                        window->screen.height);
    return window->texture != nullptr;
}

void PresentByTexture(Window* window) {
    if (!StartTexture(window)) return;
    Bitmap& screen = window->screen;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(window->renderer, &width, &height);
    PictureView view = ViewIn(window, width, height);
    SDL_UpdateTexture(window->texture, nullptr, screen.pixels.data(), screen.width * 4);
    SDL_SetRenderDrawColor(window->renderer, 0, 0, 0, 255);
    SDL_RenderClear(window->renderer);
    SDL_Rect to{view.left, view.top, screen.width * view.scale, screen.height * view.scale};
    SDL_RenderCopy(window->renderer, window->texture, nullptr, &to);
    SDL_RenderPresent(window->renderer);
}

}  // namespace

void PresentScreen(Window* window) {
    if (window->screen.width <= 0 || window->screen.height <= 0) return;
    if (window->path == PresentPath::Texture) PresentByTexture(window);
    else PresentBySurface(window);
}

void ClosePresentPath(Window* window) {
    if (window->texture) SDL_DestroyTexture(window->texture);
    if (window->renderer) SDL_DestroyRenderer(window->renderer);
    window->texture = nullptr;
    window->renderer = nullptr;
}

}  // namespace plat

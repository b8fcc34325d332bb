// The two ways a window's screen reaches the desktop: copied at a whole-number
// scale into SDL's window surface (the X server's shared-memory image when
// SDL_FRAMEBUFFER_ACCELERATION is 0), or put into a streaming texture that
// SDL's renderer scales. Both show the same pixels, centred on black.
#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "kit/platform/display.h"
#include "kit/platform/picture_view.h"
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
    if (visible.w == width * scale) {  // the whole row: no division per pixel
        std::uint32_t* out = row + visible.x;
        for (int x = 0; x < width; ++x)
            for (int copy = 0; copy < scale; ++copy) *out++ = source[x];
        return;
    }
    for (int x = visible.x; x < visible.x + visible.w; ++x) row[x] = source[(x - view.left) / scale];
}

// Writes the visible part of the picture into 32-bit XRGB rows: each source
// row once, widened, then copied for the rest of its scale.
void CopyScaled(const Bitmap& screen, const PictureView& view, const SDL_Rect& visible,
                std::uint8_t* target, int pitch) {
    int scale = view.scale;
    for (int y = visible.y; y < visible.y + visible.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(target + std::size_t(y) * std::size_t(pitch));
        int sourceY = (y - view.top) / scale;
        bool firstOfItsRow = y == visible.y || (y - view.top) % scale == 0;
        if (!firstOfItsRow) {
            std::memcpy(row + visible.x, reinterpret_cast<std::uint8_t*>(row) - pitch + visible.x * 4,
                        std::size_t(visible.w) * 4);
            continue;
        }
        const std::uint32_t* source = screen.pixels.data() + std::size_t(sourceY) * screen.width;
        if (scale == 1) {
            std::memcpy(row + visible.x, source + (visible.x - view.left), std::size_t(visible.w) * 4);
            continue;
        }
        WidenRow(source, screen.width, view, visible, row);
    }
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

void PresentBySurface(Window* window) {
    SDL_Surface* target = SDL_GetWindowSurface(window->desktop);
    if (!target) return;
    PictureView view = CentredView(target->w, target->h, window->screen.width,
                                   window->screen.height, window->forcedScale);
    bool fresh = target != window->blackedSurface;
    if (fresh) SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    SDL_Rect visible = Visible(view, window->screen, target->w, target->h);
    if (!IsXrgb(target)) {
        BlitScaled(window, target, view);
    } else if (visible.w > 0 && visible.h > 0 && Lock(target)) {
        CopyScaled(window->screen, view, visible, static_cast<std::uint8_t*>(target->pixels),
                   target->pitch);
        Unlock(target);
    }
    window->blackedSurface = target;
    if (fresh || visible.w <= 0 || visible.h <= 0) SDL_UpdateWindowSurface(window->desktop);
    else SDL_UpdateWindowSurfaceRects(window->desktop, &visible, 1);
}

// Made on first use; false when SDL cannot give a renderer and texture.
bool StartTexture(Window* window) {
    if (window->texture) return true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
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
    PictureView view = CentredView(width, height, screen.width, screen.height, window->forcedScale);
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

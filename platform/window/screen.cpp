/*
 * Brings the changed part of the canvas into the window by one of two routes, chosen once in
 * screenFor. One stretches on the processor into the window's surface and sends just the rectangle
 * it touched. The other uploads the rectangle to a texture of the stage's size and has SDL draw
 * the whole texture. Both are given `changed` in canvas pixels, and both throw std::runtime_error
 * when SDL has no surface, renderer or texture to give.
 */
#include "platform/window/screen.h"

#include "platform/render/stretch.h"
#include "platform/window/owned.h"

#include <vector>

namespace platform {
namespace {

// The casts cut toward zero, so a width of 12.7 becomes 12: areas should already lie on whole
// pixels.
SDL_Rect pixelsOf(Rect area) {
    return {int(area.x), int(area.y), int(area.width), int(area.height)};
}

class WindowPixels final : public Screen {
public:
    /// Readies the window's pixels while the rest of the game starts, so that the first frame need not.
    explicit WindowPixels(SDL_Window& window) : window_(window) {
        SDL_Surface& surface = pixels();
        SDL_FillRect(&surface, nullptr, SDL_MapRGB(surface.format, 0, 0, 0));
    }

    void show(const Bitmap& canvas, Rect changed) override {
        SDL_Surface* surface = &pixels();
        // From here on the area is in window pixels, not canvas pixels.
        const Rect area = shownPart(changed, canvas, surface->w, surface->h);
        if (area.empty())
            return;
        const Uint32 format = surface->format->format;
        // The two formats differ only in the meaning of the top byte, so stretched pixels can be
        // written straight in. SDL gives the pitch in bytes and stretch takes it in pixels, hence
        // the division by 4.
        if (format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888)
            stretch(
                canvas, area,
                {static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4});
        else
            convertInto(*surface, canvas, area);
        const SDL_Rect part = pixelsOf(area);
        SDL_UpdateWindowSurfaceRects(&window_, &part, 1);
    }

private:
    /// They are made anew when the window's size changes.
    SDL_Surface& pixels() {
        // Asked for on every call, because SDL invalidates the surface when the window is resized
        // and a kept pointer would dangle.
        SDL_Surface* surface = SDL_GetWindowSurface(&window_);
        if (!surface)
            throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
        return *surface;
    }

    /// A screen of another depth takes the stretched pixels through a bitmap of the window's size.
    void convertInto(SDL_Surface& surface, const Bitmap& canvas, Rect area) {
        // Outside `area` the buffer may hold pixels of earlier frames; they are never copied out.
        staged_.resize(std::size_t(surface.w) * surface.h);
        stretch(canvas, area, {staged_.data(), surface.w, surface.h, surface.w});
        const SDL_Rect part = pixelsOf(area);
        // In a window 800 wide, a part at x 10, y 2 begins at pixel 2 * 800 + 10 = 1610.
        const std::size_t offset = std::size_t(part.y) * surface.w + part.x;
        // The two sides step differently: the staged rows are packed at 4 bytes a pixel, while the
        // surface has its own pixel size and may pad its rows.
        SDL_ConvertPixels(part.w, part.h, SDL_PIXELFORMAT_XRGB8888, staged_.data() + offset, surface.w * 4,
                          surface.format->format,
                          static_cast<Uint8*>(surface.pixels) + part.y * surface.pitch +
                              part.x * surface.format->BytesPerPixel,
                          surface.pitch);
    }

    SDL_Window& window_;
    std::vector<std::uint32_t> staged_;
};

class Renderer final : public Screen {
public:
    explicit Renderer(SDL_Window& window)
        : renderer_(made(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC), SDL_DestroyRenderer)),
          texture_(
              made(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     int(stageArea.width), int(stageArea.height)),
                   SDL_DestroyTexture)) {
        SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    }

    void show(const Bitmap& canvas, Rect changed) override {
        const SDL_Rect part = pixelsOf(changed);
        // Only the changed rectangle is uploaded; the texture keeps the rest from earlier calls.
        SDL_UpdateTexture(texture_.get(), &part, canvas.row(part.y) + part.x, canvas.width * 4);
        // The whole texture is drawn each time, since SDL does not promise that the back buffer
        // survives a present.
        SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer_.get());
    }

private:
    // Declared before the texture, which is created from it and must be destroyed first.
    Owned<SDL_Renderer> renderer_;
    Owned<SDL_Texture> texture_;
};

} // namespace

// SDL's video must already be running, as the driver's name is read here. Without a card, drivers
// other than x11 still get SDL's renderer.
std::unique_ptr<Screen> screenFor(SDL_Window& window, bool graphicsCard) {
    if (!graphicsCard && std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        return std::make_unique<WindowPixels>(window);
    return std::make_unique<Renderer>(window);
}

} // namespace platform

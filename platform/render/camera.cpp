/*
 * Lets the Painter draw through a software renderer into memory, and returns a copy of the pixels
 * for each photograph.
 */
#include "platform/render/camera.h"

#include "platform/render/painter.h"

#include <SDL.h>

namespace platform {
namespace {

constexpr int width = int(stageArea.width), height = int(stageArea.height);
constexpr std::size_t textureBytes = 96 << 20;

} // namespace

// The order of members matters: each is built on the one before it, and destruction runs
// backwards, so the pixels outlive the surface and the renderer.
struct Camera::Film {
    Bitmap bitmap{width, height, std::vector<std::uint32_t>(std::size_t(width) * height)};
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), width, height, 32, width * 4,
                                           SDL_PIXELFORMAT_XRGB8888),
        SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{
        SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};
    Painter painter{*renderer, textureBytes};
};

Camera::Camera() : film_(std::make_unique<Film>()) {}
// Defined here because the unique_ptr can only delete a complete Film.
Camera::~Camera() = default;

Bitmap Camera::photograph(const DisplayList& list) {
    film_->painter.paint(list);
    Bitmap shot = film_->bitmap;
    // The surface's format gives the top byte no meaning, so it is made opaque: 0x00123456 becomes
    // 0xff123456.
    for (std::uint32_t& pixel : shot.pixels)
        pixel |= 0xff000000;
    return shot;
}

} // namespace platform

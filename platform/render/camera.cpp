#include "platform/render/camera.h"

#include "platform/render/painter.h"

#include <SDL.h>
#include <cairo.h>
#include <stdexcept>

namespace platform {
namespace {

constexpr int width = int(stageArea.width), height = int(stageArea.height);
constexpr std::size_t textureBytes = 96 << 20;

} // namespace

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
Camera::~Camera() = default;

Bitmap Camera::photograph(const DisplayList& list) {
    film_->painter.paint(list);
    return film_->bitmap;
}

void writePng(const Bitmap& opaque, const std::string& file) {
    auto* pixels = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(opaque.pixels.data()));
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, opaque.width, opaque.height,
                                            opaque.width * 4),
        cairo_surface_destroy);
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file);
}

} // namespace platform

/*
 * Clears the output to black and draws the sprites back to front, after asking the texture cache
 * to prepare their images. Each sprite is clipped to its window and drawn with a place that
 * already includes the stretch from stage to output. Upright ones become rectangles on whole
 * pixels; the others go through copyTurned or, for fills, two triangles. The cache is trimmed only
 * after the drawing is flushed.
 */
#include "platform/render/painter.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

/// Edges on whole pixels keep still pictures sharp and neighbours seamless.
SDL_Rect snapped(Rect area) {
    // The clamp keeps extreme values within an int. Sizes come from rounded edges, not rounded
    // widths: an area from 0.4 to 1.6 covers 0 to 2, and a neighbour that starts at 1.6 starts at
    // 2.
    const auto whole = [](double value) { return int(std::lround(std::clamp(value, -1e6, 1e6))); };
    return {whole(area.x), whole(area.y), whole(area.right()) - whole(area.x),
            whole(area.bottom()) - whole(area.y)};
}

// Mirrored places do not count, since their snapped rectangles would have negative sizes.
bool isUpright(const Transform& place) {
    return place.xAxis.y == 0 && place.yAxis.x == 0 && place.xAxis.x > 0 && place.yAxis.y > 0;
}

// Expects an alpha from 0 to 1, as displayListOf provides; more would wrap round in the byte.
Uint8 alphaOf(const Sprite& sprite) {
    return Uint8(std::lround(sprite.alpha * 255));
}

SDL_BlendMode blendOf(const Sprite& sprite) {
    if (sprite.additive)
        return SDL_BLENDMODE_ADD;
    // Whatever covers its pixels completely can overwrite them without blending.
    const bool covers = (!sprite.image || sprite.image->opaque) && !sprite.glow && sprite.alpha >= 1;
    return covers && isUpright(sprite.place) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// SDL can turn, scale and flip a texture but not slant it, so the transform is reduced to those.
// Axes (0, 2) and (-3, 0) give a width scale of 2, a height scale of 3 and 90 degrees. A negative
// determinant means a mirrored picture, hence the flip.
void copyTurned(SDL_Renderer& renderer, SDL_Texture* texture, Rect area, const Transform& place) {
    const double across = std::hypot(place.xAxis.x, place.xAxis.y), down = place.determinant() / across;
    // SDL turns the target about its own centre, so it is laid round the transformed centre.
    const Point centre = place(area.centre()), size{area.width * across, area.height * std::abs(down)};
    const SDL_FRect target{float(centre.x - size.x / 2), float(centre.y - size.y / 2), float(size.x),
                           float(size.y)};
    const double degrees = std::atan2(place.xAxis.y, place.xAxis.x) * 180 / std::numbers::pi;
    // Also stops a first axis of length zero, for which `down` is not a number.
    if (size.x >= 1 && size.y >= 1)
        SDL_RenderCopyExF(&renderer, texture, nullptr, &target, degrees, nullptr,
                          down < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

} // namespace

void Painter::prepare(const Images& images) {
    for (const auto& image : images)
        textures_.prepare(image);
}

void Painter::paint(const DisplayList& list) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    const Transform stretch{{width / stageArea.width, 0}, {0, height / stageArea.height}};
    for (const Sprite& sprite : list)
        textures_.prepare(sprite.image);

    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderClear(&renderer_);
    for (const Sprite& sprite : list) {
        const SDL_Rect window = snapped(stretch(sprite.window));
        if (SDL_RectEmpty(&window))
            continue;
        SDL_RenderSetClipRect(&renderer_, &window);
        sprite.image ? paintImage(sprite, stretch * sprite.place) : paintFill(sprite, stretch * sprite.place);
    }
    // SDL may queue its drawing. Camera copies the pixels right after this call returns, so they
    // must be finished by then.
    SDL_RenderFlush(&renderer_);
    textures_.trim();
}

void Painter::paintFill(const Sprite& sprite, const Transform& place) {
    const SDL_Color colour{Uint8(sprite.colour >> 16), Uint8(sprite.colour >> 8), Uint8(sprite.colour),
                           alphaOf(sprite)};
    SDL_SetRenderDrawBlendMode(&renderer_, blendOf(sprite));
    if (isUpright(place)) {
        const SDL_Rect target = snapped(place(sprite.area));
        SDL_SetRenderDrawColor(&renderer_, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRect(&renderer_, &target);
        return;
    }
    const auto corner = [&](double x, double y) {
        const Point point = place(Point{x, y});
        return SDL_Vertex{{float(point.x), float(point.y)}, colour};
    };
    const Rect& area = sprite.area;
    const SDL_Vertex corners[] = {corner(area.x, area.y), corner(area.right(), area.y),
                                  corner(area.right(), area.bottom()), corner(area.x, area.bottom())};
    // Two triangles that share the diagonal from the first corner to the third.
    constexpr int triangles[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(&renderer_, nullptr, corners, 4, triangles, 6);
}

void Painter::paintImage(const Sprite& sprite, const Transform& place) {
    const auto& [texture, area] = textures_.textureOf(sprite);
    if (!texture)
        return;
    // Alpha and blend mode are stored in the cached texture, so they are set again before each
    // copy.
    SDL_SetTextureAlphaMod(texture.get(), alphaOf(sprite));
    SDL_SetTextureBlendMode(texture.get(), blendOf(sprite));
    if (isUpright(place)) {
        const SDL_Rect target = snapped(place(area));
        SDL_RenderCopy(&renderer_, texture.get(), nullptr, &target);
    } else {
        copyTurned(renderer_, texture.get(), area, place);
    }
}

} // namespace platform

#include "platform/render/brush.h"

#include "platform/display/bitmap_pen.h"
#include "platform/render/halo.h"

#include <cmath>

namespace platform {
namespace {

Rect rounded(Rect area) {
    const double x = std::round(area.x), y = std::round(area.y);
    return {x, y, std::round(area.right()) - x, std::round(area.bottom()) - y};
}

bool isUpright(const Transform& place) {
    return place.xAxis.y == 0 && place.yAxis.x == 0;
}

/// In the sprite's own space, with its halo.
Rect paintedArea(const Sprite& sprite) {
    return sprite.glow ? grown(sprite.area, haloMargin(*sprite.glow) / sprite.image->detail()) : sprite.area;
}

/// From a bitmap's pixels to the stage. One that is not stretched lands on whole pixels, and so stays sharp.
Transform placeOfPixels(const Sprite& sprite, const Bitmap& bitmap) {
    const Rect area = paintedArea(sprite);
    const Transform place =
        sprite.place *
        Transform{{area.width / bitmap.width, 0}, {0, area.height / bitmap.height}, {area.x, area.y}};
    const bool unstretched =
        isUpright(place) && std::abs(place.xAxis.x - 1) + std::abs(place.yAxis.y - 1) < 1e-4;
    return unstretched ? Transform{.origin = {std::round(place.origin.x), std::round(place.origin.y)}}
                       : place;
}

} // namespace

Rect reachOf(const Sprite& sprite) {
    return rounded(intersected(grown(sprite.place(paintedArea(sprite)), 2), sprite.window));
}

Brush::Brush(Bitmap& target, Rect area) : area_(area), pen_(penOn(target)) {
    clip(area);
    cairo_paint(pen_.get());
}

void Brush::clip(Rect area) {
    cairo_rectangle(pen_.get(), area.x, area.y, area.width, area.height);
    cairo_clip(pen_.get());
}

void Brush::transform(const Transform& place) {
    const cairo_matrix_t matrix{place.xAxis.x, place.xAxis.y,  place.yAxis.x,
                                place.yAxis.y, place.origin.x, place.origin.y};
    cairo_transform(pen_.get(), &matrix);
}

void Brush::paint(const Sprite& sprite, const Bitmap* bitmap) {
    const Rect reach = intersected(reachOf(sprite), area_);
    // A flattened transform would leave the pen useless for the sprites that follow.
    if (reach.empty() || std::abs(sprite.place.determinant()) < 1e-6 || (bitmap && bitmap->pixels.empty()))
        return;
    cairo_save(pen_.get());
    clip(reach);
    cairo_set_operator(pen_.get(), sprite.additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    bitmap ? chooseBitmap(sprite, *bitmap) : chooseFill(sprite);
    cairo_paint_with_alpha(pen_.get(), sprite.alpha);
    cairo_restore(pen_.get());
}

void Brush::chooseFill(const Sprite& sprite) {
    if (isUpright(sprite.place)) {
        clip(rounded(intersected(sprite.place(sprite.area), area_)));
    } else {
        transform(sprite.place);
        clip(sprite.area);
    }
    const auto channel = [&](int shift) { return (sprite.colour >> shift & 255) / 255.; };
    cairo_set_source_rgb(pen_.get(), channel(16), channel(8), channel(0));
}

void Brush::chooseBitmap(const Sprite& sprite, const Bitmap& bitmap) {
    const Transform place = placeOfPixels(sprite, bitmap);
    // An upright picture ends on whole pixels, so that neighbours meet without a seam.
    const bool upright = isUpright(place);
    if (upright)
        clip(rounded(intersected(place(Rect{0, 0, double(bitmap.width), double(bitmap.height)}), area_)));
    transform(place);
    // Ignoring the alpha is quicker only where nothing is blended.
    const bool covers = upright && sprite.image->opaque && !sprite.glow && sprite.alpha >= 1;
    cairo_set_source_surface(pen_.get(), surfaceOn(bitmap, covers).get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(pen_.get()), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(pen_.get()), upright ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE);
}

} // namespace platform

// Tracing a font's outlines into paths.
#include "art/kit/lettering.h"

#include <memory>
#include <pango/pangocairo.h>

namespace kit {
namespace {

// A smart pointer that ends with the library's own release function. The function is part of the
// type, so each object is tied to the right one.
template <class Object, auto release>
using Owned = std::unique_ptr<Object, decltype([](Object* object) { release(object); })>;

/// Large, so that no rounding shows in the outline.
constexpr double tracingSize = 400;

// Adds the outlines of the text to the pen's current path and paints nothing.
void trace(cairo_t* pen, const std::string& text, const std::string& font) {
    const Owned<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(pen));
    const Owned<PangoFontDescription, pango_font_description_free> description(
        pango_font_description_from_string(font.c_str()));
    // Pango counts in fractions of a unit, hence the scale. This replaces any size given in the
    // font's description.
    pango_font_description_set_absolute_size(description.get(), tracingSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), description.get());
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    pango_cairo_layout_path(pen, layout.get());
}

} // namespace

Path lettering(const std::string& text, double size, const std::string& font) {
    // One pixel is enough, since the surface only serves to obtain a pen. The pen is declared
    // later and so is released first.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    const Owned<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));
    trace(pen.get(), text, font);
    Point least, most;
    // These are the extents of the letters' shapes and not of the line of type, so a numeral is
    // centred by what the eye sees. The size of the surface does not limit them.
    cairo_fill_extents(pen.get(), &least.x, &least.y, &most.x, &most.y);

    const Owned<cairo_path_t, cairo_path_destroy> traced(cairo_copy_path(pen.get()));
    Path outline;
    // The data is a flat array in which a header is followed by its points. The header's length
    // counts itself too, so adding it leads to the next header, and the points are numbered from
    // 1.
    for (int index = 0; index < traced->num_data; index += traced->data[index].header.length) {
        const cairo_path_data_t* step = &traced->data[index];
        // Moves the middle to the origin first and then scales: at size 100 each distance shrinks
        // to a quarter.
        const auto point = [&](int number) {
            return (Point{step[number].point.x, step[number].point.y} - between(least, most)) *
                   (size / tracingSize);
        };
        if (step->header.type == CAIRO_PATH_MOVE_TO)
            outline.moveTo(point(1));
        else if (step->header.type == CAIRO_PATH_LINE_TO)
            outline.lineTo(point(1));
        else if (step->header.type == CAIRO_PATH_CURVE_TO)
            outline.curveTo(point(1), point(2), point(3));
        else
            outline.close();
    }
    return outline;
}

} // namespace kit

// Lets Cairo read and draw on a bitmap's own pixels.
#pragma once

#include "platform/display/image.h"

#include <cairo.h>
#include <memory>

namespace platform {

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;
using Pen = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

/// Threads may share the pixels, never a surface.
inline Surface surfaceOn(const Bitmap& bitmap, bool ignoreAlpha = false) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data()));
    return {cairo_image_surface_create_for_data(bytes, ignoreAlpha ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                                bitmap.width, bitmap.height, bitmap.width * 4),
            cairo_surface_destroy};
}

inline Pen penOn(Bitmap& bitmap) {
    return {cairo_create(surfaceOn(bitmap).get()), cairo_destroy};
}

} // namespace platform

// Paints sprites into one area of a bitmap. Brushes on different areas may work at the same time.
#pragma once

#include "platform/render/display_list.h"

using cairo_t = struct _cairo;

namespace platform {

/// The whole pixels of the stage that a sprite may touch.
Rect reachOf(const Sprite& sprite);

class Brush {
public:
    /// Begins by painting the area black.
    Brush(Bitmap& target, Rect area);

    /// The bitmap is the sprite's image or halo, or null for a plain fill.
    void paint(const Sprite& sprite, const Bitmap* bitmap);

private:
    void clip(Rect area);
    void transform(const Transform& place);
    /// These set the source and the outline.
    void chooseFill(const Sprite& sprite);
    void chooseBitmap(const Sprite& sprite, const Bitmap& bitmap);

    Rect area_;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> pen_;
};

} // namespace platform

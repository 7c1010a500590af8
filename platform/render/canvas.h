// The stage as pixels, one to a stage unit. The window and the screenshots show the same canvas.
#pragma once

#include "platform/render/bitmap_cache.h"

namespace platform {

class Canvas {
public:
    explicit Canvas(std::size_t pictureBytes = 96 << 20);

    /// Repaints, on all cores, the part in which the list differs from the last one. Returns that part, in
    /// whole pixels; it is empty when nothing has changed.
    Rect paint(const DisplayList& list);
    /// Decodes ahead.
    void prepare(const Images& images);
    const Bitmap& bitmap() const { return bitmap_; }

private:
    Bitmap bitmap_;
    BitmapCache cache_;
    DisplayList painted_;
};

} // namespace platform

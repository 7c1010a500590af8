// Stretching the canvas onto a window of any size, one changed part at a time.
#pragma once

#include "platform/display/geometry.h"
#include "platform/display/image.h"

namespace platform {

/// Pixels that someone else owns, such as a window's. The pitch counts pixels.
struct PixelView {
    std::uint32_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
};

/// The whole pixels of a window of this size whose colour depends on this part of the picture.
Rect shownPart(Rect changed, const Bitmap& from, int width, int height);

/// Fills that part of the window, on all cores, with exactly the pixels that stretching the whole picture
/// would give it, so that a part can be shown without the rest.
void stretch(const Bitmap& from, Rect part, PixelView to);

} // namespace platform

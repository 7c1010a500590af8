// Where the window shows the canvas.
#pragma once

#include "platform/display/geometry.h"
#include "platform/display/image.h"

#include <memory>

struct SDL_Window;

namespace platform {

class Screen {
public:
    virtual ~Screen() = default;

    /// Shows the part of the canvas that has changed, stretched to the whole window.
    virtual void show(const Bitmap& canvas, Rect changed) = 0;
};

/// Without a graphics card the processor stretches only what changed, straight into the window's own pixels,
/// and sends only those; with one, SDL's renderer stretches the whole.
std::unique_ptr<Screen> screenFor(SDL_Window& window, bool graphicsCard);

} // namespace platform

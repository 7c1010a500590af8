// What the renderer can show: baked pictures and laid-out texts, both turned into pixels on demand.
#pragma once

#include "platform/display/geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/// 0xAARRGGBB, row by row; the colours are not multiplied by the alpha.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

/// From the rows of a surface whose colours are multiplied by their alpha.
Bitmap unmultiplied(const unsigned char* rows, int stride, int width, int height);

struct Image {
    virtual ~Image() = default;

    /// Empty when the image is damaged.
    virtual Bitmap pixels() const = 0;
    /// Whether pixels() may run on a worker.
    virtual bool threadSafe() const { return false; }

    Rect area;
    bool opaque = false;
};

struct Picture final : Image {
    /// Pixels to a cell of `solid`, each way.
    static constexpr int cell = 6;

    Bitmap pixels() const override;
    bool threadSafe() const override { return true; }
    bool solidAt(Point point) const;
    /// Fills `width`, `height`, `opaque` and `solid`.
    void measure(const Bitmap& bitmap);

    int width = 0, height = 0;
    /// A bit for each cell that takes presses; empty for an opaque picture.
    std::string solid;
    std::string webp;
};

} // namespace platform

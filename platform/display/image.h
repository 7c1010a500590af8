// What the canvas can show: baked pictures and laid-out texts, both turned into pixels on demand.
#pragma once

#include "platform/display/geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/// 0xAARRGGBB, row by row. The colours are multiplied by the alpha.
struct Bitmap {
    Bitmap() = default;
    /// A clear one.
    Bitmap(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}

    std::uint32_t* row(int y) { return pixels.data() + std::size_t(y) * width; }
    const std::uint32_t* row(int y) const { return pixels.data() + std::size_t(y) * width; }
    /// The pixels as picture files hold them.
    std::vector<std::uint32_t> unmultiplied() const;

    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

struct Image {
    virtual ~Image() = default;

    /// A damaged image comes out clear.
    virtual Bitmap pixels() const = 0;
    /// Whether pixels() may run on a worker.
    virtual bool threadSafe() const { return false; }

    /// Pixels to a stage unit.
    double detail() const { return width / area.width; }
    std::size_t bytes() const { return std::size_t(width) * height * 4; }

    Rect area;
    int width = 0, height = 0;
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
    int rowsInABand() const;
    int bandCount() const { return (height + rowsInABand() - 1) / rowsInABand(); }

    /// A bit for each cell that takes presses; empty for an opaque picture.
    std::string solid;
    /// WebP files, from the top down. A large picture has several, so that all cores can decode it.
    std::vector<std::string> bands;
};

} // namespace platform

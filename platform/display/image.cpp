#include "platform/display/image.h"

#include <algorithm>
#include <bit>
#include <webp/decode.h>

namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little, "pixels are decoded as the bytes B, G, R, A");

/// Fainter than this is shadow or glow, which takes no press.
constexpr std::uint32_t solidAlpha = 64;

std::size_t cellAt(int x, int y, int width) {
    const int across = (width + Picture::cell - 1) / Picture::cell;
    return std::size_t(y / Picture::cell) * across + x / Picture::cell;
}

std::uint32_t unmultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255)
        return pixel;
    const auto channel = [&](int shift) {
        return std::min(255u, (pixel >> shift & 255) * 255 / alpha) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

} // namespace

Bitmap unmultiplied(const unsigned char* rows, int stride, int width, int height) {
    Bitmap bitmap{width, height, std::vector<std::uint32_t>(std::size_t(width) * height)};
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(rows + std::size_t(y) * stride);
        std::transform(row, row + width, &bitmap.pixels[std::size_t(y) * width],
                       [](std::uint32_t pixel) { return unmultiplied(pixel); });
    }
    return bitmap;
}

Bitmap Picture::pixels() const {
    Bitmap bitmap{width, height, std::vector<std::uint32_t>(std::size_t(width) * height)};
    const bool decoded = WebPDecodeBGRAInto(reinterpret_cast<const std::uint8_t*>(webp.data()), webp.size(),
                                            reinterpret_cast<std::uint8_t*>(bitmap.pixels.data()),
                                            bitmap.pixels.size() * 4, width * 4);
    return decoded ? std::move(bitmap) : Bitmap{};
}

bool Picture::solidAt(Point point) const {
    if (!area.contains(point) || opaque)
        return area.contains(point);
    const std::size_t index = cellAt(int((point.x - area.x) / area.width * width),
                                     int((point.y - area.y) / area.height * height), width);
    return index / 8 < solid.size() && (solid[index / 8] >> index % 8 & 1);
}

void Picture::measure(const Bitmap& bitmap) {
    width = bitmap.width;
    height = bitmap.height;
    opaque = std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
    solid.assign(opaque ? 0 : cellAt(width - 1, height - 1, width) / 8 + 1, 0);
    for (int y = 0; y < height && !opaque; ++y)
        for (int x = 0; x < width; ++x)
            if (bitmap.pixels[std::size_t(y) * width + x] >> 24 >= solidAlpha) {
                const std::size_t index = cellAt(x, y, width);
                solid[index / 8] |= char(1 << index % 8);
            }
}

} // namespace platform

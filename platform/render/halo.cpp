/*
 * Takes a shape's alpha, blurs it twice in both directions and tints it with the glow's colour.
 * The blur works along rows only and turns the result, so a second call blurs the other direction
 * and turns it back. Each round spreads by half the margin, so two rounds just reach the edge of
 * the halo.
 */
#include "platform/render/halo.h"

#include <algorithm>

namespace platform {
namespace {

/// Blurs each row over `reach` pixels to both sides, and returns the rows as columns.
std::vector<int> blurredAndTurned(const std::vector<int>& values, int width, int height, int reach) {
    std::vector<int> turned(values.size());
    for (int y = 0; y < height; ++y) {
        const int* row = &values[std::size_t(y) * width];
        int sum = 0;
        // Slides a sum over the row, starting early so that the window is filled by x = 0. Pixels
        // outside count as 0. With a reach of 5, a lone 255 becomes 23 over 11 pixels.
        for (int x = -reach; x < width; ++x) {
            sum += (x + reach < width ? row[x + reach] : 0) - (x > reach ? row[x - reach - 1] : 0);
            if (x >= 0)
                turned[std::size_t(x) * height + y] = sum / (2 * reach + 1);
        }
    }
    return turned;
}

} // namespace

/// Even a thin glow must show under a finger on a small screen.
int haloMargin(const Glow& glow) {
    // Always even, so that haloOf can halve it: a blur of 20 gives 20, one of 4 gives 10.
    return 2 * std::max(5, int(glow.blur / 2));
}

Bitmap haloOf(const Bitmap& shape, const Glow& glow) {
    const int margin = haloMargin(glow), reach = margin / 2;
    Bitmap halo(shape.width + 2 * margin, shape.height + 2 * margin);
    std::vector<int> cover(std::size_t(halo.width) * halo.height);
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x)
            cover[std::size_t(y + margin) * halo.width + x + margin] =
                int(shape.pixels[std::size_t(y) * shape.width + x] >> 24);
    for (int round = 0; round < 2; ++round)
        cover = blurredAndTurned(blurredAndTurned(cover, halo.width, halo.height, reach), halo.height,
                                 halo.width, reach);
    std::ranges::transform(cover, halo.pixels.begin(), [&](int amount) {
        const auto alpha = std::uint32_t(std::min(255., amount * glow.strength) * glow.alpha);
        // Colours are multiplied by alpha: 255 at alpha 128 is stored as 128.
        const auto channel = [&](int shift) { return (glow.colour >> shift & 255) * alpha / 255 << shift; };
        return alpha << 24 | channel(16) | channel(8) | channel(0);
    });
    return halo;
}

} // namespace platform

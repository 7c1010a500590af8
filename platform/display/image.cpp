// Decoding pictures, and finding where they are solid.
#include "platform/display/image.h"

#include "platform/parallel.h"

#include <algorithm>
#include <bit>
#include <webp/decode.h>

namespace platform {
namespace {

// Decodes WebP bands into one bitmap and keeps a coarse bit mask of where a picture takes presses.
// pixels() cuts the height into bands by rowsInABand(), so the stored bands must have been cut by
// the same rule. measure() writes the mask and solidAt() reads it, both finding the bit through
// cellAt(). This check guards the byte order that the decoder writes and the shifts by 24 for
// alpha rely on.
static_assert(std::endian::native == std::endian::little, "pixels are decoded as the bytes B, G, R, A");

constexpr int pixelsInABand = 150'000;
/// Fainter than this is shadow or glow, which takes no press.
constexpr std::uint32_t solidAlpha = 64;

std::size_t cellAt(int x, int y, int width) {
    // Rounds up, so a partial cell at the right edge has its own bit. A width of 20 gives 4 cells
    // across, and pixel (13, 7) falls in cell 1 * 4 + 2 = 6.
    const int across = (width + Picture::cell - 1) / Picture::cell;
    return std::size_t(y / Picture::cell) * across + x / Picture::cell;
}

std::uint32_t unmultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255)
        return pixel;
    const auto channel = [&](int shift) {
        // At alpha 128, a stored 64 becomes 64 * 255 / 128 = 127. The limit keeps a colour greater
        // than its alpha from spilling into the next channel.
        return std::min(255u, (pixel >> shift & 255) * 255 / alpha) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

} // namespace

std::vector<std::uint32_t> Bitmap::unmultiplied() const {
    std::vector<std::uint32_t> plain(pixels.size());
    // The qualified name is needed because the member function hides the one for a single pixel.
    std::ranges::transform(pixels, plain.begin(), platform::unmultiplied);
    return plain;
}

/// In whole blocks of the WebP coding.
int Picture::rowsInABand() const {
    // Needs a width above 0. A width of 1920 gives 78 rows, cut to 4 blocks, plus one: 80 rows.
    // Very wide pictures still get 16.
    return (pixelsInABand / width / 16 + 1) * 16;
}

Bitmap Picture::pixels() const {
    Bitmap bitmap(width, height);
    inParallel(bands.size(), [&](std::size_t band) {
        // The last band takes what is left: a height of 200 in bands of 80 gives 80, 80 and 40
        // rows. No two bands share a row, so the workers need no lock.
        const int top = int(band) * rowsInABand(), rows = std::min(rowsInABand(), height - top);
        WebPDecoderConfig decoder;
        WebPInitDecoderConfig(&decoder);
        // This mode multiplies the colours by the alpha, as Bitmap requires.
        decoder.output.colorspace = MODE_bgrA;
        decoder.output.is_external_memory = 1;
        decoder.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(bitmap.row(top)), width * 4,
                                 std::size_t(rows) * width * 4};
        WebPDecode(reinterpret_cast<const std::uint8_t*>(bands[band].data()), bands[band].size(), &decoder);
    });
    return bitmap;
}

bool Picture::solidAt(Point point) const {
    // An opaque picture has no mask, so its area alone decides.
    if (!area.contains(point) || opaque)
        return area.contains(point);
    // Goes from stage units to pixels to a cell: 30 units into an area 100 wide, shown by 200
    // pixels, is pixel 60 and cell 10 across.
    const std::size_t index = cellAt(int((point.x - area.x) / area.width * width),
                                     int((point.y - area.y) / area.height * height), width);
    // A point beyond the end of the mask counts as not solid.
    return index / 8 < solid.size() && (solid[index / 8] >> index % 8 & 1);
}

void Picture::measure(const Bitmap& bitmap) {
    width = bitmap.width;
    height = bitmap.height;
    opaque = std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
    // One bit for each cell up to the last, in whole bytes. A bitmap without pixels counts as
    // opaque, so the last cell is never sought at -1.
    solid.assign(opaque ? 0 : cellAt(width - 1, height - 1, width) / 8 + 1, 0);
    for (int y = 0; y < height && !opaque; ++y)
        for (int x = 0; x < width; ++x)
            if (bitmap.row(y)[x] >> 24 >= solidAlpha) {
                const std::size_t index = cellAt(x, y, width);
                // One solid pixel is enough to make its whole cell take presses.
                solid[index / 8] |= char(1 << index % 8);
            }
}

} // namespace platform

#include "platform/render/stretch.h"

#include "platform/parallel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

/// What one core stretches at a time.
constexpr double pixelsInABand = 100'000;

/// Where a window pixel takes its colour from along one axis: two neighbours, and the second's share of 256.
struct Tap {
    int first, second;
    std::uint32_t weight;
};

Tap tapFor(int target, int sourceSize, int targetSize) {
    const double at = std::clamp((target + .5) * sourceSize / targetSize - .5, 0., sourceSize - 1.);
    const int first = int(at);
    return {first, std::min(first + 1, sourceSize - 1), std::uint32_t(std::lround((at - first) * 256))};
}

/// Both pairs of channels at once, each in 16 bits.
std::uint32_t mixed(std::uint32_t first, std::uint32_t second, std::uint32_t weight) {
    const std::uint32_t keep = 256 - weight;
    const std::uint32_t redBlue = ((first & 0xff00ff) * keep + (second & 0xff00ff) * weight) >> 8 & 0xff00ff;
    const std::uint32_t alphaGreen = ((first >> 8 & 0xff00ff) * keep + (second >> 8 & 0xff00ff) * weight);
    return redBlue | (alphaGreen & 0xff00ff00);
}

/// The window pixels along one axis whose neighbours lie within [begin, end) of the picture, and a pixel
/// more on either side for the rounding.
std::pair<int, int> reach(double begin, double end, int sourceSize, int targetSize) {
    const double scale = double(targetSize) / sourceSize;
    const int first = int(std::floor((begin - .5) * scale - .5)) - 1;
    const int last = int(std::ceil((end + .5) * scale - .5)) + 1;
    return {std::clamp(first, 0, targetSize), std::clamp(last, 0, targetSize)};
}

/// Blends the two rows of the picture first, over the columns that the taps reach, and then across.
void stretchRow(const Bitmap& from, const std::vector<Tap>& columns, Tap row,
                std::vector<std::uint32_t>& blend, std::uint32_t* to) {
    const int first = columns.front().first, last = columns.back().second;
    const std::uint32_t *top = from.row(row.first) + first, *bottom = from.row(row.second) + first;
    blend.resize(std::size_t(last - first + 1));
    for (std::size_t x = 0; x < blend.size(); ++x)
        blend[x] = mixed(top[x], bottom[x], row.weight);
    for (const Tap& column : columns)
        *to++ = mixed(blend[column.first - first], blend[column.second - first], column.weight);
}

} // namespace

Rect shownPart(Rect changed, const Bitmap& from, int width, int height) {
    const auto [left, right] = reach(changed.x, changed.right(), from.width, width);
    const auto [top, bottom] = reach(changed.y, changed.bottom(), from.height, height);
    return Rect{double(left), double(top), double(right - left), double(bottom - top)};
}

void stretch(const Bitmap& from, Rect part, PixelView to) {
    if (part.empty())
        return;
    const int left = int(part.x), top = int(part.y), width = int(part.width), height = int(part.height);
    const bool same = from.width == to.width && from.height == to.height;
    std::vector<Tap> columns(same ? 0 : width);
    for (int x = 0; x < std::ssize(columns); ++x)
        columns[x] = tapFor(left + x, from.width, to.width);

    const int rows = int(std::ceil(pixelsInABand / width));
    inParallel(std::size_t((height + rows - 1) / rows), [&](std::size_t band) {
        std::vector<std::uint32_t> blend;
        for (int y = top + int(band) * rows; y < std::min(top + height, top + (int(band) + 1) * rows); ++y) {
            std::uint32_t* target = to.pixels + std::ptrdiff_t(y) * to.pitch + left;
            if (same)
                std::memcpy(target, from.row(y) + left, std::size_t(width) * 4);
            else
                stretchRow(from, columns, tapFor(y, from.height, to.height), blend, target);
        }
    });
}

} // namespace platform

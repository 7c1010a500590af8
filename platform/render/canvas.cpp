#include "platform/render/canvas.h"

#include "platform/parallel.h"
#include "platform/render/brush.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// What one core paints at a time.
constexpr double pixelsInABand = 70'000;

/// Round the sprites that one list has and the other lacks, or has in another order.
Rect differenceOf(const DisplayList& before, const DisplayList& after) {
    Rect area;
    auto next = before.begin();
    for (const Sprite& sprite : after) {
        const auto same = std::find(next, before.end(), sprite);
        if (same == before.end()) {
            area = united(area, reachOf(sprite));
            continue;
        }
        for (; next != same; ++next)
            area = united(area, reachOf(*next));
        ++next;
    }
    for (; next != before.end(); ++next)
        area = united(area, reachOf(*next));
    return area;
}

} // namespace

Canvas::Canvas(std::size_t pictureBytes)
    : bitmap_(int(stageArea.width), int(stageArea.height)), cache_(pictureBytes) {
    // On all cores, which also wakes them before the first frame is painted.
    const int rows = int(std::ceil(pixelsInABand / bitmap_.width));
    inParallel(std::size_t((bitmap_.height + rows - 1) / rows), [&](std::size_t band) {
        const int top = int(band) * rows;
        std::fill(bitmap_.row(top), bitmap_.row(std::min(top + rows, bitmap_.height)), 0xff000000);
    });
}

void Canvas::prepare(const Images& images) {
    for (const auto& image : images)
        cache_.prepare(image);
}

Rect Canvas::paint(const DisplayList& list) {
    const Rect area = differenceOf(painted_, list);
    painted_ = list;
    if (area.empty())
        return area;

    cache_.beginFrame(list);
    // Texts are made here while the workers decode the pictures.
    std::vector<const Bitmap*> bitmaps(list.size());
    for (bool onWorkers : {false, true})
        for (std::size_t index = 0; index < list.size(); ++index)
            if (list[index].image && list[index].image->threadSafe() == onWorkers)
                bitmaps[index] = &cache_.bitmapOf(list[index]);

    const double rows = std::ceil(pixelsInABand / area.width);
    inParallel(std::size_t(std::ceil(area.height / rows)), [&](std::size_t band) {
        Brush brush(bitmap_, intersected(area, {area.x, area.y + double(band) * rows, area.width, rows}));
        for (std::size_t index = 0; index < list.size(); ++index)
            brush.paint(list[index], bitmaps[index]);
    });
    return area;
}

} // namespace platform

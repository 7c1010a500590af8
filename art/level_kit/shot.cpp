/*
 * Maps the room's coordinates to the close-up window by moving `middle` to the origin, scaling by
 * `zoom` and moving to the window's centre; drawings, points and areas share this order, so they
 * stay aligned.
 */
#include "art/level_kit/shot.h"

#include "art/level_kit/view.h"

namespace level_kit {

kit::Node enlarged(const kit::Node& drawing, const Shot& shot) {
    return drawing.at(-shot.middle.x, -shot.middle.y).scaled(shot.zoom).at(closeUp.centre());
}

kit::Point enlarged(kit::Point point, const Shot& shot) {
    return (point - shot.middle) * shot.zoom + closeUp.centre();
}

kit::Rect enlarged(kit::Rect area, const Shot& shot) {
    const kit::Point corner = enlarged(area.point(0, 0), shot);
    return {corner.x, corner.y, area.width * shot.zoom, area.height * shot.zoom};
}

} // namespace level_kit

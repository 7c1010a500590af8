// The materials that level 4's items share.
#include "art/level4/items/draw.h"

#include <algorithm>

namespace level4::art::items {

Node lyingBox(Rect lid, double height, const Paint& top, Colour side, const Plane& surface) {
    // Seen from the front left: the near side and the left end show, the left end in the light.
    const Point drop{0, height};
    const Point nearLeft = surface({lid.x, lid.bottom()}), nearRight = surface({lid.right(), lid.bottom()});
    const Point farLeft = surface({lid.x, lid.y});
    return {fill(polygon({farLeft, nearLeft, nearLeft + drop, farLeft + drop}), tone(side, -.08)),
            fill(polygon({nearLeft, nearRight, nearRight + drop, nearLeft + drop}), tone(side, -.4)),
            line(segment(nearLeft, nearLeft + drop), tone(side, .3), .6).opacity(.6),
            fill(surface(Path(lid)), top)};
}

Node glassBall(Point centre, double radius, Colour tint, double opacity) {
    return {
        dot(centre, radius,
            radial(
                {{0, tone(tint, .5), opacity * .7}, {.7, tint, opacity}, {1, tone(tint, -.5), opacity + .2}},
                {{.62, .66}, .6})),
        ovalLine(centre, {radius * .94}, tone(tint, .6), radius * .06).opacity(.45),
        oval(centre + Point{-radius * .38, -radius * .42}, {radius * .26, radius * .16}, white)
            .rotated(0)
            .opacity(.7),
        dot(centre + Point{radius * .3, radius * .42}, radius * .1, tone(tint, .7)).opacity(.5)};
}

} // namespace level4::art::items

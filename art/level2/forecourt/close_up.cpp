// What every forecourt close-up shares: the room enlarged about a fitting, under the room's own light.
#include "art/level2/forecourt/forecourt.h"

namespace level2::art::forecourt {

Node enlarged(const Node& drawing, const Shot& shot) {
    return drawing.at(-shot.middle.x, -shot.middle.y).scaled(shot.zoom).at(closeUp.centre());
}

Point enlarged(Point point, const Shot& shot) {
    return (point - shot.middle) * shot.zoom + closeUp.centre();
}

Rect enlarged(Rect area, const Shot& shot) {
    const Point corner = (area.point(0, 0) - shot.middle) * shot.zoom + closeUp.centre();
    return {corner.x, corner.y, area.width * shot.zoom, area.height * shot.zoom};
}

View closeUpView(const Shot& shot) {
    const Rect c = closeUp;
    return {Node{enlarged(roomLight(), shot),
                 // The low sun rakes in from the left; the right falls off towards the sky's cool fill.
                 glow({c.x, c.y + c.height * .35}, {c.width * .9, c.height * .8}, "#b07040", .6).screened(),
                 rect(c, linear({{0, "#30385c", 0}, {.5, "#30385c", .1}, {1, "#30385c", .5}}, {.8, .6})),
                 vignette(c, .6)}};
}

Node roomBehind(const Shot& shot, double softness) {
    return outOfFocus(enlarged({gatehouse(), paving(), troughAndClutter(), keepersThings()}, shot), limestone,
                      softness);
}

} // namespace level2::art::forecourt

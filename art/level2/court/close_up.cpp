// What every court close-up shares: the room enlarged about a thing, under the court's dusk light.
#include "art/level2/court/court.h"

namespace level2::art::court {

Node enlarged(const Node& drawing, const Shot& shot) {
    return drawing.at(-shot.middle.x, -shot.middle.y).scaled(shot.zoom).at(closeUp.centre());
}

Point enlarged(Point point, const Shot& shot) {
    return (point - shot.middle) * shot.zoom + closeUp.centre();
}

View closeUpView(const Shot& shot) {
    const Rect c = closeUp;
    return {Node{enlarged(roomLight(), shot),
                 // The last sun comes low over the left wall; the right falls into the lavender shade.
                 glow({c.x, c.y + c.height * .3}, {c.width * .8, c.height * .7}, lastLight, .45).screened(),
                 rect(c, linear({{0, duskShade, 0}, {.55, duskShade, .12}, {1, duskShade, .5}}, {.8, .6})),
                 vignette(c, .55)}};
}

Node courtBehind(const Shot& shot, double softness) {
    const Node court{sky(),     paving(),    backWall(),   sideWalls(),     terrace(),   lanterns(),
                     clutter(), basinBack(), plinthBody(), waterCarrier(0), basinFront()};
    return outOfFocus(enlarged(court, shot), tone(lavenderStone, -.25), softness);
}

Node closeAir(std::string_view name) {
    Random random(name);
    const Rect c = closeUp;
    return {glow({c.x + c.width * .2, c.y + c.height * .3}, {c.width * .5, c.height * .4}, "#f0a070", .12),
            motes(random, {c.x, c.y, c.width * .7, c.height * .6},
                  {.count = 70, .colour = "#ffd0a0", .radius = 1.4}),
            motes(random, c, {.count = 30, .colour = "#e8d8f0", .radius = .9})};
}

} // namespace level2::art::court

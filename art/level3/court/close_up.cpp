// What every court close-up shares: the room enlarged about a thing, under the court's morning light.
#include "art/level3/court/court.h"

namespace level3::art::court {

View closeUpView(const Shot& shot) {
    const Rect c = closeUp;
    return {Node{enlarged(roomLight(), shot),
                 // The sun through the leaves from the upper right; the lower left keeps the mist's blue.
                 glow({c.right(), c.y}, {c.width * .8, c.height * .8}, "#e8d8a0", .4).screened(),
                 rect(c, linear({{0, shadeBlue, 0}, {.6, shadeBlue, .1}, {1, shadeBlue, .4}}, {-.8, .6})),
                 vignette(c, .5)}};
}

Node courtBehind(const Shot& shot, double softness) {
    const Node court{canopy(), paving(),  backWall(),    leftWall(),  steps(),
                     ferns(),  figTree(), columnDrums(), basinFoot(), figRoots()};
    return outOfFocus(enlarged(Node{court, hallGlimpse()}, shot), tone(basalt, -.3), softness);
}

Node softGround(const Shot& shot, double softness) {
    return enlarged(paving(), shot).filtered(blur(softness, .05));
}

Node closeAir(std::string_view name) {
    Random random(name);
    const Rect c = closeUp;
    return {
        glow({c.right() - c.width * .2, c.y + c.height * .2}, {c.width * .5, c.height * .4}, "#fff0c0", .12),
        rect(c, linear({{0, mist, 0}, {.7, mist, .12}, {1, mist, .05}})),
        motes(random, {c.x + c.width * .3, c.y, c.width * .7, c.height * .7},
              {.count = 60, .colour = "#fff0c8", .radius = 1.4})};
}

} // namespace level3::art::court

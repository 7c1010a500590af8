// What every garden close-up shares: the room enlarged about a thing, under the same grey light.
#include "art/level3/gate/gate.h"

namespace level3::art::gate {

View closeUpView(const Shot& shot) {
    const Rect c = closeUp;
    return {Node{enlarged(roomLight(), shot).filtered(blur(10, .05)),
                 // The cloud overhead lights the tops of things; the window's foot falls a little darker.
                 rect(c, linear({{0, "#b0b8c2", .12}, {.5, "#b0b8c2", 0}})).screened(),
                 rect(c, linear({{0, "#1c2028", .1}, {.6, "#1c2028", .15}, {1, "#1c2028", .4}})),
                 vignette(c, .6)}};
}

Node gardenBehind(const Shot& shot, double softness) {
    const Node garden{sky(),     flagstones(), grassBed(), backWall(), gateFrame(),
                      armoury(), steps(),      puddles(),  tree()};
    return outOfFocus(enlarged(garden, shot), tone(slate, -.3), softness);
}

Node closeAir(std::string_view name) {
    Random random(name);
    const Rect c = closeUp;
    Node drops;
    // A few drops still falling, near enough to be streaks.
    for (int i = 0; i < 14; ++i) {
        const Point at = random.within(c.inset(30));
        drops += line(segment(at, at + Point{0, random.between(14, 30)}), "#eef2f6", 1.6)
                     .opacity(random.between(.2, .45));
    }
    return {glow({c.x + c.width * .5, c.bottom()}, {c.width * .7, c.height * .2}, "#d8dee4", .15), drops};
}

} // namespace level3::art::gate

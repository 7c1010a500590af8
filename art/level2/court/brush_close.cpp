// The wire brush on the fountain's rim, close (a16): the keeper left it lying where he scrubbed last, on
// the rope moulding of the rim, white with lime.
#include "art/level2/court/court.h"
#include "art/level2/items/items.h"

namespace level2::art::court {
namespace {

constexpr double zoom = 8;
constexpr Colour lime = "#e6e0d2";

Shot brushShot() {
    return {brushOnStage() + Point{-22, 2}, zoom};
}

/// A place on the rim's top, by how far out from the basin's middle and round it.
Point onRim(double radius, double degrees) {
    return camera(
        {basinMiddle.x + radius * cosine(degrees), rimHeight, basinMiddle.z + radius * sine(degrees)});
}

/// The rim's top under the brush, sharp where the eye is focused: worn stone, lime crust along the inner
/// arris, grit and dry leaves blown in from the court.
Node rimSurface(const Shot& s) {
    Random random("brush rim");
    const double inner = basinRadius - rimWidth;
    Node grit, crust, pits;
    // A continuous band of lime along the inner arris, where the water stood at the brim.
    std::vector<Point> arris;
    for (double degrees = 280; degrees <= 344; degrees += 2)
        arris.push_back(enlarged(onRim(inner + 1.2, degrees), s));
    crust += line(polyline(arris), linear({{0, "#d8d0c0"}, {1, lime}}), 16).opacity(.85);
    for (int i = 0; i < 260; ++i) {
        const Point p =
            enlarged(onRim(random.between(inner + 1, basinRadius - 1), random.between(290, 350)), s);
        grit += dot(p, random.between(.8, 2.4), random.chance(.5) ? Colour("#4a3c4e") : Colour("#efe4d4"));
    }
    for (double degrees = 286; degrees < 344; degrees += random.between(.8, 2.2)) {
        const Point p = enlarged(onRim(inner + random.between(.3, 2.2), degrees), s);
        crust += oval(p, {random.between(5, 12), random.between(2, 5)},
                      mix(lime, "#bfae90", random.between(0, .5)));
    }
    for (int i = 0; i < 40; ++i)
        pits += oval(enlarged(onRim(random.between(inner + 2, basinRadius - 2), random.between(290, 350)), s),
                     {random.between(2, 6), random.between(1, 3)}, "#3a3044");
    const Path leaf("M0 0 C14 -10 34 -8 46 0 C34 8 14 10 0 0Z");
    const Node leaves{fill(leaf, linear({{0, "#7a4a22"}, {1, "#c89048"}})), line("M0 0 H46", "#5a3a1a", 1.2)};
    return {Node{pits}.opacity(.45).filtered(blur(.8)),
            Node{crust}.filtered(relief({.softness = 1.5, .depth = 2, .shine = .4})), Node{grit}.opacity(.7),
            leaves.filtered(castShadow({.offset = {2, 3}, .softness = 2, .strength = .6}))
                .rotated(14)
                .scaled(1.3)
                .at(enlarged(onRim(basinRadius - 6, 302), s)),
            leaves.filtered(castShadow({.offset = {2, 3}, .softness = 2, .strength = .6}))
                .rotated(-160)
                .at(enlarged(onRim(basinRadius - 4, 336), s))};
}

/// The brush as the inventory draws it, large, with lime caked in its wires and its shadow on the stone.
Node brush(const Shot& s) {
    Random random("brush lime");
    Node caked, wires;
    // Close to, the tufts show as many steel wires, splayed and bent from scrubbing.
    for (double x = -41; x < 15; x += .9)
        wires += line(segment({x, 6.5}, {x + random.spread(2), 15.5 + random.spread(1.2)}),
                      random.chance(.2) ? Colour("#a86a40") : Colour("#8a90a0"), .35);
    for (int i = 0; i < 30; ++i)
        caked += dot({random.between(-40, 14), random.between(8, 16)}, random.between(.6, 1.6), lime);
    const Node drawn{Node{wires}.opacity(.9), items::wireBrush(), Node{caked}.opacity(.8)};
    return drawn.rotated(-12)
        .filtered(castShadow({.offset = {3, 5}, .softness = 2.5, .strength = .75}))
        .scaled(.54 * s.zoom)
        .at(enlarged(brushOnStage(), s));
}

Symbol brushCloseUp() {
    const Shot s = brushShot();
    const View view = closeUpView(s);
    Symbol panel;
    panel.add(
        view.backdrop({courtBehind(s, 6), enlarged(basinFront(), s), rimSurface(s)}, enlarged(air(), s)));
    const Point at = enlarged(brushOnStage(), s);
    panel.add("obj16", view.thing(brush(s), Rect{at.x - 240, at.y - 80, 480, 190}));
    return panel;
}

const Export a16("VRN_2", "a16", brushCloseUp);

} // namespace
} // namespace level2::art::court

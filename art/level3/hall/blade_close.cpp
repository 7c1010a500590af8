// The rubble by the left wall, close (a8): the old bronze spade blade lies half under the stones, on the
// cracked flags at the foot of the wall, with the grit and the fallen blocks round it.
#include "art/level3/hall/hall.h"

namespace level3::art::hall {
namespace {

/// A broken block fallen from the wall: a lit upper facet, its front and a shadowed flank, `r` across.
Node fallenBlock(const Sight& s, Position at, double r, Random random) {
    const double k = s.scale(at.z), w = r * k, h = w * random.between(.55, .85);
    const Point o = s(at);
    const Point a = o + Point{-w, 0}, b = o + Point{-w * .9, -h}, c = o + Point{w * .5, -h * 1.05},
                d = o + Point{w, -h * .4}, e = o + Point{w * .92, 0};
    const Point t1 = o + Point{-w * .5, -h * 1.4}, t2 = o + Point{w * .3, -h * 1.45};
    const Colour col = tone(mix(sandstone, paleSandstone, random.between(0, .5)), random.spread(.1));
    return {glow(o + Point{0, h * .06}, {w * 1.4, h * .3}, black, .85),
            fill(polygon({a, b, c, d, e}), linear({{0, tone(col, .08)}, {1, tone(col, -.25)}})),
            fill(polygon({b, t1, t2, c}), tone(col, .28)),
            fill(polygon({c, t2, o + Point{w * .95, -h * .85}, d}), tone(col, -.4)),
            // A fresh break shows paler stone across its front.
            fill(polygon({between(a, b, .3), between(a, b, .7), between(b, c, .4), between(a, e, .5)}),
                 tone(col, .14))
                .opacity(.6),
            line(polygon({a, b, t1, t2, o + Point{w * .95, -h * .85}, d, e}), tone(col, -.6), .35 * k)};
}

/// The flags round the blade: cracked slabs with dark joints, a drift of grit and dust against the wall's
/// foot, and a few weeds in the joints.
Node floorAround(const Sight& s) {
    const Plane floor = s.level(0);
    const double k = s.scale(bladeAt.z);
    const Colour flag = tone(sandstone, -.12);
    Node drawn;
    Random random("blade floor");
    for (double x = bladeAt.x - 150; x < bladeAt.x + 150; x += 56)
        for (double z = bladeAt.z - 90; z < bladeAt.z + 120; z += 48) {
            const double x0 = x + random.spread(3), z0 = z + random.spread(3);
            const Path slab =
                floor(polygon({{x0 + 1, z0 + 1}, {x0 + 55, z0 + 1}, {x0 + 55, z0 + 47}, {x0 + 1, z0 + 47}}));
            drawn +=
                fill(slab,
                     linear({{0, tone(flag, random.spread(.08) - .1)}, {1, tone(flag, random.spread(.08))}}));
            drawn += line(floor(segment({x0 + 1, z0 + 1}, {x0 + 55, z0 + 1})), tone(flag, .25), .6 * k);
        }
    // The joints, dark with earth.
    for (double x = bladeAt.x - 150; x < bladeAt.x + 150; x += 56)
        drawn += line(floor(segment({x, bladeAt.z - 90}, {x, bladeAt.z + 130})), "#2a140a", 1 * k);
    for (double z = bladeAt.z - 90; z < bladeAt.z + 130; z += 48)
        drawn += line(floor(segment({bladeAt.x - 150, z}, {bladeAt.x + 150, z})), "#2a140a", 1 * k);
    // A crack wandering across a slab.
    drawn += line(floor(polyline({{bladeAt.x + 40, bladeAt.z - 60},
                                  {bladeAt.x + 52, bladeAt.z - 40},
                                  {bladeAt.x + 46, bladeAt.z - 22},
                                  {bladeAt.x + 62, bladeAt.z - 4}})),
                  "#1a0c06", .9 * k);
    // Grit and chips knocked off the wall.
    for (int i = 0; i < 160; ++i) {
        const Position at{bladeAt.x + random.between(-90, 70), 0, bladeAt.z + random.between(-30, 70)};
        const double r = random.between(.25, .9) * s.scale(at.z);
        const bool lit = random.chance(.5);
        drawn += oval(s(at) + Point{0, r * .4}, {r * 1.2, r * .5}, "#1a0c06").opacity(.5);
        drawn +=
            oval(s(at), {r, r * .65}, lit ? tone(paleSandstone, random.spread(.15)) : tone(sandstone, -.3));
    }
    for (int i = 0; i < 5; ++i) {
        const Point at =
            floor({bladeAt.x - 150 + 56 * random.whole(1, 5), bladeAt.z + random.between(-80, 40)});
        for (int blade = 0; blade < 5; ++blade)
            drawn += line(Path(at).curveTo(at + Point{random.spread(4) * k, -6 * k},
                                           at + Point{random.spread(8) * k, -random.between(10, 16) * k}),
                          mix(darkIvy, ivy, random.between(0, 1)), .8 * k);
    }
    return drawn.filtered(grain({.frequency = {.12, .12}, .strength = .22, .octaves = 2}));
}

/// More of the fallen wall, heaped behind the blade.
Node heap(const Sight& s) {
    Random random("blade heap");
    Node drawn;
    for (int i = 0; i < 7; ++i)
        drawn += fallenBlock(s, {bladeAt.x + random.between(-110, 40), 0, bladeAt.z + random.between(50, 95)},
                             random.between(12, 22), random.fork(std::to_string(i)));
    return drawn.filtered(grain({.frequency = {.14, .14}, .strength = .24, .octaves = 2}));
}

Symbol bladeCloseUp() {
    // Looked down on, as one stoops over the rubble.
    const Look s = closeLook({bladeAt.x + 2, 6, bladeAt.z + 10}, 8.6, {}, 90);
    const Node reach = glow(s({bladeAt.x + 30, 0, bladeAt.z - 20}), {420, 240}, "#a07050", .55).screened();
    const View view = closeUpView(s, reach);
    Symbol panel = closeUpPanel(s, Node{floorAround(s), heap(s)}, 5, reach);
    panel.add("obj10", view.thing(spadeBlade(s), around(s({bladeAt.x, 0, bladeAt.z - 8}), 240)));
    panel.add(view.sprite(bladeRubble(s))).passive();
    return panel;
}

const Export a8("VRN_3", "a8", bladeCloseUp);

} // namespace
} // namespace level3::art::hall

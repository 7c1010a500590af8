// Evening in the workshop: cold blue dusk falls through the grimy skylight in a shaft onto the floor, and the
// orange bench lamp pools its light over the chest, the bench and the foot of the pegboard. Everything the
// lamp does not reach sinks into sooty blue.
#include "art/level2/workshop/workshop.h"

namespace level2::art::workshop {
namespace {

constexpr Colour dusk = "#161c30", shaft = "#a4b8ec", lampWarm = "#ffa858";

/// Where the skylight's light lands: the dusk comes in from the west, so it falls a little to the right.
std::vector<Point> shaftOnFloor() {
    const Rect s = skylight;
    return {camera({s.x + 60, 0, s.y}), camera({s.right() + 60, 0, s.y}),
            camera({s.right() + 60, 0, s.bottom()}), camera({s.x + 60, 0, s.bottom()})};
}

/// The chest throws its shadow left along the bench top and on to the wall behind it, away from the lamp.
Node lampShadows() {
    const Box c = chest;
    const Point wallTop = camera({bench.left + 20, c.top - 14, backWall});
    const Point wallFoot = camera({bench.left + 20, bench.top, backWall});
    return Node{fill(polygon({camera({c.left, c.top, c.back}), camera({c.left, c.top, c.front}),
                              camera({c.left, bench.top, c.front}),
                              camera({bench.left, bench.top, bench.front}), wallFoot, wallTop}),
                     "#120c10")
                    .opacity(.8),
                // Under the bench, where neither light reaches.
                fill(polygon({camera({bench.left, 0, bench.front}), camera({bench.right, 0, bench.front}),
                              camera({bench.right, 0, backWall}), camera({bench.left, 0, backWall})}),
                     "#0c0a10")
                    .opacity(.6)}
        .filtered(blur(3));
}

/// The skylight's iron glazing bars, thrown across the pool of dusk on the floor.
Node mullionShadows() {
    const std::vector<Point> pool = shaftOnFloor();
    Node bars;
    for (int i = 1; i < 4; ++i)
        bars +=
            line(segment(between(pool[0], pool[1], i / 4.0), between(pool[3], pool[2], i / 4.0)), dusk, 7);
    bars += line(segment(between(pool[0], pool[3]), between(pool[1], pool[2])), dusk, 5);
    return bars.filtered(blur(3)).opacity(.7);
}

/// The power box and the board's cabinet stand off their walls: the lamp throws the box's shadow to its
/// right, and the skylight puts the cabinet's under its foot and towards the back.
Node boxShadows() {
    const Plane back = backPlane(), right = rightWall();
    const Rect b = powerBox, c = board;
    return Node{
        fill(back(polygon({{b.right() - 2, -b.bottom() + 2},
                           {58, -b.bottom() + 12},
                           {58, -b.y - 6},
                           {b.right() - 2, -b.y + 2}})),
             "#0c0a14")
            .opacity(.7),
        fill(right(polygon(
                 {{c.x + 6, -c.y}, {c.right(), -c.y}, {c.right() + 12, -c.y + 10}, {c.x + 14, -c.y + 12}})),
             "#0c0a14")
            .opacity(.5)}
        .filtered(blur(4));
}

/// The court's last sun comes in low through the archway and lays its shape across the floor, long and warm.
Node archSun() {
    const Plane ground = camera.level(0);
    return fill(ground(polygon({{-halfWidth, archNear + 6},
                                {-halfWidth, archFar - 6},
                                {-150, archFar - 50},
                                {-110, archNear - 70}})),
                "#d89868")
        .opacity(.6)
        .filtered(blur(10));
}

/// The crate stands between the lamp and the eye: its shadow runs towards the front of the floor.
Node crateShadow() {
    return fill(polygon({camera({-64, 0, 336}), camera({6, 0, 336}), camera({40, 0, 270}),
                         camera({-60, 0, 262})}),
                "#0c0a14")
        .opacity(.55)
        .filtered(blur(8));
}

/// Separate streaks of dusk from the skylight's panes down to the floor, each fading as it falls.
Node shaftStreaks(Random& random) {
    const Rect s = skylight;
    Node streaks;
    for (int i = 0; i < 7; ++i) {
        const double x = random.between(s.x + 10, s.right() - 20), w = random.between(8, 22);
        const double z = random.between(s.y + 20, s.bottom() - 20);
        streaks += fill(polygon({camera({x, ceiling, z}), camera({x + w, ceiling, z}),
                                 camera({x + w + 60, 0, z}), camera({x + 60, 0, z})}),
                        linear({{0, "#b8c8f8", .14}, {1, "#b8c8f8", 0}}))
                       .filtered(blur(6));
    }
    return streaks.screened();
}

/// The dusk itself in the skylight's panes, brighter towards the west, down to where the roof beam cuts them.
Node skyInGlass() {
    const Rect s = skylight;
    const Path glass = camera.level(ceiling)(Path(Rect{s.x, s.y, s.width, 452 - s.y}));
    // Faded out before the hoist's block, which hangs in front of the glass.
    Node sky{fill(glass, linear({{0, "#7a90d8", .45}, {.5, "#5a6ab0", .25}, {1, "#3a4888", 0}})).screened()};
    // The glazing bars stay black against it.
    const Plane top = camera.level(ceiling);
    for (double x : steps(s.x + s.width / 4, s.right() - 1, s.width / 4))
        sky += line(top(segment({x, s.y}, {x, 410})), "#121218", 4);
    sky += line(top(segment({s.x, s.y + s.height / 2}, {s.right(), s.y + s.height / 2})), "#121218", 2.5);
    return sky;
}

/// The skylight's panes and a roof beam, mirrored dim in the puddle, and a ripple where a drip fell.
Node puddleGlint() {
    const Plane ground = camera.level(0);
    const Rect p = puddle;
    const Path water = ground(ring(p.centre(), {p.width / 2, p.height / 2}));
    Node glint{fill(ground(Path(Rect{p.x + 18, p.y, 56, p.height})),
                    linear({{0, "#b8c8f8", 0}, {.3, "#b8c8f8", .45}, {1, "#b8c8f8", .05}}, rightwards)),
               line(ground(segment({p.x + 46, p.y}, {p.x + 46, p.bottom()})), "#000000", 5).opacity(.5),
               line(ground(ring({p.x + 70, p.y + 12}, {8, 4})), "#d0dcff", .8).opacity(.6)};
    return glint.clipped(water).filtered(blur(2.5)).screened();
}

} // namespace

Node roomLight() {
    const Point bulb = camera(lampBulb);
    return {
        rect(stage, dusk),
        glow({640, 380}, {820, 460}, "#2c3c66", .85), // night blue filling the whole shop
        glow({620, 180}, {520, 260}, "#34508a", .7),  // the skylight's cold fill under the roof
        fill(polygon(shaftOnFloor()), shaft).opacity(.85).filtered(blur(22)),
        glow(camera({50, 0, 430}), {300, 90}, "#5a70b0", .5),
        mullionShadows(),
        // The lamp: hot over the chest, warm across the bench and the pegboard, a spill on the floor.
        glow(bulb + Point{-20, 40}, {360, 200}, lampWarm, 1),
        glow(bulb + Point{-60, -20}, {240, 140}, "#e08040", .9),
        glow(bulb + Point{-10, 140}, {300, 90}, "#c06a30", .8),  // the pool on the floor before the bench
        glow(bulb + Point{-40, 250}, {380, 120}, "#7a4a2a", .6), // and its last warmth in the foreground
        glow(bulb + Point{90, 10}, {140, 110}, "#a06040",
             .55), // the wall beside the bench, under the power box
        glow(camera({-40, 20, 400}), {120, 60}, "#b07040",
             .45), // the crate's lit top and the floor behind it
        glow(bulb + Point{-10, 30}, {90, 60}, "#ffd8a0", 1),
        glow(camera({-150, 0, 470}), {240, 50}, "#a05a30", .7),
        glow(camera({-110, 0, 400}), {300, 80}, "#8a5030", .55), // the lamp's spill across the floor
        crateShadow(),
        lampShadows(),
        boxShadows(),
        // The power box's meter and the board's glass pick up a little of the shaft.
        glow(camera({halfWidth, 140, 450}), {90, 140}, "#5a6c9c", .6),
        // The court's last sun through the arch, and where it spills on the floor before it.
        fill(archOutline(-halfWidth), "#a89ca0").opacity(.85).filtered(blur(6)),
        glow(camera({-250, 0, 430}), {90, 40}, "#8a6a80", .6),
        archSun(),
        // The skylight's cold edge on the anvil in the near corner.
        glow(camera({-150, 60, 236}), {150, 90}, "#7080b0", .85),
        // The near floor: the lamp's last warmth on the left, the skylight's cold spill on the right.
        glow({470, 690}, {330, 90}, "#8a5a38", .6),
        glow({1000, 690}, {300, 80}, "#5a6a98", .55),
        vignette(stage, .6),
    };
}

Node lampGlow() {
    const Point bulb = camera(lampBulb);
    return Node{glow(bulb + Point{-3, 12}, {60, 30}, "#ffd890", .9),
                glow(bulb + Point{-3, 11}, {22, 8}, "#fff4d8", 1),
                fill(polygon({bulb + Point{-28, 10}, bulb + Point{20, 10}, bulb + Point{80, 150},
                              bulb + Point{-190, 150}}),
                     linear({{0, lampOrange, .45}, {.6, lampOrange, .12}, {1, lampOrange, 0}}))
                    .filtered(blur(10))}
        .screened();
}

Node air() {
    Random random("workshop air");
    const std::vector<Point> floor = shaftOnFloor();
    const Rect s = skylight;
    const Point a = camera({s.x, ceiling, s.y}), b = camera({s.right(), ceiling, s.y});
    const Point c = camera({s.right(), ceiling, s.bottom()}), d = camera({s.x, ceiling, s.bottom()});
    return {
        fill(polygon({a, b, floor[1], floor[0]}), linear({{0, "#a0b8f0", .16}, {1, "#a0b8f0", .03}}))
            .filtered(blur(24))
            .screened(),
        fill(polygon({d, c, floor[2], floor[3]}), linear({{0, "#a0b8f0", .12}, {1, "#a0b8f0", 0}}))
            .filtered(blur(24))
            .screened(),
        skyInGlass(),
        shaftStreaks(random),
        puddleGlint(),
        motes(random, {460, 100, 400, 420}, {.count = 160, .colour = "#c0d0ff", .radius = 1.1}),
        motes(random, {400, 360, 200, 120}, {.count = 40, .colour = "#ffd090", .radius = 1.2}),
        glow({640, 560}, {760, 120}, "#6070a0", .12), // haze low over the floor
    };
}

} // namespace level2::art::workshop

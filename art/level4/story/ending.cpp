// "zoom1": the vault at the end, seen from the stair's foot as the room is. The ring stands open and turning,
// its light pouring over the wet floor; Ysolde steps out of it, lantern raised, and Sulphur runs to meet her.
// The ending's pages are read over it.
#include "art/level4/story/ending.h"
#include "art/level4/vault/vault.h"

#include <cmath>

namespace level4::art::story {
namespace {

using namespace kit;
using namespace vault;

constexpr Colour ringLight = "#fff4d8", ringTeal = "#7ce0d0", warmGold = "#ffd27a";

/// The lantern by the stair, and now the ring: a second light, white-gold, from the middle of the room.
Node endingLight() {
    return {roomLight(), glow(ringMiddle, {760, 520}, "#f0d8a0", .75).screened(),
            glow(ringMiddle + Point{0, 40}, {360, 300}, "#ffffff", .55).screened(),
            // The floor before the plinth takes the most of it.
            glow({640, 620}, {520, 120}, "#ffe8b0", .6).screened()};
}

Node farPaint() {
    return {backWall(), ceiling(), floorStones(), seepage(), shelves(), stair()};
}

/// Ysolde, dark against the light behind her: hair pinned up, a long travelling coat flaring to its hem, her
/// right arm raising her lantern, her left held out for the cat.
Node ysolde(Point feet, double height) {
    const double u = height / 100;
    const auto at = [&](double x, double y) { return feet + Point{x * u, -y * u}; };
    const Path coat = Path()
                          .moveTo(at(-3, 80))
                          .curveTo(at(-9, 80), at(-11, 76))
                          .curveTo(at(-13, 66), at(-11, 56))
                          .curveTo(at(-12, 40), at(-17, 18))
                          .curveTo(at(-20, 6), at(-22, 0))
                          .curveTo(at(-6, -2), at(20, 0))
                          .curveTo(at(17, 10), at(14, 24))
                          .curveTo(at(11, 42), at(11, 56))
                          .curveTo(at(13, 66), at(11, 76))
                          .curveTo(at(9, 80), at(3, 80))
                          .close();
    const Path raised = Path()
                            .moveTo(at(8, 76))
                            .curveTo(at(18, 78), at(24, 88))
                            .lineTo(at(28, 98))
                            .lineTo(at(24, 99))
                            .curveTo(at(19, 90), at(9, 82))
                            .close();
    const Path reaching = Path()
                              .moveTo(at(-10, 72))
                              .curveTo(at(-20, 62), at(-28, 50))
                              .lineTo(at(-26, 47))
                              .curveTo(at(-18, 56), at(-9, 64))
                              .close();
    const Path head = Path(ring(at(0, 87), {6.5 * u, 8 * u})) += ring(at(1, 96), {4 * u, 3.5 * u});
    const Point lamp = at(27, 100);
    const Colour shade = "#2a2230";
    const Paint rim = radial({{0, ringLight, .9}, {1, warmGold, .3}});
    Node figure{glow(at(0, 50), {46 * u, 62 * u}, ringLight, .5).screened()};
    for (const Path& part : {coat, raised, reaching, head})
        figure += Node{fill(part, shade), line(part, rim, 2.2).opacity(.75)};
    // The coat's hem lifts a little as she steps through.
    figure += line(Path().moveTo(at(-16, 6)).curveTo(at(-4, 10), at(14, 6)), "#4a3a44", 1.5).opacity(.6);
    figure += Node{line(segment(lamp, lamp + Point{0, 6 * u}), ironGrey, 2),
                   rect({lamp.x - 4 * u, lamp.y + 6 * u, 8 * u, 10 * u}, "#3a3028", 2),
                   glow(lamp + Point{0, 11 * u}, {24 * u, 24 * u}, lanternWarm, .9).screened(),
                   dot(lamp + Point{0, 11 * u}, 3 * u, "#fff0c0")};
    return figure;
}

/// Sulphur at full stretch, running into the light; the floor's shine gives back a little of him.
Node sulphur(Point paws, double size) {
    const auto at = [&](double x, double y) { return paws + Point{x * size, -y * size}; };
    Path body = Path()
                    .moveTo(at(-1, .3))
                    .curveTo(at(-.5, .75), at(.4, .7))
                    .curveTo(at(.8, .75), at(1.05, .9))
                    .lineTo(at(1.25, .82))
                    .curveTo(at(1.1, .5), at(.8, .35))
                    .lineTo(at(1.3, .05))
                    .lineTo(at(1.1, 0))
                    .lineTo(at(.5, .3))
                    .lineTo(at(-.4, .25))
                    .lineTo(at(-1.2, 0))
                    .lineTo(at(-1.35, .06))
                    .close();
    Path tail = Path().moveTo(at(-.95, .45)).curveTo(at(-1.5, .7), at(-1.8, 1.05));
    Path ears = polygon({at(1.0, .88), at(1.06, 1.08), at(1.14, .9)}) +=
        polygon({at(1.12, .88), at(1.22, 1.04), at(1.24, .84)});
    const Colour fur = "#121014";
    return {oval(paws + Point{0, 4}, {size * 1.3, size * .12}, black).opacity(.35).filtered(blur(4)),
            fill(body, fur),
            fill(ears, fur),
            line(tail, fur, size * .14),
            line(body, warmGold, 1.5).opacity(.55),
            dot(at(1.12, .84), size * .04, "#d8ff60")};
}

/// The ring's light laid over the floor stones towards the eye, broken by the wet joints.
Node lightOnFloor() {
    Random random("ending floor");
    Node pool{fill(polygon({{520, 560}, {760, 560}, {1010, 720}, {270, 720}}),
                   linear({{0, ringLight, .55}, {1, warmGold, 0}}))
                  .filtered(blur(18))
                  .screened()};
    for (int shine = 0; shine < 26; ++shine) {
        const Point at = random.within({330, 580, 620, 130});
        pool += oval(at, {random.between(14, 40), random.between(1.5, 3)}, ringLight)
                    .opacity(random.between(.1, .3))
                    .filtered(blur(1.5))
                    .screened();
    }
    return pool;
}

/// The ceiling's gold stars lit up from below, each with a small halo.
Node starsLit() {
    Random random("ending stars");
    Node stars;
    for (int star = 0; star < 34; ++star) {
        const Point at = random.within({140, 20, 1000, 140});
        stars += glow(at, {10, 10}, goldLeaf, random.between(.4, .9)).screened();
    }
    return stars;
}

/// Light running round the ring like water, and a few sparks thrown off it.
Node ringSpill() {
    Random random("ending sparks");
    Node spill{glow(ringMiddle, {ringOuter + 60, ringOuter + 60}, ringTeal, .35).screened(),
               ovalLine(ringMiddle, {ringOuter + 6, ringOuter + 6}, ringLight, 3).opacity(.5).screened()};
    for (int spark = 0; spark < 30; ++spark) {
        const double angle = random.between(0, 6.283);
        const double reach = random.between(ringOuter + 10, ringOuter + 90);
        spill += dot(ringMiddle + Point{std::cos(angle) * reach, std::sin(angle) * reach * .9},
                     random.between(1, 2.6), random.chance(.5) ? ringLight : warmGold)
                     .opacity(random.between(.4, .9));
    }
    return spill;
}

Node figures() {
    return {ringSpill(), ysolde(ringMiddle + Point{0, ringInner - 6}, 190), sulphur({470, 650}, 58),
            lantern(), air("ending air", stage)};
}

Symbol ending() {
    const level_kit::View view{endingLight(), stage};
    Symbol scene;
    scene.add(Picture(lit(view.lightMap, farPaint()), stage));
    scene.add(Picture(Node{starsLit(), lightOnFloor()}, stage)).passive();
    // The ring turns on and on while the pages are read.
    scene.add(turningRing([&](const PortalState& state) { return view.sprite(portal(state)); })).passive();
    Symbol still;
    still.add(Picture(figures(), stage));
    // What the ending's code keeps; it stands still.
    scene.add("ending", still).passive();
    return scene;
}

const Export zoom1("VRN_4", "zoom1", ending);

} // namespace

Node endingPainting() {
    const PortalState open{.stage = 6, .turn = 16, .light = 1};
    return {lit(endingLight(), Node{farPaint(), portal(open)}), starsLit(), lightOnFloor(), figures()};
}
} // namespace level4::art::story

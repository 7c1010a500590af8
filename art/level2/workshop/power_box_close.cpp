// Close-up a26: the valve-tube power box on the back wall, a hand's reach right of the bench lamp, whose
// orange rakes it from the upper left. The valve is pushed down into the empty socket, its filament reddens
// and glows, and the meter's needle climbs.
#include "art/kit/sight.h"
#include "art/level2/workshop/workshop.h"
#include "art/level_kit/movement.h"

#include <algorithm>

namespace level2::art::workshop {
namespace {

constexpr double out = 18; ///< How far the box stands off the wall.
constexpr Sight near =
    closeOn({.subject = {powerBox.x + powerBox.width / 2 - 12, powerBox.y + 38, backWall - out},
             .onStage = {630, 389},
             .scale = 7,
             .aside = -58,
             .above = 44,
             .distance = 120});
constexpr int arrives = 2, above = 7, seated = 10, reddens = 11, bright = 20, glowing = 24;
constexpr Colour enamel = "#4a5a48", bakelite = "#2a1a12", glowRed = "#ff5a20", limewash = "#7e7a70";
/// The recess round the socket and the socket itself, on the box's face in (x, -height).
constexpr Rect recess{powerBox.x + 7, -(powerBox.y + 62), 24, 50};
constexpr Point socket{recess.x + recess.width / 2, recess.bottom() - 8};

Plane boxFace() {
    return near.front(backWall - out);
}

Plane recessBack() {
    return near.front(backWall - 4);
}

Node wallFace() {
    Random random("power box wall");
    const Plane w = near.front(backWall);
    Node paint{fill(w(Path(Rect{-90, -240, 200, 160})),
                    linear({{0, tone(limewash, -.5)}, {.6, tone(limewash, -.05)}, {1, tone(limewash, -.2)}})),
               fill(w(Path(Rect{-90, -88, 200, 4})), tone(signalRed, -.2)),
               fill(w(Path(Rect{-90, -84, 200, 10})), "#2e2c28")};
    // The room's cast blocks, their joints and chipped arrises, and rust wept from the box's bolts.
    paint += wallBlocks(w, -90, 110, random).clipped(w(Path(Rect{-90, -240, 200, 152})));
    for (const double x : {powerBox.x + 4, powerBox.right() - 4})
        paint += line(w(polyline({{x, -powerBox.y}, {x + 1, -powerBox.y + 8}, {x + 2, -90}})), "#7a3a1a", 4)
                     .opacity(.5)
                     .filtered(blur(1.8));
    paint += fill(w(Path(Rect{-90, -122, 200, 34})), linear({{0, "#14120e", 0}, {1, "#14120e", .45}}));
    for (int i = 0; i < 10; ++i) {
        const double x = random.between(-90, 110);
        paint += line(w(segment({x, -240}, {x + random.spread(2), -240 + random.between(20, 90)})), "#14120e",
                      random.between(2, 6))
                     .opacity(.35)
                     .filtered(blur(2.5));
    }
    paint += line(w(segment({60, -88}, {60, -240})), "#3a362e", 1.2).opacity(.6);
    // The conduit from the roof into the box's top, and the cable out of its side to the shutter's motor.
    paint += line(w(segment({powerBox.x + 16, -powerBox.bottom()}, {powerBox.x + 16, -250})), "#3a3a36", 7);
    for (double y : {-200., -228.})
        paint += fill(w(Path(Rect{powerBox.x + 11, y, 10, 3})), metal(oiledSteel, downwards));
    // A straight line has no height for a gradient to span, so the cable is shaded by a second, thinner one.
    paint += line(w(polyline({{powerBox.right(), -150}, {120, -150}})), "#3a362e", 9);
    paint += line(w(polyline({{powerBox.right(), -151}, {120, -151}})), "#6a6456", 3);
    for (double x : {56., 86.})
        paint += fill(w(Path(Rect{x, -153, 5, 6})), metal(oiledSteel, downwards)).stroked(ink, .4);
    paint += scuffs(random, {170, 84, 920, 610}, {.count = 40, .length = 10, .width = .7});
    return Node{paint}.filtered(grain({.frequency = {.12, .1}, .strength = .18, .octaves = 2}));
}

/// The pegboard's right-hand end at the picture's edge: hardboard, its hole grid and a spanner on its peg.
Node pegboardEnd() {
    const Plane w = near.front(backWall - 1);
    constexpr double right = pegboard.right(), top = pegboard.bottom(), foot = pegboard.y;
    Node board{fill(w(Path(Rect{right - 60 + 2, -top + 2, 60, top - foot})), "#0e0c0a").opacity(.6),
               fill(w(Path(Rect{right - 60, -top, 60, top - foot})),
                    linear({{0, "#9a7848"}, {1, "#6a5030"}}, {1, 1}))
                   .stroked(ink, 1)};
    for (double x = right - 57; x < right - 1; x += holePitch)
        for (double y = foot + 3; y < top - 1; y += holePitch)
            board += dot(w({x, -y}), 2.2, "#2a1e10");
    // The keeper's mallet on its peg, as the room shows it at the board's end.
    const Point peg = w({right - 7, -(top - 40)});
    board += dot(peg, 4, ball(oiledSteel));
    board += hungTool(Tool::Mallet)
                 .rotated(3)
                 .scaled(4.4)
                 .filtered(castShadow({.offset = {6, 8}, .softness = 3}))
                 .at(peg);
    return board;
}

Node boxBody() {
    const Rect b = powerBox;
    const Plane f = boxFace();
    Random random("power box enamel");
    Node body{
        near.faces({b.x, b.right(), b.y, b.bottom(), backWall - out, backWall}, enamel),
        fill(f(Path(Rect{b.x, -b.bottom(), b.width, b.height})),
             linear({{0, tone(enamel, .3)}, {.5, enamel}, {1, tone(enamel, -.35)}}, {.5, 1}))
            .stroked(ink, 1.4),
        // The door's seam and its hinges down the right, and the red warning band.
        line(f(Path(Rect{b.x + 2, -b.bottom() + 2, b.width - 4, b.height - 4})), tone(enamel, -.6), 1.2),
        fill(f(Path(Rect{b.x + 2, -b.bottom() + 5, b.width - 4, 5})), face(signalRed))};
    for (double y : {-b.bottom() + 16, -b.y - 16})
        body +=
            fill(f(Path(Rect{b.right() - 1, y - 5, 3, 10})), metal(oiledSteel, downwards)).stroked(ink, .5);
    for (double x : {b.x + 5, b.right() - 5})
        for (double y : {-b.bottom() + 3, -b.y - 4})
            body += boltHead(f({x, y}), 18);
    // Chipped enamel showing rust at the edges, and a greasy thumb-mark by the meter.
    Node wear;
    for (int i = 0; i < 16; ++i) {
        const bool side = random.between(0, 1) > .5;
        const double x = side ? b.x + random.between(0, 3) : random.between(b.x, b.right());
        const double y = side ? -random.between(b.y, b.bottom()) : -b.y - random.between(0, 3);
        wear += fill(f(ring({x, y}, {random.between(.3, 1)})), "#6a3a1e").opacity(.7).filtered(blur(.6));
    }
    // Bigger knocks from the grinder's side, the iron rusted where the enamel flaked away, and rust run down
    // from every bolt.
    for (int i = 0; i < 8; ++i) {
        // Knocks come at the edges, where barrows and the grinder's stand caught the box.
        const bool low = i % 2 == 0;
        const Point at{low ? random.between(b.x + 4, b.right() - 8) : b.x + random.between(1.5, 4),
                       low ? -b.y - random.between(2, 6) : -random.between(b.y + 10, b.bottom() - 10)};
        const double w = random.between(.8, 2.2), h = random.between(.5, 1.4);
        const Path chip =
            f(ragged(random, {at + Point{-w, 0}, at + Point{-w * .3, -h}, at + Point{w, -h * .6},
                              at + Point{w * .8, h * .5}, at + Point{-w * .2, h}}));
        wear += fill(chip, "#5a2e16").opacity(.85);
        wear += line(chip, "#b8b8a8", .8).opacity(.35);
        wear += line(f(segment(at + Point{0, h}, at + Point{.3, h + random.between(2, 7)})), "#6a3418",
                     random.between(.6, 1.2))
                    .opacity(.45)
                    .filtered(blur(.5));
    }
    for (const double x : {b.x + 5, b.right() - 5})
        wear += line(f(segment({x, -b.bottom() + 6}, {x + .4, -b.bottom() + 20})), "#7a3a1a", 1.6)
                    .opacity(.55)
                    .filtered(blur(.8));
    wear += glow(f({b.right() - 14, -b.y - 22}), {26, 20}, "#141810", .4);
    // Dust settled along the top edge.
    wear += fill(f(Path(Rect{b.x + 1, -b.bottom() + 1, b.width - 2, 1.4})), "#a89a80").opacity(.5);
    body += wear;
    // The lamp's sheen across the enamel's upper left, and the bevel of the door catching it.
    body += fill(f(Path(Rect{b.x, -b.bottom(), b.width, b.height})),
                 linear({{0, "#ffc080", .35}, {.45, "#ffc080", 0}}, {.7, .7}));
    body +=
        line(f(polyline({{b.x + 2, -b.y - 2}, {b.x + 2, -b.bottom() + 2}, {b.right() - 2, -b.bottom() + 2}})),
             "#ffd8a0", 1.6)
            .opacity(.6);
    return body;
}

/// The blank brass plate where the rating was stamped, worn smooth, and the meter with its needle.
Node instruments(double glow) {
    const Rect b = powerBox;
    const Plane f = boxFace();
    Node parts{
        fill(f(Path(Rect{b.right() - 26, -b.y - 16, 20, 9})), metal(brass, downwards)).stroked(ink, .5)};
    for (double x : {b.right() - 24.5, b.right() - 7.5})
        parts += dot(f({x, -b.y - 11.5}), 2, ball("#8a6a30"));
    for (double y : {-b.y - 13.5, -b.y - 11.5, -b.y - 9.5})
        parts += line(f(segment({b.right() - 22, y}, {b.right() - 10, y})), "#7a5a24", .6).opacity(.5);
    const Point meter = f({b.right() - 16, -b.bottom() + 28});
    const double radius = 9 * near.scale(backWall - out);
    parts += dot(meter, radius + 6, metal("#4a5254")).stroked(ink, 1);
    parts += dot(meter, radius, radial({{0, "#f0e8d0"}, {1, "#c8bc98"}})).stroked(ink, .8);
    for (double degrees = 200; degrees <= 340; degrees += 14)
        parts += line(segment(meter + polar({radius * .75}, degrees), meter + polar({radius * .9}, degrees)),
                      degrees > 310 ? signalRed : ink, 1.6);
    parts += line(segment(meter, meter + polar({radius * .85}, 205 + 110 * glow)), ink, 2.2);
    parts += dot(meter, 5, ball("#2a2a2a"));
    parts += fill(Path(ring(meter + Point{-radius * .3, -radius * .35}, {radius * .5, radius * .3})), white)
                 .opacity(.25);
    // The knife switch under the meter, thrown: its copper blade home in the jaws, its black handle down.
    const Point pivot = f({b.right() - 16, -b.bottom() + 44}), jaws = f({b.right() - 16, -b.bottom() + 58});
    parts += rect({pivot.x - 26, pivot.y - 14, 52, 26}, face("#3a3430"), 4).stroked(ink, .8);
    parts += rect({jaws.x - 26, jaws.y - 10, 52, 24}, face("#3a3430"), 4).stroked(ink, .8);
    for (double dx : {-12.0, 12.0}) {
        parts += line(segment(pivot + Point{dx, 0}, jaws + Point{dx, 4}), "#c87a40", 7);
        parts += line(segment(pivot + Point{dx - 2, 0}, jaws + Point{dx - 2, 4}), "#f0b080", 1.6);
        parts += dot(pivot + Point{dx, 0}, 5, ball("#b0a890"));
    }
    parts += line(segment(pivot + Point{-16, 0}, pivot + Point{16, 0}), "#8a8a84", 4);
    parts += line(segment(jaws + Point{0, 4}, jaws + Point{0, 22}), "#1a1614", 12);
    parts += dot(jaws + Point{0, 24}, 10, ball("#3a3430"));
    // The cable gland under the box.
    parts += near.faces({b.x + 40, b.x + 50, b.y - 6, b.y, backWall - 12, backWall - 4}, "#3a3a36");
    return parts;
}

/// The recess round the socket: deep, sooted, with the bakelite socket at its foot, its pin holes empty.
Node recessDrawn() {
    const Plane f = boxFace(), back = recessBack();
    const Rect r = recess;
    Node hole{fill(back(Path(r)), linear({{0, "#0e100e"}, {1, "#22241e"}})),
              // The recess's inner walls between the face and its back.
              // The lamp reaches the right-hand wall of the recess; its left one and its roof stay dark.
              fill(polygon({f({r.right(), r.y}), back({r.right(), r.y}), back({r.right(), r.bottom()}),
                            f({r.right(), r.bottom()})}),
                   linear({{0, "#5a4a36"}, {1, "#2a2620"}})),
              fill(polygon({f({r.x, r.y}), f({r.right(), r.y}), back({r.right(), r.y}), back({r.x, r.y})}),
                   "#060806"),
              fill(polygon({f({r.x, r.bottom()}), f({r.right(), r.bottom()}), back({r.right(), r.bottom()}),
                            back({r.x, r.bottom()})}),
                   "#3a3c34"),
              line(f(Path(r)), tone(oiledSteel, .3), 3)};
    // The socket stands on the recess's floor, a bakelite drum with a ring of pin holes.
    const Plane floor = near.level(powerBox.y + 62 - r.height);
    const Point centre = floor({socket.x, backWall - out + 7});
    const double rx = 7 * near.scale(backWall - out + 7), ry = rx * .32;
    hole += contactShadow(Radii{rx * 1.2, ry * 1.6}).at(centre + Point{8, 4});
    hole += oval(centre, {rx, ry}, tube(bakelite));
    hole += fill(Path(Rect{centre.x - rx, centre.y - 16, 2 * rx, 16}), tube(bakelite));
    hole +=
        oval(centre + Point{0, -16}, {rx, ry}, radial({{0, "#4a3022"}, {1, bakelite}})).stroked("#0a0604", 1);
    hole += ovalLine(centre + Point{0, -16}, {rx * .96, ry * .9}, metal(tone(brass, -.2)), 2.4);
    for (int pin = 0; pin < 8; ++pin)
        hole += dot(centre + Point{0, -16} + polar({rx * .62, ry * .62}, pin * 45 + 22), 2.4, "#050302");
    hole += dot(centre + Point{0, -16}, 4, "#050302");
    hole += fill(Path(Rect{centre.x - 3, centre.y - 16 - ry - 1, 6, 4}), "#050302"); // the key notch
    // Dust and a dead moth in the empty socket's cup.
    hole += fill(Path("M-6 0 C-4 -3 2 -3 5 0 C2 2 -3 2 -6 0Z"), "#6a5a48").at(centre + Point{rx * .3, -14});
    return hole;
}

/// The valve standing on its base pins at the origin, its filament glowing with `glow`.
Node valve(double glow, bool seated = false) {
    const Colour wire = mix("#3a2218", glowRed, std::clamp(glow * 1.4, 0.0, 1.0));
    Node tube{fill(Path(Rect{-30, -24, 60, 24}), kit::tube(bakelite)).stroked(ink, .8),
              oval({0, -24}, {30, 8}, "#3a2418")};
    // Inside the glass: the grey plate, the wound grid, the filament, and the silvered getter at the top.
    tube += fill(Path(Rect{-18, -120, 36, 74}),
                 linear({{0, "#8a8a84"}, {.5, "#4a4a46"}, {1, "#7a7a74"}}, rightwards));
    for (double y = -116; y < -50; y += 5)
        tube += line(segment({-12, y}, {12, y + 2}), "#b0a890", .8).opacity(.7);
    tube += line(Path("M-6 -44 L-6 -112 C-6 -120 6 -120 6 -112 L6 -44"), wire, 2.4);
    tube += fill(Path(Rect{-24, -126, 48, 4}), "#d8d0c0").opacity(.8);
    tube += fill(Path(Rect{-24, -44, 48, 4}), "#d8d0c0").opacity(.8);
    tube += fill(Path("M-26 -150 C-26 -172 26 -172 26 -150 L26 -140 L-26 -140Z"),
                 linear({{0, "#c8ccd0"}, {1, "#5a5e62"}}, rightwards))
                .opacity(.8);
    tube += fill(Path("M-28 -24 L-28 -148 C-28 -178 28 -178 28 -148 L28 -24Z"),
                 linear({{0, "#d8e8e0", .5}, {.3, "#90a098", .12}, {.7, "#90a098", .1}, {1, "#d8e8e0", .4}},
                        rightwards))
                .stroked("#a8b8b0", 1.2);
    tube += line(Path("M-20 -30 L-20 -150 C-20 -164 -12 -170 -4 -172"), white, 3).opacity(.5);
    for (int pin = 0; pin < 4 && !seated; ++pin)
        tube += line(segment({-18.0 + pin * 12, 0}, {-18.0 + pin * 12, 8}), "#c8c0a8", 2.4);
    if (glow > 0)
        tube += kit::glow({0, -80}, {40, 70}, glowRed, glow).screened();
    return tube;
}

Point socketTop() {
    const Plane floor = near.level(powerBox.y + 62 - recess.height);
    return floor({socket.x, backWall - out + 7}) + Point{0, -16};
}

/// The valve from below and to the right, upright over the socket, then pushed home.
Node valveAt(double share, double glow) {
    const double scale = near.scale(backWall - out + 7) * 10 / 56;
    const Point home = socketTop() + Point{0, 2}, over = home + Point{0, -28}, start = home + Point{380, 240};
    const Point at = share < .7 ? between(start, over, smooth(share / .7))
                                : between(over, home, smooth((share - .7) / .3));
    return valve(glow, share >= 1).rotated(-30 * std::max(0.0, 1 - share / .7)).scaled(scale).at(at);
}

Node redLight(double glow) {
    const Point at = socketTop() + Point{0, -110};
    return Node{kit::glow(at, {150, 200}, glowRed, .8 * glow),
                kit::glow(at, {420, 360}, "#ff7a30", .35 * glow),
                kit::glow(at + Point{0, 30}, {50, 80}, "#ffd0a0", .8 * glow)}
        .screened();
}

Node lightMap() {
    return {rect(stage, "#1c2236"),
            // The bench lamp just off the left: hot on the box's left half, falling away to the right.
            glow({150, 200}, {640, 520}, "#e89050", .95).screened(),
            glow({260, 160}, {320, 260}, "#ffc080", .7).screened(),
            glow({900, 120}, {400, 200}, "#4a5c98", .5).screened(),
            glow({1060, 560}, {300, 260}, "#0a0c14", .7), vignette(closeUp, .7)};
}

Node air() {
    Random random("power box air");
    return {motes(random, {200, 100, 500, 420}, {.count = 70, .colour = "#ffd090", .radius = 1.3}),
            glow({200, 150}, {300, 200}, "#ffa860", .12).screened()};
}

Symbol stages(const View& view) {
    Symbol clip(glowing);
    clip.label("a1", 1).label("a2", glowing);
    // Once upright over the socket the valve is pushed down on to its pins.
    clip.flipbook(above + 1, seated, 3,
                  [&](double share) { return view.sprite(valveAt(.7 + .3 * share, 0)); });
    clip.flipbook(reddens, glowing, 6,
                  [&](double share) { return view.sprite(valveAt(1, std::min(1.0, share * 1.6))); });
    clip.add(view.sprite(instruments(0))).until(reddens);
    clip.flipbook(reddens + 1, glowing, 5,
                  [&](double share) { return view.sprite(instruments(smooth(share))); });
    clip.flipbook(reddens, glowing, 5, [&](double share) {
        return Picture(redLight(std::min(1.0, share * (glowing - reddens) / (bright - reddens))), closeUp);
    });
    clip.flipbook(arrives, above, 4, [&](double share) { return view.sprite(valveAt(.7 * share, 0)); });
    const Point s = socketTop();
    addLockedSpot(clip, 1, {s.x - 80, s.y - 140, 160, 180}, s + Point{0, -10});
    return clip;
}

Symbol closeUpOfPowerBox() {
    const View view{lightMap()};
    Symbol panel;
    panel.add(view.backdrop(
        {wallFace(), pegboardEnd(),
         Node{boxBody()}.filtered(castShadow({.offset = {22, 26}, .softness = 14, .strength = .7})),
         recessDrawn()}));
    panel.add("mc26", stages(view));
    panel.add(Picture(air(), closeUp)).passive();
    return panel;
}

const Export a26("VRN_2", "a26", closeUpOfPowerBox);

} // namespace
} // namespace level2::art::workshop

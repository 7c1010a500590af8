// Close-up a25: the rolling shutter to the stair and its motor box, in the last of the dusk and the bench
// lamp's orange from the left. The motor draws the bolt back, the crank goes on the shaft and winds the
// curtain up a hand's width until it jams, then oil runs down the guides and it rolls up on the blue stair.
#include "art/kit/sight.h"
#include "art/level2/workshop/workshop.h"
#include "art/level_kit/movement.h"

#include <algorithm>
#include <cmath>

namespace level2::art::workshop {
namespace {

constexpr Sight near = closeOn({.subject = {172, 104, backWall},
                                .onStage = {630, 370},
                                .scale = 2.45,
                                .aside = -30,
                                .above = 40,
                                .distance = 230});
constexpr int boltFrom = 2, bolted = 8, crankFrom = 9, crankHome = 13, turnEnd = 22, jammed = 24;
constexpr int oilFrom = 25, oilRuns = 28, rollFrom = 35, rollEnd = 48, up = 50;
constexpr double handWidth = 24, slat = 9;
constexpr Colour slatSteel = "#6e7670", enamel = "#3e4a3e", oil = "#c89a3a", rust = "#7a4a2a";

Plane wall(double out = 0) {
    return near.front(backWall - out);
}

Point onWall(double x, double height, double out = 0) {
    return near({x, height, backWall - out});
}

/// The shaft the crank fits, on the motor box's face.
Point shaft() {
    return onWall(motorBox.x + motorBox.width / 2, motorBox.y + 18, 22);
}

Node backWallFace() {
    Random random("shutter wall");
    const Plane w = wall();
    Node paint{fill(w(Path(Rect{-40, -ceiling, 360, ceiling})),
                    linear({{0, "#2a2822"}, {.3, tone(concrete, -.15)}, {1, tone(concrete, -.5)}})),
               fill(w(Path(Rect{-40, -86, 360, 86})), "#2e2c28"),
               fill(w(Path(Rect{-40, -88, 360, 4})), tone(signalRed, -.2)),
               fill(w(Path(Rect{-40, -8, 360, 8})), "#1a1816")};
    // Soot banked under the roof and run down the blocks, and shoulders' smears along the dado.
    for (int i = 0; i < 22; ++i) {
        const double x = random.between(-40, 320), length = random.between(30, 170);
        paint += line(w(segment({x, -ceiling}, {x + random.spread(3), -ceiling + length})), "#14120e",
                      random.between(3, 12))
                     .opacity(random.between(.25, .5))
                     .filtered(blur(3));
    }
    paint += fill(w(Path(Rect{-40, -ceiling, 360, 70})), linear({{0, "#14120e", .7}, {1, "#14120e", 0}}));
    paint += fill(w(Path(Rect{-40, -122, 360, 36})), linear({{0, "#14120e", 0}, {1, "#14120e", .5}}));
    paint += wallBlocks(w, -40, 320, random);
    // Rust wept from the housing's bolts and the motor box's feet down the blocks.
    for (const double x :
         {shutterOpening.x - 14, shutterOpening.right() + 14, motorBox.x + 6, motorBox.right() - 6})
        paint += line(w(polyline({{x, -motorBox.y - 2}, {x + 1, -motorBox.y + 30}, {x + 2.5, -88}})), rust,
                      random.between(3, 6))
                     .opacity(.45)
                     .filtered(blur(2));
    paint += scuffs(random, {170, 420, 900, 200}, {.count = 60, .length = 12, .width = .7});
    return Node{paint}.filtered(grain({.frequency = {.05, .04}, .strength = .24, .octaves = 2}));
}

Node floorFace() {
    Random random("shutter floor");
    const Plane ground = near.level(0);
    Node slab{fill(ground(Path(Rect{-60, 380, 380, backWall - 380})),
                   linear({{0, tone(concrete, -.4)}, {1, tone(concrete, -.1)}}))};
    slab += line(ground(segment({-60, 480}, {320, 480})), "#3a362e", 1.6).opacity(.7);
    slab += line(ground(segment({150, 380}, {150, backWall})), "#3a362e", 1.6).opacity(.7);
    // Oil under the motor, a trail of drips to the shutter's foot, and sawdust blown against the guides.
    slab += fill(ground(ring({276, 530}, {22, 8})), "#14120e").opacity(.45).filtered(blur(8, .4));
    slab += line(ground(polyline({{40, 400}, {110, 470}, {150, backWall}})), tone(concrete, .3), 30)
                .opacity(.2)
                .filtered(blur(6));
    slab += fill(ground(ring({62, 552}, {18, 6})), sawdust).opacity(.6).filtered(blur(3, .3));
    slab += motes(random, {200, 610, 860, 80}, {.count = 120, .colour = sawdust, .radius = .9});
    return Node{slab}.filtered(grain({.frequency = {.08, .05}, .strength = .2, .octaves = 2}));
}

/// The corner of the right wall with its bolted stanchion.
Node cornerFace() {
    const Plane side = near.side(halfWidth);
    Node corner{fill(side(Path(Rect{380, -260, backWall - 380, 260})),
                     linear({{0, "#24221e"}, {1, "#3a3830"}}, rightwards)),
                fill(side(Path(Rect{380, -86, backWall - 380, 86})), "#1e1c1a")};
    const Plane flange = near.front(backWall - 2);
    corner += fill(flange(Path(Rect{halfWidth - 14, -260, 14, 260})),
                   linear({{0, "#5a6468"}, {.5, "#4a5458"}, {1, "#262c2e"}}, rightwards));
    for (double y = 20; y < 260; y += 40)
        corner += boltHead(flange({halfWidth - 7, -y}), 9);
    return corner;
}

/// The power box's right edge, just in the picture at the left; it glows once the valve is in.
Node powerBoxEdge() {
    const Rect b = powerBox;
    const Plane front = near.front(backWall - 18);
    Node edge{near.faces({b.x, b.right(), b.y, b.bottom(), backWall - 18, backWall}, enamel),
              fill(front(Path(Rect{b.x, -b.bottom(), b.width, b.height})), face(enamel)).stroked(ink, 1),
              fill(front(Path(Rect{b.x, -b.bottom() + 6, b.width, 6})), signalRed),
              boltHead(front({b.right() - 6, -b.bottom() + 4}), 10),
              boltHead(front({b.right() - 6, -b.y - 5}), 10)};
    // Its meter and the worn brass plate, as they stand in the box's own close-up.
    const Point meter = front({b.right() - 16, -b.bottom() + 28});
    const double radius = 9 * near.scale(backWall - 18);
    edge += dot(meter, radius + 4, metal("#4a5254")).stroked(ink, .8);
    edge += dot(meter, radius, radial({{0, "#f0e8d0"}, {1, "#c8bc98"}})).stroked(ink, .6);
    edge += line(segment(meter, meter + polar({radius * .8}, 205)), ink, 1.6);
    edge +=
        fill(front(Path(Rect{b.right() - 26, -b.y - 16, 20, 9})), metal(brass, downwards)).stroked(ink, .5);
    // The cable from its side climbs over the shutter's housing to the motor box, clipped to the wall.
    const Plane w = wall(3);
    edge += line(w(polyline({{b.right(), -150}, {58, -150}, {58, -270}})), tube("#4a463e"), 6);
    edge += line(w(polyline({{motorBox.x + 18, -motorBox.bottom()}, {motorBox.x + 18, -270}})), "#3a362e", 6);
    for (double y : {-180., -220.})
        edge += fill(w(Path(Rect{54, y, 8, 4})), metal(oiledSteel)).stroked(ink, .4);
    return edge;
}

Node slatBand(const Plane& w, double x, double width, double top, double bottom, Colour steel) {
    return fill(w(Path(Rect{x, -top, width, top - bottom})),
                linear({{0, tone(steel, .35)}, {.25, steel}, {.8, tone(steel, -.4)}, {1, tone(steel, -.7)}}));
}

/// The curtain raised by `raised` centimetres, its bolt drawn back by `bolt` (0 to 1).
Node curtain(double raised, double bolt) {
    const Rect o = shutterOpening;
    const Plane w = wall(2);
    const double foot = std::min(raised, o.height - 6);
    // The slats and their stains ride up with the foot and vanish into the housing at the top.
    Random random("shutter curtain");
    Node drawn;
    for (int k = 0; foot + k * slat < o.height; ++k)
        drawn += slatBand(w, o.x, o.width, std::min(foot + (k + 1) * slat, o.height), foot + k * slat,
                          tone(slatSteel, random.spread(.08)));
    Node stains;
    const auto up = [&](double above) { return -foot - above; };
    for (int i = 0; i < 14; ++i) {
        const double x = random.between(o.x + 6, o.right() - 6), top = random.between(20, o.height);
        stains += line(w(segment({x, up(top)}, {x + random.spread(2), up(top) + random.between(16, 70)})),
                       rust, random.between(3, 8))
                      .opacity(.4)
                      .filtered(blur(2.4));
    }
    // Each slat wears its own way: rubbed bright at both ends where it runs in the guides, and here and there
    // a knock or a scrape along its face.
    for (int k = 0; k * slat < o.height; ++k) {
        const double low = k * slat + slat * .25, band = slat * random.between(.2, .4);
        for (const bool atLeft : {true, false}) {
            const double length = random.between(2, 10);
            stains +=
                fill(w(Path(Rect{atLeft ? o.x : o.right() - length, up(low + band), length, band})),
                     linear({{0, "#c8d0d0", atLeft ? .5 : 0}, {1, "#c8d0d0", atLeft ? 0 : .5}}, rightwards));
        }
        if (random.chance(.3)) {
            const double x = random.between(o.x + 20, o.right() - 50), length = random.between(12, 40);
            stains += line(w(segment({x, up(low + band)}, {x + length, up(low + band + random.spread(1))})),
                           "#d0d8d8", random.between(.8, 1.6))
                          .opacity(.35);
        }
        if (random.chance(.2)) {
            const Point at{random.between(o.x + 20, o.right() - 20), up(low + slat * .3)};
            stains += fill(w(ring(at, {random.between(3, 7), slat * .25})), "#101412")
                          .opacity(.4)
                          .filtered(blur(1.2));
        }
    }
    // A barrow's dent: two slats bent in, dark below their lip and bright along it.
    stains += fill(w(Path(Rect{o.x + 40, up(40), 44, 7})), "#1e2220").opacity(.35).filtered(blur(2.5));
    stains += line(w(segment({o.x + 42, up(41)}, {o.x + 82, up(40)})), tone(slatSteel, .6), 1.4).opacity(.6);
    // Grime kicked up along the foot, and rust flowering where the paint has gone.
    stains += fill(w(Path(Rect{o.x, up(70), o.width, 60})), linear({{0, "#1a1410", 0}, {1, "#1a1410", .75}}));
    // Rust eating up from the foot where the wet floor reaches, thickest at the guides.
    for (int i = 0; i < 18; ++i) {
        const double x = random.between(o.x + 2, o.right() - 2), rise = random.between(6, 34);
        stains +=
            line(w(segment({x, up(0)}, {x + random.spread(2), up(rise)})), "#7a3a1a", random.between(3, 9))
                .opacity(random.between(.35, .6))
                .filtered(blur(1.8));
    }
    for (const double x : {o.x, o.right() - 26})
        stains += fill(w(Path(Rect{x, up(46), 26, 46})), "#6a3418").opacity(.35).filtered(blur(4));
    for (int i = 0; i < 8; ++i) {
        const Point at{random.between(o.x + 10, o.right() - 10), up(random.between(14, o.height - 10))};
        stains += fill(w(ragged(random, {at, at + Point{random.between(5, 12), 1}, at + Point{8, 7},
                                         at + Point{-2, 5}})),
                       "#8a4a22")
                      .opacity(.3)
                      .filtered(blur(1.6));
    }
    stains +=
        fill(w(Path(Rect{o.x + 20, up(120), o.width - 40, 60})), "#14120e").opacity(.18).filtered(blur(8));
    drawn += Node{stains}.clipped(w(Path(Rect{o.x, -o.height, o.width, o.height - foot})));
    // The red bottom bar and its bolt, a bar with a knob that slides right into the guide.
    drawn += fill(w(Path(Rect{o.x, -foot - 10, o.width, 10})), metal(signalRed, downwards)).stroked(ink, .8);
    drawn += line(w(segment({o.x + 2, -foot - 9}, {o.right() - 2, -foot - 9})), "#ff9a80", .8).opacity(.5);
    // Home, its tip sits in the right guide; the motor draws it back out to the left.
    const double boltX = o.right() - 40 - 40 * bolt;
    drawn += fill(w(Path(Rect{boltX - 20, -foot - 8, 68, 6})), metal(oiledSteel, downwards)).stroked(ink, .6);
    for (double x : {o.right() - 98, o.right() - 30})
        drawn += fill(w(Path(Rect{x, -foot - 10, 10, 10})), metal("#4a5254", downwards)).stroked(ink, .6);
    drawn += line(w(segment({boltX, -foot - 8}, {boltX, -foot - 13})), oiledSteel, 5);
    drawn += dot(w({boltX, -foot - 14}), 8, ball(signalRed)).stroked(ink, .6);
    for (double x : {o.x + 30, o.x + o.width / 2, o.right() - 84})
        drawn += boltHead(w({x, -foot - 5}), 7);
    return drawn;
}

/// The guides either side, the roll's housing over the top, and the oil that has run down them.
Node guides(double oiled) {
    const Rect o = shutterOpening;
    Node drawn;
    for (double x : {o.x - 10, o.right()}) {
        drawn += near.faces({x, x + 10, 0, o.height + 4, backWall - 8, backWall}, oiledSteel);
        drawn += fill(wall(8)(Path(Rect{x, -o.height - 4, 10, o.height + 4})),
                      linear({{0, tone(oiledSteel, .3)}, {.5, oiledSteel}, {1, tone(oiledSteel, -.55)}},
                             rightwards))
                     .stroked(ink, .7);
        for (double y = 14; y < o.height; y += 34)
            drawn += boltHead(wall(8)({x + 5, -y}), 8);
        if (oiled > 0) {
            const double length = (o.height - 40) * std::clamp(oiled, 0.0, 1.0);
            drawn +=
                line(wall(8)(segment({x + 3, -o.height + 30}, {x + 3.6, -o.height + 30 + length})), oil, 2.6)
                    .opacity(.8);
            drawn += dot(wall(8)({x + 3.6, -o.height + 30 + length}), 2.2, ball(oil));
        }
    }
    drawn +=
        near.faces({o.x - 12, o.right() + 12, o.height, o.height + 34, backWall - 26, backWall}, oiledSteel);
    drawn += fill(wall(26)(Path(Rect{o.x - 12, -o.height - 34, o.width + 24, 34})),
                  linear({{0, tone(oiledSteel, .1)}, {1, tone(oiledSteel, -.4)}}))
                 .stroked(ink, 1);
    drawn += boltRow(wall(26)({o.x - 4, -o.height - 10}), wall(26)({o.right() + 4, -o.height - 10}), 8, 9);
    return drawn;
}

/// The motor box: enamel, cooling ribs, its pilot lamp and the square shaft the crank fits.
Node motorDrawn(double humming) {
    const Rect m = motorBox;
    const Plane front = near.front(backWall - 20);
    Node box{near.faces({m.x, m.right(), m.y, m.bottom(), backWall - 20, backWall}, enamel),
             fill(front(Path(Rect{m.x, -m.bottom(), m.width, m.height})),
                  linear({{0, tone(enamel, .25)}, {1, tone(enamel, -.4)}}))
                 .stroked(ink, 1)};
    for (double y = m.bottom() - 8; y > m.y + 30; y -= 4)
        box += line(front(segment({m.x + 6, -y}, {m.right() - 6, -y})), tone(enamel, -.6), 1.2);
    for (double x : {m.x + 4, m.right() - 4})
        for (double y : {m.y + 4, m.bottom() - 4})
            box += boltHead(front({x, -y}), 8);
    const Point lamp = front({m.x + m.width / 2, -m.bottom() + 6});
    box += dot(lamp, 4.5, ball(mix("#3a1a14", "#ffb040", humming))).stroked(ink, .5);
    const Point s = shaft();
    box += dot(s, 13, metal(tone(oiledSteel, -.2))).stroked(ink, .8);
    box += rect({s.x - 5, s.y - 5, 10, 10}, metal(oiledSteel, downwards)).stroked(ink, .6);
    return box;
}

/// The crank: a square socket on an iron arm with a wooden grip, turned `degrees` about the shaft.
Node crank(double degrees) {
    return Node{rect({-4.5, 0, 9, 46}, metal("#4a4440", rightwards)),
                dot({0, 0}, 10, metal("#5a5450")).stroked(ink, .6), rect({-4, -4, 8, 8}, "#1a1614"),
                rect({-7, 40, 14, 34}, kit::tube("#8a5a30", rightwards), 6).stroked(ink, .6),
                line(segment({-2, 44}, {-2, 70}), "#c89060", 1).opacity(.5)}
        .rotated(degrees)
        .scaled(1.4)
        .filtered(castShadow({.offset = {5, 6}, .softness = 3}));
}

/// The crank comes in from the right and fits the shaft.
Node crankArriving(double share) {
    const Point from = shaft() + Point{180, 120};
    return crank(40 * (1 - share)).scaled(1.4 - .4 * smooth(share)).at(between(from, shaft(), smooth(share)));
}

/// The red oil can tipped over the left guide's head.
Node oilCanPouring(double tilt) {
    const Point spout = onWall(shutterOpening.x - 6, shutterOpening.height - 30, 10);
    Node can{turned({{13, 0}, {16, 5}, {16, 24}, {8, 32}, {4, 36}}, tube(signalRed)),
             line(segment({0, -34}, {30, -70}), metal(brass), 3), dot({30, -70}, 2, metal(brass)),
             line(Path("M-14 -22 C-26 -22 -28 -6 -14 -6"), metal("#3a3a36"), 3)};
    return Node{can.rotated(95 * tilt).at(-30, 70)}.scaled(1.6).at(spout + Point{-30, -60});
}

/// The iron stair climbing away behind the opening, lit blue from the lamp room above.
Node stairwell() {
    const Rect o = shutterOpening;
    const Path hole = wall()(Path(Rect{o.x, -o.bottom(), o.width, o.height}));
    Node well{fill(hole, linear({{0, "#7a98e0"}, {.45, "#2a3a68"}, {1, "#0c1224"}}))};
    constexpr double rise = 20, going = 24, start = backWall + 30;
    for (int step = 9; step >= 0; --step) {
        const double y = step * rise, z = start + step * going;
        const Box tread{o.x + 20, o.right() - 20, y, y + 4, z, z + going};
        well += near.faces(tread, "#5a6a90");
        const Point a = near({tread.left, tread.top, z}), b = near({tread.right, tread.bottom, z});
        well += rect({a.x, a.y, b.x - a.x, b.y - a.y + 1}, linear({{0, "#a8bcf0"}, {1, "#3a4870"}}))
                    .stroked(ink, .6);
        // The treads are chequer plate, and each open riser shows the dark under the flight.
        for (double x = tread.left + 6; x < tread.right - 4; x += 8)
            well +=
                line(segment(near({x, tread.top, z + 4}), near({x + 3, tread.top, z + 10})), "#c8d4ff", .8)
                    .opacity(.5);
        const Point c = near({tread.left, y, z}), d = near({tread.right, y - rise + 4, z});
        well += rect({c.x, c.y, d.x - c.x, d.y - c.y}, "#101628").opacity(.85);
    }
    for (const double x : {o.x + 26, o.right() - 26}) {
        well += line(segment(near({x, 90, start}), near({x, 90 + 9 * rise, start + 9 * going})),
                     metal("#8aa0d8"), 4);
        for (int step = 0; step <= 9; step += 3) {
            const Position foot{x, step * rise + 4, start + step * going};
            well += line(segment(near(foot), near({foot.x, foot.y + 86, foot.z})), "#6a80b8", 2.4);
        }
    }
    return well.clipped(hole);
}

Node stairSpill(double open) {
    const Rect o = shutterOpening;
    const Point sill = onWall(o.x + o.width / 2, 0);
    return Node{glow(sill + Point{0, 10}, {280 * open + 160, 40 + 60 * open}, "#6a88e0", .7 + .2 * open),
                glow(onWall(o.x + o.width / 2, 10 + 80 * open), {200, 20 + 140 * open}, "#8aa8ff", .3 * open)}
        .screened();
}

/// The drum of oil that stands before the shutter's right guide, its lid bolted down.
Node oilDrum() {
    constexpr Position foot{266, 0, 520};
    constexpr double radius = 28, tall = 84;
    const double s = near.scale(foot.z);
    const Point base = near(foot), top = near({foot.x, tall, foot.z});
    const Radii rim{radius * s, radius * s * .22};
    Random random("oil drum");
    Node drum{contactShadow(Radii{rim.x * 1.2, rim.y * 1.4}).at(base),
              fill(Path(Rect{base.x - rim.x, top.y, 2 * rim.x, base.y - top.y}),
                   linear({{0, tone(signalRed, .15)},
                           {.3, signalRed},
                           {.75, tone(signalRed, -.5)},
                           {1, tone(signalRed, -.75)}},
                          rightwards)),
              oval(base, rim, tone(signalRed, -.6))};
    // Two rolling hoops stand proud of the shell, rubbed to bright steel where the drum was rolled.
    for (const double y : {28.0, 56.0}) {
        const Point at = near({foot.x, y, foot.z});
        drum += line(Path(ring(at + Point{0, 3}, rim)), "#0a0806", 3)
                    .opacity(.6)
                    .clipped(Path(Rect{at.x - rim.x, at.y + 3, 2 * rim.x, rim.y + 6}));
        drum +=
            line(Path(ring(at, rim)),
                 linear({{0, "#5a2a20"}, {.3, "#d8a898"}, {.5, "#8a8a84"}, {1, "#2a1410"}}, rightwards), 6)
                .clipped(Path(Rect{at.x - rim.x - 4, at.y, 2 * rim.x + 8, rim.y + 6}));
    }
    // Rust where the paint has gone, oil run down from the bung, and a band of black paint.
    for (int i = 0; i < 10; ++i) {
        const Point at{random.between(base.x - rim.x * .9, base.x + rim.x * .8),
                       random.between(top.y + 10, base.y - 6)};
        drum += fill(ragged(random,
                            {at, at + Point{random.between(6, 16), 2}, at + Point{10, 9}, at + Point{-2, 7}}),
                     "#6a3018")
                    .opacity(.6);
    }
    // Grime splashed up from the floor over the lowest hand's breadth.
    drum +=
        fill(Path(Rect{base.x - rim.x, near({0, 24, foot.z}).y, 2 * rim.x, base.y - near({0, 24, foot.z}).y}),
             linear({{0, "#1a1410", 0}, {1, "#1a1410", .6}}));
    drum += line(segment(top + Point{rim.x * .3, rim.y}, top + Point{rim.x * .32, rim.y + 90}), "#1a1208", 6)
                .opacity(.6);
    drum += oval(top, rim, linear({{0, tone(signalRed, -.1)}, {1, tone(signalRed, -.5)}}, {1, 1}))
                .stroked(ink, 1);
    drum += ovalLine(top, {rim.x * .9, rim.y * .8}, tone(signalRed, -.6), 2);
    for (int bolt = 0; bolt < 8; ++bolt)
        drum += boltHead(top + polar({rim.x * .84, rim.y * .76}, bolt * 45), 7);
    drum += dot(top + Point{rim.x * .3, 0}, 9, metal("#5a5a54")).stroked(ink, .6);
    drum +=
        line(segment(base + Point{-rim.x, -rim.y * .2}, top + Point{-rim.x, 0}), "#ffc080", 2).opacity(.5);
    return drum;
}

Node lightMap() {
    return {rect(stage, "#1a2034"),
            // The bench lamp reaches in from the left; the dusk falls from the skylight in front.
            glow({160, 330}, {560, 520}, "#d88848", .95).screened(),
            glow({300, 260}, {260, 240}, "#ffb070", .6).screened(),
            glow({640, 120}, {640, 260}, "#5a6ca8", .7).screened(),
            glow({640, 650}, {600, 140}, "#4a5c98", .6).screened(),
            glow({1120, 420}, {160, 360}, "#0c0e18", .4),
            glow({1060, 300}, {160, 300}, "#40508a", .5).screened(), vignette(closeUp, .7)};
}

Node air() {
    Random random("shutter air");
    return {motes(random, {240, 100, 700, 520}, {.count = 90, .colour = "#c0d0ff", .radius = 1.2}),
            motes(random, {170, 200, 300, 300}, {.count = 40, .colour = "#ffd090", .radius = 1.3}),
            fill(polygon({{380, 84}, {760, 84}, {980, 694}, {420, 694}}),
                 linear({{0, "#a0b8f0", .1}, {1, "#a0b8f0", 0}}))
                .filtered(blur(30))
                .screened()};
}

Node pose(double raised, double bolt, double oiled) {
    return {curtain(raised, bolt), guides(oiled)};
}

/// How high the curtain stands at a share of the last roll: quick at first, slowing into the housing.
double rolledUp(double share) {
    return handWidth + (shutterOpening.height - handWidth) * (1 - std::pow(1 - share, 2));
}

Symbol stages(const View& view) {
    Symbol clip(up);
    clip.label("a1", 1).label("a2", bolted).label("a3", jammed).label("a4", up);
    clip.add(view.sprite(pose(0, 0, 0))).frame(1);
    clip.flipbook(boltFrom, bolted - 1, 4,
                  [&](double share) { return view.sprite(pose(0, smooth(share), 0)); });
    clip.add(view.sprite(pose(0, 1, 0))).frames(bolted, crankHome);
    // Each turn of the crank lifts the curtain; the last half turn meets the jam.
    clip.flipbook(crankHome + 1, turnEnd, 6, [&](double share) {
        return view.sprite(pose(handWidth * std::min(1.0, share * 1.2), 1, 0));
    });
    clip.add(view.sprite(pose(handWidth, 1, 0))).frames(turnEnd + 1, oilRuns - 1);
    clip.flipbook(oilRuns, rollFrom - 1, 4,
                  [&](double share) { return view.sprite(pose(handWidth, 1, smooth(share))); });
    clip.flipbook(rollFrom, rollEnd, 7,
                  [&](double share) { return view.sprite(pose(rolledUp(smooth(share)), 1, 1)); });
    clip.add(view.sprite(pose(shutterOpening.height, 1, 1))).from(rollEnd + 1);
    // The crank on its shaft from the moment it arrives.
    clip.flipbook(crankFrom, crankHome - 1, 3,
                  [&](double share) { return view.sprite(crankArriving(share)); });
    clip.add(view.sprite(crank(0).at(shaft()))).frame(crankHome);
    clip.flipbook(crankHome + 1, turnEnd, 6,
                  [&](double share) { return view.sprite(crank(-700 * smooth(share)).at(shaft())); });
    clip.add(view.sprite(crank(-700).at(shaft()))).from(turnEnd + 1);
    clip.flipbook(oilFrom, rollFrom - 1, 4,
                  [&](double share) { return view.sprite(oilCanPouring(std::sin(share * 3.14159))); });
    // The stair's blue light spills under the curtain, then floods out as it rolls up.
    clip.add(Picture(stairSpill(.1), closeUp))
        .frames(crankHome + 4, rollFrom)
        .fadeIn(crankHome + 4, turnEnd)
        .passive();
    clip.flipbook(rollFrom + 1, up, 4, [&](double share) { return Picture(stairSpill(share), closeUp); });

    // The valve's red reaches round the power box's edge, and the motor's pilot lamp lights as it hums.
    clip
        .add(Picture(
            glow(onWall(powerBox.right() - 10, powerBox.y + 40, 18), {120, 160}, "#ff5a20", .5).screened(),
            closeUp))
        .from(boltFrom)
        .fadeIn(boltFrom, bolted)
        .passive();
    const Point pilot = onWall(motorBox.x + motorBox.width / 2, motorBox.bottom() - 6, 20);
    clip.add(Picture(Node{dot(pilot, 4, "#ffc060"), glow(pilot, {24}, "#ffa040")}.screened(), closeUp))
        .from(boltFrom)
        .passive();

    const Rect m = motorBox;
    const Point topLeft = onWall(m.x, m.bottom(), 20), bottomRight = onWall(m.right(), m.y, 20);
    addCoveredSpot(
        clip, 1,
        {topLeft.x - 40, topLeft.y - 20, bottomRight.x - topLeft.x + 80, bottomRight.y - topLeft.y + 40});
    addLockedSpot(clip, bolted, {shaft().x - 70, shaft().y - 70, 140, 140}, shaft());
    const Point guideTop = onWall(shutterOpening.x - 5, shutterOpening.height - 20, 8);
    const Point guideFoot = onWall(shutterOpening.x - 5, 40, 8);
    addLockedSpot(clip, jammed, {guideTop.x - 60, guideTop.y, 120, guideFoot.y - guideTop.y},
                  between(guideTop, guideFoot, .3));
    return clip;
}

Symbol closeUpOfShutter() {
    const View view{lightMap()};
    Symbol panel;
    panel.add(view.backdrop(
        {backWallFace(), floorFace(), cornerFace(), stairwell(), powerBoxEdge(), motorDrawn(0)}));
    panel.add("mc25", stages(view));
    panel.add(view.sprite(oilDrum())).passive();
    panel.add(Picture(air(), closeUp)).passive();
    return panel;
}

const Export a25("VRN_2", "a25", closeUpOfShutter);

} // namespace
} // namespace level2::art::workshop

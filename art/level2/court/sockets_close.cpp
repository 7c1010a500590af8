// The plinth's five sockets, close (a18): each a dish cut to one creature's outline, ringed with bronze
// teeth. The medallions seat in any order; once the fifth is in, all five turn in their sockets like gears,
// and the eye rises to the drum, which begins to turn the water-carrier on the plinth.
#include "art/level2/court/court.h"
#include "art/level_kit/movement.h"

#include <algorithm>
#include <cmath>

namespace level2::art::court {
namespace {

// Frame 3 carries the grinding of the gears, so the turning starts on frame 2 and no label sits on 3.
constexpr int turnFrom = 2, turnTo = 18, riseTo = 40, risen = 42;
constexpr double socketZoom = 4.4, risenZoom = 2.3;
/// How far the statue has turned when the eye reaches it; the room's drum shows no recess before 20 degrees.
constexpr double maxTurn = 18;
constexpr Colour lime = "#e6e0d2", grime = "#3a2c24";

Shot socketShot() {
    return {socketOnStage(2) + Point{0, -5}, socketZoom};
}

/// The plinth's top, the drum on it and the statue's legs, seen when the eye has risen.
Shot risenShot() {
    return {camera({basinMiddle.x, plinthHeight + 18, basinMiddle.z - plinthHalf}), risenZoom};
}

Shot between(const Shot& from, const Shot& to, double share) {
    return {kit::between(from.middle, to.middle, share), from.zoom + (to.zoom - from.zoom) * share};
}

/// The room's socket radius, in the shot's units.
double socketRadius(const Shot& s) {
    return 19 * s.zoom;
}

Rect fieldIn(const Shot& s) {
    const Point a = enlarged(socketOnStage(0), s), b = enlarged(socketOnStage(4), s);
    const double w = (b.x - a.x) / .44, h = (b.y - a.y) / .44;
    return {a.x - .28 * w, a.y - .2 * h, w, h};
}

/// Worn limestone: a bed joint across the face, chipped arrises, green weeping from the bronze, and the last
/// of the lime that the brush left in the corners.
Node stoneFace(const Shot& s) {
    const Rect f = fieldIn(s);
    const double unit = s.zoom / socketZoom;
    Random random("socket face");
    Node marks;
    for (int k = 0; k < 5; ++k) {
        const Point at = enlarged(socketOnStage(k), s);
        marks += rect({at.x - 10 * unit, at.y + socketRadius(s) * .8, 20 * unit, f.bottom() - at.y},
                      linear({{0, verdigris, .45}, {1, verdigris, 0}}))
                     .filtered(blur(4 * unit));
    }
    // Lime still clings along both edges, where the brush could not reach into the arris.
    for (double side : {0.0, 1.0}) {
        std::vector<Point> edge;
        for (double t = 0; t < 1; t += .1)
            edge.push_back(f.point(side, t) + Point{(side == 0 ? -4 : 4) * unit, 0});
        for (double t = 1; t > 0; t -= .04)
            edge.push_back(f.point(side, t) + Point{(side == 0 ? 1 : -1) * random.between(4, 16) * unit, 0});
        marks += fill(ragged(random, edge), linear({{0, lime, .7}, {1, "#c8bca8", .5}}, rightwards))
                     .filtered(relief({.softness = 1.2, .depth = 1.5, .shine = .3}))
                     .clipped(Path(f));
    }
    Node pits;
    for (int i = 0; i < 160; ++i)
        pits += dot(random.within(f), random.between(.6, 2.2) * unit,
                    random.chance(.6) ? grime : Colour("#dccfbe"));
    const double joint = f.y + f.height * .53;
    // The cornice above keeps the top of the face in its own shadow.
    const Node eaves = rect({f.x, f.y, f.width, f.height * .12}, linear({{0, grime, .55}, {1, grime, 0}}));
    return Node{
        rect(f, linear({{0, tone(lavenderStone, .12)}, {1, tone(lavenderStone, -.12)}}, {1, .4})),
        eaves,
        Node{marks}.opacity(.8),
        Node{pits}.opacity(.5),
        line(segment({f.x, joint}, {f.right(), joint}), grime, 2.2 * unit),
        line(segment({f.x, joint + 2.4 * unit}, {f.right(), joint + 2.4 * unit}), "#ece0d0", 1.2 * unit)
            .opacity(.6),
        rope({f.point(0, 0), f.point(1, 0)}, 5 * s.zoom, lavenderStone),
        rope({f.point(0, 1), f.point(1, 1)}, 5 * s.zoom, lavenderStone)}
        .filtered(grain({.frequency = {.05 / unit, .07 / unit}, .strength = .28, .octaves = 2}));
}

/// A bronze ring of teeth, set round a socket's dish; it turns with the medallion once all five are in.
Node toothRing(double radius, double degrees) {
    Path teeth;
    for (int i = 0; i < 24; ++i) {
        const double a = degrees + i * 15;
        teeth += polygon({polar({radius}, a - 4), polar({radius * .86}, a - 2.5),
                          polar({radius * .86}, a + 2.5), polar({radius}, a + 4)});
    }
    return {ovalLine({}, {radius * 1.03}, metal(tone(bronze, -.2), downwards), radius * .08),
            fill(teeth, metal(tone(bronze, .1), {1, 1})), line(teeth, "#2a2016", radius * .01)};
}

/// The dish cut in the stone: shade along its west lip, the last sun on its far side, and the creature's
/// outline sunk deeper in its floor.
Node dish(int index, const Shot& s) {
    const double r = socketRadius(s);
    const Path hollow = creatureOutline(socketCreatures[index]);
    return {dot({}, r * 1.08, tone(lavenderStone, -.05)),
            dot({}, r, radial({{0, "#5a4a3e"}, {.8, "#3a2e26"}, {1, "#1e1812"}})),
            Node{dot({r * .28, r * .2}, r * .9, "#f0b078").opacity(.25),
                 dot({-r * .3, -r * .3}, r * .9, "#0e0a08").opacity(.45)}
                .clipped(ring({}, {r})),
            fill(hollow, "#100c08").scaled(r / 26),
            line(hollow, "#8a7a6c", .8).scaled(r / 26).at(r * .02, r * .03).opacity(.6),
            ovalLine({}, {r * 1.04}, "#f4e4d0", r * .03).opacity(.5)};
}

/// A medallion seated face-on: cast bronze with its creature raised, verdigris in the field, the rim warm
/// where the low sun catches it.
Node seatedMedallion(int index, const Shot& s) {
    const double r = socketRadius(s) * .84;
    // The creature is cast at the size of the socket's hollow, so it sits over it exactly.
    const Node figure = creatureRelief(socketCreatures[index], "#d8a868", socketRadius(s) / 26);
    return Node{dot({}, r, radial({{0, "#b8884a"}, {.7, bronze}, {1, "#4a3418"}}, {.centre = {.38, .34}})),
                dot({}, r * .82, radial({{0, "#6a4a28"}, {.8, "#5a4024"}, {1, "#2e2010"}})),
                glow({r * .4, r * .3}, {r * .3, r * .2}, "#4e8a70", .7), figure.clipped(ring({}, {r * .97})),
                ovalLine({}, {r * .98}, "#f8c888", r * .05).opacity(.5)}
        .filtered(castShadow({.offset = {r * .06, r * .08}, .softness = r * .04, .strength = .7}));
}

/// Where a socket sits in the shot, turned by its share of the gears' travel: the middle one one way, the
/// corners the other, pressed a little into the stone.
Node turning(const Node& part, int index, const Shot& s, double turned) {
    const double sense = index == 2 ? -1 : 1;
    return part.rotated(sense * 90 * turned).scaled(1 - .04 * turned).at(enlarged(socketOnStage(index), s));
}

Node sockets(const Shot& s, double turned) {
    Node drawn;
    for (int k = 0; k < 5; ++k)
        drawn += Node{dish(k, s).at(enlarged(socketOnStage(k), s)),
                      turning(toothRing(socketRadius(s) * .98, 0), k, s, turned)};
    return drawn;
}

Node medallions(const Shot& s, double turned) {
    Node drawn;
    for (int k = 0; k < 5; ++k)
        drawn += turning(seatedMedallion(k, s), k, s, turned);
    return drawn;
}

/// Grit shaken from the joints as the gears take up, falling past the face.
Node grit(const Shot& s, double share) {
    Random random("socket grit");
    const Rect f = fieldIn(s);
    Node falling;
    for (int i = 0; i < 30; ++i) {
        const Point from{random.between(f.x, f.right()), f.y + random.between(0, f.height * .5)};
        falling += dot(from + Point{0, share * random.between(80, 220)}, random.between(1, 2.6), lime);
    }
    return Node{falling}.opacity(1 - share);
}

/// The low sun grazes the face from the west: warm on its left, shade gathering to the right and at the foot.
Node faceLight(const Shot& s) {
    const Point a =
        enlarged(camera({basinMiddle.x - plinthHalf, plinthHeight, basinMiddle.z - plinthHalf}), s);
    const Point b = enlarged(camera({basinMiddle.x + plinthHalf, 0, basinMiddle.z - plinthHalf}), s);
    const Rect front{a.x, a.y, b.x - a.x, b.y - a.y};
    return {
        rect(front, linear({{0, "#ffb070", .28}, {.3, "#ffb070", 0}}, rightwards)).screened(),
        rect(front, linear({{.4, "#1a1610", 0}, {1, "#1a1610", .55}}, rightwards)),
        rect(front, linear({{.6, "#1a1610", 0}, {1, "#1a1610", .3}}, downwards)),
        rect({front.x, front.y, front.width, 14 * s.zoom}, linear({{0, "#1a1610", .5}, {1, "#1a1610", 0}}))};
}

Node court(const Shot& s, double statueTurn) {
    return {courtBehind(s, 5), enlarged(Node{basinBack(), plinthBody(), waterCarrier(statueTurn)}, s)};
}

/// Stone dust ground out where the drum turns on the plinth's top.
Node grinding(const Shot& s, double share) {
    const Point foot = enlarged(camera({basinMiddle.x, plinthHeight + 6, basinMiddle.z - drumRadius}), s);
    return Node{glow(foot + Point{-60, 0}, {90 * s.zoom / risenZoom, 18}, "#e6e0d2", .7 * share),
                glow(foot + Point{70, -4}, {70 * s.zoom / risenZoom, 14}, "#e6e0d2", .5 * share)};
}

/// The drum only starts its quarter turn here: the recess stays round the back until the base close-up.
Picture wholeView(const Shot& s, double turned, double statueTurn) {
    return closeUpView(s).backdrop({court(s, statueTurn), stoneFace(s), plinthRopes(s), faceLight(s),
                                    sockets(s, turned), medallions(s, turned), enlarged(basinFront(), s)},
                                   {grinding(s, statueTurn / maxTurn), closeAir("socket air")});
}

Symbol socketsCloseUp() {
    const Shot s = socketShot();
    const View view = closeUpView(s);
    Symbol stages(risen);
    stages.label("a1", 1).label("a2", risen);
    stages
        .add(view.backdrop({court(s, 0), stoneFace(s), plinthRopes(s), faceLight(s), sockets(s, 0)},
                           closeAir("socket air")))
        .frames(1, turnTo);
    for (int k = 0; k < 5; ++k)
        stages.add("r" + std::to_string(k + 1), view.sprite(turning(seatedMedallion(k, s), k, s, 0)))
            .frame(1)
            .hidden();
    // The fifth medallion is in: all five turn together, and grit trickles out of the joints.
    stages.flipbook(turnFrom, turnTo, 7, [&](double share) {
        const double turned = smooth(share);
        return view.sprite({sockets(s, turned), medallions(s, turned), grit(s, share)});
    });
    // The eye rises to the drum as it begins to carry the statue round.
    stages.flipbook(turnTo + 1, riseTo, 8, [&](double share) {
        const double rise = smooth(share);
        return wholeView(between(s, risenShot(), rise), 1, maxTurn * share * share);
    });
    stages.add(wholeView(risenShot(), 1, maxTurn)).frames(riseTo + 1, risen);

    const Rect f = fieldIn(s);
    const Point top = enlarged(socketOnStage(0), s), bottom = enlarged(socketOnStage(4), s);
    const double r = socketRadius(s);
    const Rect spots{f.x, top.y - r, f.width, bottom.y - top.y + 2 * r};
    level_kit::addLockedSpot(stages, 1, spots, enlarged(socketOnStage(2), s));

    Symbol panel;
    panel.add("mc18", stages);
    return panel;
}

const Export a18("VRN_2", "a18", socketsCloseUp);

} // namespace
} // namespace level2::art::court

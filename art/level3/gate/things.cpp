// What the player changes in the garden: the gate's leaves, the earth by the pillar and the box under it,
// the armoury door, the ring in the puddle, the branch; and the key, the weapons and the two carved beasts
// that the close-ups show.
#include "art/level3/gate/gate.h"
#include "art/level_kit/movement.h"

#include <algorithm>
#include <cmath>

namespace level3::art::gate {
namespace {

Rect onFront(double left, double right, double bottom, double top, double z) {
    const Point a = camera({left, top, z}), b = camera({right, bottom, z});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

constexpr double leafZ = wallZ + 12;

/// One leaf's face in its own centimetres (x across from the hinge, y up negative): a slab with a raised
/// border, the rays fanning from the socket at its meeting edge, and bronze studs down the hinge side.
/// The three stone bolts across the leaves' meeting, in the gate's own measures: each runs in a channel cut
/// across both leaves and draws back into the right one, the first `drawn` of them (0 to 3, in shares).
Node bolts(double drawn) {
    Node all;
    for (int i = 0; i < 3; ++i) {
        const double y = -boltHeights[i];
        const double back = std::clamp(drawn - i, 0.0, 1.0);
        // The channel, cut deep: its upper wall in shadow, its floor lit a little from the cloud.
        all += rect({-42, y - 9, 84, 18}, linear({{0, "#0e1216"}, {.5, "#1e242a"}, {1, "#3a424a"}}), 3);
        all += line(segment({-42, y + 9}, {42, y + 9}), "#98a4ae", 1).opacity(.6);
        const double left = -36 + 72 * back;
        Random random("bolt " + std::to_string(i));
        Node bar{rect({left, y - 7, 72, 14}, linear({{0, "#7e8892"}, {.45, "#646e78"}, {1, "#3e464e"}}), 4)
                     .filtered(grain({.frequency = {.6, .5}, .strength = .22, .octaves = 2})),
                 line(segment({left + 4, y - 5.5}, {left + 68, y - 5.5}), "#b8c2ca", 1).opacity(.45),
                 line(segment({left + 36, y - 7}, {left + 36, y + 7}), "#2a3036", .8).opacity(.6)};
        // Chips off the ends, and a stain where the rain runs off it.
        bar += dot({left + 3, y + 4}, 2.2, "#2a3036");
        bar += dot({left + 70, y - 4}, 1.8, "#2a3036");
        bar += rect({left + random.between(10, 50), y + 4, 12, 3}, "#2a3036").opacity(.4);
        all += Node{bar}
                   .filtered(castShadow({.offset = {.6, 1.5}, .softness = 1, .strength = .6}))
                   .clipped(Path(Rect{-42, y - 10, 78, 20}));
    }
    return all;
}

/// A bronze strap across a leaf from its hinge edge, its end split in a fan, studded; the rain has run
/// verdigris down the stone below it.
Node bronzeStrap(Random& random, double hinge, double reach, double y, double side) {
    const double dir = side < 0 ? 1 : -1, end = hinge + dir * reach;
    const double x0 = std::min(hinge, end), x1 = std::max(hinge, end);
    const Colour worked = mix(bronze, "#a07a3a", .4);
    const Path fan = Path(Point{end, y - 6})
                         .curveTo({end + dir * 10, y - 14}, {end + dir * 18, y - 8}, {end + dir * 14, y})
                         .curveTo({end + dir * 18, y + 8}, {end + dir * 10, y + 14}, {end, y + 6})
                         .close();
    Node strap{
        rect({x0, y + 4, x1 - x0, 40}, linear({{0, verdigris, .55}, {1, verdigris, 0}})).filtered(blur(2)),
        rect({x0 + 1.5, y - 4, x1 - x0, 12}, black, 1).opacity(.5).filtered(blur(1.2)),
        fill(fan, black).opacity(.5).at(1.5, 2).filtered(blur(1.2)),
        rect({x0, y - 6, x1 - x0, 12}, metal(worked, downwards), 1.5),
        fill(fan, metal(worked, {1, 1})),
        line(segment({x0 + 1, y - 5}, {x1 - 1, y - 5}), "#f0dca0", .8).opacity(.6),
        rect({x0, y + 1, x1 - x0, 5}, verdigris).opacity(.45).filtered(blur(.8)),
        line(fan, "#2a1c0c", .6).opacity(.6)};
    for (double x = x0 + 7; x < x1 - 3; x += random.between(13, 17))
        strap += Node{dot({x + .6, y + 1}, 2.6, black).opacity(.5), dot({x, y}, 2.3, ball(tone(worked, .15))),
                      dot({x - .7, y - .8}, .7, "#fff0c0").opacity(.7)};
    // The knuckle that rides on the pin at the hinge edge.
    strap += rect({hinge - 3.5, y - 9, 7, 18}, metal(tone(worked, -.1), rightwards), 3);
    return strap;
}

/// A sunk panel in the leaf's face: its upper and left sides in shadow under the sun from the upper left,
/// its lower and right lips lit.
Node sunkPanel(Rect area, Colour colour) {
    return {
        rect(area, linear({{0, tone(colour, -.22)}, {1, tone(colour, -.08)}}, {.4, 1})),
        line(polyline({area.point(0, 1), area.point(0, 0), area.point(1, 0)}), "#181c16", 2.2).opacity(.7),
        line(polyline({area.point(0, 1), area.point(1, 1), area.point(1, 0)}), tone(colour, .5), 1.2)
            .opacity(.6)};
}

Node leafFace(double side, bool sealed, double boltsDrawn) {
    Random random(side < 0 ? "left leaf" : "right leaf");
    const double left = side < 0 ? 0 : -gateHalf;
    const Rect slab{left, -gateHeight, gateHalf, gateHeight};
    const Point socket{side < 0 ? gateHalf : -gateHalf, -socketHeight};
    constexpr Colour gateStone = "#686c5e";
    // One great slab of grey-green stone, split along its bedding in paler and darker layers.
    Node face{rect(slab, linear({{0, "#6e7268"}, {.5, "#5e6258"}, {1, "#484c42"}}, downwards))
                  .filtered(grain({.frequency = {.035, .06}, .strength = .45, .octaves = 2})),
              rect(slab, "#2e3228")
                  .opacity(.22)
                  .filtered(grain({.frequency = {.2, .2}, .strength = .6, .octaves = 2}))};
    for (int i = 0; i < 9; ++i) {
        const double y = random.between(slab.y + 10, slab.bottom() - 10);
        face += line(Path(Point{left, y})
                         .curveTo({left + gateHalf * .3, y + random.spread(3)},
                                  {left + gateHalf * .7, y + random.spread(3)},
                                  {left + gateHalf, y + random.spread(4)}),
                     random.chance(.5) ? Colour("#a0a294") : Colour("#2a2e26"), random.between(.4, 1.2))
                    .opacity(random.between(.1, .26));
    }
    for (int i = 0; i < 18; ++i)
        face += glow(random.within(slab.inset(10)), {random.between(14, 36), random.between(20, 60)},
                     random.chance(.4)   ? Colour("#8e8c7c")
                     : random.chance(.5) ? Colour("#2a3026")
                                         : Colour("#3a4a2a"),
                     .45);
    // A broad raised border round a sunk field; in the field, a small panel above and below the rays.
    const Rect field = slab.inset(11);
    face += sunkPanel(field, gateStone);
    const double raysTop = -socketHeight - rayReach - 10, raysFoot = -socketHeight + rayReach + 10;
    const double inner = side < 0 ? field.x + 8 : field.x + 26,
                 outer = side < 0 ? field.right() - 26 : field.right() - 8;
    face += sunkPanel({inner, field.y + 8, outer - inner, raysTop - field.y - 14}, tone(gateStone, -.05));
    face += sunkPanel({inner, raysFoot + 6, outer - inner, field.bottom() - raysFoot - 14},
                      tone(gateStone, -.05));
    // The great fan of rays in relief round the socket, ringed by a carved band; moss in the hollows.
    const Path fanArea(Rect{field.x, raysTop, field.width, raysFoot - raysTop});
    face += Node{sunburst(socketRadius + 8, rayReach, 28, gateStone),
                 ovalLine({}, {rayReach + 4}, "#20241c", 3).opacity(.7),
                 ovalLine({}, {rayReach + 6.5}, tone(gateStone, .45), 1.4).opacity(.6)}
                .at(socket)
                .clipped(fanArea);
    for (int i = 0; i < 40; ++i) {
        const double degrees = random.between(0, 360), reach = random.between(socketRadius + 10, rayReach);
        const Point spot = socket + polar({reach}, degrees);
        if (spot.x < field.x || spot.x > field.right() || sine(degrees) < -.3)
            continue;
        face += oval(spot, {random.between(1, 2.6), random.between(.8, 1.6)},
                     mix("#34482a", "#8a9a58", random.between(0, 1)))
                    .opacity(.7);
    }
    // The bolts across the meeting, drawn in the gate's measures and cut to this leaf.
    face += bolts(boltsDrawn).at(side < 0 ? gateHalf : -gateHalf, 0).clipped(Path(slab));
    // Bronze straps from the hinge, and bronze plates bent round the meeting edge's corners.
    for (const double y : {-gateHeight + 18, -48.0})
        face += bronzeStrap(random, 0, gateHalf * .7, y, side);
    for (const double y : {-gateHeight + 2, -22.0}) {
        const Rect plate{side < 0 ? gateHalf - 20 : -gateHalf, y, 20, 22};
        face += Node{rect({plate.x + 1, plate.y + 1.5, plate.width, plate.height}, black).opacity(.4),
                     rect(plate, metal(mix(bronze, verdigris, .3), downwards)),
                     dot(plate.point(.5, .5), 2, ball(bronze))};
    }
    // The socket: half of a deep round hollow on each leaf in a thick bronze collar, or the seal in it.
    face += dot(socket + Point{1.5, 2}, socketRadius + 9, black).opacity(.45).filtered(blur(1.5));
    face += dot(socket, socketRadius + 8, metal(mix(bronze, "#a07a3a", .3), {1, 1}));
    face += ovalLine(socket, {socketRadius + 7}, "#f0dca0", .8).opacity(.5);
    face += ovalLine(socket, {socketRadius + 4}, verdigris, 2.5).opacity(.5);
    for (int i = 0; i < 12; ++i)
        face += dot(socket + polar({socketRadius + 4.5}, i * 30 + 15), 1.3, ball(tone(bronze, .2)));
    face += dot(socket, socketRadius,
                sealed ? Paint(metal(bronze, downwards))
                       : Paint(radial({{0, "#050607"}, {.6, "#0c0f12"}, {1, "#262c34"}}, {{.5, .62}, .6})));
    if (sealed)
        face += dot(socket, socketRadius * .8, "#8c9288")
                    .filtered(relief({.softness = 1, .depth = 2, .shine = .2}));
    else
        face += fill(Path(socket + Point{-socketRadius * .9, socketRadius * .3})
                         .curveTo(socket + Point{-socketRadius * .5, socketRadius * .95},
                                  socket + Point{socketRadius * .5, socketRadius * .95},
                                  socket + Point{socketRadius * .9, socketRadius * .3})
                         .curveTo(socket + Point{socketRadius * .4, socketRadius * .7},
                                  socket + Point{-socketRadius * .4, socketRadius * .7},
                                  socket + Point{-socketRadius * .9, socketRadius * .3})
                         .close(),
                     "#4a525c")
                    .opacity(.6);
    // Rain ran down the face from the lintel and left dark tracks; moss and lichen creep up from its foot.
    for (int i = 0; i < 6; ++i) {
        const double x = random.between(left + 10, left + gateHalf - 10);
        face += rect({x, -gateHeight, random.between(3, 8), random.between(60, 200)},
                     linear({{0, "#161c14", .35}, {1, "#161c14", 0}}))
                    .filtered(blur(2));
    }
    for (int i = 0; i < 90; ++i) {
        const double up = random.between(2, 60) * random.between(.3, 1);
        face += oval({random.between(left + 4, left + gateHalf - 4), -up},
                     {random.between(1, 3), random.between(.7, 1.8)},
                     mix("#34482a", "#8a9a54", random.between(0, 1)))
                    .opacity(.6);
    }
    for (int i = 0; i < 8; ++i) {
        const Point at = random.within(slab.inset(14));
        if (distance(at, socket) < socketRadius + 14)
            continue;
        for (int k = 0; k < 4; ++k)
            face += dot(at + Point{random.spread(4), random.spread(3)}, random.between(.8, 2),
                        random.chance(.4) ? Colour("#c8843a") : Colour("#b4b890"))
                        .opacity(.6);
    }
    // Pits where the rain has eaten softer grains out of the face, and chips off the border's arrises.
    for (int i = 0; i < 140; ++i) {
        const Point at = random.within(slab.inset(3));
        const double r = random.between(.4, 1.3);
        face += Node{dot(at, r, "#1a1e16").opacity(.65),
                     dot(at + Point{.3, r * .7}, r * .6, "#a4a894").opacity(.35)};
    }
    for (int i = 0; i < 10; ++i) {
        const Point at{random.chance(.5) ? slab.x + random.between(1, 10)
                                         : slab.right() - random.between(1, 10),
                       random.between(slab.y + 10, slab.bottom() - 10)};
        face += fill(Path(ring(at, {random.between(1.5, 4), random.between(1, 3)})), "#8a8e7e").opacity(.6);
    }
    face += rectLine(slab.inset(.5), "#1a1e16", 1).opacity(.6);
    return face;
}

Node leafBack(double side) {
    const double left = side < 0 ? 0 : -gateHalf;
    return {rect({left, -gateHeight, gateHalf, gateHeight}, "#3a424c"),
            rectLine({left + 10, -gateHeight + 10, gateHalf - 20, gateHeight - 20}, "#2a3038", 3)};
}

} // namespace

Node gateLeafFace(double side, bool sealed, double boltsDrawn) {
    return leafFace(side, sealed, boltsDrawn);
}

Node gateLeaves(double degrees, bool sealed) {
    Node leaves;
    for (double side : {-1.0, 1.0}) {
        const double left = side < 0 ? 0 : -gateHalf;
        const Leaf leaf{{left, -gateHeight, gateHalf, gateHeight},
                        18,
                        leafFace(side, sealed, degrees > 0 ? 3 : 0),
                        leafBack(side),
                        "#4a525c"};
        leaves += swungDoor(camera, leaf, {side * gateHalf, 0, leafZ}, -degrees);
    }
    return leaves;
}

Node roadBeyond() {
    Random random("road beyond");
    const Rect opening = onFront(-gateHalf, gateHalf, 0, gateHeight, wallZ + wallDepth);
    const Rect far = opening.inset(-40);
    const double horizon = camera({0, camera.eyeHeight, 4000}).y;
    // Sunlight on the mountains: a warm sky with a few clouds, ridges going blue with distance, green
    // slopes and the road winding down from the threshold.
    Node view{rect(far, linear({{0, "#7ab4e6"}, {.55, "#c4def0"}, {1, "#fff0cc"}})),
              glow({opening.x + opening.width * .8, far.y + 20}, {80, 50}, "#fffbe8", .9)};
    for (int i = 0; i < 4; ++i)
        view += oval({random.between(far.x, far.right()), far.y + random.between(20, 60)},
                     {random.between(20, 40), random.between(5, 9)}, "#ffffff")
                    .opacity(.7)
                    .filtered(blur(2));
    const auto ridge = [&](double base, double height, Colour colour, int seed) {
        Random shape("ridge " + std::to_string(seed));
        Path line(Point{far.x, base});
        for (double x = far.x; x <= far.right() + 10; x += shape.between(10, 24))
            line.lineTo(
                {x, base - height * (.5 + .5 * sine(x * 1.3 + seed * 50)) - shape.between(0, height * .3)});
        line.lineTo({far.right() + 10, far.bottom()}).lineTo({far.x, far.bottom()}).close();
        return fill(line, colour);
    };
    view += ridge(horizon - 8, 46, "#9ab0cc", 1);
    view += ridge(horizon + 4, 30, "#7e9cb4", 2);
    view += ridge(horizon + 16, 22, "#6a9a6a", 3);
    // The near slopes in sun, with dark knots of trees.
    view += fill(Path(Rect{far.x, horizon + 26, far.width, far.bottom() - horizon}),
                 linear({{0, "#7aa65a"}, {.5, "#6e9a48"}, {1, "#5a8438"}}));
    for (int i = 0; i < 26; ++i) {
        const Point at{random.between(far.x, far.right()), random.between(horizon + 16, horizon + 60)};
        const double r = random.between(3, 7) * (at.y - horizon) / 30;
        view += Node{oval(at + Point{r * .4, r * .3}, {r, r * .8}, "#3a5a2a"),
                     oval(at, {r * .8, r * .7}, "#4e7a36")};
    }
    view += glow({opening.centre().x + 30, horizon + 40}, {140, 40}, "#fff2b0", .35);
    // The road: pale dust from the threshold, ruts along it, winding down and away.
    const double bottom = opening.bottom();
    const Point bend{opening.centre().x - 6, horizon + 26};
    const Path road =
        Path(Point{opening.x + 36, bottom})
            .curveTo({opening.x + 60, bottom - 40}, {opening.centre().x + 50, horizon + 60}, bend)
            .lineTo(bend + Point{8, 0})
            .curveTo({opening.centre().x + 70, horizon + 60}, {opening.right() - 10, bottom - 40},
                     {opening.right() - 26, bottom})
            .close();
    view += fill(road, linear({{0, "#cab890"}, {1, "#e8d8ae"}}));
    view += line(Path(Point{opening.centre().x - 30, bottom})
                     .curveTo({opening.centre().x - 10, bottom - 60}, {opening.centre().x + 40, horizon + 60},
                              bend + Point{3, 2}),
                 "#a89470", 2)
                .opacity(.6);
    view += line(Path(Point{opening.centre().x + 40, bottom})
                     .curveTo({opening.centre().x + 50, bottom - 60}, {opening.centre().x + 56, horizon + 60},
                              bend + Point{6, 2}),
                 "#a89470", 2)
                .opacity(.6);
    // The wayside stone where she came in, far off by the road.
    view +=
        Node{fill(Path("M0 0 L2 -16 L7 -18 L10 -2 Z"), "#8a8678"), line(Path("M2 -15 L7 -17"), "#c8c4b0", 1)}
            .at(opening.centre().x + 34, horizon + 34);
    return Node{view}.clipped(Path(opening));
}

Node earth(int stage) {
    Random random("earth square");
    const Plane ground = camera.level(0);
    const Rect sq = earthSquare;
    Node drawn;
    // The turf's cut edge, straight as a rule, a little proud of the earth.
    drawn += fill(ground(Path(Rect{sq.x - 3, sq.y - 3, sq.width + 6, sq.height + 6})), "#2a3422");
    drawn += fill(ground(Path(sq)), linear({{0, "#3a2e26"}, {1, wetEarth}}));
    Node crumbs;
    for (int i = 0; i < 160; ++i)
        crumbs += dot(ground(Point{random.between(sq.x + 2, sq.right() - 2),
                                   random.between(sq.y + 2, sq.bottom() - 2)}),
                      random.between(.6, 1.6), mix("#120e0c", "#5a4a3c", random.between(0, 1)));
    drawn += crumbs;
    if (stage == 1) {
        // Soft, raked earth, a low hump where it was filled in long ago; the cut grass leans over its edges.
        drawn += glow(ground(sq.centre()), {40, 8}, "#5a4a3e", .5);
        // Turned clods, wet on their crowns; the turf's sliced face a dark lip along the far side.
        for (int i = 0; i < 70; ++i) {
            const Point at = ground(
                Point{random.between(sq.x + 4, sq.right() - 4), random.between(sq.y + 4, sq.bottom() - 4)});
            const double r = random.between(1.2, 2.6);
            drawn += Node{oval(at + Point{0, r * .4}, {r * 1.1, r * .5}, "#0a0806").opacity(.6),
                          oval(at, {r, r * .55}, mix("#3a2e24", "#5e4c3c", random.between(0, 1))),
                          oval(at + Point{-r * .2, -r * .25}, {r * .4, r * .15}, paleSky).opacity(.35)};
        }
        drawn += line(ground(Path(segment({sq.x, sq.bottom()}, {sq.right(), sq.bottom()}))), "#14100c", 2.2);
        drawn += line(ground(Path(segment({sq.x, sq.y}, {sq.right(), sq.y}))), "#7e9a68", 1).opacity(.6);
        drawn +=
            glow(ground(Point{sq.centre().x - 20, sq.centre().y + 20}), {28, 5}, paleSky, .18).screened();
        for (int i = 0; i < 90; ++i) {
            const double x = random.between(sq.x, sq.right());
            const double z =
                random.chance(.5) ? sq.y - random.between(0, 4) : sq.bottom() + random.between(0, 4);
            const Point foot = camera({x, 0, z});
            drawn += line(segment(foot, foot + Point{random.spread(2), -random.between(3, 7)}),
                          mix("#4f6a3c", "#8aa070", random.between(0, 1)), .9);
        }
        return drawn;
    }
    // Dug: a pit, the stone box's lid at its foot, the earth thrown up round it and a sod of turf aside.
    const Rect pit{sq.x + 12, sq.y + 10, sq.width - 24, sq.height - 20};
    const double depth = 22;
    const Point a = camera({pit.x, 0, pit.y}), b = camera({pit.right(), 0, pit.y}),
                c = camera({pit.right(), 0, pit.bottom()}), d = camera({pit.x, 0, pit.bottom()});
    const Path opening = polygon({a, b, c, d});
    // The pit's far wall faces the eye, layered earth going dark towards its foot; its sides slope in.
    Node below{fill(opening, "#0e0b0a"),
               fill(polygon({a, b, camera({pit.right(), -depth, pit.y}), camera({pit.x, -depth, pit.y})}),
                    linear({{0, "#4a3a2c"}, {.5, "#2e241c"}, {1, "#120e0a"}})),
               fill(polygon({a, camera({pit.x, -depth, pit.y}), camera({pit.x, -depth, pit.bottom()}), d}),
                    "#2a2018")
                   .opacity(.8)};
    const Rect lid{pit.x + 6, pit.y + 6, pit.width - 12, pit.height - 16};
    const Path lidTop = camera.level(-depth + 4)(Path(lid));
    const Path lidShown =
        stage == 3 ? camera.level(-depth + 4)(Path(Rect{lid.x, lid.y, lid.width * .35, lid.height})) : lidTop;
    if (stage == 3) {
        // The box open: its moss lining, and the lid slid aside onto the earth.
        below += fill(lidTop, "#1c2418");
        below +=
            fill(camera.level(-depth + 2)(Path(Rect{lid.x + 4, lid.y + 4, lid.width - 8, lid.height - 8})),
                 linear({{0, "#5a6238"}, {1, "#8a8a58"}}));
        drawn += Node{below}.clipped(opening);
        // The lid, slid off onto the grass: its edge's thickness in shade under its lit top.
        const Rect aside{sq.x - 48, sq.y + 8, lid.width, lid.height};
        drawn +=
            fill(camera.level(0)(Path(Rect{aside.x - 2, aside.y - 2, aside.width + 4, aside.height + 2})),
                 black)
                .opacity(.35);
        drawn += fill(polygon({camera({aside.x, 0, aside.y}), camera({aside.right(), 0, aside.y}),
                               camera({aside.right(), 2, aside.y}), camera({aside.x, 2, aside.y})}),
                      "#3a424c");
        drawn += fill(camera.level(2)(Path(aside)), face("#707a84"));
        drawn += sunburstCut(3, 12, 16, "#707a84")
                     .scaled(1, .22)
                     .at(ground(Point{sq.x - 48 + lid.width / 2, sq.y + 8 + lid.height / 2}));
    } else {
        below += fill(lidShown, linear({{0, "#6a6058"}, {1, "#4a4038"}}));
        below += Node{crumbs}.opacity(.6).clipped(lidShown);
        drawn += Node{below}.clipped(opening);
    }
    // The spoil heaped on the right, and the sod of turf thrown to the left, grass up.
    // The spoil heaped on the right: wet clods, each with a little sky on its crown.
    std::vector<Position> spoil;
    for (int i = 0; i < 46; ++i) {
        const double across = random.between(0, 1);
        spoil.push_back({sq.right() - 6 + across * 28, (1 - std::abs(across - .4)) * random.between(0, 12),
                         random.between(sq.y + 4, sq.bottom() - 4)});
    }
    std::sort(spoil.begin(), spoil.end(), [](const Position& p, const Position& q) { return p.z > q.z; });
    for (const Position& at : spoil) {
        const Point p = camera(at);
        const double r = random.between(3.5, 7);
        drawn += Node{oval(p + Point{0, r * .4}, {r * 1.1, r * .5}, "#080604").opacity(.6),
                      oval(p, {r, r * .6}, mix("#2a2018", "#54443a", random.between(0, 1))),
                      oval(p + Point{-r * .2, -r * .3}, {r * .4, r * .15}, paleSky).opacity(.3)};
    }
    if (stage == 2) {
        const Point sod = camera({sq.x - 30, 4, sq.y + 40});
        drawn += Node{oval({}, {26, 7}, "#3a2c22"), oval({0, -3}, {24, 5}, "#4a6a38")}.at(sod);
    }
    return drawn;
}

Node armouryDoorFace(int stage) {
    const double width = doorRight - doorLeft, height = doorHeight;
    Random random("armoury door");
    const Rect leaf{0, -height, width, height};
    Node door{rect(leaf, "#1a120c")};
    // Four oak planks, grey-brown with weather, each with its own grain round a knot, the joints open.
    for (int plank = 0; plank < 4; ++plank) {
        const double x = plank * width / 4;
        const Rect board{x + .7, -height, width / 4 - 1.4, height};
        const Colour wood = tone("#54402e", random.spread(.08));
        door += rect(board, linear({{0, tone(wood, .12)}, {.5, wood}, {1, tone(wood, -.2)}}, rightwards))
                    .filtered(uprightWood());
        door += Node{figure(random, board, 14)}.opacity(.35);
        door += line(segment(board.point(0, 0), board.point(0, 1)), "#8a7a64", .4).opacity(.5);
        // Rain has darkened the planks' feet and bleached their tops.
        door += rect({board.x, -24, board.width, 24}, linear({{0, "#140e0a", 0}, {1, "#140e0a", .5}}));
    }
    // Bronze bands across, green where the rain stands, studded.
    for (double y : {-height + 16, -height * .52, -22.0}) {
        door += rect({0, y - 4, width, 11}, black, 1).opacity(.4).filtered(blur(1));
        door += rect({0, y - 5, width, 10}, metal(mix(bronze, "#a07a3a", .3), downwards), .8);
        door += line(segment({0, y - 4.4}, {width, y - 4.4}), "#e0d4a8", .5).opacity(.6);
        door += rect({0, y + 1, width, 4}, verdigris).opacity(.35).filtered(blur(.8));
        for (double x = 5; x < width; x += 9)
            door += Node{dot({x + .3, y + .5}, 1.7, "#1a140c").opacity(.6),
                         dot({x, y}, 1.5, ball(tone(bronze, .25))),
                         dot({x - .5, y - .5}, .5, "#f4ecc8").opacity(.7)};
    }
    door += rect(leaf, linear({{0, verdigris, .0}, {.7, verdigris, .12}, {1, "#1a2a22", .35}}));
    // The round boss where the ring hangs, and the keyhole plate below it.
    const Point boss{width / 2, -bossHeight}, keyhole{width / 2, -keyholeHeight};
    // The boss: a domed plate, its rim bevelled, an empty eye in its middle where the ring should hook.
    door += dot(boss + Point{1.5, 3}, 13, black).opacity(.45).filtered(blur(1.5));
    door += dot(boss, 12, metal(tone(bronze, -.1), downwards));
    door += dot(boss, 10,
                radial({{0, tone(bronze, .35)}, {.6, bronze}, {1, tone(bronze, -.45)}}, {{.38, .3}, .75}));
    door += ovalLine(boss, {10.5}, verdigris, 1.2).opacity(.5);
    door += dot(boss, 3.6, radial({{0, "#050404"}, {1, "#2a2014"}}));
    door += ovalLine(boss + Point{0, .6}, {3.8}, "#e8dcb0", .5).opacity(.6);
    door += dot(boss + Point{-4, -4.5}, 2, "#fff4d0").opacity(.35).filtered(blur(.8));
    // The keyhole plate, its edges lifted off the wood, and the hole cut deep through it.
    door += rect({keyhole.x - 6.4, keyhole.y - 9, 14, 20}, black, 2).opacity(.45).filtered(blur(1));
    door += rect({keyhole.x - 7, keyhole.y - 10, 14, 20}, metal(tone(bronze, .05), downwards), 2);
    door += rectLine({keyhole.x - 6.3, keyhole.y - 9.3, 12.6, 18.6}, "#e0d4a8", .4, 1.6).opacity(.5);
    for (const Point& nail : {Point{-4.5, -7.5}, {4.5, -7.5}, {-4.5, 7.5}, {4.5, 7.5}})
        door += dot(keyhole + nail, .9, ball(tone(bronze, .2)));
    door += fill(Path("M0 -5 C-3 -5 -3 -1 -1 0 L-2 6 L2 6 L1 0 C3 -1 3 -5 0 -5Z"), "#080606").at(keyhole);
    door += line(Path("M-1.8 6 L1.8 6"), "#d8c898", .4).at(keyhole).opacity(.6);
    if (stage >= 2) {
        // The heavy ring hangs from the boss, its shadow on the planks.
        door += ovalLine(boss + Point{2, 17}, {10, 13}, black, 4).opacity(.35).filtered(blur(1));
        door += ovalLine(boss + Point{0, 14}, {10, 13}, metal(bronze, downwards), 3.6);
    }
    if (stage >= 3) {
        door += rect({keyhole.x - 2, keyhole.y - 14, 4, 12}, metal(bronze, downwards), 1);
        door += dot(keyhole + Point{0, -16}, 5, ball(bronze));
    }
    return door;
}

Node armouryDoor(int stage) {
    const double width = doorRight - doorLeft;
    const Leaf leaf{{0, -doorHeight, width, doorHeight},
                    8,
                    armouryDoorFace(stage),
                    rect({0, -doorHeight, width, doorHeight}, "#2a1e16"),
                    "#2a1e16"};
    const Position hinge{doorLeft, 0, armouryFront + 8};
    Node door;
    if (stage >= 3)
        door += rect(onFront(doorLeft, doorRight, 0, doorHeight, armouryFront + 9), "#06070a");
    door += swungDoor(camera, leaf, hinge, stage >= 3 ? -16 : 0);
    return door;
}

Node ringInPuddle() {
    const Point at = camera(ringFoot);
    const double s = camera.focalLength / ringFoot.z;
    // Half sunk: the near half shows above the water, the far half only as a dark shape under it.
    const Radii r{11 * s, 3.4 * s};
    return {ovalLine(at, r, "#2a3028", 2.8 * s).opacity(.5).clipped(Path(Rect{at.x - 40, at.y - 40, 80, 40})),
            ovalLine(at + Point{0, .6 * s}, r, "#10120e", 3.2 * s)
                .opacity(.5)
                .clipped(Path(Rect{at.x - 40, at.y, 80, 40})),
            ovalLine(at, r, metal(mix(bronze, verdigris, .3), downwards), 2.6 * s)
                .clipped(Path(Rect{at.x - 40, at.y, 80, 40})),
            ovalLine(at + Point{0, 2}, {r.x + 4, r.y + 1.5}, "#f2f4f6", .8).opacity(.6)};
}

Node branchLying() {
    const Position from{branchFoot.x - branchLength * .45, 2, branchFoot.z - 34},
        to{branchFoot.x + branchLength * .55, 2, branchFoot.z + 30};
    const Point a = camera(from), b = camera(to);
    const double s = camera.focalLength / branchFoot.z;
    const Point mid = between(a, b);
    return {line(segment(camera({from.x, 0, from.z + 3}), camera({to.x, 0, to.z + 3})), black, 4.5 * s)
                .opacity(.45)
                .filtered(blur(2)),
            line(segment(a, b), "#5a5a56", 3.6 * s), line(segment(a, b), tube("#b8bab4", {0, 1}), 3 * s),
            line(segment(a + Point{0, -1}, between(a, b, .7)), "#e4e6e2", .9 * s).opacity(.7),
            // A knot where a twig was, and the broken end.
            dot(mid, 1.6 * s, "#6a6a62"), dot(a, 1.5 * s, "#d8d2c0")};
}

Node armouryKey(double length) {
    const double u = length / 100;
    Node key;
    // 1: the bow, a ring with a small sunburst round it.
    const Point bow{12.5 * u, 0};
    key += sunburst(7 * u, 12.5 * u, 14, bronze).at(bow);
    key += ovalLine(bow, {6 * u}, metal(tone(bronze, .1), downwards), 3 * u);
    // 2: the collar, two raised bands, and the shank begins.
    key += rect({24 * u, -2.2 * u, 56 * u, 4.4 * u}, metal(bronze, downwards), 1.5 * u);
    for (double x : {28.0, 33.0, 38.0})
        key += rect({x * u, -4 * u, 3 * u, 8 * u}, metal(tone(bronze, .15), downwards), 1 * u);
    // 3: the shank, with one thin band at its middle.
    key += rect({62 * u, -3 * u, 2 * u, 6 * u}, metal(tone(bronze, .1), downwards), .5 * u);
    // 4: the bit, with its three teeth.
    key += fill(Path(polygon({{78 * u, -2.2 * u},
                              {96 * u, -2.2 * u},
                              {96 * u, 12 * u},
                              {92 * u, 12 * u},
                              {92 * u, 7 * u},
                              {88 * u, 7 * u},
                              {88 * u, 12 * u},
                              {84 * u, 12 * u},
                              {84 * u, 7 * u},
                              {80 * u, 7 * u},
                              {80 * u, 12 * u},
                              {78 * u, 12 * u}})),
                metal(bronze, downwards));
    key += dot({97 * u, 0}, 2.4 * u, ball(bronze));
    return Node{key}.at(-50 * u, 0);
}

namespace {

/// The weapons' materials, as the painter mixed them on the lime or as the smith and the bowyer left them:
/// painted, each is modelled in its pigment from a lit side on the left to a shadowed one on the right.
struct Materials {
    bool painted;

    Paint bronzeAcross(Point dir = rightwards) const {
        return painted ? linear({{0, "#f0cc80"}, {.35, "#c48c44"}, {.75, "#8a5a2a"}, {1, "#5a3618"}}, dir)
                       : metal(bronze, dir);
    }
    Paint wood(Point dir = rightwards) const {
        return painted ? linear({{0, "#a06a40"}, {.45, "#7a4a2a"}, {1, "#3e2214"}}, dir)
                       : tube("#6a4a30", dir);
    }
    Paint leather(Point dir = rightwards) const {
        return painted ? linear({{0, "#b0583a"}, {.5, "#8a3a24"}, {1, "#4a1e12"}}, dir)
                       : tube("#7a3a24", dir);
    }
    Colour ink() const { return painted ? Colour("#2a1a10") : Colour("#1a120e"); }
    Colour bright() const { return painted ? Colour("#fff0c8") : Colour("#f4ecc8"); }
};

/// Thongs wound round a grip from `a` to `b`, `width` across: each turn a band lit on its upper edge.
Node binding(const Materials& m, Point a, Point b, double width, int turns) {
    const Point along = (b - a) * (1.0 / turns), dir = (b - a) * (1 / distance(a, b));
    const Point across{-dir.y * width / 2, dir.x * width / 2};
    Node wraps;
    for (int i = 0; i < turns; ++i) {
        const Point p = a + along * i, q = p + along;
        const Path band =
            polygon({p + across, q + across * .7 + along * .3, q - across, p - across * .7 - along * .3});
        wraps += fill(band, m.leather(Point{-dir.y, dir.x}));
        wraps += line(segment(p + across, p - across * .7 - along * .3), m.ink(), width * .06).opacity(.7);
        wraps += line(segment(between(p + across, q + across * .7 + along * .3, .2),
                              between(p + across, q + across * .7 + along * .3, .8)),
                      m.bright(), width * .05)
                     .opacity(.4);
    }
    return wraps;
}

/// A leaf-shaped blade from its tip down to its shoulders, its two sides split by a raised midrib: the lit
/// side pale, the other dark, a bright bevel along each edge.
Node bladeOf(const Materials& m, Point tip, Point shoulders, double half) {
    const Point dir = (shoulders - tip) * (1 / distance(tip, shoulders)), side{-dir.y, dir.x};
    const double length = distance(tip, shoulders);
    const Point belly = tip + dir * (length * .62);
    const Path leftHalf = Path(tip)
                              .curveTo(tip + dir * (length * .3) + side * half * .8,
                                       belly + side * half * 1.1, shoulders + side * half * .45)
                              .lineTo(shoulders)
                              .close();
    const Path rightHalf = Path(tip)
                               .curveTo(tip + dir * (length * .3) - side * half * .8,
                                        belly - side * half * 1.1, shoulders - side * half * .45)
                               .lineTo(shoulders)
                               .close();
    const Path edgeLeft = Path(tip).curveTo(tip + dir * (length * .3) + side * half * .8,
                                            belly + side * half * 1.1, shoulders + side * half * .45);
    const Path edgeRight = Path(tip).curveTo(tip + dir * (length * .3) - side * half * .8,
                                             belly - side * half * 1.1, shoulders - side * half * .45);
    return {fill(leftHalf, m.bronzeAcross(side * -1)),
            fill(rightHalf, m.bronzeAcross(side * -1)),
            fill(rightHalf, "#2a1608").opacity(m.painted ? .35 : .25),
            line(edgeLeft, m.bright(), half * .12).opacity(.6),
            line(edgeRight, "#f0d8a0", half * .08).opacity(.35),
            line(segment(tip + dir * (length * .05), shoulders), m.bright(), half * .1).opacity(.55),
            line(segment(tip + dir * (length * .08) - side * half * .08, shoulders - side * half * .08),
                 m.ink(), half * .06)
                .opacity(.5),
            line(leftHalf, m.ink(), half * .05).opacity(.6),
            line(rightHalf, m.ink(), half * .05).opacity(.6)};
}

} // namespace

Node weapon(int number, double height, bool painted) {
    const double h = height, w = height * .36;
    const Materials m{painted};
    Node drawn;
    switch (number) {
    case 1: { // the bow, recurved, strung, its grip bound in leather and its tips of horn
        const Path limb = Path(Point{w * .05, -h * .48})
                              .curveTo({w * .3, -h * .42}, {w * .45, -h * .2}, {w * .38, 0})
                              .curveTo({w * .45, h * .2}, {w * .3, h * .42}, {w * .05, h * .48});
        drawn += line(segment({w * .06, -h * .47}, {w * .06, h * .47}),
                      painted ? Colour("#eadcb8") : Colour("#d8d0b8"), h * .005);
        drawn += line(limb, m.ink(), h * .034);
        drawn += line(limb, m.wood(), h * .026);
        // The belly of the limbs catches the light along their inner curve.
        drawn += line(limb, m.bright(), h * .006).at(-h * .006, 0).opacity(.45);
        for (const double y : {-h * .475, h * .475})
            drawn += dot({w * .06, y}, h * .012, painted ? Colour("#e8d8b0") : Colour("#c8b890"));
        drawn += binding(m, {w * .4, -h * .07}, {w * .4, h * .07}, w * .14, 6);
        break;
    }
    case 2: { // the short sword: a leaf-shaped blade, a guard with rounded ends, a bound grip, a round pommel
        drawn += bladeOf(m, {0, -h * .48}, {0, h * .1}, w * .16);
        drawn += rect({-w * .3, h * .1, w * .6, h * .045}, m.bronzeAcross(downwards), h * .02);
        for (const double x : {-w * .3, w * .3})
            drawn += dot({x, h * .122}, h * .026, m.bronzeAcross({1, 1}));
        drawn += rect({-w * .06, h * .145, w * .12, h * .24}, m.wood(), 2);
        drawn += binding(m, {0, h * .155}, {0, h * .375}, w * .14, 8);
        drawn += dot({0, h * .42}, w * .1, m.bronzeAcross({1, 1}));
        drawn += dot({-w * .03, h * .41}, w * .03, m.bright()).opacity(.7);
        break;
    }
    case 3: { // the round shield: hide over wood in a bronze rim, a raised boss, on its carrying strap
        const double r = w * .48;
        drawn += line(Path(Point{-r * .7, -h * .44}).curveTo({0, -h * .5}, {r * .7, -h * .44}),
                      m.leather(downwards), h * .014);
        drawn += line(segment({-r * .6, -h * .44}, {-r * .5, -r}), m.leather(), h * .014);
        drawn += line(segment({r * .6, -h * .44}, {r * .5, -r}), m.leather(), h * .014);
        drawn += dot({}, r * 1.05, m.ink());
        drawn += dot({}, r, m.bronzeAcross({1, 1}));
        drawn += dot({}, r * .84,
                     painted ? Paint(linear({{0, "#c89a60"}, {1, "#6a4424"}}, {1, 1}))
                             : Paint(linear({{0, "#8a6a48"}, {1, "#4a3420"}}, {1, 1})));
        // The hide's seams, and the rivets that hold it to the rim.
        for (const double a : {30.0, 150.0, 270.0})
            drawn += line(segment(polar({r * .3}, a), polar({r * .82}, a)), m.ink(), h * .004).opacity(.5);
        drawn += ovalLine({}, {r * .88}, m.ink(), h * .008).opacity(.7);
        for (double a = 0; a < 360; a += 24)
            drawn += dot(polar({r * .93}, a), h * .009, m.bronzeAcross({1, 1}));
        drawn += dot({}, r * .32, m.bronzeAcross({1, 1}));
        drawn += ovalLine({}, {r * .32}, m.ink(), h * .006).opacity(.7);
        drawn += dot({-r * .08, -r * .09}, r * .1, m.bright()).opacity(.6);
        // The light along the rim's upper left, the shade along its lower right.
        drawn += line(Path(polar({r * .97}, 200))
                          .curveTo(polar({r * 1.02}, 230), polar({r * 1.02}, 260), polar({r * .97}, 290)),
                      m.bright(), h * .008)
                     .opacity(.5);
        break;
    }
    case 4: { // the spear: a long shaft, a bronze head with a midrib, its socket lashed, a butt spike
        drawn += rect({-w * .045, -h * .3, w * .09, h * .76}, m.wood(), 2);
        drawn += line(segment({-w * .02, -h * .28}, {-w * .02, h * .44}), m.bright(), h * .003).opacity(.4);
        drawn += bladeOf(m, {0, -h * .5}, {0, -h * .3}, w * .12);
        drawn += rect({-w * .055, -h * .31, w * .11, h * .06}, m.bronzeAcross(), 1);
        drawn += binding(m, {0, -h * .25}, {0, -h * .2}, w * .12, 4);
        drawn += binding(m, {0, h * .02}, {0, h * .1}, w * .11, 5);
        drawn +=
            fill(Path(polygon({{-w * .05, h * .44}, {w * .05, h * .44}, {0, h * .5}})), m.bronzeAcross());
        break;
    }
    case 5: { // the quiver of arrows, stitched leather with two bands, its strap buckled
        for (const double x : {-.12, 0.0, .12}) {
            drawn += line(segment({w * x, -h * .3}, {w * x, -h * .47}), m.wood(), h * .01);
            // Fletching: two vanes of red and white feather.
            drawn += fill(Path(polygon({{w * x, -h * .5},
                                        {w * (x + .07), -h * .45},
                                        {w * (x + .07), -h * .39},
                                        {w * x, -h * .42}})),
                          painted ? Colour("#b03a24") : Colour("#9a3a28"));
            drawn += fill(Path(polygon({{w * x, -h * .5},
                                        {w * (x - .07), -h * .45},
                                        {w * (x - .07), -h * .39},
                                        {w * x, -h * .42}})),
                          painted ? Colour("#f0e4c8") : Colour("#d8d4c8"));
        }
        drawn +=
            line(Path(Point{-w * .3, -h * .3}).curveTo({-w * .7, 0}, {-w * .6, h * .3}, {-w * .26, h * .4}),
                 m.leather(), h * .022);
        drawn += rect({-w * .62, -h * .02, w * .12, h * .05}, m.bronzeAcross(), 1);
        const Path body =
            polygon({{-w * .28, -h * .32}, {w * .28, -h * .32}, {w * .22, h * .46}, {-w * .22, h * .46}});
        drawn += fill(body, m.leather());
        drawn += line(segment({-w * .02, -h * .3}, {-w * .01, h * .44}), m.bright(), h * .004)
                     .dashed({h * .012, h * .01})
                     .opacity(.5);
        drawn += line(body, m.ink(), h * .006).opacity(.7);
        for (const double y : {-.26, .36})
            drawn +=
                Node{rect({-w * .28, h * y, w * .56, h * .045}, m.leather(downwards), 1),
                     line(segment({-w * .27, h * y}, {w * .27, h * y}), m.bright(), h * .003).opacity(.5)};
        break;
    }
    default: { // the hand axe: a bronze head with a long curved edge, lashed to its haft, the grip bound
        drawn += rect({-w * .055, -h * .34, w * .11, h * .82}, m.wood(), 2);
        drawn += rect({-w * .075, h * .42, w * .15, h * .06}, m.wood(), 3);
        const Path head = Path(Point{-w * .08, -h * .42})
                              .lineTo({w * .12, -h * .4})
                              .curveTo({w * .24, -h * .44}, {w * .34, -h * .5}, {w * .4, -h * .48})
                              .curveTo({w * .46, -h * .38}, {w * .46, -h * .22}, {w * .4, -h * .12})
                              .curveTo({w * .32, -h * .16}, {w * .22, -h * .22}, {w * .12, -h * .26})
                              .lineTo({-w * .08, -h * .26})
                              .close();
        drawn += fill(head, m.bronzeAcross({1, 1}));
        drawn += fill(head, "#2a1608").opacity(.3).clipped(Path(Rect{-w, -h * .33, 2 * w, h}));
        drawn += line(head, m.ink(), h * .006).opacity(.7);
        // The ground edge, bright along its whole curve.
        drawn += line(Path(Point{w * .4, -h * .47})
                          .curveTo({w * .45, -h * .36}, {w * .45, -h * .24}, {w * .4, -h * .13}),
                      m.bright(), h * .008)
                     .opacity(.7);
        drawn += binding(m, {0, -h * .27}, {0, -h * .2}, w * .13, 4);
        drawn += binding(m, {0, h * .24}, {0, h * .41}, w * .12, 7);
        break;
    }
    }
    if (!painted)
        return drawn;
    // Earth pigments on lime: a dark contour laid first, the colour soaked in and dry at its edges, a
    // brush's second pass a little off the first, and the plaster's grain through all of it.
    return Node{drawn.stroked("#2a1a10", h * .012, .5).filtered(blur(h * .002)),
                drawn.at(h * .004, h * .003).opacity(.22),
                drawn.opacity(.92).filtered(grain({.frequency = {.25, .12}, .strength = .35, .octaves = 2})),
                drawn.at(-h * .003, -h * .002)
                    .stroked("#f0e0b8", h * .003, .5)
                    .opacity(.25)
                    .filtered(grain({.frequency = {.4, .4}, .strength = .8, .octaves = 1}))};
}

Path beetleOutline() {
    // Head, the shield behind it, the two wing cases, and six short legs.
    return "M0 -34 C5 -34 7 -30 6 -26 C13 -25 17 -20 17 -14 L24 -18 L26 -15 L17 -9 C19 -4 20 0 20 4 L28 2 "
           "L28 6 L20 8 C20 18 14 28 0 32 C-14 28 -20 18 -20 8 L-28 6 L-28 2 L-20 4 C-20 0 -19 -4 -17 -9 "
           "L-26 -15 L-24 -18 L-17 -14 C-17 -20 -13 -25 -6 -26 C-7 -30 -5 -34 0 -34Z";
}

Path lizardOutline() {
    // Seen from above: a broad head, four splayed legs, and the tail curled round to the right.
    return "M0 -40 C7 -40 9 -33 7 -27 C10 -24 11 -20 10 -16 L20 -22 L24 -18 L11 -9 C12 -2 12 6 10 12 L22 16 "
           "L20 21 L8 19 C6 26 2 30 6 34 C12 38 20 34 22 28 C23 24 20 22 17 24 L15 21 C21 16 28 22 27 30 "
           "C25 40 10 44 1 38 C-6 33 -6 26 -8 19 L-20 21 L-22 16 L-10 12 C-12 6 -12 -2 -11 -9 L-24 -18 L-20 "
           "-22 "
           "L-10 -16 C-11 -20 -10 -24 -7 -27 C-9 -33 -7 -40 0 -40Z";
}

Node stoneBeast(const Path& outline, double scale) {
    // Carved in a warmer stone than the garden's, its back scored down the middle.
    return Node{fill(outline, linear({{0, "#a09a88"}, {1, "#6e6a5c"}}, {1, 1})),
                line(outline, "#3a3830", 1.2), line(segment({0, -22}, {0, 24}), "#4a463c", 1.2).opacity(.7)}
        .filtered(relief({.softness = 1.2, .depth = 2.4, .shine = .5}))
        .scaled(scale);
}

} // namespace level3::art::gate

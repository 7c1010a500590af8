// The water-carrier's drum, close (a19): the statue has turned a quarter and brought a fitted stone to the
// front. The stone slides round the drum's curve into the body of it and opens a recess, where the keeper
// left a brass selector key and a silvered mirror on its clip.
#include "art/level2/court/court.h"
#include "art/level2/items/items.h"
#include "art/level_kit/movement.h"

#include <algorithm>

namespace level2::art::court {
namespace {

constexpr int slideFrom = 2, slideTo = 20, opened = 22;
constexpr double zoom = 6.2;
/// Half the angle round the drum that the fitted stone spans, and how far round it slides.
constexpr double stoneHalf = 30, slideBy = 74;
constexpr double drumBottom = plinthHeight + 6;
constexpr Colour drumStone = "#bcaf9f", grime = "#312d29";

Shot baseShot() {
    return {recessOnStage() + Point{0, -8}, zoom};
}

/// A point on the drum's surface, by its angle from the front (positive to the right) and its height in
/// centimetres above the drum's foot.
Point onDrum(double degrees, double height, double radius = drumRadius) {
    const Position p{basinMiddle.x + radius * sine(degrees), drumBottom + height,
                     basinMiddle.z - radius * cosine(degrees)};
    return enlarged(camera(p), baseShot());
}

/// The band of the drum between two angles and two heights, following its curve.
Path band(double from, double to, double low, double high, double radius = drumRadius) {
    std::vector<Point> outline;
    for (double d = from; d <= to + .01; d += (to - from) / 16)
        outline.push_back(onDrum(d, high, radius));
    for (double d = to; d >= from - .01; d -= (to - from) / 16)
        outline.push_back(onDrum(d, low, radius));
    return polygon(outline);
}

/// The drum: dressed stone lit from the west, its courses' joints curving round it, rope mouldings at top
/// and foot, chips and lime stains.
Node drumBody() {
    Random random("drum stone");
    const Path body = band(-90, 90, 0, drumHeight);
    Node joints;
    for (double d : {-70.0, -38.0, 38.0, 68.0})
        joints += line(polyline({onDrum(d, 3), onDrum(d, drumHeight - 3)}), grime, 2.2);
    joints +=
        line(polyline({onDrum(-90, drumHeight * .5), onDrum(-stoneHalf - 8, drumHeight * .5)}), grime, 1.6);
    joints +=
        line(polyline({onDrum(stoneHalf + 8, drumHeight * .5), onDrum(90, drumHeight * .5)}), grime, 1.6);
    Node wear;
    for (int i = 0; i < 90; ++i)
        wear += dot(onDrum(random.between(-85, 85), random.between(2, drumHeight - 2)),
                    random.between(.8, 2.6), random.chance(.6) ? grime : Colour("#f3e3ce"));
    for (int i = 0; i < 5; ++i) {
        const double d = random.between(-80, 80);
        wear += fill(band(d, d + random.between(3, 7), 0, random.between(3, 8)), "#e6e0d2").opacity(.5);
    }
    std::vector<Point> top, foot;
    for (double d = -90; d <= 90; d += 6) {
        top.push_back(onDrum(d, drumHeight - 1.5, drumRadius + 1));
        foot.push_back(onDrum(d, 1.5, drumRadius + 1));
    }
    // Round the curve: the west flank faces the low sun, the front takes it across, the east turns into
    // shade.
    const Paint roundness = linear({{0, tone(drumStone, -.05)},
                                    {.2, tone(drumStone, .3)},
                                    {.5, drumStone},
                                    {.75, tone(drumStone, -.35)},
                                    {.92, tone(drumStone, -.6)},
                                    {1, tone(drumStone, -.5)}},
                                   rightwards);
    // The sun's glancing light on the west shoulder, and the shade deepening round the east.
    const Node modelling{
        fill(body, linear({{.05, "#ffb070", 0}, {.22, "#ffb070", .7}, {.45, "#ffb070", 0}}, rightwards))
            .screened(),
        fill(body, linear({{.5, "#16110c", 0}, {.95, "#16110c", .75}}, rightwards)),
        fill(body, linear({{0, "#16110c", .3}, {.3, "#16110c", 0}}, downwards))};
    return {fill(body, roundness), Node{joints, Node{wear}.opacity(.6)}.clipped(body), modelling,
            coiledRope(foot, 4 * zoom * .8, tone(lavenderStone, -.1), "drum foot"),
            coiledRope(top, 4.5 * zoom * .8, lavenderStone, "drum top")};
}

/// The recess behind the stone: a dark hollow, a shelf worn smooth, and the key and mirror on it.
Node recess() {
    const Path hollow = band(-stoneHalf, stoneHalf, 4, drumHeight - 4, drumRadius);
    const double depth = drumRadius - 16;
    const Path back = band(-stoneHalf * 1.3, stoneHalf * 1.3, 6, drumHeight - 5, depth);
    // Its east wall faces the west sun and is warm; its west wall and ceiling are in shade.
    const Path eastWall =
        polygon({onDrum(stoneHalf, 4), onDrum(stoneHalf, drumHeight - 4),
                 onDrum(stoneHalf * 1.3, drumHeight - 5, depth), onDrum(stoneHalf * 1.3, 6, depth)});
    const Path ceiling = polygon({onDrum(-stoneHalf, drumHeight - 4), onDrum(stoneHalf, drumHeight - 4),
                                  onDrum(stoneHalf * 1.3, drumHeight - 5, depth),
                                  onDrum(-stoneHalf * 1.3, drumHeight - 5, depth)});
    const Path shelf = polygon({onDrum(-stoneHalf, 4), onDrum(stoneHalf, 4),
                                onDrum(stoneHalf * 1.3, 6, depth), onDrum(-stoneHalf * 1.3, 6, depth)});
    return {fill(hollow, "#14100c"), fill(back, linear({{0, "#3d3934"}, {1, "#1c1915"}})),
            fill(eastWall, linear({{0, "#7a5a5a"}, {1, "#47423c"}}, rightwards)), fill(ceiling, "#120f0b"),
            fill(shelf, linear({{0, "#5a544c"}, {1, "#302d29"}}, downwards)),
            line(polyline({onDrum(-stoneHalf, 4.2), onDrum(stoneHalf, 4.2)}), "#9e9487", 2).opacity(.7),
            line(polyline({onDrum(-stoneHalf, 4), onDrum(-stoneHalf, drumHeight - 4)}), "#f0b888", 2.5)
                .opacity(.7),
            // A little of the low sun slants in over the west lip and warms the shelf.
            fill(shelf, linear({{0, "#ffb070", .35}, {.6, "#ffb070", 0}}, rightwards)).screened(),
            fill(hollow, linear({{0, "#000000", .55}, {.3, "#000000", 0}}, downwards))};
}

/// The fitted stone, slid round the drum by a share of its travel; past the drum's edge it is hidden.
Node fittedStone(double share) {
    const double from = -stoneHalf + slideBy * share, to = std::min(89.0, stoneHalf + slideBy * share);
    const Path slab = band(from, to, 4, drumHeight - 4, drumRadius + .4);
    Random random("fitted stone");
    Node pits;
    for (int i = 0; i < 40; ++i)
        pits += dot(onDrum(random.between(from, to), random.between(5, drumHeight - 5)),
                    random.between(.8, 2), grime);
    const Point carving = onDrum(from + stoneHalf, drumHeight * .5);
    return Node{
        fill(slab, linear({{0, tone(drumStone, .15)}, {1, tone(drumStone, -.4)}}, rightwards)),
        Node{pits}.opacity(.5),
        fill(slab, linear({{0, "#ffb070", .25}, {.4, "#ffb070", 0}}, rightwards)).screened(),
        fill(slab, linear({{.5, "#16110c", 0}, {1, "#16110c", .45}}, rightwards)),
        creatureRelief(Creature::Heron, tone(drumStone, .25), 2.2 * cosine(from + stoneHalf)).at(carving),
        line(slab, grime, 2)}
        .clipped(band(-90, 90, 0, drumHeight + 2, drumRadius + 2));
}

Node keyOnShelf() {
    return items::selectorKey().rotated(-6).scaled(1.2).filtered(
        castShadow({.offset = {4, 6}, .softness = 3, .strength = .7}));
}

Node mirrorOnShelf() {
    return items::silverMirror().scaled(1.2).filtered(
        castShadow({.offset = {4, 6}, .softness = 3, .strength = .7}));
}

Point keyPlace() {
    return onDrum(-17, 8, drumRadius - 8);
}

Point mirrorPlace() {
    return onDrum(18, 10, drumRadius - 8);
}

/// The plinth and the statue's legs as the room draws them; the room's plainer drum is cut away under the
/// one drawn here, which the eye, standing below its top, sees only from the side.
Node court(const Shot& s) {
    const double drumTop = onDrum(0, drumHeight).y;
    // Close to, the bronze shows the pitting of its casting.
    const Node legs = enlarged(waterCarrier(90), s)
                          .clipped(Path(Rect{0, 0, 1280, drumTop}))
                          .filtered(grain({.frequency = {.12}, .strength = .22, .octaves = 2}));
    // The drum throws its shadow east across the plinth's top, and the feet darken the drum's top.
    const Node shadows{
        glow(onDrum(40, -2) + Point{120, 6}, {330, 26}, "#0c0a08", .75),
        glow(onDrum(0, drumHeight + 1) + Point{20, 0}, {260, 18}, "#0c0a08", .5),
    };
    return {courtBehind(s, 6), enlarged(Node{plinthBody(), plinthFace(Crust::Clean)}, s), plinthRopes(s),
            shadows, legs};
}

Rect around(Point middle, double size) {
    return {middle.x - size / 2, middle.y - size / 2, size, size};
}

Symbol baseCloseUp() {
    const Shot s = baseShot();
    const View view = closeUpView(s);
    Symbol stages(opened);
    stages.label("a1", 1).label("a2", opened);
    stages.add(view.backdrop({court(s), drumBody(), recess()}, closeAir("base air")));
    stages.add(view.sprite(fittedStone(0))).frame(1);
    // The stone grinds round the curve and into the drum.
    stages.flipbook(slideFrom, slideTo, 8,
                    [&](double share) { return view.sprite(fittedStone(smooth(share))); });
    stages.add(view.sprite(fittedStone(1))).from(slideTo + 1);
    stages.add("obj19", view.thing(keyOnShelf().at(keyPlace()), around(keyPlace(), 120))).frame(opened);
    stages.add("obj19a", view.thing(mirrorOnShelf().at(mirrorPlace()), around(mirrorPlace(), 120)))
        .frame(opened);

    const Point a = onDrum(-stoneHalf, drumHeight), b = onDrum(stoneHalf, 0);
    level_kit::addLockedSpot(stages, 1, {a.x, a.y, b.x - a.x, b.y - a.y}, onDrum(0, drumHeight * .5));

    Symbol panel;
    panel.add("mc19", stages);
    return panel;
}

const Export a19("VRN_2", "a19", baseCloseUp);

} // namespace
} // namespace level2::art::court

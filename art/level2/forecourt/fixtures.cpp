// The forecourt's fittings, in the states the player leaves them in.
#include "art/level2/forecourt/forecourt.h"
#include "art/level_kit/movement.h"

namespace level2::art::forecourt {
namespace {

constexpr Colour castIron = "#3c3634", steel = "#6e7a80", enamel = "#1f3c6a", oakDoor = "#6a4426";

const Camera& camera = roomSight.camera;

/// Planks of a door, in centimetres of its leaf, with iron straps.
Node plankedLeaf(Rect area, Colour wood, bool straps) {
    Node planks;
    for (double x = area.x; x < area.right() - 1; x += 18)
        planks += block({x, area.y, std::min(18.0, area.right() - x), area.height}, wood, .4);
    Node leaf{Node{planks}.filtered(uprightWood())};
    if (straps)
        for (double y : {area.y + 30, area.bottom() - 40})
            leaf += rect({area.x, y, area.width, 7}, metal(castIron, downwards));
    return leaf;
}

Node ironLeaf(Rect area) {
    Node rivets;
    for (double y = area.y + 8; y < area.bottom(); y += 20)
        for (double x : {area.x + 6, area.right() - 6})
            rivets += dot({x, y}, 1.6, ball("#8a8078"));
    return {rect(area, metal("#4c5660", downwards)),
            rect(area.inset(10), linear({{0, "#56606a"}, {1, "#3a424a"}}), 2), rivets};
}

Node bolts(Rect area, double radius) {
    Node heads;
    for (Point p : {area.point(0, 0), area.point(1, 0), area.point(0, 1), area.point(1, 1)})
        heads += {dot(p, radius, ball("#6a5a4a")), dot(p + Point{.6, .8}, radius * .4, "#2a2220")};
    return heads;
}

} // namespace

Node hatchMouth(bool open) {
    const Plane ground = camera.level(0);
    const Rect g = gratingArea;
    Node mouth{shape(ground(Path(g)), face("#15121a"), .8),
               shape(ground(Path(Rect{g.x, g.bottom() - 8, g.width, 8})), face("#2a2430"))};
    if (open) {
        // The ladder's rails come up out of the dark.
        for (double x : {g.x + 38, g.right() - 38})
            mouth +=
                line(segment(ground(Point{x, g.bottom() - 6}), ground(Point{x, g.y + 18}) + Point{0, 14}),
                     tube("#8a5a34"), 5);
        mouth += line(segment(ground(Point{g.x + 38, g.y + 40}), ground(Point{g.right() - 38, g.y + 40})),
                      tube("#7a4a2a"), 3.5);
    }
    return mouth;
}

Node grating(Grating state) {
    const Plane ground = camera.level(0);
    const Rect g = gratingArea;
    // Lying back on the paving, beside its mouth, once levered up.
    const Rect lying{g.right() + 6, g.y - 4, g.width, g.height};
    const Rect where = state == Grating::Shut ? g : lying;
    Path bars;
    for (double x = where.x + 11; x < where.right() - 5; x += 11)
        bars += segment(ground(Point{x, where.y + 4}), ground(Point{x, where.bottom() - 4}));
    Path waves;
    for (double x = where.x + 6; x < where.right() - 10; x += 22)
        waves += Path(ground(Point{x, where.y + where.height * .5}))
                     .curveTo(ground(Point{x + 8, where.y + where.height * .2}),
                              ground(Point{x + 16, where.y + where.height * .5}));
    Node drawn{shape(ground(Path(where)), face(rust), 1.2),
               shape(ground(Path(Rect{where.x + 5, where.y + 5, where.width - 10, where.height - 10})),
                     face("#1a1418")),
               line(bars, metal(rust, downwards), 3.2), line(waves, tone(rust, .2), 2.2)};
    if (state == Grating::Shut)
        return Node{hatchMouth(false), drawn.filtered(relief({.softness = 1, .depth = 1.5}))};
    return Node{hatchMouth(true), contactShadow(Radii{110, 14}).at(ground(Point{lying.x + 66, lying.y + 20})),
                drawn.filtered(relief({.softness = 1, .depth = 1.5}))};
}

Node switchCabinet(Cabinet state) {
    const Rect box = onWall(cabinetArea);
    const Rect inner = box.inset(6);
    const Point pivot = inner.point(.5, .62);
    const double leverAngle = state == Cabinet::Switched ? 150 : 30;
    const Point handle = pivot + polar({34}, -leverAngle);
    const Node lamp = dot(box.point(.5, .16) - Point{0, 0}, 5,
                          state == Cabinet::Switched ? Paint(ball("#ff4a30")) : Paint(ball("#5a2020")));
    const Node inside{rect(inner, "#2a3036"),
                      rect({inner.x + 14, inner.y + 22, inner.width - 28, 50}, "#c8c0a8", 3),
                      line(segment(pivot, handle), metal("#b0b4b8"), 6), dot(handle, 7, ball("#2a1a14")),
                      dot(pivot, 5, ball("#888888"))};
    Node cabinet{rect(box, metal(steel, downwards), 2).filtered(castShadow({.softness = 3})), lamp};
    if (state == Cabinet::Shut)
        return {cabinet, rect(inner, linear({{0, "#8a969c"}, {1, "#5a666c"}}, rightwards), 2),
                dot(inner.point(.9, .5), 3, ball("#222222"))};
    // The door stands open towards the eye, foreshortened on its hinge.
    const Path door = polygon({inner.point(0, 0), inner.point(0, 1), inner.point(0, 1) + Point{-42, 10},
                               inner.point(0, 0) + Point{-42, -10}});
    return {cabinet, inside, shape(door, face("#6a767c"))};
}

Node plaque(bool filtered) {
    const Rect area = onWall(plaqueArea);
    const Point window = area.point(.5, .42);
    return {oval(area.centre() + Point{2, 3}, {area.width / 2, area.height / 2}, "#000000")
                .opacity(.35)
                .filtered(blur(3)),
            oval(area.centre(), {area.width / 2, area.height / 2}, metal(brass, downwards)),
            oval(area.centre(), {area.width / 2 - 4, area.height / 2 - 4},
                 radial({{0, "#b02a24"}, {1, "#7a1a18"}})),
            oval(window, {13}, filtered ? Paint(radial({{0, "#ff6a50"}, {1, "#a01818"}})) : Paint("#140c0c")),
            ovalLine(window, {13}, metal(brass), 2.4),
            line(segment(area.point(.2, .78), area.point(.8, .78)), cream, 2).opacity(.7)};
}

Node officeDoor(double degrees) {
    const Rect leafArea{0, -officeDoorway.height, officeDoorway.width, officeDoorway.height};
    const Leaf leaf{.area = leafArea,
                    .thickness = 5,
                    .outside = plankedLeaf(leafArea, oakDoor, true),
                    .inside = plankedLeaf(leafArea, tone(oakDoor, -.4), false),
                    .edge = tone(oakDoor, -.2)};
    const Rect opening = onWall(officeDoorway);
    return {rect(opening.inset(-6), face(tone(limestone, -.15))), rect(opening, "#120e16"),
            swungDoor(camera, leaf, {officeDoorway.x, 0, wallZ + 6}, -degrees),
            // The lock's brass rain flap.
            rect(onWall(officeLockArea), metal(brass, downwards), 2)};
}

Node junctionBox(Junction state) {
    const Rect box = onWall(junctionArea);
    Node body{rect(box, metal(castIron, downwards), 3)};
    if (state == Junction::Bolted)
        return {body, rect(box.inset(4), linear({{0, "#5a5250"}, {1, "#2e2a28"}}), 2),
                bolts(box.inset(8), 3.4)};
    const Rect inside = box.inset(5);
    Node open{body, rect(inside, "#1a1614")};
    // Shards of the burst gauge glass, glinting.
    Random random("shards");
    for (int i = 0; i < 9; ++i) {
        const Point p = random.within(inside.inset(6));
        open += shape(polygon({p, p + Point{random.spread(6), -random.between(3, 8)},
                               p + Point{random.between(3, 7), 0}}),
                      face("#c8e0e8"), .3);
    }
    if (state == Junction::Open)
        open += rect({inside.x + 18, inside.y + 14, 26, 10}, tube("#f0ece0", downwards), 4);
    // The cover hangs down from its lower hinge.
    open += shape(polygon({box.point(0, 1), box.point(1, 1), box.point(1.04, 1) + Point{0, 22},
                           box.point(-.04, 1) + Point{0, 22}}),
                  face("#4a4240"));
    return open;
}

/// The brass plate of the four gauges, in centimetres of the leaf.
Node gauges() {
    Node plate{rect(gaugePlate, metal(brass, downwards), 1.5)};
    for (int i = 0; i < 4; ++i) {
        const Rect glass{gaugePlate.x + 8 + i * 19, gaugePlate.y + 7, 11, gaugePlate.height - 14};
        plate += {rect(glass, "#1c2a30", 2),
                  rect({glass.x, glass.y + glass.height * .55, glass.width, glass.height * .45},
                       linear({{0, "#6ab0c8"}, {1, "#2a6078"}}), 1.5),
                  rectLine(glass, metal("#7a5a28"), 1.2, 2)};
    }
    return plate;
}

Node innerDoor(double degrees) {
    const double z = wallZ + archDepth, half = archway.width / 2;
    // The court beyond, at dusk: violet sky over the statue niches.
    const Point low = camera({-half, 0, z}), high = camera({half, springLine, z});
    const Rect opening{low.x, high.y, high.x - low.x, low.y - high.y};
    Node leaves{rect(opening, linear({{0, "#7a5a98"}, {.55, "#d09078"}, {.8, "#8a6a70"}, {1, "#4a3a48"}})),
                fill(Path(Rect{opening.x + opening.width * .38, opening.y + opening.height * .3,
                               opening.width * .24, opening.height * .7}),
                     "#3a2c3c")};
    for (double side : {-1.0, 1.0}) {
        const Rect area =
            side < 0 ? Rect{0, -springLine, half, springLine} : Rect{-half, -springLine, half, springLine};
        const Node outside = side < 0 ? Node{ironLeaf(area), gauges()} : ironLeaf(area);
        const Leaf leaf{
            .area = area, .thickness = 6, .outside = outside, .inside = ironLeaf(area), .edge = "#2a2e34"};
        leaves += swungDoor(camera, leaf, {side * half, 0, z}, -degrees);
    }
    return leaves;
}

Node tommyBar() {
    const Plane ground = camera.level(0);
    const Point from = ground(Point{barFoot.x - 50, barFoot.z + 10}),
                to = ground(Point{barFoot.x + 60, barFoot.z - 8});
    return {line(segment(from + Point{3, 5}, to + Point{3, 5}), "#000000", 9).opacity(.3).filtered(blur(2.5)),
            line(segment(from, to), tube("#6a3a22", {.3, -1}), 8), dot(to, 5.5, ball("#5a3020"))};
}

} // namespace level2::art::forecourt

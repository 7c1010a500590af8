// The junction box, close (a6): the box spanner fits each of the four bolts in turn and backs it out, the
// bolts drop to the paving, and the cover swings down on its lower hinge until its check chains hold it,
// showing the burst gauge glass and the fuse among its shards.
#include "art/level2/forecourt/forecourt.h"
#include "art/level2/items/items.h"

#include <array>
#include <cmath>
#include <numbers>

namespace level2::art::forecourt {
namespace {

constexpr int perBolt = 6, unbolted = 1 + 4 * perBolt, open = unbolted + 14;
constexpr double coverDown = 104, boltRise = 3.2;
constexpr Rect j = junctionArea;
constexpr Colour boxIron = "#4a4240", ironRust = "#7a3a1e", darkness = "#120e16";

/// The bolts at the cover's corners, in (along, height).
constexpr std::array<Point, 4> bolts{Point{j.x + 6, j.bottom() - 6}, Point{j.right() - 6, j.bottom() - 6},
                                     Point{j.right() - 6, j.y + 6}, Point{j.x + 6, j.y + 6}};

Position difference(Position a, Position b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Position alongOne() {
    return difference(yard(1, 0, 0), yard(0, 0, 0));
}

Position outOne() {
    return difference(yard(0, 0, 1), yard(0, 0, 0));
}

/// The cover, hinged along the box's foot and turned down towards the eye by degrees, drawn in
/// (along from the box's left, -height above the hinge).
Plane coverAt(double degrees) {
    const Position out = outOne();
    const double c = cosine(degrees), s = sine(degrees);
    return camera.plane(yard(j.x, j.y, junctionDepth), alongOne(), {-out.x * s, -c, -out.z * s});
}

bool outsideInSight(double degrees) {
    const Position out = outOne();
    const double c = cosine(degrees), s = sine(degrees);
    const Position normal{out.x * c, -s, out.z * c};
    const Position middle = yard(j.x + j.width / 2, j.y + j.height / 2 * c, junctionDepth + j.height / 2 * s);
    const Position toEye = difference({0, camera.eyeHeight, 0}, middle);
    return normal.x * toEye.x + normal.y * toEye.y + normal.z * toEye.z > 0;
}

Path onFace(const Plane& face, Rect area) {
    return face(Path(area));
}

// ---- The bolts

/// A hex head on its washer, turned by degrees and backed out by `rise` centimetres.
Node bolt(Point at, double turned, double rise) {
    const Plane face = frontFace(junctionDepth);
    const Plane head = frontFace(junctionDepth + rise + 1.4);
    std::vector<Point> hex, top;
    for (int k = 0; k < 6; ++k) {
        hex.push_back(face(Point{at.x, -at.y} + polar({4}, turned + k * 60)));
        top.push_back(head(Point{at.x, -at.y} + polar({4}, turned + k * 60)));
    }
    Node thread;
    if (rise > .2)
        for (double r = 0; r < rise; r += .6)
            thread += ovalLine(frontFace(junctionDepth + r)({at.x, -at.y}), {1.8, 1.9}, "#8a7a68", .5);
    return {dot(face({at.x + .8, -at.y - .6}), 6, "#1a1410").opacity(.55).filtered(blur(.8)),
            oval(face({at.x, -at.y}), {5.6, 5.4}, metal("#6a5a4a", downwards)),
            ovalLine(face({at.x, -at.y}), {5.6, 5.4}, "#2a1a10", .5),
            Node{thread},
            fill(polygon(hex), "#2a2220"),
            fill(polygon(top), metal("#8a7a6a", {.6, .8})),
            line(Path(polygon(top)), "#1a1210", .5),
            fill(polygon(top), radial({{0, ironRust, 0}, {1, ironRust, .6}}))};
}

/// The steel box spanner on a bolt, its tommy bar through the far end swung round by degrees.
Node spannerOn(Point at, double turned, double rise) {
    const Point socket = frontFace(junctionDepth + rise + 1.4)({at.x, -at.y});
    // The tube runs out from the wall towards the eye and down to the left, its open end towards the eye.
    const Point end = camera(yard(at.x - 12, at.y - 20, junctionDepth + rise + 36));
    const double degrees = std::atan2(socket.y - end.y, socket.x - end.x) * 180 / std::numbers::pi;
    const double length = distance(end, socket) / 88;
    const Node shaft =
        items::boxSpanner().scaled(length, length * .9).rotated(degrees + 180).at(between(end, socket));
    // The bar turns about the tube's axis: across it in full, along it foreshortened.
    const Point axis = (socket - end) * (1 / distance(end, socket)), normal{-axis.y, axis.x};
    const Point across = normal * (26 * length * cosine(turned)) + axis * (9 * length * sine(turned));
    const Point hole = end + (socket - end) * (47.0 / 88);
    const Point tip = hole + across, tail = hole - across;
    const bool farSide = sine(turned) < 0;
    const Node tommy{line(Path(tail).lineTo(tip), "#1a0e08", 4 * length),
                     line(Path(tail).lineTo(tip), tube("#7a4426", {.3, -1}), 2.8 * length)};
    return {line(Path(socket + Point{6, 5}).lineTo(end + Point{14, 8}), "#0a0810", 10)
                .opacity(.35)
                .filtered(blur(2)),
            farSide ? tommy : Node{}, shaft, farSide ? Node{} : tommy};
}

// ---- The cover

/// A band of running water cast in relief across the cover: the water board's mark.
Node castRipples(const Plane& cover, double y) {
    Path wave(Point{9, y});
    for (double x = 9; x < j.width - 9.1; x += 8)
        wave.curveTo({x + 2, y - 2.2}, {x + 6, y + 2.2}, {x + 8, y});
    const Path seen = cover(wave);
    return {line(seen, "#1a1412", 2.6).at(.8, 1), line(seen, tone(boxIron, .35), 1.6)};
}

Node coverOutside(const Plane& cover) {
    Random random("junction cover");
    const Rect r{0, -j.height, j.width, j.height};
    Node scale;
    for (int i = 0; i < 90; ++i) {
        // Scale lifts most along the foot, where the rain runs off.
        const Point p{random.between(1, r.width - 3),
                      random.chance(.6) ? random.between(-12, -1) : random.between(r.y + 1, -2)};
        // A pit with a bloom of rust round it.
        const double size = random.between(.3, 1.1);
        scale += {dot(cover(p), size * 3.2, random.chance(.6) ? Colour("#8a4424") : Colour("#6a3a22"))
                      .opacity(.45)
                      .filtered(blur(size * 1.4)),
                  dot(cover(p), size * 1.1, "#2a1a14")};
    }
    // The water board's wave cast across the cover, and a raised rim.
    return {fill(onFace(cover, r), linear({{0, tone(boxIron, .25)}, {1, tone(boxIron, -.3)}}, {.6, 1})),
            line(onFace(cover, r.inset(3)), tone(boxIron, .4), 1.2),
            line(onFace(cover, r.inset(3.8)), "#1a1412", .5),
            castRipples(cover, -j.height * .56),
            castRipples(cover, -j.height * .44),
            Node{scale}.opacity(.85),
            fill(onFace(cover, {0, -14, r.width, 14}), linear({{0, ironRust, 0}, {1, ironRust, .6}})),
            line(onFace(cover, r), "#140e0c", .7)};
}

Node coverInside(const Plane& cover) {
    const Rect r{0, -j.height, j.width, j.height};
    return {fill(onFace(cover, r), linear({{0, "#3a302c"}, {1, "#241c1a"}})),
            // The rubber gasket has perished to a cracked black ring.
            line(onFace(cover, r.inset(3)), "#141010", 2.4),
            line(onFace(cover, r.inset(3)), "#2e2a28", .6).dashed({5, 2}),
            fill(onFace(cover, r.inset(6)), linear({{0, ironRust, .5}, {1, ironRust, .1}})),
            // Old water has dried in tide lines across it.
            line(cover(Path(Point{6, -20}).curveTo({20, -24}, {34, -17}, {j.width - 6, -22})), "#c8b89a", .6)
                .opacity(.5),
            line(cover(Path(Point{6, -30}).curveTo({22, -33}, {36, -27}, {j.width - 6, -31})), "#c8b89a", .5)
                .opacity(.4),
            line(onFace(cover, r), "#0e0a08", .7)};
}

Node cover(double degrees) {
    const Plane face = coverAt(degrees);
    const Plane edge = coverAt(degrees + (outsideInSight(degrees) ? -4 : 4));
    const Node rim = fill(onFace(edge, {0, -j.height, j.width, j.height}), "#1a1412");
    return {rim, outsideInSight(degrees) ? coverOutside(face) : coverInside(face)};
}

/// Two short chains from the box's sides hold the open cover.
Node checkChains(double degrees) {
    Node chains;
    for (double a : {j.x + 3, j.right() - 3}) {
        const Point from = seen(a, j.y + 30, junctionDepth - 2);
        const Point to = coverAt(degrees)({a - j.x, -30});
        const Point sag = between(from, to) + Point{0, 8 * (degrees / coverDown)};
        const Path course = Path(from).curveTo(sag, sag, to);
        chains += {line(course, "#1a1210", 2.4), line(course, "#8a7a68", 1.4).dotted(2.2)};
    }
    return chains;
}

// ---- The box

Node inside() {
    Random random("junction inside");
    const Plane back = frontFace(2);
    Node shards;
    for (int i = 0; i < 70; ++i) {
        // Heaped on the box's floor, a few still caught in the fittings above.
        const bool heaped = random.chance(.8);
        const Point p{random.between(j.x + 4, j.right() - 4),
                      -(heaped ? j.y + 2 + std::pow(random.between(0, 1), 2) * 10
                               : random.between(j.y + 14, j.bottom() - 8))};
        const double size = random.between(.8, heaped ? 3 : 2.2);
        const Path shard =
            back(polygon({p, p + Point{random.spread(size), -random.between(size * .4, size)},
                          p + Point{random.between(size * .5, size), random.spread(size * .3)}}));
        shards += {fill(shard, linear({{0, "#e8f6fa", .9}, {1, "#80a0b0", .5}}, {1, 1})),
                   line(shard, "#f8ffff", .4).opacity(.8)};
    }
    // The gauge glass stood upright between its brass cocks; only jagged stumps are left.
    const double g = j.x + 40;
    const Node gauge{
        fill(back(Path(Rect{g - 3, -j.bottom() + 5, 6, 6})), metal(brass, rightwards)),
        fill(back(Path(Rect{g - 3, -j.y - 11, 6, 6})), metal(brass, rightwards)),
        fill(back(polygon({{g - 2, -j.bottom() + 11},
                           {g + 2, -j.bottom() + 11},
                           {g + 1, -j.bottom() + 19},
                           {g, -j.bottom() + 14},
                           {g - 1.4, -j.bottom() + 17}})),
             "#d8eef4"),
        fill(back(polygon(
                 {{g - 2, -j.y - 11}, {g + 2, -j.y - 11}, {g + 1.5, -j.y - 16}, {g - .5, -j.y - 13}})),
             "#d8eef4")};
    const Node wiring{
        line(back(Path(Point{j.x + 8, -j.bottom() + 4})
                      .curveTo({j.x + 14, -j.y - 30}, {j.x + 20, -j.y - 28}, {j.x + 22, -j.y - 20})),
             "#2a2a2a", 2),
        line(back(Path(Point{j.x + 12, -j.bottom() + 4})
                      .curveTo({j.x + 18, -j.y - 34}, {j.x + 30, -j.y - 30}, {j.x + 36, -j.y - 20})),
             "#6a3a22", 1.6)};
    return Node{fill(onFace(frontFace(junctionDepth), j), "#0e0a0a"),
                fill(onFace(back, Rect{j.x + 2, -j.bottom() + 2, j.width - 4, j.height - 4}),
                     linear({{0, "#261e1a"}, {1, "#120e0c"}})),
                wiring, gauge, Node{shards}.opacity(.9),
                // What sun gets in comes from the left and lights the right-hand wall.
                fill(onFace(frontFace(junctionDepth), j),
                     linear({{0, darkness, .55}, {.6, darkness, .15}, {1, darkness, .35}}, rightwards)),
                glow(back({j.x + 36, -j.y - 10}), {30, 10}, "#90b0c0", .18)}
        .clipped(onFace(frontFace(junctionDepth), {j.x, -j.bottom(), j.width, j.height}));
}

/// The ceramic fuse lodged among the shards.
Node fuse() {
    const Point at = frontFace(4)({j.x + 22, -j.y - 7});
    return {glow(at + Point{3, 4}, {30, 10}, black, .45),
            items::cartridgeFuse().scaled(.17).rotated(-14).at(at)};
}

Node body() {
    const Node shell = solid({j.x, j.right(), j.y, j.bottom(), 0, junctionDepth},
                             {linear({{0, "#5a5250"}, {1, "#2e2a28"}}), face("#3a3432"), face("#6a605a")});
    // The conduit that leads up to the cabinet, and its union nut.
    const Node conduit = solid({cabinetArea.x + 12, cabinetArea.x + 18, j.bottom(), cabinetArea.y, 0, 6},
                               {metal(castIron, rightwards), face(castIron), face(castIron)});
    return {
        wallShadow(j, junctionDepth, .7),
        fill(frontFace()(Path(Rect{j.x + 4, -j.y, j.width - 8, 30})), linear({{0, rust, .6}, {1, rust, 0}}))
            .filtered(blur(1.5, .2)),
        conduit, shell};
}

/// The four bolts where they fell, on the paving at the box's foot.
Node droppedBolts() {
    Node fallen;
    for (int k = 0; k < 4; ++k) {
        const Point at = seen(j.x + 8 + k * 13, 0, junctionDepth + 14 + (k % 2) * 9);
        fallen += {oval(at + Point{3, 2}, {9, 3}, "#1a1428").opacity(.4),
                   line(Path(at + Point{-6, 1}).lineTo(at + Point{5, -1}), tube("#6a5a4a"), 3.6),
                   oval(at + Point{-6, 1}, {2.4, 3}, metal("#8a7a6a"))};
    }
    return fallen;
}

/// Weeds rooted where the wall meets the paving, below the box.
Node wallFoot() {
    const Point a = seen(j.x - 60, 0, 26), b = seen(j.right() + 50, 0, 4);
    return weeds(Random("junction foot"), {a.x, b.y, b.x - a.x, a.y - b.y}, 16, 1.2);
}

/// The keeper's oil can, left at the wall's foot for bolts that never got their drop, its spout crusted.
Node oilCan() {
    constexpr double along = j.right() + 26, out = 10;
    const double s = camera.focalLength / yard(along, 0, out).z * .75;
    const Node can{contactShadow({11, 3}),
                   turned({{9, 0}, {9.5, 1}, {9.5, 11}, {8, 13}, {3, 15}, {2, 17}}, tube("#8a2a1e")),
                   fill(Rect{-9.5, -8, 19, 4}, tube("#c8a050")).opacity(.8),
                   line(Path(Point{1, -16}).curveTo({6, -20}, {14, -26}), tube("#6a5a4a"), 1.6),
                   dot({14, -26}, 1, "#2a1a10"),
                   oval({-3, -10}, {2.5, 4}, "#ffe0a0").opacity(.35)};
    // Oil has dribbled from the spout and darkened the stone under it.
    return {oval(seen(along + 3, 0, out - 4), {6 * s, 1.6 * s}, "#2a1c14").opacity(.3),
            can.scaled(s).at(seen(along, 0, out))};
}

Shot shot() {
    return {seen(j.x + j.width * .5, j.y + j.height * .28, junctionDepth + 12), 5.4};
}

/// Bolt k's turn and rise at a frame of the unbolting.
struct BoltPose {
    double turned, rise;
    bool out;
};
BoltPose poseOf(int k, int frame) {
    const double share = std::clamp((frame - 1 - k * perBolt) / double(perBolt), 0.0, 1.0);
    return {share * 540, share * boltRise * 2.4, frame > 1 + (k + 1) * perBolt};
}

Node boxAt(int frame, double degrees, bool withFuse) {
    Node drawn{body()};
    if (degrees > .5)
        drawn += {inside(), withFuse ? fuse() : Node{}, checkChains(degrees)};
    drawn += cover(degrees);
    if (degrees < .5)
        for (int k = 0; k < 4; ++k) {
            const BoltPose pose = poseOf(k, frame);
            if (!pose.out)
                drawn += bolt(bolts[k], pose.turned, pose.rise);
        }
    return drawn;
}

Node spannerAt(int frame) {
    const int k = std::clamp((frame - 2) / perBolt, 0, 3);
    const BoltPose pose = poseOf(k, frame);
    return spannerOn(bolts[k], pose.turned, pose.rise);
}

Symbol closeUpOfJunctionBox() {
    const Shot view = shot();
    const View light = closeUpView(view);
    Symbol stages(open);
    stages.label("a1", 1).label("a2", open);
    stages.add(
        light.backdrop(Node{wallBehind(view, j.inset(-70), 2.4), enlarged(Node{wallFoot(), oilCan()}, view)},
                       enlarged(air(), view)));
    stages.add(light.sprite(enlarged(boxAt(1, 0, true), view))).frame(1);
    for (int frame = 2; frame <= unbolted; ++frame)
        stages.add(light.sprite(enlarged(Node{boxAt(frame, 0, true), spannerAt(frame)}, view))).frame(frame);
    stages.flipbook(unbolted + 1, open - 1, 10, [&](double share) {
        // It falls faster as it goes, and bounces a little on its chains.
        const double fall = share < .8 ? std::pow(share / .8, 1.8) * 1.06
                                       : 1.06 - .06 * std::sin((share - .8) / .2 * std::numbers::pi / 2);
        return light.sprite(enlarged(Node{droppedBolts(), boxAt(open, coverDown * fall, true)}, view));
    });
    stages.add(light.sprite(enlarged(Node{droppedBolts(), boxAt(open, coverDown, true)}, view))).frame(open);
    // Bolted: the four bolts, the hit shape over the whole cover.
    const Point top = enlarged(seen(j.x, j.bottom(), junctionDepth), view),
                foot = enlarged(seen(j.right(), j.y, junctionDepth), view);
    const Point spot = enlarged(frontFace(junctionDepth)({bolts[1].x, -bolts[1].y}), view);
    level_kit::addLockedSpot(stages, 1, {top.x - 20, top.y - 20, foot.x - top.x + 40, foot.y - top.y + 40},
                             spot);

    Symbol panel;
    panel.addFill(closeUp, "#2a2030");
    panel.add("mc6", stages);
    return panel;
}

const Export a6("VRN_2", "a6", closeUpOfJunctionBox);

} // namespace
} // namespace level2::art::forecourt

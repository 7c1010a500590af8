// The signal beam on its pedestal, the crate, the tool box and the crowbar, each drawn once in centimetres
// where it stands in the lamp room.
#include "art/level2/items/items.h"
#include "art/level2/lamp_room/lamp_room.h"

#include <algorithm>
#include <cmath>

namespace level2::art::lamp_room {
namespace {

Position plus(Position a, Position b, double times = 1) {
    return {a.x + b.x * times, a.y + b.y * times, a.z + b.z * times};
}

Position headMiddle() {
    return {pedestalFoot.x, pedestalHeight + headRadius + 10, pedestalFoot.z};
}

Position aim(double yaw) {
    return {sine(yaw), 0, cosine(yaw)};
}

/// A disc across the beam's axis at a centre, projected point by point.
std::vector<Point> disc(Position centre, double yaw, double radius) {
    const Position across{cosine(yaw), 0, -sine(yaw)};
    std::vector<Point> points;
    for (double t = 0; t < 360; t += 12)
        points.push_back(camera(plus(plus(centre, across, radius * cosine(t)), {0, 1, 0}, radius * sine(t))));
    return points;
}

/// The lens: a glass face of concentric prism rings in a copper bezel.
Node lensFace(Position centre, double yaw) {
    // A deep bezel, wider than the drum, clamped round by bolts.
    const auto bezel = disc(centre, yaw, headRadius + 8);
    Node face{fill(polygon(bezel), metal("#c87a44")).stroked(ink, .7),
              line(polygon(disc(centre, yaw, headRadius + 3)), "#5a3020", 1.6),
              fill(polygon(disc(centre, yaw, headRadius - 2)),
                   radial({{0, moonWhite}, {.35, "#9ad0c0"}, {1, "#1e4a48"}}, {{.35, .3}, .7}))};
    for (const Point& bolt : disc(centre, yaw, headRadius + 5.5))
        face += dot(bolt, 1.3, ball("#e8b080"));
    for (double share : {.2, .38, .56, .74, .9})
        face += line(polygon(disc(centre, yaw, (headRadius - 2) * share)), "#d8f0ff", .9).opacity(.7);
    // The moon in the prisms: a crescent of light on the upper left of the glass.
    const auto glass = disc(centre, yaw, headRadius - 6);
    std::vector<Point> crescent(glass.begin() + 17, glass.begin() + 27);
    face += line(polyline(crescent), "#ffffff", 2.4).opacity(.55);
    // The moon itself, small in the glass, and the lantern's spark low on the other side.
    face += Node{glow(glass[20], {9, 7}, "#ffffff", .8), dot(glass[20], 2.2, "#ffffff"),
                 glow(glass[8], {6}, "#ffb060", .7)}
                .screened();
    return face;
}

/// The back of the drum: a riveted copper cap with the lamp's cable gland.
Node backCap(Position centre, double yaw) {
    Node cap{fill(polygon(disc(centre, yaw, headRadius)), face("#7a4a2c")).stroked(ink, .6)};
    const auto rim = disc(centre, yaw, headRadius - 5);
    for (std::size_t i = 0; i < rim.size(); i += 3)
        cap += dot(rim[i], 1.3, ball("#d89a6a"));
    // The head's door, as its close-up shows it: a riveted square leaf with a latch on the right.
    const Position across{cosine(yaw), 0, -sine(yaw)}, up{0, 1, 0};
    const auto at = [&](double u, double v) { return camera(plus(plus(centre, across, u), up, v)); };
    constexpr double half = headRadius * .62;
    cap +=
        fill(polygon({at(-half, half), at(half, half), at(half, -half), at(-half, -half)}), face("#9a5e38"))
            .stroked("#2a160e", .8);
    for (double u = -half + 4; u <= half - 3; u += 7)
        for (double v : {half - 3, 3 - half})
            cap += dot(at(u, v), .9, ball("#e0a070"));
    cap += Node{bar(at(half - 7, 6), at(half - 7, -6), 3, brass), dot(at(half - 7, 0), 2, ball("#3a3a44"))};
    return cap;
}

/// The outline round a set of points: the drum is the hull of its two ends.
std::vector<Point> hull(std::vector<Point> points) {
    std::sort(points.begin(), points.end(),
              [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto turn = [](Point o, Point a, Point b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<Point> outline(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && turn(outline[k - 2], outline[k - 1], points[i]) <= 0)
            --k;
        outline[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && turn(outline[k - 2], outline[k - 1], points[i - 1]) <= 0)
            --k;
        outline[k++] = points[i - 1];
    }
    outline.resize(k - 1);
    return outline;
}

/// Whether a point on the drum's skin, with its outward normal, faces the eye.
bool seen(Position at, Position normal) {
    const Position toEye{-at.x, camera.eyeHeight - at.y, -at.z};
    return normal.x * toEye.x + normal.y * toEye.y + normal.z * toEye.z > 0;
}

/// The part of a band round the drum that faces the eye, as one run of points.
std::vector<Point> seenArc(Position centre, double yaw, double radius) {
    const Position across{cosine(yaw), 0, -sine(yaw)};
    std::vector<Point> arc;
    double start = 0;
    for (double t = 0; t < 360; t += 5) // begin the run just after a hidden point
        if (!seen(plus(centre, plus(plus({}, across, cosine(t)), {0, 1, 0}, sine(t)), radius),
                  plus(plus({}, across, cosine(t)), {0, 1, 0}, sine(t))))
            start = t;
    for (double t = start; t < start + 360; t += 5) {
        const Position normal = plus(plus({}, across, cosine(t)), {0, 1, 0}, sine(t));
        const Position at = plus(centre, normal, radius);
        if (seen(at, normal))
            arc.push_back(camera(at));
    }
    return arc;
}

/// Rivet heads round a band of the drum, on the side that faces the eye.
Node bandRivets(Position centre, double yaw, double radius) {
    const Position across{cosine(yaw), 0, -sine(yaw)};
    Node rivets;
    for (double t = 0; t < 360; t += 15) {
        const Position normal = plus(plus({}, across, cosine(t)), {0, 1, 0}, sine(t));
        const Position at = plus(centre, normal, radius);
        const Position toEye{-at.x, camera.eyeHeight - at.y, -at.z};
        if (normal.x * toEye.x + normal.y * toEye.y + normal.z * toEye.z > 0)
            rivets += dot(camera(at), 1.5, ball("#e0a070"));
    }
    return rivets;
}

/// The cooling louvres round the drum's middle: short slots along it, dark, their lower lips lit.
Node louvres(Position middle, double yaw) {
    const Position forward = aim(yaw), across{cosine(yaw), 0, -sine(yaw)};
    Node slots;
    for (double t = 0; t < 360; t += 18) {
        const Position normal = plus(plus({}, across, cosine(t)), {0, 1, 0}, sine(t));
        const Position at = plus(middle, normal, headRadius + .3);
        const Position toEye{-at.x, camera.eyeHeight - at.y, -at.z};
        if (normal.x * toEye.x + normal.y * toEye.y + normal.z * toEye.z <= 0)
            continue;
        const Point a = camera(plus(at, forward, -18)), b = camera(plus(at, forward, 18));
        slots += Node{line(segment(a, b), "#2a160e", 3),
                      line(segment(a + Point{0, 1.6}, b + Point{0, 1.6}), "#e8a070", .8)};
    }
    return slots;
}

Node drum(double yaw) {
    const Position middle = headMiddle(), forward = aim(yaw);
    const Position front = plus(middle, forward, headLength / 2),
                   back = plus(middle, forward, -headLength / 2);
    const bool facing = forward.z < 0;
    std::vector<Point> ends = disc(back, yaw, headRadius);
    for (const Point& p : disc(front, yaw, headRadius))
        ends.push_back(p);
    Node body{fill(polygon(hull(ends)), linear({{0, "#c88a5a"}, {.4, copper}, {1, "#3a2418"}}))};
    // The bands round the drum, which echo the lens's rings.
    for (double share : {.08, .92}) {
        const Position band = plus(back, forward, headLength * share);
        body += line(polyline(seenArc(band, yaw, headRadius + 1)), "#4a2a1a", 6);
        body +=
            line(polyline(seenArc(band, yaw, headRadius + 1.5)), linear({{0, "#f0c878"}, {1, "#6a4a1a"}}), 3);
        body += bandRivets(band, yaw, headRadius + 1.5);
    }
    body += louvres(middle, yaw);
    // The moon's streak along the drum's crown, and the lantern's warm rim along its underside.
    const Position lift{0, 1, 0}, side{cosine(yaw), 0, -sine(yaw)};
    const auto along = [&](double u, double v) {
        return segment(camera(plus(plus(plus(back, forward, 6), side, u), lift, v)),
                       camera(plus(plus(plus(front, forward, -6), side, u), lift, v)));
    };
    body += line(along(-headRadius * .35, headRadius * .9), "#ffe0b8", 3.5).opacity(.55).filtered(blur(1.2));
    body += line(along(-headRadius * .25, headRadius * .95), "#ffffff", 1).opacity(.6);
    body += line(along(-headRadius * .5, -headRadius * .82), "#ff9a50", 2.5).opacity(.45).filtered(blur(1.5));
    // Its sheets' lapped seams, riveted, along the drum.
    for (double v : {headRadius * .45, -headRadius * .3})
        body += line(along(0, v), "#4a2a1a", 1.4).opacity(.7);
    // Verdigris where the rain has dripped from the vent down the drum's flanks.
    body += glow(camera(plus(middle, {0, 1, 0}, headRadius * .6)), {30, 14}, "#4a9a80", .45);
    // The lamp's vent on top of the drum, where its heat once rose.
    const Point vent = camera(plus(middle, {0, 1, 0}, headRadius - 4)),
                cap = camera(plus(middle, {0, 1, 0}, headRadius + 16));
    const Node chimney{bar(vent, cap, 16, "#9a5a34"), oval(cap, {15, 4}, metal("#c88a5a")),
                       oval(cap + Point{0, -5}, {10, 3}, metal("#7a4a2c"))};
    // The sighting tube along the drum's shoulder, on two posts.
    const Position across{cosine(yaw), 0, -sine(yaw)}, up{0, 1, 0};
    const Position shoulder = plus(plus(middle, across, headRadius * .55), up, headRadius * .95);
    const Node sight{bar(camera(plus(shoulder, forward, -30)),
                         camera(plus(plus(shoulder, forward, -30), up, -8)), 3, "#5a3a24"),
                     bar(camera(plus(shoulder, forward, 26)),
                         camera(plus(plus(shoulder, forward, 26), up, -8)), 3, "#5a3a24"),
                     bar(camera(plus(shoulder, forward, -38)), camera(plus(shoulder, forward, 36)), 6, brass),
                     dot(camera(plus(shoulder, forward, 36)), 3, ball("#c8d8e8"))};
    // The aiming handles that stand out from the back cap.
    Node handles;
    for (double side : {-1.0, 1.0}) {
        const Position root = plus(plus(back, across, side * headRadius * .6), up, -4);
        const Point grip = camera(plus(root, forward, -26));
        handles += Node{bar(camera(root), grip, 5, "#7a808c"), dot(grip, 5, ball("#8a4a2a"))};
    }
    return facing ? Node{handles, backCap(back, yaw), body, chimney, sight, lensFace(front, yaw)}
                  : Node{lensFace(front, yaw), body, chimney, sight, backCap(back, yaw), handles};
}

Node yoke() {
    const Position top{pedestalFoot.x, pedestalHeight, pedestalFoot.z};
    Node arms;
    for (double side : {-1.0, 1.0}) {
        const Position foot = plus(top, {side * 36, 0, 0}), pivot = plus(headMiddle(), {side * 46, 0, 0});
        arms += bar(camera(foot), camera(pivot), 9, "#4a5468");
        arms += dot(camera(pivot), 6, ball("#c88a5a"));
    }
    return arms;
}

} // namespace

Node bar(Point from, Point to, double width, Colour colour) {
    const Point along = (to - from) * (1 / distance(from, to)),
                across = Point{-along.y, along.x} * (width / 2);
    return fill(polygon({from + across, to + across, to - across, from - across}),
                linear({{0, tone(colour, .35)}, {.35, colour}, {1, tone(colour, -.55)}}, across * -1));
}

Point onStage(Position place) {
    return camera(place);
}

/// A cast iron column on a stepped plinth, riveted at its flanges, rust weeping from the turntable; a copper
/// band at the top and the bottom.
Node pedestal() {
    const Node column = spun({{pedestalRadius + 10, 0},
                              {pedestalRadius + 10, 12},
                              {pedestalRadius, 18},
                              {pedestalRadius - 4, 98},
                              {pedestalRadius + 4, 104},
                              {pedestalRadius + 4, pedestalHeight}},
                             "#46506a", 10);
    Random random("lamp room pedestal");
    Node wear;
    for (double height : {6.0, 108.0})
        for (double t = 200; t <= 340; t += 14) {
            const double radius = (height < 50 ? pedestalRadius + 10 : pedestalRadius + 4) + .5;
            wear +=
                dot(camera({pedestalFoot.x + radius * cosine(t), height, pedestalFoot.z + radius * sine(t)}),
                    1.6, ball("#9aa8a8"));
        }
    for (int i = 0; i < 9; ++i) {
        const double t = random.between(205, 335), x = pedestalFoot.x + (pedestalRadius - 2) * cosine(t);
        const double z = pedestalFoot.z + (pedestalRadius - 2) * sine(t), drop = random.between(20, 60);
        const Point top = camera({x, 100, z}), foot = camera({x, 100 - drop, z});
        wear += fill(polygon({top + Point{-2, 0}, top + Point{2, 0}, foot}), "#7a3a1c").opacity(.6);
    }
    // The turntable on top, its rim cast with the lens's rings.
    const Plane top = camera.level(pedestalHeight);
    const Point middle{pedestalFoot.x, pedestalFoot.z};
    Node table{fill(top(ring(middle, {pedestalRadius + 4})), metal(copper)).stroked(ink, .6)};
    for (double r : {14.0, 26.0, 38.0, 50.0})
        table += line(top(ring(middle, {r})), "#e0a070", .9);
    return Node{contactShadow({70, 10}).at(camera.at(pedestalFoot)),
                Node{column.at(camera.at(pedestalFoot)), wear}.filtered(
                    grain({.frequency = {.12, .05}, .strength = .3, .octaves = 2})),
                table};
}

/// The cupboard let into the pedestal's front, shut.
Node cupboardDoor() {
    const Rect door{-20, -84, 40, 58};
    Node rivets;
    for (double x : {-16.0, 16.0})
        for (double y = -80; y <= -30; y += 10)
            rivets += dot({x, y}, 1, ball("#9aa4b4"));
    // The lens's rings cast into the door, raised: shadowed below right, lit above left.
    Node rings;
    for (double r : {6.0, 12.0}) {
        rings += ovalLine({.8, -54.2}, {r}, "#1a1e28", 1.4);
        rings += ovalLine({0, -55}, {r}, "#a8b4c8", .9);
    }
    Node leaf{rect(door.inset(-1.5), metal(copper), 3),
              rect(door, face("#4a5668"), 3).stroked(ink, .8),
              rect(door.inset(4), linear({{0, "#4a5468"}, {1, "#2e3444"}}), 2),
              line(Path("M-16 -80 H16"), "#a8b4c8", .7).opacity(.5),
              rings,
              rivets,
              glow({13, -52}, {7, 10}, "#8a4020", .8),
              glow({-6, -34}, {9, 4}, "#7a3a1c", .6),
              dot({14, -55}, 2.5, ball(copper)),
              fill(Path("M-20 -80 h3 v8 h-3z M-20 -36 h3 v8 h-3z"), "#2a2e38")};
    return leaf.filtered(grain({.frequency = {.3, .2}, .strength = .25, .octaves = 2}))
        .at(camera.at({pedestalFoot.x, 0, pedestalFoot.z - pedestalRadius + 6}));
}

Node beamHead(double yaw) {
    return {yoke(), drum(yaw)};
}

Node beamLight(double yaw) {
    const Position front = plus(headMiddle(), aim(yaw), headLength / 2);
    const Point start = camera(front), house = camera({860, 60, 2600});
    const Point along = (house - start) * (1 / distance(start, house)), across{-along.y, along.x};
    const Node cone =
        fill(polygon({start + across * 34, house + across * 8, house - across * 8, start - across * 34}),
             linear({{0, "#ffffff", .85}, {.6, "#dfe8ff", .35}, {1, "#dfe8ff", .1}}, along));
    return Node{cone.filtered(blur(4)), glow(start, {60}, "#ffffff", .8),
                glow(house, {40, 24}, "#e8f0ff", .9),
                glow(camera({shaftFoot.x, wheelHeight, shaftFoot.z}), {130, 60}, "#c8d8ff", .45)}
        .screened();
}

Node crate(int stage) {
    Random random("lamp room crate");
    const Position foot = crateFoot;
    const Point a = camera({foot.x - crateHalf, crateHeight, foot.z - crateHalf}),
                b = camera({foot.x + crateHalf, 0, foot.z - crateHalf});
    const Rect front{a.x, a.y, b.x - a.x, b.y - a.y};
    const Plane lid = camera.level(crateHeight);
    const Path topFace =
        lid(Path(Rect{foot.x - crateHalf, foot.z - crateHalf, 2 * crateHalf, 2 * crateHalf}));
    Node box{contactShadow({60, 10}).at(camera.at({foot.x, 0, foot.z - crateHalf / 2})),
             camera.recedingFaces({foot.x - crateHalf, foot.x + crateHalf, 0, crateHeight, foot.z - crateHalf,
                                   foot.z + crateHalf},
                                  "#5a4c40")};
    Node boards;
    for (int i = 0; i < 3; ++i)
        boards += block({front.x, front.y + front.height * i / 3, front.width, front.height / 3 - 1},
                        "#5a4c3e", .6);
    // The side away from the moon: three boards receding, their joints dark, a strap at the far corner.
    const Plane flank = camera.side(foot.x + crateHalf);
    for (int i = 0; i < 3; ++i) {
        const double top = -crateHeight + crateHeight * i / 3;
        boards += fill(flank(Path(Rect{foot.z - crateHalf, top, 2 * crateHalf, crateHeight / 3})),
                       face(tone("#4a3e34", .06 * i)));
        boards += line(flank(segment({foot.z - crateHalf, top}, {foot.z + crateHalf, top})), "#1e1812", .8);
    }
    boards += fill(flank(Path(Rect{foot.z + crateHalf - 6, -crateHeight, 5, crateHeight})), face("#2e3038"));
    box += Node{boards}.filtered(lyingWood());
    box += line(segment(front.point(.05, .05), front.point(.95, .95)), "#6a4a2a", 4); // the brace
    for (double share : {.08, .92}) // iron straps round the corners
        box += rect({front.point(share, 0).x - 3, front.y, 6, front.height}, face("#3a3e48"));
    if (stage == 1) {
        box += fill(topFace, face("#a08050")).filtered(lyingWood());
        for (double x : {-.8, 0.0, .8})
            box += line(lid(segment({foot.x + x * crateHalf, foot.z - crateHalf},
                                    {foot.x + x * crateHalf, foot.z + crateHalf})),
                        "#5a4028", 1);
        for (int i = 0; i < 8; ++i)
            box += dot(lid({foot.x + random.spread(crateHalf - 4), foot.z + random.spread(crateHalf - 4)}),
                       1.2, "#2a2a30");
        return box;
    }
    box += fill(topFace, "#3a2a18");
    Node straw;
    const double parted = stage == 3 ? 18 : 0;
    for (int i = 0; i < 70; ++i) {
        double x = random.spread(crateHalf - 3);
        if (parted > 0)
            x = x < 0 ? x - parted * (1 - std::abs(x) / crateHalf)
                      : x + parted * (1 - std::abs(x) / crateHalf);
        const Point p = lid(
            {foot.x + std::clamp(x, 3 - crateHalf, crateHalf - 3), foot.z + random.spread(crateHalf - 3)});
        straw += line(segment(p, p + Point{random.spread(9), random.spread(3)}), "#d8c070", 1.1);
    }
    box += straw.clipped(topFace);
    // The prised-off boards lean against the crate's side, their nails bent.
    const Point lean = camera({foot.x - crateHalf - 6, 0, foot.z});
    for (int i = 0; i < 2; ++i)
        box += Node{block({-6, -60, 12, 60}, "#a08050", .6), dot({0, -54}, 1.4, "#2a2a30")}
                   .rotated(-12 - 8 * i)
                   .at(lean + Point{-12.0 * i, 0});
    return box;
}

Node crowbar() {
    return items::item(29).rotated(-62).scaled(1.4);
}

Node toolBox(int stage) {
    const Plane wall = camera.side(sideX - 14);
    const Rect lid{boxNear, -boxTop, boxFar - boxNear, boxTop - boxBottom};
    Node box{camera.recedingFaces({sideX - 14, sideX, boxBottom, boxTop, boxNear, boxFar}, "#5a3a28"),
             fill(wall(Path(lid)), face("#6a4430")).stroked(ink, .8)};
    const double slid = stage == 2 ? 44 : 0;
    if (slid > 0)
        box += fill(wall(Path(Rect{lid.x + 4, lid.y + 4, lid.width - 8, lid.height - 8})), "#1e140e");
    const Rect shutter{lid.x + 3 + slid, lid.y + 3, lid.width - 6, lid.height - 6};
    box += fill(wall(Path(shutter)), face("#8a5a3a")).stroked("#3a2416", .8);
    for (double z = shutter.x + 6; z < shutter.right() - 2; z += 8)
        box += line(wall(segment({z, shutter.y + 2}, {z, shutter.bottom() - 2})), "#5a3824", .8);
    box += dot(camera({sideX - 14, (boxTop + boxBottom) / 2, shutter.x + 8}), 3, ball(copper));
    // Iron corners on the box, rusted at their nails.
    for (double z : {boxNear, boxFar - 10})
        for (double y : {boxBottom, boxTop - 10})
            box += fill(wall(Path(Rect{z, -y - 10, 10, 10})), face("#3a3e48"));
    return Node{box}.filtered(grain({.frequency = {.3, .03}, .strength = .3, .octaves = 2}));
}

} // namespace level2::art::lamp_room

// The sluice wheel on its shaft, chained to the plates, and the pin housing at its foot, drawn once in
// centimetres where they stand in the lamp room.
#include "art/level2/lamp_room/lamp_room.h"
#include "art/level_kit/movement.h"

#include <cmath>

namespace level2::art::lamp_room {
namespace {

/// Points round the wheel's axis at a height, from one angle to another.
std::vector<Point> round(double height, double radius, double from, double to) {
    std::vector<Point> points;
    for (double t = from; from < to ? t <= to : t >= to; t += from < to ? 6 : -6)
        points.push_back(camera({shaftFoot.x + radius * cosine(t), height, shaftFoot.z + radius * sine(t)}));
    return points;
}

/// The wheel's cast rim: its near outer face, then its top, a ring with the spokes' light across it.
Node wheelRim() {
    constexpr double band = 11, inner = wheelRadius - 9;
    std::vector<Point> face = round(wheelHeight, wheelRadius, 180, 360);
    for (const Point& p : round(wheelHeight - band, wheelRadius, 360, 180))
        face.push_back(p);
    Path top = polygon(round(wheelHeight, wheelRadius, 0, 360));
    top += polygon(round(wheelHeight, inner, 360, 0));
    return {fill(polygon(face), linear({{0, "#5a6474"}, {.5, "#3a4250"}, {1, "#1e222c"}})),
            fill(top, linear({{0, "#9aa4b4"}, {.5, "#6a7486"}, {1, "#4a5262"}}, rightwards)).pierced(),
            line(polyline(round(wheelHeight, wheelRadius, 180, 360)), "#d8e2f8", 1.2).opacity(.8),
            line(polyline(round(wheelHeight, inner, 200, 340)), "#2a2e38", 1.4)};
}

/// Rust blooms on the rim and the hub, where the keeper's hands wore the paint.
Node wheelRust(Random& random) {
    Node rust;
    for (int i = 0; i < 8; ++i) {
        const double t = random.between(0, 360);
        rust += glow(camera({shaftFoot.x + wheelRadius * cosine(t), wheelHeight - 3,
                             shaftFoot.z + wheelRadius * sine(t)}),
                     {random.between(6, 14), 4}, "#8a4020", .7);
    }
    return rust;
}

Rect housingFront() {
    const Point a = camera({shaftFoot.x - 24, 48, shaftFoot.z - 30}),
                b = camera({shaftFoot.x + 24, 0, shaftFoot.z - 30});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

} // namespace

/// The great wheel on its shaft, which comes up through a collar in the floor; its spokes are chained.
Node sluiceWheel() {
    const Plane top = camera.level(wheelHeight);
    const Point hub = camera({shaftFoot.x, wheelHeight, shaftFoot.z});
    const Point middle{shaftFoot.x, shaftFoot.z};
    Random random("lamp room wheel");
    Node wheel;
    wheel += contactShadow({90, 14}).at(camera.at(shaftFoot));
    wheel += fill(camera.level(0)(ring(middle, {40})), face("#5a6478")).stroked(ink, .8);
    for (double r : {22.0, 30.0})
        wheel += line(camera.level(0)(ring(middle, {r})), copper, 1.6);
    wheel += bar(camera(shaftFoot), hub, 24, "#6a7488");
    wheel += line(segment(camera(shaftFoot) + Point{-6, 0}, hub + Point{-6, 0}), "#c8d4f0", 2).opacity(.6);
    wheel +=
        bar(camera({shaftFoot.x, 40, shaftFoot.z}), camera({shaftFoot.x, 46, shaftFoot.z}), 30, "#4a5262");
    // Eight spokes, as the close-up shows them.
    for (double t = 0; t < 360; t += 45) {
        const Point rim = top(polar({wheelRadius - 8}, t) + middle);
        wheel += line(segment(hub, rim), "#2a2e38", 10);
        wheel += line(segment(hub, rim), tube("#7a8496"), 7);
        wheel += line(segment(hub + Point{-1.5, -2}, rim + Point{-1.5, -2}), "#c8d4f0", 1).opacity(.5);
    }
    wheel += wheelRim();
    wheel += wheelRust(random).filtered(blur(1.5));
    // The hub: a boss with the empty square socket that the locking pin goes through.
    wheel += Node{oval(hub + Point{0, 4}, {17, 9}, "#2a2e38"), oval(hub, {16, 8}, metal("#7a8496")),
                  oval(hub, {10, 5}, ball(copper)), rect(Rect{hub.x - 4, hub.y - 2.5, 8, 5}, "#0c0e14")};
    // Upright handles round the rim for the keeper's hands.
    for (double t = 22.5; t < 360; t += 45) {
        const Point foot = top(polar({wheelRadius - 4}, t) + middle);
        wheel += Node{bar(foot, foot + Point{0, -16}, 6, "#8a5a3a"),
                      dot(foot + Point{0, -16}, 3.4, ball("#b07a4a"))};
    }
    // The chain from a spoke down to an eye in the floor.
    const Point spoke = top(polar({wheelRadius - 6}, 150) + Point{shaftFoot.x, shaftFoot.z});
    const Point eye = camera({shaftFoot.x - 100, 0, shaftFoot.z - 50});
    // Links alternate face-on and edge-on.
    const int links = 14;
    for (int i = 0; i < links; ++i) {
        const Point at = between(spoke, eye, (i + .5) / links);
        const double degrees = std::atan2(eye.y - spoke.y, eye.x - spoke.x) * 57.2958;
        const Node link = i % 2 ? Node{rect(Rect{-6, -1.2, 12, 2.4}, "#9aa0ac", 1.2)}
                                : Node{ovalLine({0, 0}, {6.5, 3.4}, "#b8bec8", 2)};
        wheel += link.rotated(degrees).at(at);
    }
    wheel += ovalLine(eye, {6, 3}, "#8a8a90", 2.4);
    return wheel;
}

Node pinHousing(int stage) {
    const Box body{shaftFoot.x - 24, shaftFoot.x + 24, 0, 48, shaftFoot.z - 30, shaftFoot.z - 4};
    Node housing{camera.recedingFaces(body, "#3a4454"), rect(housingFront(), "#10141c")};
    Node rivets;
    for (double at = 4; at <= 40; at += 9)
        for (Point p : {Point{at, -41}, Point{at, -3}, Point{3, -at}, Point{41, -at}})
            rivets += dot(p, 1, ball("#9aa4b4"));
    const Node outside{rect(Rect{0, -44, 44, 44}, face("#4a5466")).stroked(ink, .7),
                       ovalLine({22.8, -21.2}, {14}, "#141820", 1.4),
                       ovalLine({22, -22}, {14}, "#9aa4b8", 1),
                       ovalLine({22.8, -21.2}, {7}, "#141820", 1.4),
                       ovalLine({22, -22}, {7}, "#9aa4b8", 1),
                       rivets,
                       glow({34, -8}, {10, 6}, "#8a4020", .7),
                       glow({8, -36}, {6, 4}, "#7a3a1c", .5),
                       dot({38, -24}, 3, ball("#9a9aa0"))};
    const Leaf door{{0, -44, 44, 44}, 3, outside, rect(Rect{0, -44, 44, 44}, "#2a303c"), "#2a303c"};
    housing += swungDoor(camera, door, {body.left + 2, 2, body.front}, stage == 2 ? 75 : 0);
    if (stage == 1) {
        const Point hasp = camera({body.right - 4, 24, body.front});
        housing += Node{line(Path("M-6 -2 V-10 C-6 -18 6 -18 6 -10 V-2"), "#a0a0a8", 2),
                        rect(Rect{-8, -3, 16, 14}, metal(brass), 2), dot({0, 4}, 1.5, ink)}
                       .at(hasp);
    }
    return housing;
}

} // namespace level2::art::lamp_room

// What a riverside house gathers: oars and a boat hook on pegs, a coil of rope, floats strung to dry, a
// bucket by the river door, and the note and a mug on the table.
#include "art/level4/hall/hall.h"

#include <cmath>

namespace level4::art::hall {
namespace {

const Plane back = camera.front(backZ - 4);

Node oar(Point blade, Point grip, double width) {
    const Point along = grip - blade;
    const double length = distance(blade, grip);
    const double angle = std::atan2(along.y, along.x) * 180 / 3.14159265;
    return Node{rect({0, -width * .18, length, width * .36}, tube("#a07a4a", downwards), width * .18),
                fill(Path("M0 0 C0 -1 .1 -1 .32 -.5 L.4 -.2 L.4 .2 L.32 .5 C.1 1 0 1 0 0Z"),
                     linear({{0, "#b08a58"}, {1, "#7a5632"}}, downwards))
                    .scaled(length * .9, width),
                rect({length - width * .9, -width * .22, width * .9, width * .44}, "#5a3a20", width * .2)}
        .rotated(angle)
        .at(blade)
        .filtered(castShadow({.offset = {4, 5}, .softness = 3, .strength = .55}));
}

Node ropeCoil(Point centre, Radii radii, double thickness) {
    // Laid flat in a spiral, its loose end trailing off towards the door.
    Node coil;
    for (int turn = 0; turn < 5; ++turn) {
        const Radii r{radii.x * (1 - turn * .15), radii.y * (1 - turn * .15)};
        const Point at = centre + Point{turn * thickness * .3, -turn * thickness * .25};
        coil += ovalLine(at, r, "#2a1e10", thickness * 1.15);
        coil += ovalLine(at, r, "#d89a48", thickness * .8);
        coil += ovalLine(at + Point{0, -thickness * .2}, r, "#f0d8a8", thickness * .22).opacity(.55);
    }
    const Point end = centre + Point{-radii.x, 0};
    const Path tail = Path(end).curveTo(end + Point{-radii.x * .6, radii.y * .8},
                                        end + Point{-radii.x * 1.1, radii.y * .3});
    coil += line(tail, "#2a1e10", thickness * 1.15);
    coil += line(tail, "#d89a48", thickness * .8);
    return coil;
}

} // namespace

Node wallThings() {
    // Right of the store room's door, a pair of oars crossed on their pegs.
    const double s = camera.focalLength / backZ;
    Node drawn;
    for (double x : {478.0, 512.0})
        drawn += dot(back(Point{x, -250}), 2.4, ball("#5a3a20"));
    drawn += oar(back(Point{470, -40}), back(Point{520, -300}), 16 * s);
    drawn += oar(back(Point{520, -36}), back(Point{468, -298}), 16 * s);
    return drawn;
}

Node foregroundThings() {
    // By the river door, cut by the frame: a coil of rope on the boards and an old wooden bucket.
    const Point bucket = camera({-330, 0, 340});
    const double s = camera.focalLength / 340;
    return {contactShadow(Radii{40 * s, 9 * s}).at(camera({-230, 0, 300})),
            ropeCoil(camera({-230, 4, 300}), {34 * 2.1, 11 * 2.1}, 5.5),
            contactShadow(Radii{22 * s, 6 * s}).at(bucket),
            Node{fill(Path("M-20 0 L-23 -36 L23 -36 L20 0Z"),
                      linear({{0, "#6a4a2a"}, {.5, "#8a6238"}, {1, "#3a2614"}}, rightwards)),
                 rect({-23, -31, 46, 3}, "#2a2a2c"), rect({-21, -8, 42, 3}, "#2a2a2c"),
                 oval({0, -36}, {23, 5}, "#1e140c"), ovalLine({0, -36}, {23, 5}, "#8a6238", 1.4),
                 line(Path("M-22 -34 C-14 -60 14 -60 22 -34"), "#3a3a3c", 1.6)}
                .scaled(s)
                .at(bucket)};
}

Node tableThings() {
    const Plane top = camera.level(tableBox.top + .3);
    // Her hurried note, weighted by a pewter mug.
    const double s = camera.focalLength / 270;
    return {fill(top(polygon({{110, 262}, {150, 258}, {152, 284}, {112, 288}})), paper)
                .filtered(castShadow({.offset = {1, 2}, .softness = 1.2, .strength = .4})),
            line(top(Path("M116 268 L144 265 M116 274 L140 271 M116 280 L134 278")), "#3a3040", .8),
            Node{contactShadow(Radii{7, 2}), rect({-6, -11, 12, 11}, tube("#8a8a90"), 1.5),
                 oval({0, -11}, {6, 1.6}, "#5a5a60"), line(Path("M6 -9 C11 -9 11 -3 6 -3"), "#7a7a80", 1.6)}
                .scaled(s)
                .at(camera({170, tableBox.top, 262}))};
}

Node wetFootprints() {
    // Pell's wet boots, in from the storm: a trail from the near left towards the lamp, fading as it dries.
    const Plane floor = camera.level(.3);
    Node prints;
    int step = 0;
    for (double z = 250; z < 470; z += 34, ++step) {
        const double x = -150 + (z - 250) * .9 + (step % 2 ? 9 : -9);
        const Node print{fill(floor(ring({x, z}, {5, 12})), "#0e0c0a"),
                         fill(floor(ring({x, z - 16}, {4.4, 5})), "#0e0c0a")};
        prints += print.opacity(.45 - step * .045);
    }
    return prints.filtered(blur(1.2));
}

Node stormShadows() {
    // The river windows stand behind the seat and the desk, so the storm throws their shadows forward and a
    // little to the right over the boards.
    const Plane floor = camera.level(.4);
    Node shadows;
    for (const Box& box : {seatBox, deskBox}) {
        const double reach = box.top * 2.2;
        shadows += fill(floor(polygon({{box.left, box.front},
                                       {box.right, box.front},
                                       {box.right + reach * .45, box.front - reach},
                                       {box.left + reach * .45, box.front - reach}})),
                        linear({{0, "#0a0c12", .5}, {1, "#0a0c12", 0}}, {0, 1}));
    }
    return shadows.filtered(blur(4));
}

Node underTable() {
    const Plane floor = camera.level(0);
    return fill(floor(Path(Rect{tableBox.left - 10, tableBox.front - 10, tableBox.right - tableBox.left + 40,
                                tableBox.back - tableBox.front + 30})),
                radial({{0, "#0a0806", .6}, {1, "#0a0806", 0}}))
        .filtered(blur(8));
}

} // namespace level4::art::hall

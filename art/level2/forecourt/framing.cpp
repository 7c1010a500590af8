// What stands between the eye and the yard: the old gate pier on the left, its gate long gone, and a
// branch of the tree by the parapet hanging into the sky.
#include "art/level2/forecourt/forecourt.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace level2::art::forecourt {
namespace {

constexpr Colour pierStone = "#d4b07a", lichen = "#b8b470", ironDark = "#2e2624";

/// The pier's shadow, thrown right and in across the paving towards the arch.
Node pierShadow() {
    return fill(groundShadow(pier), "#26284a").opacity(.4).filtered(blur(3, .1));
}

/// Coarse courses on the near face, each stone chipped and patched with lichen.
Node pierCourses(Random random) {
    const Plane face = frontFace(pier.front);
    Node stones, marks;
    stones += fill(face(Path(Rect{pier.left, -pier.top, pier.right - pier.left, pier.top})), "#6a5640");
    for (double h = 0; h < pier.top; h += 58) {
        const double top = std::min(h + 58, pier.top);
        const double split = int(h / 58) % 2 ? pier.left + 18 : pier.right - 22;
        for (auto [from, to] : {std::pair{pier.left, split}, std::pair{split, pier.right}}) {
            const Colour colour = tone(pierStone, random.spread(.1));
            stones += shape(face(Path(Rect{from + 1.5, -top + 2, to - from - 3, top - h - 4})),
                            linear({{0, tone(colour, .12)}, {1, tone(colour, -.14)}}), .8);
        }
        const Colour colour = tone(pierStone, random.spread(.08));
        for (int i = 0; i < 3; ++i) {
            const Point at{random.between(pier.left + 6, pier.right - 6), -random.between(h + 8, top - 8)};
            marks += glow(face(at), {random.between(6, 16), random.between(4, 9)},
                          random.chance(.6) ? lichen : Colour("#e8e0c0"), .55);
        }
        const Point chip{random.chance(.5) ? pier.left + 2 : pier.right - 12, -top + 2};
        marks +=
            fill(face(ragged(random, {chip, chip + Point{10, 1}, chip + Point{4, 8}})), tone(colour, -.35));
    }
    // Damp and moss rising from the paving.
    marks += fill(face(Path(Rect{pier.left, -40, pier.right - pier.left, 40})),
                  linear({{0, "#4a5a30", 0}, {1, "#4a5a30", .7}}));
    return Node{stones, marks}
        .filtered(relief({.softness = 1.4, .depth = 2.6, .shine = .25}))
        .filtered(grain({.frequency = {.18, .22}, .strength = .3, .octaves = 2}));
}

/// The joints of the courses carried round the pier's end.
Node endCourses() {
    const Plane side = crossFace(pier.right);
    Path joints;
    for (double h = 58; h < pier.top; h += 58)
        joints += side(segment({pier.back, -h}, {pier.front, -h}));
    return line(joints, "#3a3040", 1.6).opacity(.6);
}

/// The iron pintles the gate once swung on.
Node pintles() {
    const Plane side = crossFace(pier.right);
    Node iron;
    for (double h : {70.0, 220.0}) {
        const Point root = side({pier.front - 12, -h});
        iron += {fill(side(Path(Rect{pier.front - 17, -h, 10, 40})), linear({{0, rust, .5}, {1, rust, 0}}))
                     .filtered(blur(1.5, .2)),
                 line(segment(root, root + Point{16, 2}), tube(ironDark, downwards), 7),
                 dot(root + Point{16, 2}, 4.5, ball("#5a3a2a"))};
    }
    return iron;
}

/// Leaves in a spray, their sunward edges gold, the rest dark against the sky.
Node spray(Random& random, Point from, Point to, int count) {
    Node leaves{line(Path(from).curveTo(between(from, to) + Point{0, 14}, to), "#3a2a1e", 3)};
    for (int i = 0; i < count; ++i) {
        const double share = random.between(0, 1);
        const Point at = between(from, to, share) + Point{random.spread(16), random.between(-6, 26)};
        const double size = random.between(11, 18), angle = random.between(60, 130);
        const Node leaf = fill(Path(Point{0, 0})
                                   .curveTo({size * .5, -size * .35}, {size, 0})
                                   .curveTo({size * .5, size * .35}, {0, 0})
                                   .close(),
                               linear({{0, "#d8b050"}, {.35, "#5a6a30"}, {1, "#263020"}}, rightwards));
        leaves += leaf.rotated(angle).at(at);
    }
    return leaves;
}

} // namespace

Node gatePier() {
    Random random("gate pier");
    const Block b = pier;
    return {
        pierShadow(), glow(seen(b.right, 0, b.front), {60, 10}, black, .5),
        Node{solid(b, {face(pierStone), linear({{0, "#8a6e56"}, {1, "#5e4c3e"}}), face(pierStone)})}.filtered(
            grain({.frequency = {.2, .25}, .strength = .35, .octaves = 2})),
        pierCourses(random.fork("courses")),
        // The end that turns from the sun, lit only by the sky.
        fill(crossFace(b.right)(Path(Rect{b.back, -b.top, b.front - b.back, b.top})),
             linear({{0, "#2a2c50", .35}, {1, "#2a2c50", .15}}, rightwards)),
        endCourses(), pintles()};
}

Node overhang() {
    Random random("overhang");
    return Node{spray(random, {1300, -10}, {1150, 40}, 34), spray(random, {1290, 30}, {1196, 96}, 24),
                spray(random, {1240, -12}, {1100, 4}, 20), spray(random, {1300, 60}, {1250, 150}, 18),
                spray(random, {1200, 20}, {1160, 70}, 10)}
        .filtered(blur(.8, .1));
}

} // namespace level2::art::forecourt

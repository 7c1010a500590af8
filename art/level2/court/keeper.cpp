// What the keeper's last summers left in the court: his bucket and broom, a perished hose that once
// topped up the basin, and the leaves of years drifted into the corners, with moss where the damp lingers.
#include "art/level2/court/court.h"

#include <cmath>

namespace level2::art::court {
namespace {

constexpr Colour oak = "#8a6440", rust = "#7a3c22", moss = "#5a6a44";

/// Drawn in centimetres round its foot, y up negative, then set on the paving at its own scale.
Node onPaving(const Node& drawing, Position foot) {
    return drawing.scaled(camera.focalLength / foot.z).at(camera(foot));
}

Node hoop(double y, double half) {
    return Node{
        line(Path(Point{-half, y}).curveTo({-half * .5, y + 2.4}, {half * .5, y + 2.4}).lineTo({half, y}),
             metal("#4a3a34", downwards), 2.2),
        dot({-half * .4, y + 1.6}, .9, rust), dot({half * .6, y + 1.4}, .7, rust)};
}

/// An oak bucket, its staves grey at the rim, two iron hoops flaking rust, and a rope handle.
Node bucket() {
    Node staves;
    for (double x = -10; x <= 10; x += 4)
        staves += line(segment({x * 1.08, -1}, {x * 1.2, -29}), "#3a2818", .5).opacity(.6);
    return {
        contactShadow(Radii{17, 3.5}),
        fill("M-13 0 C-6 2 6 2 13 0 L15.5 -30 L-15.5 -30 Z",
             linear({{0, tone(oak, .25)}, {.45, oak}, {1, tone(oak, -.45)}}, rightwards)),
        Node{staves}.filtered(uprightWood()),
        fill("M-15.5 -30 L15.5 -30 L15 -25 L-15 -25 Z", linear({{0, "#a8988a", .6}, {1, "#a8988a", 0}})),
        hoop(-6, 13.4),
        hoop(-24, 15),
        oval({0, -30}, {15.5, 3.6}, tone(oak, -.1)),
        oval({0, -29.6}, {13.8, 2.8}, "#1e140e"),
        line(Path(Point{-15, -28}).curveTo({-12, -44}, {12, -44}).curveTo({15, -40}, {15, -28}), "#8a7a5a",
             1.3),
    };
}

/// A yard broom leaning on the west wall, its birch twigs splayed and worn short on one side.
Node broom() {
    Random random("court broom");
    Node twigs;
    for (int i = 0; i < 26; ++i) {
        const double spread = random.spread(14);
        twigs += line(segment({random.spread(2), -28}, {spread, random.spread(2)}),
                      mix("#7a5a3a", "#b89a6a", random.between(0, 1)), .7);
    }
    return {
        contactShadow(Radii{14, 2.5}),
        line(segment({0, -26}, {14, -150}), tube("#a07a4a", {1, .1}), 2.6),
        Node{twigs},
        line(segment({-3, -24}, {3, -24}), metal("#5a4a40"), 3),
    };
}

/// Canvas hose gone stiff and cracked, coiled where it was dropped.
Node hose() {
    Node loops;
    for (int k = 0; k < 3; ++k)
        loops += ovalLine({k * 2.0, -k * 2.2}, {22 - k * 3.0, 6 - k * .8}, tube("#a07a4a", {0, 1}), 3.2);
    return {
        contactShadow(Radii{26, 7}), loops,
        line(Path(Point{20, -2}).curveTo({34, 2}, {42, -1}).lineTo({48, 0}), tube("#a07a4a", {0, 1}), 3.2),
        rect({46, -3, 7, 4}, metal("#8a6a3a", downwards))};
}

/// A curled dry leaf, about 6 units long.
Path fallenLeaf(double size) {
    return Path(Point{-size, 0})
        .curveTo({-size * .3, -size * .7}, {size * .6, -size * .4}, {size, 0})
        .curveTo({size * .4, size * .45}, {-size * .5, size * .4}, {-size, 0});
}

/// Leaves blown across the paving, piled thickest in the lee of the steps and against the west wall.
Node leaves() {
    Random random("court leaves");
    Node drift;
    const auto scatter = [&](int count, double left, double right, double near, double far,
                             double height = 0) {
        for (int i = 0; i < count; ++i) {
            const Position at{random.between(left, right), height, random.between(near, far)};
            const double size = random.between(5, 8) * camera.focalLength / at.z;
            const Colour colour =
                mix(mix("#9a5a2a", "#c8a050", random.between(0, 1)), "#5a3a2a", random.between(0, .4));
            drift += fill(fallenLeaf(size * 1.1), "#1a1014").opacity(.5).at(camera(at) + Point{1.5, 2});
            drift += fill(fallenLeaf(size), linear({{0, tone(colour, .2)}, {1, tone(colour, -.3)}}))
                         .rotated(random.between(-180, 180))
                         .scaled(1, .55)
                         .at(camera(at));
        }
    };
    scatter(70, -sideX, sideX, terraceZ - stepCount * stepDepth - 40, terraceZ - stepCount * stepDepth);
    scatter(50, -sideX, -sideX + 80, 460, 640);
    scatter(40, -sideX, sideX, 240, 620);
    scatter(24, sideX - 70, sideX, 420, 690);
    // Caught against the foot of each riser, on the tread below it.
    for (int k = 1; k < stepCount; ++k)
        scatter(14, -sideX, sideX, terraceZ - (stepCount - k) * stepDepth - 12,
                terraceZ - (stepCount - k) * stepDepth - 2, k * stepHeight);
    return drift;
}

/// Moss and damp where the steps' risers meet the paving and along the foot of the back wall.
Node damp() {
    Random random("court damp");
    Node patches;
    for (int i = 0; i < 26; ++i) {
        const bool onTerrace = i % 2 == 0;
        const double x = random.between(-sideX, sideX);
        const Point at = onTerrace ? camera({x, 1, terraceZ - stepCount * stepDepth})
                                   : camera({x, terraceHeight + 1, backWallZ});
        patches += glow(at, {random.between(14, 40), random.between(3, 6)},
                        mix(moss, "#3a4a3a", random.between(0, 1)), random.between(.7, 1));
    }
    return patches;
}

/// Pale lime left on the paving where the fountain's spray fell for years, thickest near the rim.
Node limeBloom() {
    Random random("court lime bloom");
    Node bloom;
    for (int i = 0; i < 60; ++i) {
        const double degrees = random.between(0, 360), reach = basinRadius + random.between(8, 90);
        const Position at{basinMiddle.x + reach * cosine(degrees), 0, basinMiddle.z + reach * sine(degrees)};
        const double size = random.between(14, 30) * camera.focalLength / at.z;
        bloom += glow(camera(at), {size, size * .3}, "#e8dcc8",
                      random.between(.4, .7) * (1 - (reach - basinRadius) / 110));
    }
    return bloom;
}

/// A dry bronze spout on the west wall that once fed the basin, green run down the plaster beneath it.
Node spout() {
    const Plane wall = camera.side(-sideX);
    const double z = 760, y = 150;
    return {
        fill(wall(Path(Rect{z - 9, -y, 18, y - 36})),
             linear({{0, verdigris, .8}, {.6, verdigris, .35}, {1, verdigris, 0}}, downwards))
            .filtered(blur(2)),
        fill(wall(Path(Rect{z - 3, -y, 6, y - 60})),
             linear({{0, "#e8e2d4", .5}, {1, "#e8e2d4", 0}}, downwards)),
        creatureRelief(Creature::Carp, tone(verdigris, -.15), 1.5)
            .rotated(-70)
            .filtered(castShadow({.offset = {3, 5}, .softness = 2, .strength = .7}))
            .at(wall.at({z, -y - 16})),
    };
}

/// Dry grass in the joints of the near paving, where no one has swept for years.
Node tufts() {
    Random random("court tufts");
    Node grass;
    for (int i = 0; i < 16; ++i) {
        const Position foot{std::round(random.between(-300, 300) / 40) * 40, 0, random.between(232, 290)};
        const Point at = camera(foot);
        const double h = random.between(10, 22) * camera.focalLength / foot.z / 2.2;
        for (int b = 0; b < 7; ++b) {
            const Point tip = at + Point{random.spread(h * .6), -h * random.between(.6, 1)};
            grass += line(Path(at).curveTo(between(at, tip) + Point{random.spread(3), 0}, tip),
                          mix("#b89a5a", "#6a6a3a", random.between(0, 1)), 1.3);
        }
    }
    return grass;
}

/// The keeper's own track from the inner door to the basin, the tiles worn smooth and catching the sky.
Node wornTrack() {
    Node track;
    for (double z = 232; z < basinMiddle.z - basinRadius; z += 8) {
        const double x = -20 + (z - 232) * .15, size = 46 * camera.focalLength / z;
        track += glow(camera({x, 0, z}), {size, size * .22}, "#b8a8c8", .22);
    }
    return track;
}

} // namespace

Node keeperThings() {
    return {
        spout(),
        wornTrack(),
        limeBloom(),
        damp(),
        leaves(),
        tufts(),
        onPaving(broom(), {410, 0, 600}),
        onPaving(hose(), {-170, 0, 300}),
        onPaving(bucket(), {210, 0, 300}),
    };
}

} // namespace level2::art::court

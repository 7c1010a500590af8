// Cold grey daylight comes through the small lattice window high on the right in one slanting shaft full of
// dust; it lands across the barrel and the floor before it. Against it, a horn lantern hung from the tie beam
// by the shelves throws a small warm pool over the jars and the boards; the rest keeps its brown half-dark.
#include "art/level4/store/store.h"

namespace level4::art::store {
namespace {

/// Where the shaft lands: a patch on the floor left of the barrel and across its head.
constexpr Position patchNear{-170, 0, 262}, patchFar{10, 0, 345};

/// The horn lantern, hanging on its cord from the tie beam before the shelves.
constexpr Position lanternHangs{-150, 178, 300};

Point windowCorner(double z, double y) {
    return camera({halfWidth, y, z});
}

Path shaftOutline() {
    return polygon({windowCorner(windowNear, windowTop), windowCorner(windowFar, windowTop),
                    camera({patchFar.x, 0, patchFar.z}), camera({patchNear.x, 0, patchFar.z}),
                    camera({patchNear.x, 0, patchNear.z})});
}

} // namespace

Node roomLight() {
    const Plane ground = camera.level(0);
    return {
        rect(stage, "#201a14"),
        glow({620, 380}, {600, 320}, "#36302c", .9).screened(),
        // The lantern's warm pool: the shelves' jars, the boards below them and the doorway's side.
        glow(camera(lanternHangs), {280, 220}, "#c07434", .85).screened(),
        glow(camera(lanternHangs) + Point{10, 30}, {150, 120}, "#f0a458", .7).screened(),
        glow(camera({-150, 0, 300}), {260, 70}, "#a8622c", .6).screened(),
        // The window's cold light fills the right half of the room and the wall round it.
        glow({900, 360}, {420, 360}, "#4a5468", .7).screened(),
        // The window's grey light on the right wall round it and across the ceiling.
        glow(windowCorner((windowNear + windowFar) / 2, 165), {150, 200}, "#a8b0bc", .9).screened(),
        glow(camera({150, 170, backWallZ}), {300, 150}, "#5a606e", .6).screened(),
        // The shaft itself lights what stands in it, and the patch it lands on.
        fill(shaftOutline(), "#7c8698").filtered(blur(18)).screened(),
        fill(ground(Path(Rect{patchNear.x, patchNear.z, patchFar.x - patchNear.x, patchFar.z - patchNear.z})),
             "#b8c4d8")
            .filtered(blur(12))
            .screened(),
        glow(camera(barrelFoot) + Point{20, -190}, {130, 70}, "#b8bcc8", .8).screened(),
        // The barrel stands in the shaft and throws its shadow forward and to the left across the boards.
        fill(ground(polygon({{barrelFoot.x - barrelRadius, barrelFoot.z},
                             {barrelFoot.x + barrelRadius * .7, barrelFoot.z - 8},
                             {barrelFoot.x - 60, barrelFoot.z - 80},
                             {barrelFoot.x - 150, barrelFoot.z - 60}})),
             "#1a1418")
            .opacity(.8)
            .filtered(blur(9)),
        // The hall's amber through the doorway, on the floor and the leaf.
        glow(camera({-halfWidth + 20, 40, (doorNear + doorFar) / 2}), {120, 200}, "#b07038", .8).screened(),
        // The dark corners: under the shelves, behind the sacks, up in the eaves on the left.
        glow(camera({-150, 10, backWallZ - 10}), {260, 60}, "#0a0608", .7),
        glow(camera({-halfWidth, 280, 260}), {400, 260}, "#0a0608", .6),
        vignette(stage, .85),
    };
}

Node shaft() {
    Random random("store shaft");
    Node streaks;
    for (int i = 0; i < 11; ++i) {
        const double share = random.between(0, 1), width = random.between(4, 14);
        const Point top = windowCorner(windowNear + share * (windowFar - windowNear),
                                       random.between(windowSill, windowTop));
        const Point foot = camera({patchNear.x + share * (patchFar.x - patchNear.x), 0,
                                   patchNear.z + random.between(0, 1) * (patchFar.z - patchNear.z)});
        streaks += fill(polygon({top, top + Point{0, width * .6}, foot + Point{width * 1.4, 0}, foot}),
                        linear({{0, daylight, .26}, {.6, daylight, .1}, {1, daylight, .02}}, {-.6, 1}))
                       .filtered(blur(3));
    }
    const Rect reach{camera({patchNear.x, 0, patchNear.z}).x, windowCorner(windowNear, windowTop).y,
                     windowCorner(windowNear, windowTop).x - camera({patchNear.x, 0, patchNear.z}).x, 380};
    return {Node{streaks}.screened(),
            Node{fill(shaftOutline(), daylight).opacity(.06)}.filtered(blur(8)).screened(),
            Node{motes(random, reach, {.count = 260, .colour = "#f8f4ec", .radius = 1.6})}.clipped(
                shaftOutline())};
}

namespace {

/// A lantern of thin horn panes in a tin frame, a candle burning inside, hung on its cord from the beam.
Node hornLantern() {
    const Point at = camera(lanternHangs);
    const double s = camera.focalLength / lanternHangs.z * .7;
    const Node body{
        line(segment({0, -70}, {0, -18}), "#2a2018", 1.2), ovalLine({0, -17}, {3, 3}, "#5a5048", 1.2),
        fill(polygon({{-9, -14}, {9, -14}, {5, -20}, {-5, -20}}), metal("#6a6058")),
        // The horn glows amber round the flame, darker at its seams.
        rect({-8, -14, 16, 22}, radial({{0, "#ffe0a0"}, {.6, "#f0a850"}, {1, "#a0582a"}}), 1.5),
        glow({0, -3}, {5, 8}, "#fff4d0", 1), flame().scaled(.42).at(0, 2),
        line(segment({-8, -14}, {-8, 8}), "#3a3028", 1.6), line(segment({8, -14}, {8, 8}), "#3a3028", 1.6),
        line(segment({0, -14}, {0, 8}), "#5a4a38", .8).opacity(.7),
        rect({-10, 7, 20, 4}, metal("#5a5048", downwards), 1)};
    return Node{glow(at, {90, 80}, "#ffb460", .35).screened(), body.scaled(s).at(at),
                glow(at + Point{0, -2 * s}, {26, 30}, "#ffd890", .45).screened()};
}

} // namespace

Node air() {
    Random random("store air");
    const Point lantern = camera(lanternHangs);
    return {glow({620, 420}, {700, 220}, "#8a6a50", .08),
            motes(random, {240, 160, 760, 360}, {.count = 24, .colour = "#d8c8b0", .radius = .9}),
            motes(random, {lantern.x - 90, lantern.y - 60, 180, 160},
                  {.count = 20, .colour = "#ffd8a0", .radius = 1}),
            hornLantern()};
}

} // namespace level4::art::store

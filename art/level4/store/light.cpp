// Cold grey daylight comes through the small lattice window high on the right in one slanting shaft full of
// dust; it lands across the barrel and the floor before it. The rest of the room keeps its brown half-dark.
#include "art/level4/store/store.h"

namespace level4::art::store {
namespace {

/// Where the shaft lands: a patch on the floor left of the barrel and across its head.
constexpr Position patchNear{-170, 0, 262}, patchFar{10, 0, 345};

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
        rect(stage, "#1e181e"),
        glow({620, 380}, {600, 320}, "#3e302c", .9).screened(),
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

Node air() {
    Random random("store air");
    return {glow({620, 420}, {700, 220}, "#8a6a50", .08),
            motes(random, {240, 160, 760, 360}, {.count = 24, .colour = "#d8c8b0", .radius = .9})};
}

} // namespace level4::art::store

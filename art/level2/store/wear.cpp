// Age on the brickwork: water run down from the crown, salts blooming at the foot, and the
// hard shadows that the shaft of daylight throws across the floor.
#include "art/level2/store/solid.h"

namespace level2::art::store {
namespace {

/// The shaft falls from the grating's mouth to its patch: so far aside and back for each unit of height.
constexpr double slantX = (sunPatch.x - hatch.x) / hatch.y, slantZ = (sunPatch.z - hatch.z) / hatch.y;

/// What something of a footprint and height throws along the floor away from the mouth.
Node floorShadow(Position foot, double halfWidth, double halfDepth, double height, double strength) {
    const double dx = height * slantX, dz = height * slantZ;
    const Plane ground = camera.level(0);
    const double l = foot.x - halfWidth, r = foot.x + halfWidth, n = foot.z - halfDepth,
                 f = foot.z + halfDepth;
    return fill(ground(
                    polygon({{l, n}, {r, n}, {r + dx, n + dz}, {r + dx, f + dz}, {l + dx, f + dz}, {l, f}})),
                "#000000")
        .opacity(strength)
        .filtered(blur(3));
}

Node waterRuns(Random& random) {
    const Plane wall = camera.front(backWallZ - 1);
    Node runs;
    for (int i = 0; i < 7; ++i) {
        const double x = random.between(-180, 180), top = random.between(230, 290);
        const double bottom = random.between(60, 160);
        runs += line(wall(polyline({{x, -top},
                                    {x + random.spread(4), -(top + bottom) / 2},
                                    {x + random.spread(6), -bottom}})),
                     linear({{0, "#1a1410", .5}, {1, "#1a1410", 0}}), random.between(6, 16))
                    .filtered(blur(3));
    }
    return runs;
}

/// White salts bloom along the foot of the walls where the wet dries out.
Node saltBloom(Random& random) {
    Node bloom;
    const Plane end = camera.front(backWallZ - 1);
    for (int i = 0; i < 12; ++i) {
        const double x = random.between(-205, 205), y = random.between(8, 40);
        bloom += fill(end(ring({x, -y}, {random.between(10, 28), random.between(4, 9)})), "#dcdcd0")
                     .opacity(random.between(.12, .3))
                     .filtered(blur(4));
    }
    for (const double side : {-halfWidth + 1, halfWidth - 1}) {
        const Plane wall = camera.side(side);
        for (int i = 0; i < 8; ++i) {
            const double z = random.between(nearZ, backWallZ - 20), y = random.between(25, 60);
            bloom += fill(wall(ring({z, -y}, {random.between(14, 34), random.between(5, 12)})), "#d8e0d0")
                         .opacity(random.between(.1, .22))
                         .filtered(blur(5));
        }
    }
    return bloom;
}

} // namespace

Node wear() {
    Random random("store wear");
    return {waterRuns(random), saltBloom(random)};
}

Node shaftShadows() {
    return {
        floorShadow(lorryFoot, 22, 10, 30, .7),
        floorShadow({boxFoot.x, 0, boxFoot.z + 10}, 26, 12, 20, .3),
        floorShadow({crateFoot.x, 0, crateFoot.z + 23}, 32, 23, crateSize.y, .25),
        floorShadow({hatch.x, 0, hatch.z + 6}, 26, 3, 60, .3),
        // The fish and the boat on the top board, in the light.
        fill(ring(camera({fishFoot.x + 14, fishFoot.y, fishFoot.z + 6}), {40, 4}), "#000000")
            .opacity(.45)
            .filtered(blur(3)),
        fill(ring(camera({62, shelfBoards[2], shelfFront + 18}), {26, 3}), "#000000")
            .opacity(.4)
            .filtered(blur(3)),
    };
}

} // namespace level2::art::store

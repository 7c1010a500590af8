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

constexpr Position nearPuddle{32, 0, 256};

/// Moss in cushions along the foot of both walls, where the wet stands longest.
Node mossCushions(Random& random) {
    Node moss;
    for (const double side : {-1.0, 1.0})
        for (double z = nearZ - 30; z < backWallZ; z += random.between(8, 20)) {
            const Point at = camera({side * (halfWidth - random.between(2, 8)), 0, z});
            const double size = random.between(5, 11) * 300 / z;
            moss += fill(ring(at, {size, size * .5}), mix(store::moss, "#2e4a2a", random.between(0, .6)))
                        .filtered(blur(1.2));
        }
    return moss;
}

} // namespace

Node puddles() {
    Random random("store puddles");
    const Plane ground = camera.level(0);
    return {
        mossCushions(random),
        fill(ground(ring({nearPuddle.x, nearPuddle.z}, {34, 9})),
             linear({{0, "#1a2624", .75}, {1, "#2e3e3a", .6}}))
            .filtered(blur(1.5)),
    };
}

Node sheen() {
    Random random("store drips");
    // The shaft shows again in the near puddle, broken where a drip has stirred it.
    const Point middle = camera(nearPuddle);
    Node shine{fill(ring(middle + Point{-16, -1}, {22, 3.5}), "#f0dcae").opacity(.4).filtered(blur(2.5)),
               fill(ring(middle + Point{14, 2}, {10, 1.5}), "#d8e8d8").opacity(.25).filtered(blur(1.5))};
    // Drops gathering on the crown's joints, caught by the daylight.
    for (int i = 0; i < 8; ++i) {
        const Point drop = camera(onVault(random.between(60, 120), random.between(300, 420)));
        shine += Node{glow(drop, {5, 5}, "#e8f4e8", .5), dot(drop + Point{0, 2}, 1.1, "#f4fff4")};
    }
    return shine;
}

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

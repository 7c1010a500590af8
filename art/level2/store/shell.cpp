// The store's brickwork: the barrel vault, its end wall with the chevron courses, the herringbone floor, the
// ladder down from the grating and the keeper's shelves.
#include "art/level2/store/solid.h"

#include <algorithm>
#include <cmath>

namespace level2::art::store {
namespace {

Path quad(Position a, Position b, Position c, Position d) {
    return polygon({camera(a), camera(b), camera(c), camera(d)});
}

/// Brick, greening where the damp climbs and now and then whitened by salts or burnt dark in the kiln.
Colour brickColour(Random& random, double wetness) {
    Colour colour = tone(mix(brick, "#b0604a", random.between(.15, .85)), random.spread(.07));
    colour = mix(colour, moss, std::min(.75, wetness * random.between(.35, .7)));
    if (random.chance(.07))
        colour = tone(colour, -.14);
    if (random.chance(.03))
        colour = mix(colour, "#d8d0c0", .22);
    return colour;
}

/// Where the vault was patched: newer bricks, yellower and harder, in a few courses, by degrees and depth.
struct Patch {
    double from, to, near, far;
    Colour colour;
};
constexpr Patch vaultPatches[] = {
    {104, 122, 200, 262, "#a08a62"},
    {36, 46, 330, 420, "#5a3a34"},
    {140, 152, 160, 236, "#b09a70"},
    {20, 30, 170, 250, "#b89c74"},
};

/// The crown round the grating's mouth blackened by the keeper's lamps and by the fires of whoever came
/// before him; the further from the mouth, the less.
double sootAt(double degrees, double z) {
    const Position p = onVault(degrees, z);
    const double distance = std::hypot(p.x - hatch.x, p.z - hatch.z, (p.y - hatch.y) * 1.4);
    return std::clamp(1 - distance / 150, 0.0, 1.0);
}

Colour vaultBrick(Random& random, double degrees, double z, double wetness) {
    for (const Patch& patch : vaultPatches)
        if (degrees >= patch.from && degrees < patch.to && z >= patch.near && z < patch.far)
            return tone(patch.colour, random.spread(.08));
    const Colour colour = brickColour(random, wetness);
    return mix(colour, "#1e1612", sootAt(degrees, z) * random.between(.45, .7));
}

/// Courses running the length of the vault, each brick its own shade.
Node vaultBricks(Random random) {
    Node bricks;
    constexpr double course = 2.1;
    int row = 0;
    for (double degrees = 0; degrees < 180; degrees += course, ++row) {
        const double low = std::max(0.0, 1 - std::min(degrees, 180 - degrees) / 40);
        for (double z = backWallZ - (row % 2) * 11; z > nearZ - 30; z -= 22) {
            const double near = std::max(z - 22, nearZ - 30);
            // Moss grows in broad patches where the seep runs, not brick by brick.
            const double seep = .5 + .5 * sine(degrees * 5 + z * .9) * cosine(z * 1.7 - degrees * 2);
            // Where a few bricks have dropped out of the crown, leaving black holes in the course.
            if (degrees > 160 && degrees < 165 && z > 256 && z < 296 && random.chance(.5)) {
                bricks += fill(quad(onVault(degrees, z), onVault(degrees + course, z),
                                    onVault(degrees + course, near), onVault(degrees, near)),
                               "#1a1410");
                continue;
            }
            bricks +=
                shape(quad(onVault(degrees, z), onVault(degrees + course, z), onVault(degrees + course, near),
                           onVault(degrees, near)),
                      face(vaultBrick(random, degrees, z, std::min(1.0, low * .8 + seep * seep * .35))), .5);
        }
    }
    return Node{Node{rect(stage, mortar)}, bricks}.filtered(
        grain({.frequency = {.07, .11}, .strength = .25, .octaves = 2}));
}

/// A band of bricks set on edge at a slant, alternately left and right, so that they meet in chevrons.
Node chevronBand(const Plane& wall, double from, double to, double bottom, double height, Random& random) {
    Node band{shape(wall(Path(Rect{from, -(bottom + height), to - from, height})), face(mortar), 0)};
    const double half = height / 2, step = 5.5;
    for (double x = from - half; x < to; x += step)
        for (int row = 0; row < 2; ++row) {
            const double y = bottom + row * half, lean = row == 0 ? half : -half;
            const double base = row == 0 ? x : x + half;
            band += shape(wall(polygon({{base, -y},
                                        {base + 4.5, -y},
                                        {base + 4.5 + lean, -(y + half)},
                                        {base + lean, -(y + half)}})),
                          face(brickColour(random, .1)), .4);
        }
    return band.clipped(wall(Path(Rect{from, -(bottom + height), to - from, height})));
}

Node sideWall(Random& random, double x) {
    const Plane wall = camera.side(x);
    Node bricks{
        shape(wall(Path(Rect{nearZ - 40, -springing, backWallZ - nearZ + 40, springing})), mortar, 0)};
    int row = 0;
    for (double y = 0; y < springing - 14; y += 8, ++row)
        for (double z = nearZ - 40 - (row % 2) * 12; z < backWallZ; z += 24)
            bricks += shape(wall(Path(Rect{std::max(z, nearZ - 40), -(y + 7.2), 23, 7.2})),
                            face(brickColour(random, 1 - y / springing)), .4);
    bricks += chevronBand(wall, nearZ - 40, backWallZ, springing - 14, 14, random);
    // Rising damp, dark and green at the foot.
    bricks += fill(wall(Path(Rect{nearZ - 40, -40, backWallZ, 40})),
                   linear({{0, "#1e3a2c", 0}, {1, "#1e3a2c", .55}}));
    return bricks;
}

Path endWallOutline() {
    std::vector<Point> outline{camera({halfWidth, 0, backWallZ})};
    for (double degrees = 0; degrees <= 180; degrees += 6)
        outline.push_back(camera(onVault(degrees, backWallZ)));
    outline.push_back(camera({-halfWidth, 0, backWallZ}));
    return polygon(outline);
}

} // namespace

Position onVault(double degrees, double z) {
    return {halfWidth * cosine(degrees), springing + halfWidth * sine(degrees), z};
}

Node vault() {
    Random random("store vault");
    Node vault{vaultBricks(random.fork("bricks")), sideWall(random, -halfWidth), sideWall(random, halfWidth)};
    // Salt streaks where water seeps through the crown.
    for (int i = 0; i < 9; ++i) {
        const double degrees = random.between(30, 150), z = random.between(220, 430);
        vault += line(polyline({camera(onVault(degrees, z)), camera(onVault(degrees - 8, z + 6)),
                                camera(onVault(degrees - 16, z + 4))}),
                      "#e0e4d8", random.between(2, 5))
                     .opacity(.25)
                     .filtered(blur(1.5));
    }
    return vault;
}

Node backWall() {
    Random random("store end wall");
    const Plane wall = camera.front(backWallZ);
    Node bricks{fill(endWallOutline(), mortar)};
    int row = 0;
    for (double y = 0; y < springing + halfWidth; y += 8, ++row)
        for (double x = -halfWidth - (row % 2) * 12; x < halfWidth; x += 24) {
            // A patch of paler bricks where the end wall was mended round a blocked drain.
            const bool mended = x > 120 + (row % 3) * 12 && x < 190 - (row % 2) * 12 && y > 20 && y < 70;
            Colour colour =
                mended ? tone("#a89068", random.spread(.1)) : brickColour(random, std::max(0.0, 1 - y / 70));
            // Darker high up, where the vault's smoke has gathered for years.
            colour = mix(colour, "#2a1a14", std::clamp((y - 150) / 140, 0.0, .55));
            const Rect face{x, -(y + 7.2), 23, 7.2};
            bricks += shape(wall(Path(face)), kit::face(colour), .4);
            // Now and then a face has spalled off in the frost, showing the darker body.
            if (random.chance(.04))
                bricks += fill(wall(ragged(random, {face.point(.2, .15), face.point(.8, .1),
                                                    face.point(.7, .9), face.point(.25, .85)})),
                               tone(colour, -.3));
        }
    bricks += chevronBand(wall, -halfWidth, halfWidth, 200, 16, random);
    bricks += chevronBand(wall, -halfWidth, halfWidth, springing - 14, 14, random);
    // The ring of headers where the end wall meets the vault.
    std::vector<Point> rim;
    for (double degrees = 0; degrees <= 180; degrees += 4)
        rim.push_back(camera(onVault(degrees, backWallZ - 1)));
    bricks += line(polyline(rim), "#6a3024", 9).opacity(.8);
    bricks += line(polyline(rim), "#b86a50", 2).opacity(.6);
    return Node{bricks}
        .clipped(endWallOutline())
        .filtered(grain({.frequency = {.07, .11}, .strength = .22, .octaves = 2}));
}

Node floor() {
    Random random("store floor");
    const Plane ground = camera.level(0);
    constexpr double w = 9, length = 18;
    Node bricks{shape(ground(Path(Rect{-halfWidth, nearZ - 60, 2 * halfWidth, backWallZ - nearZ + 60})),
                      face("#6e6a60"), 0)};
    // Pairs of bricks climb a staircase; rows of stairs repeat along the diagonal, turned 45 degrees.
    for (int strip = -24; strip <= 24; ++strip)
        for (int s = -40; s <= 40; ++s) {
            const Point start{s * w + strip * length, s * w - strip * length};
            for (const Rect& laid :
                 {Rect{start.x, start.y, length, w}, Rect{start.x, start.y + w, w, length}}) {
                std::vector<Point> corners;
                for (const Point c :
                     {laid.point(0, 0), laid.point(1, 0), laid.point(1, 1), laid.point(0, 1)}) {
                    const Point turned{(c.x - c.y) * .7071, 300 + (c.x + c.y) * .7071};
                    corners.push_back(turned);
                }
                const Point middle = between(corners[0], corners[2]);
                if (std::abs(middle.x) > halfWidth + 20 || middle.y < nearZ - 70 || middle.y > backWallZ + 20)
                    continue;
                const double wetness = std::max(0.0, (std::abs(middle.x) - 120) / 90);
                Colour colour = brickColour(random, wetness);
                colour = mix(colour, coldGrey, .25 + random.between(0, .15));
                bricks += shape(ground(polygon(corners)), face(colour), .5);
            }
        }
    Node surface{Node{bricks}.filtered(grain({.frequency = {.06, .1}, .strength = .25, .octaves = 2}))};
    // A puddle where the crown drips, holding a sliver of the shaft.
    surface += fill(ground(ring({150, 400}, {36, 14})), linear({{0, "#3a4a44", .45}, {1, "#6a8a7a", .35}}));
    surface += fill(ground(ring({140, 398}, {14, 3})), "#e8f0d8").opacity(.35).filtered(blur(1.5));
    return surface.clipped(Path(stage));
}

Node ladder() {
    const Colour wood = "#7a5634";
    Node ladder;
    constexpr double lean = 20, top = 320;
    const auto railAt = [&](double y) { return hatch.z + 6 - y * lean / top; };
    for (const double x : {hatch.x - 24, hatch.x + 24}) {
        // Each rail in short lengths so that it leans back towards the mouth.
        for (double y = 0; y < top; y += 40)
            ladder += draw(cuboid({x - 3, x + 3, y, y + 40, railAt(y + 20) - 3, railAt(y + 20) + 3}, wood));
    }
    for (double y = 28; y < top - 10; y += 30) {
        const double z = railAt(y);
        ladder += draw(cuboid({hatch.x - 21, hatch.x + 21, y - 2, y + 2, z - 2, z + 2}, tone(wood, -.05)));
    }
    return ladder.filtered(castShadow({.offset = {14, 5}, .softness = 6, .strength = .4}));
}

Node shelves() {
    const Colour wood = "#7a5a3a";
    Node unit;
    for (const double x : {shelfLeft, shelfRight}) {
        const Box upright{x - 3, x + 3, 0, 185, shelfFront, backWallZ};
        unit += camera.recedingFaces(upright, tone(wood, -.1));
        const Point top = camera({x - 3, 185, shelfFront}), foot = camera({x + 3, 0, shelfFront});
        unit += block({top.x, top.y, foot.x - top.x, foot.y - top.y}, tone(wood, -.05), .6);
    }
    for (const double y : shelfBoards) {
        const Box board{shelfLeft, shelfRight, y - 3, y, shelfFront, backWallZ};
        unit += glow(camera({0, y + 40, backWallZ}), {150, 30}, black, .35);
        unit += camera.recedingFaces(board, wood);
        // Each board bows a little under its load, most in the middle.
        const Point a = camera({shelfLeft, y, shelfFront}), b = camera({shelfRight, y - 3, shelfFront});
        const double bow = 2.6, middle = (a.x + b.x) / 2;
        const Path front = Path(a)
                               .curveTo({middle, a.y + 2 * bow}, {b.x, a.y})
                               .lineTo(b)
                               .curveTo({middle, b.y + 2 * bow}, {a.x, b.y})
                               .close();
        unit += fill(front, linear({{0, tone(wood, .25)}, {.4, tone(wood, .1)}, {1, tone(wood, -.3)}}))
                    .stroked(ink, .6);
    }
    return Node{unit}.filtered(lyingWood());
}

Node crate() {
    const Colour wood = "#8a6a44";
    const Box body{crateFoot.x - crateSize.x / 2, crateFoot.x + crateSize.x / 2, 0, crateSize.y, crateFoot.z,
                   crateFoot.z + crateSize.z};
    Node crate{contactShadow(Radii{44, 8}).at(camera(crateFoot)), camera.recedingFaces(body, wood)};
    const Point a = camera({body.left, body.top, body.front}), b = camera({body.right, 0, body.front});
    const double plank = (b.y - a.y) / 3;
    for (int i = 0; i < 3; ++i)
        crate += block({a.x, a.y + i * plank + 1, b.x - a.x, plank - 2}, tone(wood, .03 * i - .04), .7);
    crate += line(segment(a, {b.x, b.y}), tone(wood, -.3), 5);
    // Stencilled weather marks on the boards: a faded diamond.
    crate += fill(polygon({{(a.x + b.x) / 2, a.y + 20},
                           {(a.x + b.x) / 2 + 14, a.y + 36},
                           {(a.x + b.x) / 2, a.y + 52},
                           {(a.x + b.x) / 2 - 14, a.y + 36}}),
                  "#3a2a1a")
                 .opacity(.35);
    return Node{crate}.filtered(lyingWood());
}

} // namespace level2::art::store

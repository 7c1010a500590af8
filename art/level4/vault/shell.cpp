// The vault's stone shell: granite walls cut square and weeping, the painted ceiling of gold stars with its
// chain border, the flagged floor, the stair up on the left, the jar shelves and the lantern on its hook.
#include "art/level4/vault/vault.h"
#include "levels/level4/answers.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace level4::art::vault {
namespace {

constexpr double backLeft = 180, backRight = 1100;

/// The vault springs straight up from the back wall's top and bends over towards the eye: a rib that
/// leaves the wall at `x` stands this far out from the middle at height `y`.
double vaultX(double x, double y) {
    const double over = std::max(0.0, (ceilingY - y) / ceilingY);
    return 640 + (x - 640) * (1 + .7 * over * over);
}

/// A course over the vault from the wall's top up past the frame.
std::vector<Point> vaultCourse(double x, double from = ceilingY, double to = -260) {
    std::vector<Point> points;
    for (double y = from; y >= to; y -= 10)
        points.push_back({vaultX(x, y), y});
    return points;
}

/// The end walls reach up under the vault as half-moons.
Path endWall(bool left) {
    const double x = left ? backLeft : backRight, edge = left ? -400 : 1680;
    std::vector<Point> points{{x, floorY}, {edge, 720 + 300}};
    std::vector<Point> arch = vaultCourse(x);
    points.insert(points.end(), arch.rbegin(), arch.rend());
    return polygon(points);
}

Path vaultSurface() {
    std::vector<Point> points = vaultCourse(backLeft);
    const std::vector<Point> right = vaultCourse(backRight);
    points.insert(points.end(), right.rbegin(), right.rend());
    return polygon(points);
}

/// A rib of dressed stone from the wall's top over the vault, wider as it comes near.
Node rib(double x, Random& random) {
    std::vector<Point> left, right;
    for (double y = ceilingY; y >= -260; y -= 10) {
        const double half = 10 * (vaultX(x + 1, y) - vaultX(x, y));
        left.push_back({vaultX(x, y) - half, y});
        right.push_back({vaultX(x, y) + half, y});
    }
    std::vector<Point> outline = left;
    outline.insert(outline.end(), right.rbegin(), right.rend());
    const Path band = polygon(outline);
    Node joints;
    for (double y = ceilingY - random.between(20, 30); y > -260; y -= random.between(26, 40))
        joints += line(segment({vaultX(x, y) - 30, y}, {vaultX(x, y) + 30, y}), "#101218", 1.4);
    return Node{fill(band, linear({{0, "#7a7880"}, {.4, "#54565e"}, {1, "#1c1e24"}}, rightwards)),
                Node{joints}.clipped(band), line(polyline(left), "#b8b0a4", 1.2).opacity(.7),
                line(polyline(right), "#08090c", 2)};
}

/// A stone band along the vault, parallel to the back wall.
Node crossRib(double y, double height) {
    const double l = vaultX(backLeft, y + height) - 80, r = vaultX(backRight, y + height) + 80;
    const Rect band{l, y, r - l, height};
    return Node{rect(band, linear({{0, "#8a8690"}, {.3, "#5a5c64"}, {1, "#1e2026"}})),
                line(segment(band.point(0, 0), band.point(1, 0)), "#c0b8a8", 1.2).opacity(.6),
                line(segment(band.point(0, 1), band.point(1, 1)), "#06070a", 2.5)};
}

/// Where the plaster has come away and bared the stone behind.
Node flaking(Random& random, Point at, double size) {
    std::vector<Point> corners;
    for (int i = 0; i < 6; ++i)
        corners.push_back(at +
                          polar({size * random.between(.6, 1.2), size * random.between(.4, .8)}, i * 60));
    const Path patch = ragged(random, corners);
    return Node{fill(patch, "#3a3c44").filtered(grain({.frequency = {1.2}, .strength = .3})),
                line(patch, "#7a86b8", 1.4).opacity(.6).at(-1, -1), line(patch, "#070a18", 1.2).at(1, 1)};
}

/// A crack running jagged through the plaster, with a branch or two.
Node crack(Random& random, Point from, double length, double heading) {
    Node drawn;
    std::vector<Point> course{from};
    Point at = from;
    for (double gone = 0; gone < length; gone += 9) {
        at = at + polar({9}, heading + random.spread(40));
        course.push_back(at);
        if (random.chance(.12)) {
            std::vector<Point> branch{at};
            Point b = at;
            for (int i = 0; i < 4; ++i)
                branch.push_back(
                    b = b + polar({7}, heading + 50 * (random.chance(.5) ? 1 : -1) + random.spread(30)));
            drawn += line(polyline(branch), "#080c24", .9);
        }
    }
    return Node{line(polyline(course), "#9aa8d8", 1).opacity(.35).at(-.8, -.8),
                line(polyline(course), "#060a1e", 1.3), drawn};
}

/// Brown tide marks where water has come through and dried, again and again.
Node waterStain(Random& random, Point at, Radii size) {
    Node drawn{glow(at, size, "#9a8454", .6)};
    for (int ring = 0; ring < 3; ++ring) {
        std::vector<Point> corners;
        const double grow = 1 - ring * .22;
        for (int i = 0; i < 7; ++i)
            corners.push_back(at + polar({size.x * grow * random.between(.75, 1.05),
                                          size.y * grow * random.between(.75, 1.05)},
                                         i * 360.0 / 7));
        drawn += line(ragged(random, corners), "#5a4a2a", 2).opacity(.7);
    }
    return Node{drawn}.filtered(blur(1.2));
}

constexpr Colour blockStones[] = {"#4a4c54", "#56504a", "#424a56", "#4a5048", "#5c5448", "#3c3e46"};

/// Salt bloom: a white crust dried along the foot of a wall where the damp rises and stops, in soft patches
/// of uneven height, under the dark tide line of the damp.
Node saltBloom(Random& random, double left, double right, double foot, double reach) {
    Node crust, tide;
    for (double x = left; x < right; x += random.between(20, 50)) {
        const double high = reach * random.between(.3, 1), wide = random.between(30, 70);
        crust += oval({x, foot}, {wide, high},
                      radial({{0, "#e0e4e8", .45}, {.7, "#d0d4d8", .2}, {1, "#d0d4d8", 0}}));
        tide += oval({x, foot - high * .9}, {wide * .8, 3}, "#0e1014").opacity(.3);
    }
    return Node{crust.filtered(grain({.frequency = {1.4}, .strength = .4})), tide.filtered(blur(2))}.clipped(
        Path(Rect{left, foot - reach * 1.2, right - left, reach * 1.2}));
}

/// Ashlar courses of wet granite: blocks of every size, the mortar dark, moss in the lower joints.
Node ashlar(Random& random, const Path& outline, Rect bounds) {
    Node blocks, moss, shine;
    for (double y = bounds.y; y < bounds.bottom();) {
        const double course = random.between(30, 58);
        double x = bounds.x - random.between(0, 60);
        while (x < bounds.right()) {
            const double w = random.between(46, 150);
            // Now and then a tall block spans two courses' worth of a short one.
            const Rect block{x + 1.8, y + 1.8, w - 3.6, course - 3.6};
            const double lift = random.between(-.12, .14);
            // Each block quarried from its own bed: grey, rust-brown, bluish, green-veined.
            const Colour stoneColour = tone(random.pick<Colour, 6>(blockStones), lift);
            blocks +=
                rect(block,
                     linear({{0, tone(stoneColour, .22)}, {.5, stoneColour}, {1, tone(stoneColour, -.32)}},
                            {.35, 1}),
                     random.between(2, 6));
            // Each face is split and pitted a little differently.
            if (random.chance(.3))
                blocks += line(polyline({block.point(random.between(.2, .8), 0),
                                         block.point(random.between(.3, .7), .5),
                                         block.point(random.between(.2, .8), 1)}),
                               "#0c0d12", 1)
                              .opacity(.7);
            // The cut arris catches the lantern along its top and left.
            blocks += line(polyline({block.point(0, 1), block.point(0, 0), block.point(1, 0)}),
                           tone(granite, .7), 1.3)
                          .opacity(.55);
            blocks +=
                line(polyline({block.point(1, 0), block.point(1, 1), block.point(0, 1)}), "#050608", 1.6)
                    .opacity(.8);
            // Water sheets over some faces and shines.
            if (random.chance(.35))
                shine +=
                    rect({block.x + w * random.between(.1, .5), block.y + 3, w * random.between(.15, .35),
                          course - 8},
                         linear({{0, seepShine, 0}, {.5, seepShine, .28}, {1, seepShine, 0}}, rightwards), 4);
            // Moss in the joints, thicker low down where the damp rises.
            const double low = (y - bounds.y) / bounds.height;
            if (random.chance(.15 + .5 * low)) {
                const double mx = x + random.between(0, w);
                for (int i = 0; i < 7; ++i)
                    moss += dot({mx + random.spread(14), y + random.spread(2.5)}, random.between(1.2, 3),
                                random.pick<Colour, 3>({"#3a5a2a", "#4e6e30", "#2a4220"}));
            }
            x += w;
        }
        y += course;
    }
    return Node{fill(outline, "#08090c"),
                Node{blocks}.filtered(grain({.frequency = {.9, .6}, .strength = .32, .octaves = 2})),
                Node{moss}.filtered(blur(.6)), Node{shine}.filtered(blur(2)).screened()}
        .clipped(outline);
}

} // namespace

Node backWall() {
    Random random("vault back wall");
    const Path back(Rect{backLeft, ceilingY, backRight - backLeft, floorY - ceilingY});
    const Path left = endWall(true), right = endWall(false);
    Random leftStones = random.fork("left"), rightStones = random.fork("right");
    Node sideBlocks, sideFaces;
    // The end walls' courses run towards the vanishing point, their joints closer together far off; each
    // block its own stone.
    for (const auto& [near, far] : {std::pair{-400.0, backLeft}, std::pair{1680.0, backRight}}) {
        Random& stones = near < 0 ? leftStones : rightStones;
        const Point vanishing = camera.vanishingPoint;
        const auto nearOf = [&](Point farPoint) {
            return vanishing + (farPoint - vanishing) * ((near - vanishing.x) / (far - vanishing.x));
        };
        for (double yFar = -120; yFar < floorY;) {
            const double course = stones.between(22, 40), yNext = yFar + course;
            const Point farPoint{far, yFar}, nearPoint = nearOf(farPoint);
            const Point farBelow{far, yNext}, nearBelow = nearOf(farBelow);
            double from = 0;
            for (double depth = stones.between(.05, .3); from < 1; depth += stones.between(.2, .4)) {
                const double to = std::min(1.0, depth * depth), t0 = from;
                const Point a = farPoint + (nearPoint - farPoint) * t0,
                            b = farPoint + (nearPoint - farPoint) * to;
                const Point c = farBelow + (nearBelow - farBelow) * to,
                            d = farBelow + (nearBelow - farBelow) * t0;
                sideFaces += fill(polygon({a, b, c, d}),
                                  tone(stones.pick<Colour, 6>(blockStones), stones.between(-.1, .12)));
                sideBlocks += line(segment(b, c), "#07080b", 2);
                from = to;
                if (to >= 1)
                    break;
            }
            sideBlocks += line(segment(farPoint, nearPoint), "#07080b", 2.4);
            sideBlocks +=
                line(segment(farPoint + Point{0, 2.4}, nearPoint + Point{0, 5}), "#8a8c94", 1).opacity(.35);
            yFar = yNext;
        }
    }
    const Node faces = Node{sideFaces}.filtered(grain({.frequency = {.8}, .strength = .3, .octaves = 2}));
    return {
        ashlar(random, back, {backLeft, ceilingY, backRight - backLeft, floorY - ceilingY}),
        Node{faces, fill(left, linear({{0, black, .1}, {1, black, .35}}, rightwards)), sideBlocks}.clipped(
            left),
        Node{faces, fill(right, linear({{0, black, .5}, {1, black, .2}}, rightwards)), sideBlocks}.clipped(
            right),
        // The corners where the walls meet lie in shadow.
        line(segment({backLeft, ceilingY}, {backLeft, floorY}), "#050608", 5).filtered(blur(3)),
        line(segment({backRight, ceilingY}, {backRight, floorY}), "#050608", 8).filtered(blur(4)),
        saltBloom(random, backLeft, backRight, floorY, 60)};
}

Node ceiling() {
    Random random("vault ceiling");
    const Path vault = vaultSurface();
    // Ultramarine plaster, gone patchy with the damp.
    Node plaster{fill(vault, radial({{0, "#283a8a"}, {.55, "#1a2462"}, {1, "#0a0e2c"}},
                                    {.centre = {.5, .9}, .radius = .8}))
                     .filtered(grain({.frequency = {.5, .8}, .strength = .22, .octaves = 2}))};
    Random stainDraws = random.fork("stains");
    for (const Point at :
         {Point{300, 60}, Point{760, 130}, Point{1010, 40}, Point{520, -40}, Point{160, -60}})
        plaster += waterStain(stainDraws, at, {stainDraws.between(40, 80), stainDraws.between(18, 36)});
    Random starDraws = random.fork("stars");
    Node stars;
    for (int i = 0; i < 260; ++i) {
        const Point at = starDraws.within({-200, -260, 1680, ceilingY});
        // Smaller towards the back wall, as they lie further off.
        const double near = 1 + (ceilingY - at.y) / 160;
        const double r = starDraws.between(1.5, 3.4) * near;
        stars += fill(starburst(5, r * .42, r, at), goldLeaf).opacity(starDraws.between(.35, .95));
    }
    plaster += Node{stars};
    Random flakeDraws = random.fork("flakes");
    for (const Point at :
         {Point{250, 110}, Point{880, 96}, Point{1060, 120}, Point{380, -20}, Point{940, -30}})
        plaster += flaking(flakeDraws, at, flakeDraws.between(14, 26));
    Random crackDraws = random.fork("cracks");
    for (const auto& [from, heading] : {std::pair{Point{330, 148}, -80.0}, std::pair{Point{930, 146}, -110.0},
                                        std::pair{Point{600, 12}, 200.0}, std::pair{Point{1040, 0}, -60.0},
                                        std::pair{Point{200, 40}, -20.0}, std::pair{Point{470, 140}, -95.0},
                                        std::pair{Point{800, 146}, -70.0}, std::pair{Point{1120, 90}, 190.0}})
        plaster += crack(crackDraws, from, crackDraws.between(60, 120), heading);

    // The four framed patterns over the arch, painted into the plaster between the ribs and gone faint.
    Node frames;
    Random wear = random.fork("panel wear");
    const double bay = ceilingFrames.width / 4;
    for (int i = 0; i < 4; ++i) {
        const double l = ceilingFrames.x + i * bay, r = l + bay;
        const double top = ceilingFrames.y + 8, bottom = ceilingFrames.bottom() - 4;
        const auto edge = [&](double inset) {
            std::vector<Point> points;
            for (double y = bottom - inset; y >= top + inset; y -= 6)
                points.push_back({vaultX(l + 9 + inset, y), y});
            for (double y = top + inset; y <= bottom - inset; y += 6)
                points.push_back({vaultX(r - 9 - inset, y), y});
            return polygon(points);
        };
        const Path field = edge(0);
        const double middleY = (top + bottom) / 2;
        const Point middle{vaultX((l + r) / 2, middleY), middleY};
        frames += fill(field, radial({{0, "#24348a"}, {1, "#141e5c"}}));
        frames += line(edge(2), tone(goldLeaf, -.1), 2).opacity(.7);
        frames += line(edge(6), tone(goldLeaf, -.35), 1).opacity(.55);
        frames += starPattern(strongboxCode[i], goldLeaf, .9).at(middle).opacity(.75);
        // Rubbed thin where the gold has flaked off its frame.
        for (int n = 0; n < 3; ++n)
            frames += oval({vaultX(wear.between(l + 10, r - 10), middleY),
                            wear.pick<double, 2>({top + 3, bottom - 3})},
                           {wear.between(5, 12), 3}, "#1a2466")
                          .filtered(blur(1.5));
        // The damp has lifted the plaster at a corner of some, and left its tide mark on others.
        const Point corner{vaultX(i % 2 ? r - 22 : l + 22, i < 2 ? top + 16 : bottom - 14),
                           i < 2 ? top + 16 : bottom - 14};
        if (i != 2)
            frames += flaking(wear, corner, wear.between(7, 11));
        if (i != 1)
            frames += waterStain(wear, {corner.x + (i % 2 ? -20 : 20), middleY + 20}, {26, 14}).opacity(.6);
    }
    Random ribStones = random.fork("ribs");
    Node ribs{crossRib(ceilingFrames.y - 8, 20), crossRib(-150, 40)};
    for (double x : {320.0, 440.0, 540.0, 640.0, 740.0, 840.0, 960.0})
        ribs += rib(x, ribStones);
    ribs = Node{ribs}.filtered(grain({.frequency = {.9}, .strength = .25, .octaves = 2}));

    std::vector<Point> border{{backLeft - 40, ceilingY - 11}, {backRight + 40, ceilingY - 11}};
    return {
        Node{plaster, Node{frames}.filtered(grain({.frequency = {.7}, .strength = .2, .octaves = 2})), ribs}
            .clipped(vault),
        // The cornice where the vault springs, its chain border painted in gold gone dull.
        Node{rect({0, ceilingY - 26, 1280, 26},
                  linear({{0, "#7a7880"}, {.2, "#4a4c54"}, {.8, "#3a3c44"}, {1, "#14151a"}})),
             rect({0, ceilingY - 21, 1280, 20}, linear({{0, "#1c2662"}, {1, "#121a48"}}))
                 .filtered(grain({.frequency = {.9}, .strength = .25, .octaves = 2})),
             line(segment({0, ceilingY - 26}, {1280, ceilingY - 26}), "#c0b8a8", 1.4).opacity(.6),
             line(segment({0, ceilingY - 1}, {1280, ceilingY - 1}), "#a8a4a0", 1).opacity(.4),
             chainLinks(border, 18, tone(goldLeaf, -.15), false).opacity(.85)}
            .clipped(vault),
        // Nearer the eye the vault bends over out of the lantern's reach.
        rect({-400, -260, 2080, 380}, linear({{0, black, .8}, {.7, black, .5}, {1, black, 0}}))
            .clipped(vault),
        line(segment({backLeft, ceilingY}, {backRight, ceilingY}), "#07080c", 3)};
}

namespace {

/// A point on the floor: `x` flags across from the middle, `z` from the back wall (0) to the frame's foot
/// (1).
Point onFloor(double x, double z) {
    return Point{640 + x * (120 + 110 * z), floorY + (720 - floorY) * z};
}

/// A heap of fallen chain lying in loose loops on the flags.
Node fallenChain(Point at) {
    std::vector<Point> course;
    for (int i = 0; i <= 60; ++i) {
        const double a = i * 17.0, r = 46 - i * .5;
        course.push_back(at + Point{r * cosine(a) + i * 1.2, r * .28 * sine(a)});
    }
    course.push_back(at + Point{150, 10});
    course.push_back(at + Point{230, 26});
    return chainLinks(course, 15, "#8a8a92", false);
}

/// A jar that fell and broke long ago: its curved shards and a spill of dark grain.
Node shards(Random& random, Point at) {
    Node drawn{oval(at + Point{10, 6}, {70, 10}, "#1a1208").opacity(.6).filtered(blur(3))};
    for (int i = 0; i < 7; ++i) {
        const Point c = at + Point{random.spread(60), random.spread(8)};
        const double w = random.between(8, 22), a = random.spread(60);
        drawn +=
            Node{
                fill(Path(Point{-w, 0}).curveTo({-w * .5, -w * .6}, {w * .5, -w * .6}).lineTo({w, 0}).close(),
                     linear({{0, "#c89a6a"}, {1, "#5a3a22"}}, rightwards)),
                line(Path(Point{-w, 0}).curveTo({-w * .5, -w * .6}, {w * .5, -w * .6}), "#f0d0a0", 1)
                    .opacity(.6)}
                .rotated(a)
                .at(c);
    }
    return drawn;
}

/// Straw spilled from the hamper, in single stalks crossing every way.
Node straw(Random& random, Rect area) {
    Node drawn;
    for (int i = 0; i < 70; ++i) {
        const Point a = random.within(area);
        const double length = random.between(10, 34), heading = random.spread(180);
        drawn += line(segment(a, a + polar({length}, heading)),
                      random.pick<Colour, 3>({"#c8a458", "#a08040", "#7a6030"}), random.between(.8, 1.8))
                     .opacity(random.between(.5, .9));
    }
    return drawn;
}

/// An iron drain in the floor, its grate rusted, water standing round it.
Node drain(Point at) {
    Node bars;
    for (int i = -3; i <= 3; ++i)
        bars += line(segment(at + Point{i * 9.0 - 4, -9}, at + Point{i * 9.0 + 4, 9}), "#4a3a2e", 3);
    return Node{oval(at, {78, 18}, seepShine).opacity(.2).filtered(blur(4)), oval(at, {44, 12}, "#050608"),
                Node{bars}.clipped(ring(at, {44, 12})), ovalLine(at, {44, 12}, metal("#6a5a4a"), 4),
                ovalLine(at + Point{-1, -1}, {44, 12}, "#d0a070", 1).opacity(.4)};
}

} // namespace

Node floorStones() {
    Random random("vault floor");
    const Path floor = polygon({{backLeft, floorY}, {backRight, floorY}, {1280, 720}, {0, 720}});
    Node flags, joints;
    constexpr double rows[] = {0, .16, .38, .66, 1.05};
    // Each flag its own stone and width, the rows laid broken-bond, their edges chipped and sunk.
    for (int row = 0; row < 4; ++row)
        for (double x = -6.4 - random.between(0, .6); x < 6;) {
            const double w = random.between(.7, 1.4), z0 = rows[row], z1 = rows[row + 1];
            const Path flag = polygon({onFloor(x + .02, z0 + .01), onFloor(x + w - .02, z0 + .01),
                                       onFloor(x + w - .02, z1 - .01), onFloor(x + .02, z1 - .01)});
            const Colour stoneColour = tone(random.pick<Colour, 6>(blockStones), random.between(-.15, .05));
            flags += fill(flag, linear({{0, tone(stoneColour, .1)}, {1, tone(stoneColour, -.25)}}));
            // Some flags have cracked across.
            if (random.chance(.3))
                joints += line(polyline({onFloor(x + w * random.between(.1, .4), z0 + .02),
                                         onFloor(x + w * random.between(.3, .7), (z0 + z1) / 2),
                                         onFloor(x + w * random.between(.5, .9), z1 - .02)}),
                               "#08090c", 1.2);
            joints += line(segment(onFloor(x + .02, z0 + .01), onFloor(x + w - .02, z0 + .01)), "#8a8e9a", 1)
                          .opacity(.35);
            x += w;
        }
    // Moss and salt in the joints along the back wall.
    Node growth;
    for (int i = 0; i < 120; ++i)
        growth += dot({random.between(backLeft, backRight), floorY + random.between(0, 6)},
                      random.between(1, 2.6), random.pick<Colour, 3>({"#3a5a2a", "#4e6e30", "#c8ccd0"}));
    // A film of water lies in the hollows and shines under the lantern.
    Node puddles;
    for (int i = 0; i < 7; ++i) {
        const Point at = random.within({260, 590, 760, 110});
        puddles += oval(at, {random.between(40, 90), random.between(5, 10)}, seepShine).opacity(.25);
    }
    // The wet flags mirror the lantern and the ring's pale stone in long broken streaks.
    Node mirrored;
    for (int i = 0; i < 14; ++i) {
        const double x = random.between(470, 810), y = random.between(600, 700);
        mirrored += line(segment({x, y}, {x + random.spread(4), y + random.between(10, 30)}), "#c8c4d0",
                         random.between(2, 6))
                        .opacity(.12);
    }
    for (int i = 0; i < 10; ++i) {
        const double y = random.between(600, 715);
        mirrored += line(segment({lanternAt.x + 70 + random.spread(40), y},
                                 {lanternAt.x + 72 + random.spread(40), y + 16}),
                         lanternWarm, random.between(3, 9))
                        .opacity(.35);
    }
    Random litter = random.fork("litter");
    return {fill(floor, "#060709"),
            Node{Node{flags}, Node{joints}}
                .filtered(grain({.frequency = {.8}, .strength = .25, .octaves = 2}))
                .clipped(floor),
            Node{growth}.filtered(blur(.5)), Node{puddles}.filtered(blur(3)).screened(),
            Node{mirrored}.filtered(blur(2)).screened().clipped(floor), drain({700, 648}),
            shards(litter, {560, 700}), straw(litter, {900, 660, 260, 60}),
            fallenChain({820, 690}).filtered(castShadow({.offset = {6, 4}, .softness = 3, .strength = .6})),
            // The near flags fall into the dark below the eye.
            rect({0, 670, 1280, 50}, linear({{0, black, 0}, {1, black, .3}}))};
}

Node stair() {
    // Stone steps climbing the left wall towards the laboratory, out of the picture. Each block is cut from
    // its own stone; the treads are hollowed in the middle where feet have worn them, their noses rounded
    // and chipped, and the lantern above lights each nose.
    Random random("vault stair");
    Node steps, wear;
    constexpr int count = 7;
    for (int i = 0; i < count; ++i) {
        const double nose = 300 - i * 42, top = 700 - i * 40, riser = 40;
        // Far below the eye the treads show deep; nearer its height they close up.
        const double deep = 8 + (top - camera.vanishingPoint.y) * .07, slant = deep * .7;
        const Colour stoneColour = tone(random.pick<Colour, 4>({"#6a6670", "#766a5e", "#626872", "#6e6a60"}),
                                        random.between(-.1, .1));
        // The step's end, facing the eye: its own block, damp and darker at its foot.
        steps += rect(
            {-40, top, nose + 48, riser + 30},
            linear({{0, tone(stoneColour, -.1)}, {.7, tone(stoneColour, -.45)}, {1, "#141416"}}, downwards));
        steps += line(
            segment({nose - random.between(60, 120), top + 4}, {nose - random.between(60, 120), top + riser}),
            "#101014", 1.4);
        // The nose facing the room, in the lantern's shadow.
        steps += fill(polygon({{nose + 8, top},
                               {nose + 8 + slant, top - deep},
                               {nose + 8 + slant, top - deep + riser},
                               {nose + 8, top + riser}}),
                      linear({{0, tone(stoneColour, -.5)}, {1, tone(stoneColour, -.75)}}, rightwards));
        // The tread seen from above, its front edge sagging where feet have worn it hollow.
        const double hollow = nose - random.between(10, 20), dip = random.between(2.5, 4.5);
        const Path tread = Path(Point{-40, top - deep})
                               .lineTo({nose + 8 + slant, top - deep})
                               .lineTo({nose + 8, top})
                               .lineTo({hollow + 24, top})
                               .curveTo({hollow + 10, top + dip}, {hollow - 10, top + dip})
                               .curveTo({hollow - 24, top + dip * .3}, {-40, top})
                               .close();
        steps +=
            fill(tread,
                 linear({{0, tone(stoneColour, .5)}, {.7, tone(stoneColour, .25)}, {1, tone(stoneColour, 0)}},
                        rightwards));
        // The walking line is polished darker and holds a film of water.
        steps +=
            oval({hollow - 4, top - deep * .45}, {22, deep * .3}, "#1a1c22").opacity(.35).filtered(blur(2));
        wear +=
            oval({hollow - 8, top - deep * .5}, {12, deep * .14}, seepShine).opacity(.4).filtered(blur(1));
        // The nose's rounded arris catches the lantern, broken where it is chipped.
        const double chip = random.between(nose - 36, nose - 6);
        steps += line(Path(Point{-40, top - .5}).lineTo({chip - 5, top}), "#e0d0b4", 1.6).opacity(.75);
        steps += line(Path(Point{chip + 6, top}).lineTo({hollow - 24, top}), "#e0d0b4", 1.6).opacity(.6);
        steps += fill(polygon({{chip - 6, top}, {chip + 6, top}, {chip + 2, top + 5}, {chip - 3, top + 4}}),
                      "#202024");
        // Moss where the tread meets the wall, and salt drying white on the step's end.
        for (int m = 0; m < 6; ++m)
            wear += dot({-30 + random.between(0, 30), top - deep + random.spread(2)}, random.between(1.5, 3),
                        "#3e5a2a");
        if (random.chance(.6))
            wear +=
                rect({nose - random.between(40, 60), top + riser * .55, random.between(30, 50), riser * .45},
                     linear({{0, "#d8dce4", 0}, {1, "#d8dce4", .3}}))
                    .filtered(blur(1.5));
    }
    return Node{Node{steps}.filtered(grain({.frequency = {.6}, .strength = .25})), Node{wear}}.filtered(
        castShadow({.offset = {16, 6}, .softness = 8, .strength = .6}));
}

namespace {

/// The vessels stored on the shelves: each a profile of half-widths up its height, a glaze and a stopper.
struct Vessel {
    double foot, belly, shoulder, neck, height;
    Colour clay;
    int stopper; // 0 wax over cloth, 1 cork, 2 wooden lid, 3 a rag tied on
    bool label;
};

constexpr Vessel vessels[] = {
    {.36, .52, .46, .3, 1, jarClay, 0, true},       {.3, .44, .2, .12, 1.25, "#4e6648", 1, false},
    {.42, .58, .52, .4, .78, "#b8a888", 2, true},   {.34, .5, .42, .22, 1.1, "#6a3e24", 0, false},
    {.28, .4, .36, .16, 1.4, "#3e4a5a", 1, true},   {.4, .56, .5, .34, .9, "#8a7058", 3, false},
    {.32, .46, .3, .14, 1.15, "#5a4a30", 1, false}, {.38, .54, .48, .38, .84, "#a06a44", 2, false},
    {.3, .5, .44, .26, 1.02, "#7a7a68", 0, true},
};

Path vesselOutline(const Vessel& v, double x, double y, double w, double h) {
    const double top = y - h * v.height;
    return Path(Point{x - w * v.foot, y})
        .curveTo({x - w * v.belly, y - h * .15 * v.height}, {x - w * v.belly, y - h * .5 * v.height})
        .curveTo({x - w * v.shoulder, y - h * .82 * v.height}, {x - w * v.neck, y - h * .86 * v.height})
        .lineTo({x - w * v.neck, top})
        .lineTo({x + w * v.neck, top})
        .lineTo({x + w * v.neck, y - h * .86 * v.height})
        .curveTo({x + w * v.shoulder, y - h * .82 * v.height}, {x + w * v.belly, y - h * .5 * v.height})
        .curveTo({x + w * v.belly, y - h * .15 * v.height}, {x + w * v.foot, y})
        .close();
}

Node stopperOf(const Vessel& v, double x, double top, double w, Random& random) {
    const double n = w * v.neck;
    switch (v.stopper) {
    case 0: // Cloth tied over the mouth and sealed with a blob of red wax.
        return Node{fill(Path(Point{x - n - 3, top + 4})
                             .curveTo({x - n, top - 6}, {x + n, top - 6})
                             .lineTo({x + n + 3, top + 4})
                             .close(),
                         linear({{0, "#c8b890"}, {1, "#5a4a34"}}, rightwards)),
                    line(segment({x - n - 1, top + 3}, {x + n + 1, top + 3}), "#3a2a1a", 1.4),
                    oval({x + random.spread(2), top - 3}, {n * .5, 3}, "#8a2218"),
                    dot({x - n * .2, top - 4}, 1, "#e07060").opacity(.7)};
    case 1: // A cork standing proud of the neck.
        return Node{rect({x - n * .8, top - 6, n * 1.6, 8},
                         linear({{0, "#c89a60"}, {1, "#6a4a28"}}, rightwards), 1.5),
                    line(segment({x - n * .8, top - 6}, {x + n * .6, top - 6}), "#e8c898", .8).opacity(.6)};
    case 2: // A turned wooden lid with a knob.
        return Node{
            rect({x - n - 2, top - 4, n * 2 + 4, 5}, linear({{0, "#9a7448"}, {1, "#3a2814"}}, rightwards), 2),
            dot({x, top - 6}, 2.6, "#6a4a2a")};
    default: // A rag knotted on, its ends hanging.
        return Node{
            oval({x, top - 2}, {n + 2, 4}, "#6a6a5a"),
            line(Path(Point{x + n, top}).curveTo({x + n + 6, top + 4}, {x + n + 3, top + 12}), "#5a5a4a", 2)};
    }
}

Node vesselOn(const Vessel& v, double x, double y, double w, double h, Random& random) {
    const Path body = vesselOutline(v, x, y, w, h);
    const double top = y - h * v.height;
    const Colour clay = tone(v.clay, random.between(-.08, .08));
    Node drawn{
        fill(body,
             linear({{0, tone(clay, .4)}, {.3, tone(clay, .1)}, {.7, tone(clay, -.4)}, {1, tone(clay, -.7)}},
                    rightwards)),
        // The lantern's shine on the glaze's shoulder, on the side towards it.
        line(Path(Point{x - w * v.belly * .7, y - h * .3 * v.height})
                 .curveTo({x - w * v.belly * .8, y - h * .6 * v.height},
                          {x - w * v.shoulder * .6, y - h * .78 * v.height}),
             "#ffe4c0", 1.6)
            .opacity(.5)
            .filtered(blur(.6))};
    if (v.label)
        drawn +=
            Node{rect({x - w * v.belly * .55, y - h * .58 * v.height, w * v.belly * .9, h * .22 * v.height},
                      linear({{0, "#d8c8a0"}, {1, "#8a7a58"}}, rightwards), 1)
                     .rotated(random.spread(4)),
                 line(segment({x - w * v.belly * .4, y - h * .5 * v.height},
                              {x + w * v.belly * .2, y - h * .5 * v.height}),
                      "#5a4a34", .8)
                     .opacity(.6)}
                .clipped(body);
    // Salt bloom where the damp has dried on the clay near its foot.
    if (random.chance(.5))
        drawn += rect({x - w * v.belly, y - h * .2 * v.height, w * v.belly * 2, h * .2 * v.height},
                      linear({{0, "#d8dce0", 0}, {1, "#d8dce0", .35}}))
                     .clipped(body);
    drawn += stopperOf(v, x, top, w, random);
    return drawn.filtered(castShadow({.offset = {7, 2}, .softness = 3, .strength = .6}));
}

} // namespace

Node shelves() {
    Random random("vault jars");
    Node drawn;
    int next = 0;
    for (double y : shelfY) {
        // Brackets of iron, then the plank, then the jars standing on it.
        for (double x : {shelfLeft + 20, shelfRight - 20})
            drawn +=
                fill(polygon({{x - 4, y}, {x + 4, y}, {x + 4, y + 30}, {x - 4, y + 10}}), metal(ironGrey));
        // Below the eye, so its top shows as a narrow strip running back to the wall; warped, and stained
        // where jars have stood.
        Random plank = random.fork("plank");
        drawn +=
            Node{fill(polygon(
                          {{shelfLeft + 4, y - 6}, {shelfRight + 2, y - 6}, {shelfRight, y}, {shelfLeft, y}}),
                      linear({{0, "#9a7650"}, {.5, "#6a4c30"}, {1, "#3a2818"}}, rightwards)),
                 rect({shelfLeft, y, shelfRight - shelfLeft, 10}, linear({{0, "#6a4a2e"}, {1, "#2a1c10"}})),
                 line(segment({shelfLeft, y}, {shelfRight, y}), "#c8a070", 1).opacity(.6),
                 line(segment({shelfLeft + 30, y + 5}, {shelfRight - 40, y + 6 + plank.spread(1)}), "#2a1a0e",
                      .8)
                     .opacity(.6),
                 // Rot has eaten the plank's end.
                 fill(polygon({{shelfRight - 14, y},
                               {shelfRight, y},
                               {shelfRight, y + 10},
                               {shelfRight - 8, y + 7}}),
                      "#1a1008")}
                .filtered(castShadow({.offset = {8, 8}, .softness = 4, .strength = .7}));
        // Each shelf holds its own run of vessels: no two side by side alike.
        for (double x = shelfLeft + 18; x < shelfRight - 18;) {
            if (y == shelfY[1] && x > eggAt.x - 44)
                break;
            const Vessel& v = vessels[next++ % std::size(vessels)];
            const double w = random.between(26, 34), h = random.between(40, 50);
            x += w * v.belly;
            // Now and then a gap where one has been taken, with its ring in the dust.
            if (random.chance(.12)) {
                drawn += ovalLine({x, y - 3}, {w * .35, 2}, "#2a1c10", 1.2).opacity(.6);
                x += w * .8;
                continue;
            }
            drawn += vesselOn(v, x, y, w, h, random);
            x += w * v.belly + random.between(2, 8);
        }
    }
    return drawn;
}

Node lantern() {
    const Point hook = lanternAt + Point{0, -46};
    const Node body{
        line(Path(hook + Point{-14, -4}).curveTo(hook + Point{0, -16}, hook + Point{14, -4}), ironGrey, 3),
        line(segment(hook, lanternAt + Point{0, -28}), ironGrey, 2),
        fill(polygon({lanternAt + Point{-16, -26}, lanternAt + Point{16, -26}, lanternAt + Point{20, 22},
                      lanternAt + Point{-20, 22}}),
             "#ffd890"),
        glow(lanternAt + Point{0, 2}, {14, 20}, "#fff2c0", 1),
        flame().scaled(.6).at(lanternAt + Point{0, 10}),
        // Its iron cage.
        line(polyline({lanternAt + Point{-20, 22}, lanternAt + Point{-16, -26}, lanternAt + Point{16, -26},
                       lanternAt + Point{20, 22}}),
             "#2a2a2e", 3),
        line(segment(lanternAt + Point{0, -26}, lanternAt + Point{0, 22}), "#2a2a2e", 2),
        rect({lanternAt.x - 24, lanternAt.y + 20, 48, 8}, metal("#3a3a3e")),
        fill(polygon({lanternAt + Point{-18, -26}, lanternAt + Point{18, -26}, lanternAt + Point{0, -40}}),
             metal("#3a3a3e"))};
    return body;
}

Node groundAbout(Point foot, double back) {
    Random random("ground about");
    const double base = foot.y - back;
    const Rect wall{foot.x - 260, base - 260, 520, 260}, ground{foot.x - 260, base, 520, back + 200};
    Node flags{rect(ground, "#060709")};
    // The flags: rows spreading wider as they come near, their joints running back to the wall, each flag
    // its own stone, some cracked, their far arris catching the lantern.
    std::vector<double> rowsAt{base};
    for (double step = 10, y = base + 8; y < ground.bottom() + step; step *= 1.7, y += step)
        rowsAt.push_back(y);
    std::vector<double> backX, nearX;
    for (double x = -3; x <= 3; ++x) {
        backX.push_back(foot.x + x * 60 + random.spread(10));
        nearX.push_back(foot.x + x * 170);
    }
    const auto across = [&](std::size_t column, double y) {
        const double t = (y - base) / (ground.bottom() - base);
        return backX[column] + (nearX[column] - backX[column]) * t;
    };
    for (std::size_t row = 0; row + 1 < rowsAt.size(); ++row) {
        const double y0 = rowsAt[row] + 1.2, y1 = rowsAt[row + 1] - 1.2;
        // Each row laid broken-bond: its joints shift half a flag from the row before.
        for (std::size_t column = 0; column + 1 < backX.size(); ++column) {
            const double shift = row % 2 ? .5 : 0;
            const auto at = [&](double c, double y) {
                const std::size_t i = std::min(backX.size() - 2, std::size_t(c));
                const double f = c - i;
                return across(i, y) + (across(i + 1, y) - across(i, y)) * f;
            };
            const double c0 = std::max(0.0, column - shift),
                         c1 = std::min(double(backX.size() - 1), column + 1 - shift);
            const Path flag = polygon({{at(c0, y0) + 1.2, y0},
                                       {at(c1, y0) - 1.2, y0},
                                       {at(c1, y1) - 1.2, y1},
                                       {at(c0, y1) + 1.2, y1}});
            const Colour stoneColour = tone(random.pick<Colour, 6>(blockStones), random.between(-.2, 0));
            flags += fill(flag, linear({{0, tone(stoneColour, .1)}, {1, tone(stoneColour, -.2)}}));
            flags += line(segment({at(c0, y0) + 1.2, y0}, {at(c1, y0) - 1.2, y0}), tone(stoneColour, .5), 1)
                         .opacity(.45);
            if (random.chance(.25))
                flags += line(polyline({{at(c0 + .3, y0), y0},
                                        {at(c0 + .5, (y0 + y1) / 2) + random.spread(8), (y0 + y1) / 2},
                                        {at(c0 + .6, y1), y1}}),
                              "#08090c", 1);
        }
    }
    // Water stands in the hollows and shines.
    Node wet;
    for (int i = 0; i < 9; ++i)
        wet += oval(random.within({ground.x, base + 6, ground.width, back + 40}),
                    {random.between(14, 40), random.between(2, 5)}, seepShine)
                   .opacity(random.between(.15, .35));
    Random stones = random.fork("wall");
    return {ashlar(stones, Path(wall), wall).filtered(blur(1.2)),
            rect({wall.x, base - 16, wall.width, 16}, linear({{0, black, 0}, {1, black, .6}})),
            Node{flags}.filtered(grain({.frequency = {.9}, .strength = .25, .octaves = 2})),
            Node{wet}.filtered(blur(1)).screened()};
}

Node seepage() {
    Random random("vault seepage");
    Node wet, streaks;
    for (int i = 0; i < 30; ++i) {
        const double x = random.between(backLeft + 10, backRight - 10), top = random.between(ceilingY, 260),
                     length = random.between(80, 340);
        // Brighter nearer the lantern.
        const double near = 1 - std::min(1.0, std::abs(x - lanternAt.x) / 900);
        std::vector<Point> course;
        for (double y = top; y < top + length; y += 18)
            course.push_back({x + random.spread(2.5), y});
        // The stone darkens where the water sheets over it; the thread of water itself shines, and beads.
        wet += line(polyline(course), linear({{0, black, 0}, {.2, black, .35}, {1, black, 0}}),
                    random.between(8, 18));
        streaks += line(polyline(course),
                        linear({{0, seepShine, 0}, {.3, seepShine, .6 * near + .15}, {1, seepShine, 0}}),
                        random.between(1, 2.6));
        for (std::size_t n = 2; n < course.size(); n += 3)
            streaks +=
                dot(course[n] + Point{.6, 0}, random.between(1.2, 2.2), "#e0ecff").opacity(.5 * near + .1);
    }
    // On the right end wall, out of the lantern's reach, the water shines only with the painted sky's cold
    // blue; it runs down the wall's face, which comes nearer as it goes right.
    for (int i = 0; i < 9; ++i) {
        const double x = random.between(backRight + 20, 1270), top = random.between(ceilingY - 40, 300);
        std::vector<Point> course;
        for (double y = top; y < top + random.between(120, 360); y += 20)
            course.push_back({x + random.spread(3), y});
        wet += line(polyline(course), linear({{0, black, 0}, {.3, black, .4}, {1, black, 0}}),
                    random.between(10, 22));
        streaks += line(polyline(course), linear({{0, "#6a8ad0", 0}, {.4, "#6a8ad0", .5}, {1, "#6a8ad0", 0}}),
                        random.between(1.2, 2.8));
    }
    return {Node{wet}.filtered(blur(3)), Node{streaks}.screened()};
}

Node webs() {
    // Old webs slung in the corners the lantern reaches, their threads catching its light, dust caught in
    // them; each spun its own way.
    Random random("vault webs");
    Node drawn;
    for (const auto& [corner, from, to, reach] :
         {std::tuple{Point{backLeft + 2, ceilingY + 2}, 0.0, 90.0, 70.0},
          std::tuple{Point{shelfRight + 4, shelfY[1] + 10}, 90.0, 180.0, 40.0},
          std::tuple{Point{backRight - 2, ceilingY + 2}, 90.0, 180.0, 56.0}}) {
        std::vector<double> spokes;
        for (double a = from + random.between(4, 10); a < to - 4; a += random.between(12, 22))
            spokes.push_back(a);
        Node web;
        for (const double a : spokes)
            web +=
                line(segment(corner, corner + polar({reach * random.between(.85, 1.05)}, a)), "#e8e0d0", .5);
        for (double r = reach * .2; r < reach; r += reach * random.between(.1, .16)) {
            Path arc(corner + polar({r}, spokes.front()));
            for (std::size_t i = 1; i < spokes.size(); ++i) {
                const Point a = corner + polar({r}, spokes[i - 1]), b = corner + polar({r}, spokes[i]);
                // Each thread sags a little between spokes.
                arc.curveTo(between(a, b) + (corner - between(a, b)) * .08, b);
            }
            web += line(arc, "#e8e0d0", .4);
        }
        // A torn strand hanging loose.
        const Point tip = corner + polar({reach * .9}, (from + to) / 2);
        web += line(Path(tip).curveTo(tip + Point{4, 12}, tip + Point{random.spread(6), 24}), "#e8e0d0", .5);
        drawn += web.opacity(.4);
    }
    return drawn;
}

} // namespace level4::art::vault

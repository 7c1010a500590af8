// The vault's stone shell: granite walls cut square and weeping, the painted ceiling of gold stars with its
// chain border, the flagged floor, the stair up on the left, the jar shelves and the lantern on its hook.
#include "art/level4/answers.h"
#include "art/level4/vault/vault.h"

#include <algorithm>
#include <cmath>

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
            const double lift = random.between(-.08, .16);
            blocks += rect(block,
                           linear({{0, tone(granite, .18 + lift)},
                                   {.5, tone(granite, lift)},
                                   {1, tone(granite, -.3 + lift)}},
                                  {.35, 1}),
                           3);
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
    Node sideBlocks;
    // The end walls' courses run towards the vanishing point, their joints closer together far off.
    for (const auto& [near, far] : {std::pair{-400.0, backLeft}, std::pair{1680.0, backRight}}) {
        Random& stones = near < 0 ? leftStones : rightStones;
        for (double yFar = -120; yFar < floorY; yFar += stones.between(22, 40)) {
            const Point farPoint{far, yFar}, vanishing = camera.vanishingPoint;
            const Point nearPoint =
                vanishing + (farPoint - vanishing) * ((near - vanishing.x) / (far - vanishing.x));
            sideBlocks += line(segment(farPoint, nearPoint), "#07080b", 2.4);
            sideBlocks +=
                line(segment(farPoint + Point{0, 2.4}, nearPoint + Point{0, 5}), "#6a6c74", 1).opacity(.35);
            for (double depth = stones.between(.05, .3); depth < 1; depth += stones.between(.2, .4)) {
                const double t = depth * depth;
                const Point top = farPoint + (nearPoint - farPoint) * t;
                sideBlocks += line(segment(top, top + Point{0, 30 + 90 * t}), "#07080b", 2);
            }
        }
    }
    return {ashlar(random, back, {backLeft, ceilingY, backRight - backLeft, floorY - ceilingY}),
            fill(left, linear({{0, "#3e404a"}, {1, "#24262e"}}, rightwards))
                .filtered(grain({.frequency = {.8}, .strength = .3, .octaves = 2})),
            fill(right, linear({{0, "#16181e"}, {1, "#262830"}}, rightwards))
                .filtered(grain({.frequency = {.8}, .strength = .3, .octaves = 2})),
            Node{sideBlocks}.clipped(left), Node{sideBlocks}.clipped(right),
            // The corners where the walls meet lie in shadow.
            line(segment({backLeft, ceilingY}, {backLeft, floorY}), "#050608", 5).filtered(blur(3)),
            line(segment({backRight, ceilingY}, {backRight, floorY}), "#050608", 8).filtered(blur(4))};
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

Node floorStones() {
    Random random("vault floor");
    const Path floor = polygon({{backLeft, floorY}, {backRight, floorY}, {1280, 720}, {0, 720}});
    Node flags;
    constexpr double rows[] = {0, .16, .38, .66, 1.05};
    const auto at = [](double x, double z) {
        return Point{640 + x * (120 + 110 * z), floorY + (720 - floorY) * z};
    };
    // Each flag its own grey, the rows laid half a flag apart.
    for (int row = 0; row < 4; ++row)
        for (double x = -6 - (row % 2) * .5; x < 6; x += 1) {
            const double z0 = rows[row], z1 = rows[row + 1];
            const Path flag = polygon(
                {at(x + .02, z0 + .01), at(x + .98, z0 + .01), at(x + .98, z1 - .01), at(x + .02, z1 - .01)});
            flags += fill(flag, linear({{0, tone("#262830", random.between(-.1, .18))},
                                        {1, tone("#1a1b20", random.between(-.1, .1))}}));
            flags += line(segment(at(x + .02, z0 + .01), at(x + .98, z0 + .01)), "#5a5e6a", 1).opacity(.4);
        }
    // A film of water lies in the hollows and shines under the lantern.
    Node puddles;
    for (int i = 0; i < 6; ++i) {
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
    for (int i = 0; i < 8; ++i) {
        const double y = random.between(620, 715);
        mirrored += line(segment({lanternAt.x + 60 + random.spread(30), y},
                                 {lanternAt.x + 62 + random.spread(30), y + 14}),
                         lanternWarm, random.between(3, 8))
                        .opacity(.25);
    }
    return {fill(floor, "#060709"),
            Node{flags}.filtered(grain({.frequency = {.8}, .strength = .25, .octaves = 2})).clipped(floor),
            Node{puddles}.filtered(blur(3)).screened(),
            Node{mirrored}.filtered(blur(2)).screened().clipped(floor),
            // The near flags fall into the dark below the eye.
            rect({0, 650, 1280, 70}, linear({{0, black, 0}, {1, black, .5}}))};
}

Node stair() {
    // Stone steps climbing the left wall towards the laboratory, out of the picture; each tread's nose
    // catches the lantern above it.
    Node steps;
    constexpr int count = 7;
    for (int i = 0; i < count; ++i) {
        const double nose = 300 - i * 42, top = 700 - i * 40, riser = 40;
        steps += rect({-40, top, nose + 40, riser + 30}, linear({{0, "#4a4850"}, {1, "#1e1e22"}}, downwards));
        steps += rect({-40, top - 8, nose + 48, 10},
                      linear({{0, "#8a8278"}, {.7, "#5a5650"}, {1, "#2a2826"}}, rightwards));
        steps += line(segment({-40, top - 8}, {nose + 8, top - 8}), "#c0b4a0", 1.5).opacity(.7);
        steps +=
            rect({nose + 8, top - 8, 14, riser + 8}, linear({{0, black, .6}, {1, black, 0}}, rightwards));
    }
    return Node{steps}
        .filtered(grain({.frequency = {.6}, .strength = .25}))
        .filtered(castShadow({.offset = {16, 6}, .softness = 8, .strength = .6}));
}

Node shelves() {
    Random random("vault jars");
    Node drawn;
    for (double y : shelfY) {
        // Brackets of iron, then the plank, then the jars standing on it.
        for (double x : {shelfLeft + 20, shelfRight - 20})
            drawn +=
                fill(polygon({{x - 4, y}, {x + 4, y}, {x + 4, y + 30}, {x - 4, y + 10}}), metal(ironGrey));
        // Below the eye, so its top shows as a narrow strip running back to the wall.
        drawn +=
            Node{fill(polygon(
                          {{shelfLeft + 4, y - 6}, {shelfRight + 2, y - 6}, {shelfRight, y}, {shelfLeft, y}}),
                      linear({{0, "#8a6a48"}, {1, "#5a4028"}}, rightwards)),
                 rect({shelfLeft, y, shelfRight - shelfLeft, 10}, linear({{0, "#6a4a2e"}, {1, "#3a2818"}})),
                 line(segment({shelfLeft, y}, {shelfRight, y}), "#b09070", 1).opacity(.6)}
                .filtered(castShadow({.offset = {8, 8}, .softness = 4, .strength = .7}));
        for (double x = shelfLeft + 16; x < shelfRight - 20; x += random.between(28, 40)) {
            if (y == shelfY[1] && x > eggAt.x - 40)
                break;
            const double h = random.between(30, 52), w = random.between(20, 30);
            const Colour clay = random.pick<Colour, 3>({jarClay, "#5a6a5a", "#7a5a3a"});
            const Path body = Path(Point{x - w * .3, y})
                                  .curveTo({x - w * .7, y - h * .3}, {x - w * .4, y - h * .85})
                                  .lineTo({x + w * .4, y - h * .85})
                                  .curveTo({x + w * .7, y - h * .3}, {x + w * .3, y})
                                  .close();
            drawn +=
                Node{
                    fill(body, linear({{0, tone(clay, .35)}, {.5, clay}, {1, tone(clay, -.55)}}, rightwards)),
                    // The seal of wax tied over each mouth.
                    rect({x - w * .42, y - h - 4, w * .84, h * .18}, "#7a1e1a", 2),
                    line(segment({x - w * .42, y - h * .88}, {x + w * .42, y - h * .88}), "#d8c8a0", 1.2)}
                    .filtered(castShadow({.offset = {7, 2}, .softness = 3, .strength = .6}));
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
    Node flags{rect(ground, linear({{0, "#24262c"}, {1, "#16171c"}}))};
    // The flags' joints: across, spreading wider as they come near, and running back to the wall.
    for (double step = 10, y = base + 8; y < ground.bottom(); step *= 1.7, y += step)
        flags +=
            line(segment({ground.x, y}, {ground.right(), y + random.spread(3)}), "#060709", 1.6 + step * .04);
    for (double x = -3; x <= 3; ++x)
        flags +=
            line(segment({foot.x + x * 60 + random.spread(10), base}, {foot.x + x * 170, ground.bottom()}),
                 "#060709", 2);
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
    return {Node{wet}.filtered(blur(3)), Node{streaks}.screened()};
}

} // namespace level4::art::vault

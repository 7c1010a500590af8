// The vault's stone shell: granite walls cut square and weeping, the painted ceiling of gold stars with its
// chain border, the flagged floor, the stair up on the left, the jar shelves and the lantern on its hook.
#include "art/level4/answers.h"
#include "art/level4/vault/vault.h"

#include <cmath>

namespace level4::art::vault {
namespace {

constexpr double backLeft = 180, backRight = 1100;

/// Ashlar courses of wet granite over an area, each block its own tone, the mortar dark.
Node ashlar(Random& random, const Path& outline, Rect bounds, double course, double blockLength) {
    Node blocks;
    int row = 0;
    for (double y = bounds.y; y < bounds.bottom(); y += course, ++row) {
        double x = bounds.x - (row % 2) * blockLength * .5;
        while (x < bounds.right()) {
            const double w = blockLength * random.between(.7, 1.3);
            const Rect block{x + 1.5, y + 1.5, w - 3, course - 3};
            blocks += rect(block,
                           linear({{0, tone(granite, random.between(.05, .22))},
                                   {1, tone(granite, random.between(-.25, -.05))}},
                                  {.4, 1}),
                           2);
            // The cut edge catches the lantern on its top and left.
            blocks += line(segment(block.point(0, 0), block.point(1, 0)), tone(granite, .45), 1).opacity(.6);
            x += w;
        }
    }
    return Node{fill(outline, wetGranite),
                Node{blocks}.filtered(grain({.frequency = {.9, .6}, .strength = .3}))}
        .clipped(outline);
}

} // namespace

Node backWall() {
    Random random("vault back wall");
    const Path back(Rect{backLeft, ceilingY, backRight - backLeft, floorY - ceilingY});
    const Path left = polygon({{0, 0}, {backLeft, ceilingY}, {backLeft, floorY}, {0, 720}});
    const Path right = polygon({{1280, 0}, {backRight, ceilingY}, {backRight, floorY}, {1280, 720}});
    Node sideBlocks;
    // The side walls' courses run towards the vanishing point, their joints closer together far off.
    for (const auto& [near, far] : {std::pair{0.0, backLeft}, std::pair{1280.0, backRight}}) {
        int course = 0;
        for (double share = 0; share < 1; share += .09, ++course) {
            const double yFar = ceilingY + (floorY - ceilingY) * share, yNear = 720 * share;
            sideBlocks += line(segment({near, yNear}, {far, yFar}), "#0a0b10", 2.2);
            const double next = share + .09;
            for (double depth = course % 2 ? .12 : .3; depth < 1; depth += .36) {
                const double t = depth * depth;
                const double x = near + (far - near) * t;
                const double top = yNear + (yFar - yNear) * t,
                             bottom = 720 * next + (ceilingY + (floorY - ceilingY) * next - 720 * next) * t;
                sideBlocks += line(segment({x, top}, {x, bottom}), "#0a0b10", 2);
            }
        }
    }
    return {ashlar(random, back, {backLeft, ceilingY, backRight - backLeft, floorY - ceilingY}, 46, 92),
            fill(left, linear({{0, "#3a3c46"}, {1, "#22242c"}}, rightwards))
                .filtered(grain({.frequency = {.8}, .strength = .3})),
            fill(right, linear({{0, "#1a1c22"}, {1, "#2a2c34"}}, rightwards))
                .filtered(grain({.frequency = {.8}, .strength = .3})),
            Node{sideBlocks}.clipped(left), Node{sideBlocks}.clipped(right),
            // The corners where the walls meet lie in shadow.
            line(segment({backLeft, ceilingY}, {backLeft, floorY}), "#050608", 5).filtered(blur(3)),
            line(segment({backRight, ceilingY}, {backRight, floorY}), "#050608", 8).filtered(blur(4))};
}

Node ceiling() {
    Random random("vault ceiling stars");
    const Path vault = polygon({{0, 0}, {1280, 0}, {backRight, ceilingY}, {backLeft, ceilingY}});
    Node stars;
    for (int i = 0; i < 150; ++i) {
        const Point at = random.within({0, 0, 1280, ceilingY});
        const double r = random.between(1.6, 4.2);
        stars += fill(starburst(5, r * .4, r, at), goldLeaf).opacity(random.between(.5, 1));
    }
    // The four framed patterns over the arch, each in its gilt frame of chain.
    Node frames;
    const double w = ceilingFrames.width / 4;
    for (int i = 0; i < 4; ++i) {
        const Rect frame{ceilingFrames.x + i * w + 6, ceilingFrames.y + 8, w - 12, ceilingFrames.height - 16};
        frames += rect(frame, "#13205a");
        frames += rectLine(frame, goldLeaf, 2.4);
        frames += rectLine(frame.inset(4), tone(goldLeaf, -.3), 1);
        frames += starPattern(strongboxCode[i], goldLeaf, .9).at(frame.centre());
    }
    std::vector<Point> border{{backLeft - 14, ceilingY - 10}, {backRight + 14, ceilingY - 10}};
    return {fill(vault, radial({{0, "#2a3c96"}, {.6, ultramarine}, {1, "#0a1030"}},
                               {.centre = {.2, .9}, .radius = .9})),
            Node{stars}.clipped(vault), frames,
            // The painted border of links along the ceiling's foot.
            rect({0, ceilingY - 22, 1280, 22}, "#101850").clipped(vault),
            chainLinks(border, 18, goldLeaf, false),
            line(segment({backLeft, ceilingY}, {backRight, ceilingY}), "#07080c", 3)};
}

Node floorStones() {
    Random random("vault floor");
    const Path floor = polygon({{backLeft, floorY}, {backRight, floorY}, {1280, 720}, {0, 720}});
    Node flags;
    for (double z : {0.0, .22, .5, .82}) {
        const double y = floorY + (720 - floorY) * z;
        flags += line(segment({backLeft - 180 * z, y}, {backRight + 180 * z, y}), "#06070a", 2.5);
    }
    for (double x = -4; x <= 4; x += 1) {
        const Point far{640 + x * 120, floorY}, near{640 + x * 230, 720};
        flags += line(segment(far, near), "#06070a", 2);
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
    return {fill(floor, linear({{0, "#202228"}, {1, "#121318"}})), Node{flags}.clipped(floor),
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

Node seepage() {
    Random random("vault seepage");
    Node streaks;
    for (int i = 0; i < 26; ++i) {
        const double x = random.between(backLeft + 10, backRight - 10), top = random.between(ceilingY, 260),
                     length = random.between(80, 320);
        // Brighter nearer the lantern.
        const double near = 1 - std::min(1.0, std::abs(x - lanternAt.x) / 900);
        std::vector<Point> course;
        for (double y = top; y < top + length; y += 18)
            course.push_back({x + random.spread(2.5), y});
        streaks += line(polyline(course),
                        linear({{0, seepShine, 0}, {.3, seepShine, .5 * near + .1}, {1, seepShine, 0}}),
                        random.between(1, 2.6));
    }
    return Node{streaks}.screened();
}

} // namespace level4::art::vault

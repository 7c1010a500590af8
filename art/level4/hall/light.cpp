// Stormy dusk in the hall: blue-grey storm light comes through the rain-streaked river windows from the
// left, and their light lies on the boards with the rain's shadows running down it; on the right, the one oil
// lamp on the table throws its warm amber pool, and the laboratory door's seam glows green.
#include "art/level4/hall/hall.h"

namespace level4::art::hall {
namespace {

constexpr Colour storm = "#7890b4", ambient = "#1c2032";

/// The windows' light on the floor, thrown forward and to the right, broken by running rain.
Node windowLightOnFloor() {
    const Plane floor = camera.level(0);
    Node patches;
    for (double x : windowX) {
        const double slide = 70;
        const std::vector<Point> corners{floor(Point{x, backZ}), floor(Point{x + windowWidth, backZ}),
                                         floor(Point{x + windowWidth + slide + 40, backZ - 230}),
                                         floor(Point{x + slide, backZ - 230})};
        patches += fill(polygon(corners),
                        radial({{0, storm, .8}, {1, storm, .1}}, {.centre = {.5, .2}, .radius = .8}));
        Random random("rain shadow " + std::to_string(int(x)));
        for (int i = 0; i < 9; ++i) {
            const double along = random.between(0, windowWidth);
            Path run(floor(Point{x + along, backZ}));
            for (double z = backZ - 30; z >= backZ - 230; z -= 30)
                run.lineTo(floor(Point{x + along + (backZ - z) * .45 + random.spread(6), z}));
            patches += line(run, "#101420", random.between(1, 2.4)).opacity(.45);
        }
    }
    return patches.filtered(blur(2.5));
}

} // namespace

Node roomLight() {
    const Point lamp = lampOnStage();
    return {rect(stage, ambient),
            // The storm's cold light from the left: the windows, the river door, the wall about them.
            glow({200, 280}, {560, 460}, storm, .7).screened(),
            glow({470, 260}, {220, 240}, storm, .55).screened(),
            glow({60, 420}, {160, 260}, "#6a80a0", .6).screened(), windowLightOnFloor().screened(),
            // The lamp: a warm pool over the table, the cat's corner and the store room's door.
            glow(lamp, {460, 380}, "#c07030", .9).screened(),
            glow(lamp + Point{-40, 60}, {300, 160}, "#e09a48", .6).screened(),
            // The lamp's pool reaches over the mat's near right corner.
            glow(camera({80, 0, 440}), {360, 120}, "#b87838", .55).screened(),
            // The stove's fire warms the boards and the cushion beside it, and lights the cat's ruff.
            glow(camera({80, 20, 740}), {120, 60}, "#d86a28", .6).screened(),
            glow(camera({140, 20, 705}), {70, 40}, "#e07a34", .7).screened(),
            // The green seam lifts the laboratory door's frame a little.
            glow(labDoorOnStage().centre(), {90, 140}, "#2a7a50", .45).screened(),
            // The ceiling and the far right corner stay in the dusk.
            rect({0, 0, 1280, 140}, linear({{0, black, .55}, {1, black, 0}})), vignette(stage, .7)};
}

Node air() {
    Random random("hall air");
    const Point lamp = lampOnStage();
    Node drawn;
    // Separate streaks of cold light from each window, thin and slanting down to the right.
    for (double x : windowX) {
        const Point top = camera({x + 20, windowTop - 20, backZ});
        for (int i = 0; i < 5; ++i) {
            const Point a = top + Point{i * 18.0 + random.spread(4), i * 6.0};
            drawn += line(segment(a, a + Point{120, 260}), storm, random.between(6, 14))
                         .opacity(.05)
                         .filtered(blur(5));
        }
    }
    drawn += motes(random, {lamp.x - 220, lamp.y - 160, 380, 280},
                   {.count = 60, .colour = "#ffd8a0", .radius = 1.1});
    drawn += motes(random, {330, 200, 320, 260}, {.count = 30, .colour = "#c8d8f0", .radius = .9});
    return drawn;
}

} // namespace level4::art::hall

// Moonlight from the upper left, through the glazing: the mullions throw long bars of shadow across the
// floor plates towards the right, and everything away from the glass sinks into deep blue.
#include "art/level2/lamp_room/lamp_room.h"

namespace level2::art::lamp_room {
namespace {

/// How far the moon's light travels across the floor for each centimetre it falls, and which way.
constexpr Point moonDrift{1.3, -.55};

/// A pane's patch of moonlight on the floor, thrown from the left-hand glazing between two depths.
Path paneOnFloor(double near, double far) {
    const Plane ground = camera.level(0);
    const auto thrown = [](double z, double height) {
        return Point{-sideX + height * moonDrift.x, z + height * moonDrift.y};
    };
    return ground(
        polygon({thrown(near, sillHeight), thrown(far, sillHeight), thrown(far, 300), thrown(near, 300)}));
}

Node moonPatches() {
    Node patches;
    for (double z = 160; z < glassZ; z += mullionStep)
        patches += fill(paneOnFloor(z + 8, z + mullionStep - 8), "#9ab0e8");
    return patches.filtered(blur(3)).opacity(.75).screened();
}

/// Moonlight through the back glazing, laid on the iron wall in slanting panes, the mullions' shadows
/// between.
Node wallPanes() {
    const Plane wall = camera.side(sideX);
    Node panes;
    for (double z = 470; z < glassZ - 20; z += 72)
        panes += fill(wall(polygon({{z, -300}, {z + 50, -320}, {z + 50, -150}, {z, -130}})), "#8aa0d8");
    return panes.filtered(blur(4)).opacity(.55).screened();
}

/// The pedestal's and the wheel's shadows, thrown away from the moon across the plates.
Node castShadows() {
    const Plane ground = camera.level(0);
    const auto shadow = [&](Position foot, double radius, double height) {
        const Point base{foot.x, foot.z};
        const Point tip = base + Point{height * moonDrift.x, height * moonDrift.y};
        return fill(ground(polygon({base + Point{0, -radius}, tip + Point{0, -radius * .8},
                                    tip + Point{0, radius * .8}, base + Point{0, radius}})),
                    "#05081a");
    };
    // The wheel's rim throws a broken ring of shadow beside the shaft.
    const Point rim = Point{shaftFoot.x, shaftFoot.z} + moonDrift * wheelHeight;
    const Node ring = line(ground(kit::ring(rim, {wheelRadius})), "#05081a", 14);
    // The plank over the broken pane throws a bar across the moonlight by the stool.
    const auto thrown = [](double z, double height) {
        return Point{-sideX + height * moonDrift.x, z + height * moonDrift.y};
    };
    const Node plank = line(ground(segment(thrown(605, 92), thrown(687, 206))), "#05081a", 12);
    return Node{ring,
                plank,
                shadow({-380, 0, 500}, 8, 112),
                shadow(stoolFoot, 20, 52),
                shadow({-285, 0, 300}, 30, 88),
                shadow(pedestalFoot, pedestalRadius, pedestalHeight + 90),
                shadow(shaftFoot, 20, wheelHeight),
                shadow(crateFoot, crateHalf, crateHeight)}
        .filtered(blur(6))
        .opacity(.8);
}

/// Shafts of moonlight slanting down through the left-hand glazing.
Node moonShafts() {
    Node shafts;
    for (double z = 180; z < glassZ; z += mullionStep) {
        const Point high = camera({-sideX, 300, z}),
                    low = camera({-sideX + 220 * moonDrift.x, 80, z - 220 * .55});
        const Point width = camera({-sideX, 300, z + mullionStep - 16}) - high;
        shafts += fill(polygon({high, high + width, low + width * 1.3, low}),
                       linear({{0, "#b8c8ff", .5}, {1, "#b8c8ff", 0}}, low - high));
    }
    return shafts.filtered(blur(6)).opacity(.3).screened();
}

} // namespace

Node moonLight() {
    return {
        rect(stage, "#1c2448"),
        glow({420, 300}, {620, 360}, "#3a4c88", .9), // the open glazing's cool fill
        glow({200, 250}, {260, 320}, "#6a80c0", .8), // next to the left-hand glass
        moonPatches(),
        wallPanes(),
        glow(camera({0, 0, glassZ - 40}), {360, 40}, "#4a8a80", .5).screened(), // green off the glass
        castShadows(),
        glow({1150, 380}, {200, 340}, "#0a0e20", .3), // the iron wall, away from the glass
        glow(camera({shaftFoot.x, wheelHeight, shaftFoot.z}), {180, 120}, "#5a6ca8", .6)
            .screened(),                                                     // the wheel
        glow(camera({sideX, 135, 600}), {60, 70}, "#4a5a98", .6).screened(), // the tool box
        glow({640, 40}, {700, 90}, "#0a0e22", .45),
        glow(camera({pedestalFoot.x, pedestalHeight + 50, pedestalFoot.z}), {160, 120}, "#6a78b0", .5)
            .screened(),                             // the beam by the glass
        glow({640, 720}, {760, 110}, "#0a0e20", .4), // the near plates, in the room's own shadow
        // The moon rims the beam's drum and the wheel from behind.
        glow(camera({pedestalFoot.x - 30, pedestalHeight + 2 * headRadius + 10, pedestalFoot.z + 20}),
             {90, 40}, "#a0b4f0", .5)
            .screened(),
        glow(camera({shaftFoot.x - 40, wheelHeight, shaftFoot.z + 40}), {90, 26}, "#a0b4f0", .4).screened(),
        vignette(stage, .8),
        // Lamplight from the workshop, up the stair: on the rail, the boots and the wall beside them.
        glow(camera({175, 60, 340}), {260, 150}, "#c87a3a", .8).screened(),
        glow(camera({sideX, 60, 430}), {60, 120}, "#a86a3a", .6).screened(),
        // The keeper's lantern: a warm pool on the stool, the crate's lid and the plates round them.
        glow(camera(lanternFlamePlace), {330, 210}, "#d07a3a", .9).screened(),
        glow(camera.level(0)(Point{lanternFlamePlace.x, lanternFlamePlace.z - 30}), {220, 70}, "#e89050", .8)
            .screened(),
        glow(camera(lanternFlamePlace), {60, 50}, "#ffb070", .8).screened(),
    };
}

Node glassSheen() {
    Node sheen;
    for (double x : {-330.0, -120.0, 180.0}) {
        const Point a = camera({x, 360, glassZ}), b = camera({x + 60, 360, glassZ});
        sheen += fill(polygon({a, b, b + Point{-90, 180}, a + Point{-90, 180}}),
                      linear({{0, "#ffffff", 0}, {.5, "#d0e0ff", .5}, {1, "#ffffff", 0}}, rightwards));
    }
    return sheen.filtered(blur(5)).opacity(.2).screened();
}

/// The stair's mouth on the stage, between two depths of the shaft.
std::vector<Point> stairMouth(double y) {
    return {camera({90, y, 290}), camera({260, y, 290}), camera({260, y, 380}), camera({90, y, 380})};
}

Node stairGlow() {
    const Node rising = fill(polygon(stairMouth(0)), radial({{0, "#ffb060", .55}, {1, "#ff8a30", 0}},
                                                            {.centre = {.55, .3}, .radius = .7}));
    return Node{rising.filtered(blur(6)), glow(camera({175, 40, 340}), {200, 70}, "#ffa050", .22)}.screened();
}

Node lanternFlame() {
    const Point at = camera(lanternFlamePlace);
    return Node{glow(at, {26, 30}, "#ffc070", .7), glow(at, {90, 70}, "#ff9a40", .22),
                flame().scaled(.32).at(at + Point{0, 3})}
        .screened();
}

/// A star of light where the moon catches polished metal or glass.
Node glint(Point at, double size) {
    return Node{glow(at, {size * 1.6}, "#e8f0ff", .7),
                line(segment(at + Point{-size, 0}, at + Point{size, 0}), "#ffffff", .7),
                line(segment(at + Point{0, -size * .7}, at + Point{0, size * .7}), "#ffffff", .6)}
        .screened();
}

Node glints() {
    return {
        glint(camera({-380 - 40, 112 + 22, 500 + 70}), 5), glint(camera({-250, 30, 600}) + Point{8, -2}, 4),
        glint(camera({sideX - 4, 200, 470}) + Point{-4, -4}, 4), glint(camera({sideX - 14, 164, 492}), 3.5)};
}

Node air() {
    Random random("lamp room air");
    return {moonShafts(),
            glints(),
            glow({330, 330}, {420, 120}, "#8aa0e0", .07), // haze in the moonlight by the glass
            motes(random, {150, 220, 600, 330}, {.count = 90, .colour = "#c8d8ff", .radius = 1}),
            motes(random, {0, 380, 420, 300}, {.count = 50, .colour = "#c8d8ff", .radius = 1.3}),
            glow({640, 440}, {560, 30}, "#8aa0d0", .1)}; // haze low over the plates
}

} // namespace level2::art::lamp_room

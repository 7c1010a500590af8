// The lane into town: house fronts, lamps and wet stones, smaller and hazier towards its far end.
#include "art/level1/cut_scenes/lane.h"

#include "art/level1/cut_scenes/cast.h"
#include "art/level1/cut_scenes/paving.h"

#include <ranges>

namespace level1::art::cut_scenes {
namespace {

constexpr Point vanishing{338, 404};
constexpr double pavement = 560, eyeDistance = 700, farEnd = 4200;
constexpr double leftWall = 60, rightWall = 486, headOfLamp = 268;

/// How far towards the vanishing point a thing `depth` behind the street front has moved.
double share(double depth) {
    return depth / (depth + eyeDistance);
}
double sizeAt(double depth) {
    return 1 - share(depth);
}

/// A point of the lane: `across` and `up` as measured on the street front, `depth` behind it.
Point onLane(double across, double up, double depth) {
    return between({across, pavement - up}, vanishing, share(depth));
}

/// A patch of one side of the lane; its near edge is on the left of the quad.
Quad facing(double wall, double from, double to, double bottom, double top) {
    return {onLane(wall, top, from), onLane(wall, top, to), onLane(wall, bottom, to),
            onLane(wall, bottom, from)};
}

struct House {
    double from, to, height;
    Colour brick;
    /// Which of its upper windows has a lamp behind it, or -1.
    int lit;
    /// The shop's own side wall has its roof behind the gable.
    bool roofed = true;
};

constexpr House leftSide[] = {{0, 420, 330, "#8a6656", 1},       {420, 820, 280, "#6e5450", -1},
                              {820, 1250, 360, "#94705c", 0},    {1250, 1750, 300, "#6c5a58", 1},
                              {1750, 2500, 330, "#7a6458", -1},  {2500, 3300, 290, "#86685a", 0},
                              {3300, farEnd, 340, "#6e5c56", -1}};
constexpr House rightSide[] = {{0, 320, 382, "#5e544e", -1, false}, {320, 720, 300, "#905848", 0},
                               {720, 1180, 345, "#7c6050", 1},      {1180, 1700, 290, "#866a5a", -1},
                               {1700, 2400, 335, "#6a5850", 0},     {2400, 3250, 300, "#7e6252", -1},
                               {3250, farEnd, 320, "#745e52", 1}};

Node window(const Quad& pane, bool lit) {
    const Paint glass = lit ? Paint(linear({{0, "#ffe4a0"}, {1, "#d07a34"}}))
                            : Paint(linear({{0, "#3c5480"}, {1, "#141c34"}}));
    return {fill(pane.outline(), glass), line(segment(pane.point(.5, 0), pane.point(.5, 1)), "#201814", 1.4),
            line(pane.outline(), "#c8bca4", 2).opacity(.55)};
}

/// Its bricks, a roof pitched away from the lane, a door and two storeys of windows.
Node house(Random& random, const House& home, double wall, Node& glowing) {
    const double outwards = wall < vanishing.x ? -1 : 1;
    const Quad bricks = facing(wall, home.from, home.to, 0, home.height);
    const Quad roof{onLane(wall + 70 * outwards, home.height + 80, home.from),
                    onLane(wall + 70 * outwards, home.height + 80, home.to), bricks.topRight, bricks.topLeft};
    Node built{home.roofed ? coursed(random, roof, {14, 9}, "#4a4854") : Node{},
               coursed(random, bricks, {17, 7}, home.brick),
               line(segment(bricks.topLeft, bricks.topRight), stone, 9 * sizeAt(home.from)),
               line(segment(bricks.bottomRight, bricks.topRight), ink, 5 * sizeAt(home.to)).opacity(.5)};
    const double span = home.to - home.from;
    for (int place = 0; place < 2; ++place) {
        const double from = home.from + span * (.18 + .42 * place), to = from + span * .2;
        const Quad upper = facing(wall, from, to, 200, 270);
        built += window(upper, place == home.lit);
        if (place == home.lit)
            glowing += glow(upper.point(.5, .5), {60 * sizeAt(from), 50 * sizeAt(from)}, lamplight, .5);
        built += place == 0 ? window(facing(wall, from, to, 70, 140), false)
                            : Node{fill(facing(wall, from, to, 0, 120).outline(), "#2a2030")};
    }
    if (home.roofed && random.chance(.6)) {
        const Quad chimney = facing(wall + 40 * outwards, home.from + span * .7, home.from + span * .8,
                                    home.height + 40, home.height + 120);
        built += coursed(random, chimney, {13, 6}, home.brick);
    }
    return built;
}

Node stones(Random& random) {
    const Quad ground = facing(leftWall, 0, farEnd, 0, 0);
    const Quad road{onLane(leftWall + 46, 0, 0), onLane(rightWall - 46, 0, 0),
                    onLane(rightWall - 46, 0, farEnd), onLane(leftWall + 46, 0, farEnd)};
    Node paving{fill(polygon({ground.topLeft, onLane(rightWall, 0, 0), onLane(rightWall, 0, farEnd),
                              ground.topRight}),
                     "#3a4058"),
                fill(road.outline(), linear({{0, "#343c5c"}, {1, "#161c34"}}, {0, -1}))};
    Path courses;
    Path joints;
    for (double depth = 16, row = 0; depth < farEnd; depth *= 1.16, ++row) {
        courses += segment(onLane(leftWall + 46, 0, depth), onLane(rightWall - 46, 0, depth));
        // Setts laid in staggered rows, their joints running on towards the far end.
        for (double across = leftWall + 58 + int(row) % 2 * 13; across < rightWall - 50; across += 26)
            joints += segment(onLane(across, 0, depth), onLane(across, 0, depth * 1.16));
    }
    paving += line(joints, ink, 1).opacity(.35);
    paving += line(courses, ink, 1.4).opacity(.5);
    for (double across : {leftWall + 46, rightWall - 46})
        paving += line(segment(onLane(across, 0, 0), onLane(across, 0, farEnd)), "#8c8c94", 3).opacity(.6);
    paving += mist(random, {leftWall, 420, rightWall - leftWall, 30}, 4, .1);
    return paving;
}

struct Lamp {
    double across, depth;
};
constexpr Lamp lamps[] = {{rightWall - 30, 260},  {leftWall + 30, 560},   {rightWall - 30, 900},
                          {leftWall + 30, 1400},  {rightWall - 30, 1900}, {leftWall + 30, 2600},
                          {rightWall - 30, 3300}, {leftWall + 30, 3900}};

/// Each lamp's pool on the wall beside it and its streak in the wet stones.
Node lampLight(Random& random, const Lamp& lamp) {
    const double size = sizeAt(lamp.depth);
    const double wall = lamp.across < vanishing.x ? leftWall : rightWall;
    const Point head = onLane(lamp.across, headOfLamp, lamp.depth), foot = onLane(lamp.across, 0, lamp.depth);
    return {glow(onLane(wall, 160, lamp.depth), {110 * size, 170 * size}, lamplight, .4).screened(),
            glow(foot, {130 * size, 40 * size}, lamplight, .45).screened(),
            wetGleam(random, foot + Point{(vanishing.x - lamp.across) * .3 * size, 2},
                     {30 * size, 160 * size}, lamplight),
            halo(head, 150 * size, 1.1)};
}

/// Someone walking home far up the lane, a sign of how big it all is.
Node passerBy() {
    const Path figure = "M-8 0 L-6 -80 L-14 -84 Q-18 -120 -12 -138 Q-6 -146 -5 -148 Q-7 -164 0 -165 "
                        "Q7 -164 5 -148 Q6 -146 12 -138 Q18 -120 14 -84 L6 -80 L10 0 H4 L1 -66 L-2 0Z";
    const Node hat{oval({0, -165}, {11, 2.6}, silhouette),
                   fill("M-6 -165 Q-6 -176 0 -176 Q6 -176 6 -165Z", silhouette)};
    const double depth = 1300, size = sizeAt(depth);
    const Node walker{fill(figure, mix(silhouette, haze, .18)), hat};
    return Node{glow({0, 1}, {18, 4}, black, .6), walker, walker.scaled(1, -.5).opacity(.1)}.scaled(size).at(
        onLane(300, 0, depth));
}

} // namespace

Node lampPost() {
    return {turned({{13, 0}, {11, 34}, {6, 44}, {4, 150}, {7, 156}, {3.4, 162}, {3, 238}}, tube("#1c2034")),
            line("M-22 -222 H22", nightfall, 3), lantern().scaled(1.6).at(0, -236)};
}

Lane laneIntoTown(Random& random) {
    Lane lane{.built = stones(random)};
    const Quad end = facing(leftWall, farEnd, farEnd, 0, 0);
    const Node farWall{coursed(random,
                               {onLane(leftWall, 320, farEnd), onLane(rightWall, 320, farEnd),
                                onLane(rightWall, 0, farEnd), end.bottomLeft},
                               {17, 7}, "#6a5a58"),
                       window({onLane(250, 270, farEnd), onLane(300, 270, farEnd), onLane(300, 190, farEnd),
                               onLane(250, 190, farEnd)},
                              true)};
    lane.built += farWall;
    // Farthest first, so that the nearer cover them.
    for (int index = std::size(leftSide) - 1; index >= 0; --index)
        lane.built += Node{house(random, leftSide[index], leftWall, lane.glowing),
                           house(random, rightSide[index], rightWall, lane.glowing)};
    for (const Lamp& lamp : lamps | std::views::reverse) {
        lane.built += lampPost().scaled(sizeAt(lamp.depth)).at(onLane(lamp.across, 0, lamp.depth));
        lane.glowing += lampLight(random, lamp);
    }
    lane.built += passerBy();
    // The far end fades into the damp air.
    lane.glowing += glow(vanishing, {110, 90}, haze, .85).screened();
    lane.glowing += glow(vanishing + Point{0, 20}, {170, 34}, "#9cc6e0", .3).screened();
    return lane;
}

} // namespace level1::art::cut_scenes

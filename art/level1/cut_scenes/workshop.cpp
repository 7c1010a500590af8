// The restorer's workshop: brick walls, a tall window, the work table and furniture waiting its turn.
#include "art/level1/cut_scenes/workshop.h"

#include "art/level1/cut_scenes/cast.h"
#include "art/level1/house/shell.h"

namespace level1::art::cut_scenes {
namespace {

constexpr double halfWidth = 360, height = 340, backWall = 480;
constexpr Rect panes{66, -288, 150, 180};
constexpr int columns = 4, rows = 4;
constexpr Colour cherry = "#8c4628", boarding = "#4f6e6c";

Node walls(Random& random, const Room& room) {
    Node shell;
    for (const Wall& wall : {room.left(), room.right(), room.back()}) {
        const Plane& on = wall.surface;
        shell += coursed(
            random,
            {on({wall.start, -height}), on({wall.end, -height}), on({wall.end, 0}), on({wall.start, 0})},
            Radii{22 * room.camera.focalLength / backWall, 8 * room.camera.focalLength / backWall},
            "#b47c5c");
        for (double along : steps(wall.start, wall.end - 14, 15))
            shell += shape(on(Rect{along, -96, 15, 96}), tone(boarding, random.spread(.1)));
        shell += Node{rail(wall, 100, boarding, {{1, .5}, {4, .1}, {2, -.6}}),
                      rail(wall, 14, boarding, {{1, .4}, {13, -.3}})};
    }
    return {shell.filtered(grain({.frequency = {.12, .06}, .strength = .35, .octaves = 2})),
            cornerShade(room)};
}

Node upholsteredChair(Colour cover) {
    return {oval({0, -76}, {17, 14}, ball(cover)), chairOutline(ink).at(.6, .6),
            chairOutline(cherry).filtered(relief({.softness = 1, .shine = .5})),
            shape("M-24 -44 Q-24 -54 0 -54 Q24 -54 24 -44Z", ball(cover), .3),
            line("M-22 -44 H22", brass, 1.3).dotted(2.6)};
}

/// One drawer is out for mending.
Node chestOfDrawers(Random& random, const Camera& camera) {
    constexpr Box carcass{222, 318, 8, 92, 420, 470};
    Node front{contactShadow(56), mirrored(turned({{3, 0}, {6, 4}, {4, 9}}, tube(cherry)).at(40, 0)),
               plank(random, {-48, -92, 96, 84}, cherry)};
    for (double y : {-86, -61, -36})
        front += y == -61
                     ? Node{rect({-43, y, 86, 22}, linear({{0, ink}, {1, "#3a2014"}}))}
                     : Node{fieldedPanel(random, {-43, y, 86, 22}, cherry, 1.2),
                            mirrored(Node{line("M18 0 Q24 8 30 0", brass, 1.4),
                                          dot({18, 0}, 1.8, ball(brass)), dot({30, 0}, 1.8, ball(brass))})
                                .at(0, y + 9)};
    front += Node{moulding({-48, -95}, 96, {{4, 3}}, cherry),
                  lathed({{6, 0}, {13, 14}, {11, 24}, {4, 31}, {7, 38}}, "#8fb0c8", .08).at(18, -96)};
    return {camera.recedingFaces(carcass, cherry), front.at(camera.at({.x = 270, .z = carcass.front}))};
}

Node emptyFrames() {
    const auto frame = [](Rect area, Colour colour) {
        return Node{rectLine(area, colour, 6), cornerMounts(area.inset(-3), colour, .3)}
            .filtered(relief({.softness = 1}))
            .filtered(castShadow({}));
    };
    return {frame({-30, -80, 62, 77}, walnut), frame({-8, -58, 66, 55}, brass)};
}

Node table(Random& random, const Camera& camera) {
    const Box top = workTable;
    const Rect surface{top.left, top.front, top.right - top.left, top.back - top.front};
    Node legs = fill(camera.level(0)(surface), black).opacity(.5).filtered(blur(12));
    for (double z : {top.back - 6, top.front + 6})
        for (double x : {top.left + 9, top.right - 9})
            legs += Node{contactShadow(5), lathed({{2, 0},
                                                   {3.4, 4},
                                                   {2, 8},
                                                   {3, 26},
                                                   {5.4, 46},
                                                   {2.2, 53},
                                                   {4.4, 57},
                                                   {2.6, 60},
                                                   {4, 62},
                                                   {4, 72}},
                                                  cherry, .2, tube)}
                        .at(camera.at({x, 0, z}));
    const Node apron{plank(random, {top.left + 5, -75, surface.width - 10, 13}, tone(cherry, -.15)),
                     dot({0, -68}, 2, ball(brass)),
                     plank(random, {top.left, -top.top, surface.width, 5}, cherry)};
    return {legs, camera.recedingFaces(top, tone(cherry, .15)),
            figure(random, surface, 26, camera.level(top.top)).clipped(camera.level(top.top)(surface)),
            apron.at(camera.at({.z = top.front}))};
}

Node litter(Random& random, const Camera& camera) {
    Node chips;
    for (int chip = 0; chip < 70; ++chip) {
        const Point place = random.within({-280, 250, 560, 200});
        if (distance(place, {landing.x, landing.z}) > 70)
            chips += shaving(random).at(camera.at({place.x, 0, place.y}));
    }
    return chips;
}

Node pendant() {
    return {line("M0 -20 V-140", ink, 1),
            turned({{26, 0}, {22, 7}, {8, 15}, {4, 17}, {4, 23}}, burnished("#3c7a60"))};
}

} // namespace

Node workshop(const Camera& camera) {
    Random random("workshop");
    const Room room{camera, halfWidth, height, backWall};
    const Node onWall{
        toolBoard(random).at(-190, -156),
        shelfOfJars(random).at(-190, -228),
        block(panes.inset(-9), "#c8c0a8"),
        moulding({panes.x - 9, panes.bottom() + 6}, panes.width + 18, {{5, 6}, {3, 1}}, "#c8c0a8"),
        Node{upholsteredChair("#3c6488").rotated(4).at(286, -186)}.filtered(castShadow({.offset = {4, 4}})),
        plank(random, {-halfWidth, -height, 2 * halfWidth, 34}, tone(walnut, -.2))};
    return {walls(random, room),
            floorboards(random, camera, room.floor(), "#94704a")
                .filtered(grain({.frequency = {.05, .12}, .strength = .3, .octaves = 2})),
            onWall.at(camera.at({.z = backWall})),
            emptyFrames().at(camera.at({.x = 130, .z = 468})),
            camera.recedingFaces({-298, -82, 80, 90, 425, backWall}, oak),
            joinersBench(random).at(camera.at({.x = -190, .z = 425})),
            chestOfDrawers(random, camera),
            litter(random, camera),
            table(random, camera),
            pendant().at(camera.at(workLamp)),
            Node{contactShadow(24), upholsteredChair(wine)}.at(camera.at({.x = -168, .z = 228}))};
}

Node workshopWindow(const Camera& camera) {
    Random random("workshop window");
    const Path roofs =
        "M60 -100 V-150 L80 -168 L100 -150 V-140 H108 V-158 H114 V-140 H128 V-176 L137 -226 L146 -176 V-134 "
        "H160 L176 -154 H204 V-166 H210 V-154 L222 -140 V-100Z";
    Path bars;
    for (double share : steps(0, 1, 1. / columns))
        (bars += segment(panes.point(share, 0), panes.point(share, 1))) +=
            segment(panes.point(0, share), panes.point(1, share));
    const Node view{rect(panes, linear({{0, "#1c3468"}, {1, "#78a8cc"}})),
                    motes(random, panes, {.count = 50, .colour = white, .radius = .8}),
                    glow({192, -256}, {80}, moonlight, .8),
                    dot({192, -256}, 16, "#f3f8ee"),
                    fill(roofs, "#233c68"),
                    line("M80 -146 v3 M184 -130 v3 M137 -160 v3", lamplight, 4).squareEnded()};
    return Node{view.clipped(panes), line(bars, "#141c34", 2.6), glow(panes.centre(), {150, 160}, haze, .2)}
        .at(camera.at({.z = backWall}));
}

Node moonOnFloor(const Camera& camera) {
    const Plane floor = camera.plane({92, 0, 410}, {.x = 38}, {.x = -11, .z = -38});
    Path patch;
    for (int pane = 0; pane < columns * rows; ++pane)
        patch += floor(Rect{double(pane % columns), double(pane / columns), .92, .92});
    return fill(patch, "#98c0ec").filtered(blur(camera.focalLength / 500, .1));
}

} // namespace level1::art::cut_scenes

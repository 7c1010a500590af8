// The restorer's workshop: brick walls, a tall window, the work table and furniture waiting its turn.
#include "art/level1/cut_scenes/workshop.h"

#include "art/level1/cut_scenes/cast.h"
#include "art/level1/house/shell.h"

namespace level1::art::cut_scenes {
namespace {

// Drawings count height as negative y, while Box and Position count it as positive: the table top
// at 80 is drawn at -80.
constexpr double halfWidth = 360, height = 340, backWall = 480;
// On the back wall, x from 66 to 216 and y from -288 to -108. windowFrame() and workshopWindow()
// both measure from it, so the view fits its frame.
constexpr Rect panes{66, -288, 150, 180};
// These must stay equal, for workshopWindow() spaces its bars by columns in both directions.
constexpr int columns = 4, rows = 4;
constexpr Colour tableWood = "#6c4028", boarding = "#4f6a60";

Node walls(Random& random, const Room& room) {
    Node shell;
    for (const Wall& wall : {room.left(), room.right(), room.back()}) {
        const Plane& on = wall.surface;
        // Focal length over depth turns centimetres into picture units. The back wall's depth
        // serves for all three walls, so the courses are of one size.
        shell += coursed(
            random,
            {on({wall.start, -height}), on({wall.end, -height}), on({wall.end, 0}), on({wall.start, 0})},
            Radii{22 * room.camera.focalLength / backWall, 8 * room.camera.focalLength / backWall},
            "#8c6450");
        // Stopping 14 short lets the last board overrun the wall by 1 at most. On a wall of 720 it
        // starts 705 along and ends flush.
        for (double along : steps(wall.start, wall.end - 14, 15))
            shell += Node{shape(on(Rect{along, -96, 15, 96}), tone(boarding, random.between(-.16, .04))),
                          line(on(segment({along + 1.2, -96}, {along + 1.2, 0})), cream, 1).opacity(.2)};
        shell += fill(wall.strip(96, 96), linear({{0, ink, .3}, {.2, ink, 0}, {.5, ink, 0}, {1, ink, .55}}));
        shell += Node{rail(wall, 100, boarding, {{1, .5}, {4, .1}, {2, -.6}}),
                      rail(wall, 14, boarding, {{1, .4}, {13, -.3}})};
    }
    return {shell.filtered(grain({.frequency = {.3, .3}, .strength = .2, .octaves = 2})), cornerShade(room)};
}

// Layers run from far to near: floor shadow, legs, the box with its grained top, then the apron,
// which hangs from 75 to 62 and covers the upper ends of the front legs at 72.
Node table(Random& random, const Camera& camera) {
    const Box top = workTable;
    // Seen from above: this rectangle's y is the room's z, so the top is 120 wide and 67 deep.
    const Rect surface{top.left, top.front, top.right - top.left, top.back - top.front};
    Node legs = fill(camera.level(0)(surface), black).opacity(.6).filtered(blur(12));
    // The back pair comes first, so that the front legs cover it.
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
                                                  tableWood, .2, tube)}
                        .at(camera.at({x, 0, z}));
    const Node apron{plank(random, {top.left + 5, -75, surface.width - 10, 13}, tone(tableWood, -.15)),
                     fieldedPanel(random, {-26, -73.5, 50, 10}, tableWood, .6),
                     dot({0, -68.5}, 1.8, ball(brass)),
                     rect({top.left + 5, -75, surface.width - 10, 6}, linear({{0, ink, .7}, {1, ink, 0}})),
                     plank(random, {top.left, -top.top, surface.width, 5}, tableWood)};
    return {legs, camera.recedingFaces(top, tone(tableWood, .15)),
            figure(random, surface, 26, camera.level(top.top)).clipped(camera.level(top.top)(surface)),
            apron.at(camera.at({.z = top.front}))};
}

Node boardGrain(Random& random, const Camera& camera, Rect floor) {
    constexpr double boardWidth = 20;
    // The axes are swapped: the first runs into the depth and the second across the room. A board
    // is then long in x, the way figure() lays its lines.
    const Plane lengthwise = camera.plane({}, {.z = 1}, {.x = 1});
    Node lines;
    for (double x : steps(floor.x, floor.right() - boardWidth, boardWidth)) {
        const Rect board{floor.y, x, floor.height, boardWidth};
        // Clipped board by board, so that no grain line crosses a joint.
        lines += figure(random, board, 8, lengthwise).clipped(lengthwise(board));
    }
    return lines;
}

/// Shavings gather round the bench and the table's legs.
Node litter(Random& random, const Camera& camera) {
    Node chips;
    for (Point heap : {Point{-230, 400}, {-140, 390}, {-60, 330}, {40, 330}, {206, 400}}) {
        // A heap's second number is its depth. Glow and motes lie in the floor's plane and are
        // foreshortened with it, while the larger chips are placed singly and stand upright.
        const Placement floor = camera.level(0).at(heap);
        chips += Node{glow({}, {60, 44}, "#d8b880", .3),
                      motes(random, {-44, -34, 88, 68}, {.count = 130, .colour = paper, .radius = .7})}
                     .at(floor);
        for (int chip = 0; chip < 5; ++chip) {
            const Point place = heap + random.within({-34, -26, 68, 52});
            chips += shaving(random).at(camera.at({place.x, 0, place.y}));
        }
    }
    return chips;
}

Node roofTimbers(Random& random) {
    // Turned about its upper end and then moved, the brace slopes down and outwards to the post.
    // The post's 338 + 22 equals halfWidth, so these numbers must follow if the room's width
    // changes.
    const Node brace = plank(random, {0, -6, 120, 12}, tone(walnut, -.15)).rotated(45).at(262, -318);
    return Node{mirrored({brace, plank(random, {338, -height, 22, height}, tone(walnut, -.15))}),
                plank(random, {-halfWidth, -height, 2 * halfWidth, 36}, tone(walnut, -.1))}
        .filtered(castShadow({.offset = {0, 6}, .softness = 5}));
}

Node windowFrame(Random& random) {
    constexpr Colour paint = "#a8a490";
    // The first plank is solid and covers the panes too; the view from workshopWindow() has to be
    // drawn over it.
    const Node frame{plank(random, panes.inset(-10), paint), rectLine(panes.inset(-3), tone(paint, -.5), 2),
                     plank(random, {panes.x - 18, panes.y - 20, panes.width + 36, 13}, walnut),
                     moulding({panes.x - 9, panes.bottom() + 6}, panes.width + 18, {{5, 6}, {3, 1}}, paint)};
    return frame.filtered(castShadow({.offset = {1, 3}, .softness = 3}));
}

Node pendant() {
    // From workLamp's height of 205 the cord reaches 345, just past the ceiling at 340. Its lower
    // end, at 20, is hidden by the shade, which is 23 high.
    return {line("M0 -20 V-140", ink, 1),
            turned({{26, 0}, {22, 7}, {8, 15}, {4, 17}, {4, 23}}, burnished("#3c7a60"))};
}

} // namespace

Node workshop(const Camera& camera) {
    Random random("workshop");
    const Room room{camera, halfWidth, height, backWall};
    const Node hung{upholsteredChair("#3c5a70").rotated(4).at(280, -166), wallClock(random).at(-54, -180)};
    const Node onWall{toolBoard(random).at(-190, -156), shelfOfJars(random).at(-190, -228),
                      windowFrame(random), hung.filtered(castShadow({.offset = {4, 4}})),
                      roofTimbers(random)};
    const Node boards{floorboards(random, camera, room.floor(), "#7c6048"),
                      boardGrain(random, camera, room.floor())};
    // Later nodes cover earlier ones, so the list runs roughly from the back wall to the table and
    // lamp. Braces evaluate from left to right and the pieces share one Random, so adding one that
    // draws numbers alters those after it.
    return {walls(random, room),
            boards.filtered(grain({.frequency = {.2, .4}, .strength = .14, .octaves = 2})),
            onWall.at(camera.at({.z = backWall})),
            stackedPictures().at(camera.at({.x = 122, .z = 466})),
            leaningTimber(random).at(camera.at({.x = -322, .z = 450})),
            camera.recedingFaces({-298, -82, 80, 90, 425, backWall}, tone(oak, -.2)),
            joinersBench(random).at(camera.at({.x = -190, .z = 425})),
            chestOfDrawers(random, camera),
            litter(random, camera),
            toolTote(random).at(camera.at({.x = 66, .z = 420})),
            table(random, camera),
            pendant().at(camera.at(workLamp))};
}

Node workshopWindow(const Camera& camera) {
    Random random("workshop window");
    const Path roofs =
        "M60 -100 V-150 L80 -168 L100 -150 V-140 H108 V-158 H114 V-140 H128 V-176 L137 -226 L146 -176 V-134 "
        "H160 L176 -154 H204 V-166 H210 V-154 L222 -140 V-100Z";
    Path bars;
    // The inner += hands back the path, so one pass adds an upright and a crossbar. Steps of .25
    // give five of each, the outer edges included.
    for (double share : steps(0, 1, 1. / columns))
        (bars += segment(panes.point(share, 0), panes.point(share, 1))) +=
            segment(panes.point(0, share), panes.point(1, share));
    // One outline makes two rows of roofs. The far row is flipped, and moving it by 292 brings it
    // back to x 70 to 232. The near row hides its foot at -112 and itself ends at -100, below the
    // panes, where the clip trims it.
    const Node view{
        rect(panes, linear({{0, "#1c3468"}, {1, "#78a8cc"}})),
        motes(random, panes, {.count = 50, .colour = white, .radius = .8}),
        glow({192, -256}, {80}, moonlight, .8),
        dot({192, -256}, 16, "#f3f8ee"),
        fill(roofs, "#4c78a4").scaled(-1, .9).at(292, -22),
        glow({140, -120}, {120, 50}, moonlight, .35),
        fill(roofs, "#1a2c54").filtered(rimLight({.6, -.6}, .6)),
        line("M80 -146 v5 M184 -130 v5 M172 -130 v5 M137 -168 v5 M114 -126 v5", lamplight, 3).squareEnded()};
    return Node{view.clipped(panes), line(bars, "#141c34", 2.6), glow(panes.centre(), {150, 160}, haze, .2)}
        .at(camera.at({.z = backWall}));
}

Node moonOnFloor(const Camera& camera, Colour light) {
    // One unit of this plane is one pane. A column moves 31 to the right, a row 13 to the left and
    // 34 nearer, so the patch slants: row 3 begins at x 83, z 298.
    const Plane floor = camera.plane({122, 0, 400}, {.x = 31}, {.x = -13, .z = -34});
    Path patch;
    // Pane 5 falls in column 1, row 1. The .08 left free in a unit is the shadow of a bar, about
    // 2.5 wide.
    for (int pane = 0; pane < columns * rows; ++pane)
        patch += floor(Rect{double(pane % columns), double(pane / columns), .92, .92});
    // The blur grows with the focal length, so a closer shot keeps the same softness in proportion
    // to the panes.
    return fill(patch, linear({{0, light}, {1, light, .45}})).filtered(blur(camera.focalLength / 500, .1));
}

} // namespace level1::art::cut_scenes

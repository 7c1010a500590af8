// The hall's walls, boards, beams, windows and doors, as the room sees them.
#include "art/level4/hall/hall.h"
#include "art/level_kit/movement.h"

#include <tuple>

namespace level4::art::hall {
namespace {

const Plane back = camera.front(backZ);
const Plane left = camera.side(leftX);
const Plane right = camera.side(rightX);

/// Upright oak boards across an area of a plane, each its own shade, with gaps and nail heads.
Node boarding(const Plane& plane, Rect area, double boardWidth, Colour colour, std::string_view name) {
    Random random(name);
    Node wall{fill(plane(Path(area)), colour)};
    for (double x = area.x; x < area.right(); x += boardWidth) {
        const double w = std::min(boardWidth, area.right() - x);
        wall += fill(plane(Path(Rect{x, area.y, w, area.height})), tone(colour, random.spread(.12)));
        wall += line(plane(segment({x, area.y}, {x, area.bottom()})), "#24160e", 1.3);
        wall += line(plane(segment({x + 1.2, area.y}, {x + 1.2, area.bottom()})), tone(colour, .3), .5)
                    .opacity(.5);
        for (double y : {area.y + 8, area.bottom() - 8})
            wall += dot(plane(Point{x + w / 2, y}), 1.1, "#2a2420");
        // Knots and the river's damp rising up the boards.
        if (random.chance(.35)) {
            const Point k =
                plane(Point{x + random.between(4, w - 4), random.between(area.y + 10, area.bottom() - 10)});
            wall += oval(k, {1.6, 3}, "#3a2616").opacity(.7);
        }
    }
    return wall.filtered(grain({.frequency = {.5, .02}, .strength = .28, .octaves = 2}));
}

/// Lime plaster gone soft and patchy with damp, the lath showing here and there.
Node plasterWall(const Plane& plane, Rect area, std::string_view name) {
    Random random(name);
    Node wall{fill(plane(Path(area)), plaster)};
    for (int i = 0; i < 9; ++i) {
        const Point at{random.between(area.x, area.right()), random.between(area.y, area.bottom())};
        wall += fill(plane(ragged(random, {at, at + Point{random.between(20, 50), 4}, at + Point{30, 30},
                                           at + Point{-5, random.between(15, 35)}})),
                     tone(plaster, random.between(-.25, -.1)))
                    .opacity(.45);
    }
    // Damp creeping down from the eaves.
    wall += fill(plane(Path(Rect{area.x, area.y, area.width, 40})),
                 linear({{0, "#4a4436", .55}, {1, "#4a4436", 0}}, downwards));
    return wall.filtered(grain({.frequency = {.05, .05}, .strength = .12, .octaves = 2}));
}

} // namespace

Node ceiling() {
    const Plane top = camera.level(ceilingY);
    Node drawn{fill(top(Path(Rect{leftX, 200, rightX - leftX, backZ - 200})), "#4a3826")};
    for (double x = leftX; x < rightX; x += 28)
        drawn += line(top(segment({x, 200}, {x, backZ})), "#241810", 1.2);
    return drawn;
}

Node beams() {
    Node drawn;
    for (double z : {430.0, netBeamZ, backZ - 12}) {
        const Box beam{leftX, rightX, ceilingY - 26, ceilingY, z - 12, z + 12};
        const Point a = camera({leftX, ceilingY - 0, z - 12}), b = camera({rightX, ceilingY - 26, z - 12});
        drawn += camera.recedingFaces(beam, tone(weatheredOak, -.3));
        drawn += rect({a.x, a.y, b.x - a.x, b.y - a.y},
                      linear({{0, tone(weatheredOak, -.1)}, {1, tone(weatheredOak, -.45)}}));
        drawn += line(segment({a.x, b.y}, {b.x, b.y}), "#140c08", 1.5);
        // Adze marks along the face.
        Random random("beam " + std::to_string(int(z)));
        for (double x = a.x; x < b.x; x += random.between(14, 30))
            drawn += line(segment({x, a.y + 2}, {x + 6, b.y - 2}), "#2a1a10", .6).opacity(.4);
    }
    return drawn;
}

Node backWall() {
    const Rect wall{leftX, -ceilingY, rightX - leftX, ceilingY};
    Node drawn{plasterWall(back, {leftX, -ceilingY, rightX - leftX, ceilingY - 100}, "back plaster"),
               boarding(back, {leftX, -100, rightX - leftX, 100}, 18, weatheredOak, "back boards"),
               // The rail along the top of the boards, with a reed carving running its length.
               fill(back(Path(Rect{leftX, -108, rightX - leftX, 9})), tone(weatheredOak, -.1)),
               line(back(segment({leftX, -99}, {rightX, -99})), "#1e120a", 1.4),
               line(back(segment({leftX, -107}, {rightX, -107})), tone(weatheredOak, .35), .7)};
    // Under the eaves, a carved frieze: bound sheaves of reeds, and bulrush heads between them.
    Node frieze;
    const double friezeY = -ceilingY + 30;
    for (double x = leftX + 10; x < rightX - 30; x += 60) {
        frieze += reedBundle({x, friezeY, 16, 26}, weatheredOak, 5, false).at(0, 0);
        for (int i = -1; i <= 1; ++i)
            frieze += bulrush(24, 2.2, weatheredOak, "#4a3018").rotated(i * 22).at(x + 38, friezeY + 27);
    }
    drawn += fill(back(Path(Rect{leftX, friezeY - 4, rightX - leftX, 34})), tone(weatheredOak, -.3));
    drawn += projected(carved(frieze, .8), {leftX, friezeY - 4, rightX - leftX, 34}, back, 12);
    drawn += line(back(segment({leftX, friezeY + 30}, {rightX, friezeY + 30})), "#1a100a", 1.4);
    // Posts of the house's frame at the corners and between the bays.
    for (double x : {leftX, -350.0, 150.0, 280.0, rightX - 16})
        drawn += reedPost(back, {x, -ceilingY, 16, ceilingY}, weatheredOak);
    (void)wall;
    return drawn;
}

Node leftWall() {
    return {plasterWall(left, {500, -ceilingY, backZ - 500, ceilingY - 100}, "left plaster"),
            boarding(left, {500, -100, backZ - 500, 100}, 18, weatheredOak, "left boards"),
            fill(left(Path(Rect{500, -108, backZ - 500, 9})), tone(weatheredOak, -.1))};
}

Node rightWall() {
    return {plasterWall(right, {300, -ceilingY, backZ - 300, ceilingY - 100}, "right plaster"),
            boarding(right, {300, -100, backZ - 300, 100}, 18, weatheredOak, "right boards")};
}

Node floorBoards() {
    // Wide oak boards running away from the eye, each its own shade, with long grain, open gaps between, nail
    // heads at their ends, and a pale worn track from the river door to the table.
    const Plane floor = camera.level(0);
    Random random("floor");
    Node drawn{fill(floor(Path(Rect{leftX, 200, rightX - leftX, backZ - 200})), "#120a04")};
    for (double x = leftX; x < rightX; x += 22) {
        double z = 200;
        while (z < backZ) {
            // Each run of board is its own length and shade, butted end to end.
            const double end = std::min(backZ, z + random.between(180, 420));
            const Colour plank = tone(boards, random.between(-.16, .12));
            const Path board = floor(Path(Rect{x + .8, z, 20.4, end - z}));
            drawn += fill(board, plank);
            Node grain;
            for (int streak = 0; streak < 4; ++streak) {
                const double across = random.between(2, 20), swing = random.spread(2);
                grain += line(floor(Path(Point{x + across, z})
                                        .curveTo({x + across + swing, z + (end - z) * .35},
                                                 {x + across - swing, z + (end - z) * .65})
                                        .lineTo({x + across, end})),
                              streak % 2 ? tone(plank, -.35) : tone(plank, .2), random.between(.5, 1.1))
                             .opacity(.5);
            }
            // A knot here and there.
            if (random.chance(.25))
                grain += oval(floor(Point{x + random.between(5, 17), random.between(z, end)}), {2.4, 1.2},
                              tone(plank, -.5));
            drawn += grain.clipped(board);
            // The butt joint and its two nails.
            drawn += line(floor(segment({x + .8, end}, {x + 21.2, end})), "#140c06", 1.2);
            for (const double nail : {x + 5, x + 17})
                drawn += dot(floor(Point{nail, end - 4}), 1, "#1a1410");
            z = end;
        }
        // The gap between boards, opened by the damp.
        drawn += line(floor(segment({x, 200}, {x, backZ})), "#0a0604", 1.6);
        drawn += line(floor(segment({x + 1.6, 200}, {x + 1.6, backZ})), tone(boards, .4), .6).opacity(.35);
    }
    // The track worn pale by feet, between the river door and the table.
    drawn +=
        fill(floor(polygon({{leftX, 600}, {leftX, 700}, {200, 360}, {300, 300}, {300, 240}, {100, 300}})),
             tone(boards, .3))
            .opacity(.18)
            .filtered(blur(8));
    // Wet where the river door lets the rain in.
    drawn += fill(floor(Path(Rect{leftX, 640, 160, 160})), radial({{0, "#1a2a30", .55}, {1, "#1a2a30", 0}}));
    drawn += rushMatting({-280, 400, 470, 300});
    return drawn.filtered(grain({.frequency = {.04, .6}, .strength = .2, .octaves = 2}));
}

Node rainOnGlass(std::string_view name, Rect pane, double strength) {
    Random random(name);
    Node rain;
    for (int i = 0; i < int(pane.width * pane.height / 180); ++i) {
        const Point top{random.between(pane.x, pane.right()), random.between(pane.y, pane.bottom())};
        const double length = random.between(4, 16);
        rain += line(Path(top).curveTo(top + Point{random.spread(1.5), length * .5},
                                       top + Point{random.spread(1), length}),
                     "#dfeaf4", random.between(.3, .8))
                    .opacity(random.between(.25, .6) * strength);
        rain += dot(top + Point{0, length}, random.between(.5, 1.1), "#eef6ff").opacity(.6 * strength);
    }
    return rain.clipped(Path(pane));
}

Node riverWindows() {
    Node drawn;
    for (double x : windowX) {
        const Rect opening{x, -windowTop, windowWidth, windowTop - windowSill};
        const Point a = back(Point{opening.x, opening.y}), b = back(Point{opening.right(), opening.bottom()});
        const Rect pane{a.x, a.y, b.x - a.x, b.y - a.y};
        // The storm over the river: low cloud, the far bank's trees, the water ruffled by rain.
        Node view{rect(pane, linear({{0, "#3c4c64"},
                                     {.45, "#7a8ca0"},
                                     {.62, "#a0adb8"},
                                     {.66, "#28383a"},
                                     {.72, "#335a5c"},
                                     {1, "#1c3a40"}})),
                  fill(Path(Point{pane.x, pane.point(0, .64).y})
                           .curveTo(pane.point(.3, .55), pane.point(.5, .62))
                           .curveTo(pane.point(.7, .57), pane.point(1, .6))
                           .lineTo(pane.point(1, .67))
                           .lineTo(pane.point(0, .67))
                           .close(),
                       "#1e2a2c")};
        // Low storm cloud dragging over the far bank.
        for (double share : {.1, .38, .7})
            view += glow(pane.point(share + .1, .16 + share * .12), {pane.width * .4, pane.height * .07},
                         "#283446", .8);
        view += glow(pane.point(.8, .42), {pane.width * .35, pane.height * .06}, "#c8d4e0", .35);
        Random random("river " + std::to_string(int(x)));
        for (int i = 0; i < 14; ++i) {
            const Point p = pane.point(random.between(0, 1), random.between(.7, 1));
            view += line(segment(p, p + Point{random.between(4, 14), 0}), "#9ab8c0", .6).opacity(.5);
        }
        // Sheets of rain slanting from the left across the river.
        for (double s = -.3; s < 1.2; s += .09)
            view += line(segment(pane.point(s, 0), pane.point(s + .25, 1)), "#c8d4e0", .5).opacity(.18);
        view += rainOnGlass("glass " + std::to_string(int(x)), pane, 1);
        drawn += Node{view}.clipped(Path(pane));
        // The deep oak reveal, its sill, and the mullion and transom carved as bound reeds.
        drawn += rectLine(pane.inset(-2), "#1e140c", 4);
        const double mid = opening.x + opening.width / 2;
        drawn += reedPost(back, {mid - 5, opening.y, 10, opening.height}, weatheredOak);
        drawn += reedPost(back, {opening.x - 12, opening.y, 12, opening.height}, weatheredOak);
        drawn += reedPost(back, {opening.right(), opening.y, 12, opening.height}, weatheredOak);
        drawn += fill(back(Path(Rect{opening.x, opening.y + 78, opening.width, 6})), tone(weatheredOak, -.2));
        drawn += fill(back(Path(Rect{opening.x - 20, opening.y - 14, opening.width + 40, 14})),
                      tone(weatheredOak, -.05));
        drawn += projected(
            carved(Node{bulrush(30, 2.2, weatheredOak, tone(weatheredOak, -.25)).rotated(-80).at(-4, 7),
                        bulrush(30, 2.2, weatheredOak, tone(weatheredOak, -.25)).rotated(80).at(4, 7)}
                       .at(opening.width / 2, 0)),
            {opening.x - 20, opening.y - 14, opening.width + 40, 14}, back, 4);
        // The sill projects into the room.
        drawn += camera.recedingFaces(
            {opening.x - 14, opening.right() + 14, windowSill - 6, windowSill, backZ - 18, backZ},
            tone(weatheredOak, .05));
        // Small panes in lead.
        for (double y = opening.y + 26; y < opening.bottom(); y += 26)
            drawn += line(back(segment({opening.x, y}, {opening.right(), y})), "#2a2a30", .8).opacity(.7);
    }
    return drawn;
}

Rect labDoorOnStage() {
    const Point a = back(Point{labLeft - 14, -labHeight - 18}), b = back(Point{labRight + 14, 0});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

namespace {

Path labArch(double inset = 0) {
    const double mid = (labLeft + labRight) / 2, r = (labRight - labLeft) / 2 - inset;
    const double spring = -labHeight + r + inset;
    Path outline(Point{mid - r, -inset * 0});
    outline.lineTo({mid - r, spring});
    for (int a = 180; a <= 360; a += 15)
        outline.lineTo({mid + r * cosine(a), spring + r * sine(a)});
    outline.lineTo({mid + r, 0});
    outline.close();
    return outline;
}

Node labFrame() {
    const double mid = (labLeft + labRight) / 2;
    Node frame{fill(back(labArch(-12)), tone(weatheredOak, -.2))};
    frame += reedPost(back, {labLeft - 12, -labHeight + 66, 12, labHeight - 66}, weatheredOak);
    frame += reedPost(back, {labRight, -labHeight + 66, 12, labHeight - 66}, weatheredOak);
    // A bulrush sheaf at the crown of the arch.
    frame += projected(carved(Node{bulrush(26, 2.4, weatheredOak, "#4a3018").rotated(-20),
                                   bulrush(30, 2.4, weatheredOak, "#4a3018"),
                                   bulrush(26, 2.4, weatheredOak, "#4a3018").rotated(20)}
                                  .at(24, 30)),
                       {mid - 24, -labHeight - 14, 48, 32}, back, 3);
    return frame;
}

Node labLeafFace(bool orbSet = false) {
    // Dark oak boards with a hollow of smooth glass at the centre: no handle, no keyhole.
    const double mid = (labLeft + labRight) / 2;
    Node face{fill(labArch(), "#3a2818")};
    for (double x = labLeft; x < labRight; x += 21)
        face += line(segment({x, 0}, {x, -labHeight}), "#1a100a", 1.4);
    // Iron strap hinges ending in bulrush heads, studded along their length.
    for (double y : {-160.0, -56.0}) {
        face += rect({labLeft, y - 2, labRight - labLeft - 22, 12}, metal("#2e2e34", downwards), 1.5);
        face += line(segment({labLeft, y + 10.5}, {labRight - 22, y + 10.5}), "#0e0a08", 1.2).opacity(.7);
        face += fill(Path(Point{labRight - 24, y - 4})
                         .curveTo({labRight - 12, y - 6}, {labRight - 8, y + 4}, {labRight - 6, y + 4})
                         .curveTo({labRight - 8, y + 4}, {labRight - 12, y + 14}, {labRight - 24, y + 12})
                         .close(),
                     metal("#2e2e34", downwards));
        for (double x = labLeft + 10; x < labRight - 24; x += 24)
            face += dot({x, y + 4}, 2, metal("#7a7a80"));
    }
    for (double x = labLeft + 10; x < labRight; x += 21)
        for (double y : {-200.0, -110.0, -20.0})
            face += dot({x, y}, 1.3, metal("#6a6a70"));
    face += dot({mid, -110}, 16,
                radial({{0, "#a8c8c0"}, {.6, "#405a58"}, {1, "#141c1c"}}, {.centre = {.35, .35}}));
    face += ovalLine({mid, -110}, {17}, "#8a7a5a", 2);
    face += dot({mid - 6, -116}, 3, white).opacity(.45);
    if (orbSet)
        face += Node{glow({mid, -110}, {30}, "#e8e0ff", .6),
                     dot({mid, -110}, 13,
                         radial({{0, white}, {.5, "#d8c8f0"}, {1, "#7a6a9a"}}, {.centre = {.35, .3}}))};
    return Node{face}.clipped(labArch()).filtered(
        grain({.frequency = {.6, .03}, .strength = .3, .octaves = 2}));
}

} // namespace

Node labSeam() {
    // Light leaking out of the gap round the leaf: spilled wide over the frame, bright in the crack itself,
    // and a thread of it down the seams between the boards; a pool of it on the boards under the door.
    const Point sillLeft = back(Point{labLeft, 0}), sillRight = back(Point{labRight, 0});
    Node seams;
    for (double x = labLeft + 21; x < labRight - 1; x += 21)
        seams += line(back(segment({x, -8}, {x, -labHeight + 30})), sealGreen, .6);
    return {line(back(labArch(1)), sealGreen, 9).opacity(.35).filtered(blur(7)),
            line(back(labArch(1)), sealGreen, 3).opacity(.8).filtered(blur(1.6)),
            line(back(labArch(1)), "#e8fff0", .7), seams.opacity(.35).filtered(blur(1.2)),
            glow(between(sillLeft, sillRight) + Point{0, 4}, {(sillRight.x - sillLeft.x) * .7, 7}, sealGreen,
                 .45)};
}

Node labDoorSealed(bool sealed) {
    return {labFrame(),
            projected(labLeafFace(), {labLeft, -labHeight, labRight - labLeft, labHeight}, back, 6),
            sealed ? labSeam() : Node{}};
}

Node labDoorOpen(double degrees) {
    // Beyond: the laboratory's green lamps, a shelf of flasks and the copper glint of the still.
    const Rect r = labDoorOnStage();
    Node beyond{fill(back(labArch()), linear({{0, "#10302a"}, {.6, "#1c4a3a"}, {1, "#0c1a14"}})),
                glow(r.point(.3, .35), {22, 26}, "#9effc0", .9),
                glow(r.point(.78, .3), {18, 22}, "#9effc0", .7),
                rect({r.x + 10, r.y + r.height * .52, r.width - 20, 3}, "#2a1a10"),
                glow(r.point(.55, .78), {26, 14}, "#ff8a3a", .55)};
    for (double share : {.25, .4, .55, .7})
        beyond += turned({{4, 0}, {4, 6}, {1.4, 9}, {1.6, 12}}, ball("#6adfa0")).at(r.point(share, .52));
    const Node leaf = swungDoor(camera,
                                {{0, -labHeight, labRight - labLeft, labHeight},
                                 6,
                                 labLeafFace(true).at(-labLeft, 0),
                                 labLeafFace(true).at(-labLeft, 0),
                                 "#2a1c10"},
                                {labLeft, 0, backZ}, -degrees);
    return {labFrame(), Node{beyond}.clipped(back(labArch())), leaf.clipped(back(labArch()))};
}

namespace {

Node wetStep(Rect r) {
    Random random("wet step");
    Node wet{oval(r.point(.42, .8), {r.width * .12, r.height * .012}, "#8aa0b0").opacity(.35),
             oval(r.point(.7, .77), {r.width * .08, r.height * .009}, "#9ab0c0").opacity(.3)};
    for (int i = 0; i < 9; ++i) {
        const double share = random.between(.05, .95);
        const Point a = between(r.point(0, .812), r.point(1, .752), share);
        wet += line(segment(a, a + Point{random.between(3, 8), -random.between(.4, 1)}), "#c8d8e4", .4)
                   .opacity(.5);
    }
    // Drips running off the lip into the river.
    for (double share : {.2, .5, .83}) {
        const Point a = between(r.point(0, .83), r.point(1, .765), share);
        wet += line(segment(a, a + Point{0, 4}), "#9ab0bc", .4).opacity(.6);
        wet += dot(a + Point{0, 5}, .5, "#c8d8e4").opacity(.7);
    }
    return wet;
}

} // namespace

Rect riverDoorOnStage() {
    const Point a = left(Point{riverNear, -riverHeight}), b = left(Point{riverFar, 0});
    return {std::min(a.x, b.x), a.y, std::abs(b.x - a.x), left(Point{riverNear, 0}).y - a.y};
}

Node riverDoorway(bool fishRising) {
    const Rect opening{riverNear, -riverHeight, riverFar - riverNear, riverHeight};
    const Path hole = left(Path(opening));
    const Rect r = riverDoorOnStage();
    // The storm over the far bank, the black river, and the landing step going down to it between two stilts.
    Node outside{
        fill(hole,
             linear({{0, "#3a4a5e"}, {.3, "#2a3a48"}, {.34, "#141c1e"}, {.4, "#0e1a1e"}, {1, "#060c10"}})),
        fill(polygon({r.point(0, .36), r.point(.4, .31), r.point(1, .34), r.point(1, .4), r.point(0, .42)}),
             "#10181a"),
        fill(polygon({r.point(0, .8), r.point(1, .74), r.point(1, .86), r.point(0, .95)}), "#3a2c20"),
        fill(polygon({r.point(0, .8), r.point(1, .74), r.point(1, .76), r.point(0, .83)}), "#6a5844"),
        line(segment(r.point(0, .8), r.point(1, .74)), "#a8b8c0", 1).opacity(.5),
        rect({r.point(.12, .4).x, r.point(0, .4).y, 5, r.height * .42}, "#1e1610"),
        rect({r.point(.8, .4).x, r.point(0, .4).y, 5, r.height * .38}, "#1e1610")};
    Random random("landing rain");
    for (int i = 0; i < 10; ++i)
        outside += ovalLine(r.point(random.between(.1, .9), random.between(.45, .68)),
                            {random.between(2, 5), 1}, "#7a9aa4", .4)
                       .opacity(.35);
    // A glint of light along the black water, and fish turning just under it: dark backs, a fin, soft rings.
    for (int i = 0; i < 8; ++i) {
        const Point g = r.point(random.between(.05, .8), random.between(.42, .7));
        outside += line(segment(g, g + Point{random.between(3, 9), 0}), "#6a8a98", .5).opacity(.45);
    }
    // The current dragging past the stilts, and the swell rising against the step's lip.
    for (int i = 0; i < 7; ++i) {
        const double y = random.between(.44, .72);
        const Point a = r.point(random.between(-.1, .3), y), b = r.point(random.between(.6, 1.1), y + .02);
        outside += line(Path(a).curveTo(between(a, b) + Point{0, -1.5}, b), "#24404c", random.between(.5, 1))
                       .opacity(.5);
    }
    outside += fill(polygon({r.point(0, .74), r.point(1, .69), r.point(1, .745), r.point(0, .8)}),
                    linear({{0, "#0a161c", 0}, {1, "#1e3a46", .8}}, downwards));
    for (double share = .02; share < 1; share += .09) {
        const Point a = between(r.point(0, .785), r.point(1, .73), share);
        outside += line(Path(a).curveTo(a + Point{2, -1.4}, a + Point{5, -.4}), "#b8ccd4", .5).opacity(.55);
    }
    // Under the black water, fish turn: dim backs, a pale flash of belly as one rolls.
    for (const auto& [share, down, turn] : {std::tuple{.22, .62, -12.0}, {.52, .5, 18.0}, {.78, .66, 4.0}}) {
        const Point p = r.point(share, down);
        const double k = fishRising ? 1 : .6;
        outside +=
            Node{fill(Path("M-9 0 C-5 -3 5 -3 8 -.5 L12 -3 L11 0 L12 3 L8 .5 C5 3 -5 3 -9 0Z"), "#1c3038"),
                 line(Path("M-7 .8 C-3 2 3 2 7 .8"), "#6a8a96", .5).opacity(.7)}
                .rotated(turn)
                .at(p)
                .opacity(.55 * k)
                .filtered(blur(.5));
    }
    if (fishRising)
        for (double share : {.35, .68}) {
            const Point p = r.point(share, .56);
            outside += ovalLine(p, {10, 2.6}, "#7a98a4", .6).opacity(.5);
            outside += ovalLine(p, {6, 1.6}, "#8aa8b4", .5).opacity(.6);
            outside += fill(Path(p + Point{-6, .4}).curveTo(p + Point{-1, -3.4}, p + Point{6, .4}).close(),
                            "#3a4a54");
            outside += fill(
                Path(p + Point{-1, -2.2}).lineTo(p + Point{1.6, -4.4}).lineTo(p + Point{2.2, -1.8}).close(),
                "#2a363e");
            outside +=
                line(Path(p + Point{-5, -.2}).curveTo(p + Point{-1, -3}, p + Point{4, -.6}), "#a8c0cc", .4)
                    .opacity(.7);
        }
    // The door itself stands open, swung back flat against the wall.
    const Plane wallFace = camera.side(leftX + 5);
    const Rect leaf{riverNear - 114, -riverHeight + 4, 110, riverHeight - 4};
    const Node openLeaf{boarding(wallFace, leaf, 22, tone(weatheredOak, -.15), "river door"),
                        fill(wallFace(Path(Rect{leaf.x, -118, leaf.width, 8})), "#2e2a28"),
                        fill(wallFace(Path(Rect{leaf.x, -40, leaf.width, 8})), "#2e2a28"),
                        line(wallFace(Path(leaf)), "#140c08", 1.4)};
    return {openLeaf, Node{outside}.clipped(hole),
            reedPost(left, {riverNear - 14, -riverHeight - 14, 14, riverHeight + 14}, weatheredOak),
            reedPost(left, {riverFar, -riverHeight - 14, 14, riverHeight + 14}, weatheredOak),
            fill(left(Path(Rect{riverNear - 14, -riverHeight - 16, riverFar - riverNear + 28, 16})),
                 tone(weatheredOak, -.2)),
            // The landing step shining wet: the storm's light caught in its puddles and along its grain.
            wetStep(r),
            // The worn oak sill, wet from the rain blowing in.
            fill(left(Path(Rect{riverNear, -5, riverFar - riverNear, 5})), "#5a4430"),
            line(left(segment({riverNear, -5}, {riverFar, -5})), "#9ab0bc", .8).opacity(.6)};
}

} // namespace level4::art::hall

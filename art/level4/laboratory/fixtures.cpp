// The laboratory's furniture as the room shows it: the still on its furnace, the cabinets, the shelves, the
// bench, the iron door down to the vault and the stone kingfisher on its perch.
#include "art/level4/laboratory/laboratory.h"
#include "art/level_kit/movement.h"

#include <algorithm>
#include <cmath>

namespace level4::art::laboratory {

Rect onStage(Position corner, double width, double height) {
    const Point a = camera({corner.x, corner.y + height, corner.z}),
                b = camera({corner.x + width, corner.y, corner.z});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

Rect bookcaseOnStage() {
    return onStage({bookcaseLeft, 0, backWallZ - 30}, bookcaseRight - bookcaseLeft, bookcaseHeight);
}
Rect doorwayOnStage() {
    return onStage({doorLeft, 0, backWallZ}, doorRight - doorLeft, doorHeight);
}
Rect vaultDoorOnStage() {
    return onStage({vaultLeft, 0, backWallZ - 4}, vaultRight - vaultLeft, vaultHeight);
}
Rect windowOnStage() {
    return onStage({windowLeft, windowSill, backWallZ}, windowRight - windowLeft, windowTop - windowSill);
}
Rect stillOnStage() {
    return onStage({-furnaceHalf, 0, stillFoot.z - furnaceHalf}, 2 * furnaceHalf,
                   furnaceHeight + panHeight + domeHeight);
}
Rect cabinetOnStage() {
    return onStage(cabinetFoot, cabinetWidth, cabinetHeight);
}
Point panOnStage() {
    return camera({0, furnaceHeight + panHeight * .6, stillFoot.z - furnaceHalf});
}
Point beakOnStage() {
    const double s = camera.focalLength / perchFoot.z * birdScale;
    return camera({perchFoot.x, perchHeight, perchFoot.z}) + Point{-24 * s, -24 * s};
}
Point birdOnStage() {
    const double s = camera.focalLength / perchFoot.z * birdScale;
    return camera({perchFoot.x, perchHeight, perchFoot.z}) + Point{-4 * s, -14 * s};
}
Point flaskOnStage() {
    return camera({tapX, 0, stillFoot.z - furnaceHalf - 10});
}
Point jarOnStage() {
    return camera({shelfFoot.x + 36, shelfBoards[2] + 1, shelfFoot.z});
}
Point cardOnStage() {
    return camera({shelfFoot.x + 88, shelfBoards[1] + 1, shelfFoot.z + 2});
}
Point boxOnStage() {
    return camera({benchFoot.x + 40, benchHeight, benchFoot.z + 6});
}
Point dishOnStage() {
    return camera({118, windowSill + 2, backWallZ - 8});
}
Point pearlOnStage() {
    return dishOnStage() + Point{2, -5};
}
Rect cabinetOpening() {
    const Rect c = cabinetOnStage();
    return {c.x + c.width * .21, c.y + c.height * .285, c.width * .58, c.height * .43};
}
Point knobOnStage() {
    return cabinetOpening().point(.5, .52);
}
Point bookOnStage() {
    const Rect c = bookcaseOnStage();
    return c.point(.5, .66);
}
Node roomPaint() {
    return {vault(),     backWall(),
            floor(),     lamps(false),
            doorway(),   wallShelves(),
            perch(),     sillDish(),
            shelves(),   barkJar().scaled(camera.focalLength / shelfFoot.z).at(jarOnStage()),
            furnace(),   bench(),
            crankHook(), herbs()};
}
Point crankOnStage() {
    return camera({nail.x, nail.y - 24, nail.z});
}

namespace {

double scaleAt(double z) {
    return camera.focalLength / z;
}

Node woodFront(Rect area, Colour colour) {
    return block(area, colour, .7).filtered(uprightWood());
}

/// One piece of glassware or stoneware for a shelf, in centimetres, standing on the origin; its width back.
Node shelfVessel(Random& random, double& width) {
    const Colour glass = random.pick({Colour("#4a8a6a"), Colour("#7a5a8a"), Colour("#a07a3a"),
                                      Colour("#5a7a9a"), Colour("#3a6a4a"), Colour("#8a3a2a")});
    const Colour clay = random.pick({Colour("#a08a6a"), Colour("#7a6a58"), Colour("#b0a080")});
    const double size = random.between(.75, 1.15);
    Node v;
    double top = 0;
    const int kind = random.pick({0, 0, 1, 1, 2, 3, 4});
    switch (kind) {
    case 0: // a tall bottle
        width = 11;
        top = -24;
        v = {turned({{5, 0}, {5.5, 3}, {5.5, 13}, {2, 17}, {1.8, 23}, {2.4, 24}}, tube(glass)),
             line(Path("M-3.4 -2 V-12"), white, .9).opacity(.5)};
        if (random.chance(.6))
            v += rect({-4.6, -10, 9.2, 5}, "#d8c8a0");
        break;
    case 1: // a round flask with a long neck
        width = 13;
        top = -20;
        v = {dot({0, -6.5}, 6.5,
                 radial({{0, tone(glass, .4)}, {.6, glass}, {1, tone(glass, -.5)}}, {.centre = {.35, .35}})),
             rect({-1.6, -20, 3.2, 8}, tube(tone(glass, .1))), dot({-2.4, -8.6}, 1.4, white).opacity(.6)};
        break;
    case 2: // a stoneware jar, tied over with parchment
        width = 12;
        v = {turned({{5, 0}, {6, 4}, {6, 11}, {4.5, 13}, {5, 14}}, tube(clay)),
             rect({-5.2, -15.4, 10.4, 2}, "#d8c8a0", 1), rect({-3.4, -9, 6.8, 4}, "#e8dcb8")};
        break;
    case 3: // a retort lying with its neck down to the right
        width = 16;
        v = {dot({-2, -5.5}, 5.5,
                 radial({{0, tone(glass, .4)}, {1, tone(glass, -.4)}}, {.centre = {.35, .35}})),
             line(Path("M1 -9 C6 -13 10 -10 13 -2"), tube(glass), 2),
             dot({-4, -7.5}, 1.2, white).opacity(.6)};
        break;
    default: // a squat specimen jar with something pale inside
        width = 12;
        v = {rect({-5, -12, 10, 12}, tube(tone(glass, .2)), 1.5), dot({0, -6}, 3, "#c8b890").opacity(.7),
             rect({-5.6, -14, 11.2, 2.6}, metal(brass, downwards), 1),
             line(Path("M-3.4 -1.5 V-11"), white, .7).opacity(.45)};
        break;
    }
    // Each its own: a liquid standing at its own height in the glass, a cork, wax or glass stopper, the
    // lamps caught in a bright streak on one shoulder and the fire's orange in the other rim.
    if (kind != 2 && random.chance(.7)) {
        const double level = -random.between(2, 9);
        v += line(segment({-width * .34, level}, {width * .34, level}), tone(glass, .5), .5).opacity(.6);
    }
    const double neck = top;
    switch (top < 0 ? random.whole(0, 3) : 3) {
    case 0:
        v += rect({-1.8, neck - 2.4, 3.6, 3}, tube("#a07a4a"), .6);
        break;
    case 1:
        v += dot({0, neck - .6}, 2.2, ball("#8a1e1e"));
        break;
    case 2:
        v += dot({0, neck - 1.6}, 1.8, radial({{0, "#e0fff0", .8}, {1, glass, .6}}));
        break;
    default:
        break;
    }
    v += line(Path(Point{-width * .3, -random.between(3, 6)}).lineTo({-width * .26, -random.between(8, 14)}),
              "#f0fff8", random.between(.6, 1.2))
             .opacity(random.between(.5, .85));
    v += line(Path(Point{width * .38, -1}).lineTo({width * .36, -random.between(5, 9)}), "#ffa050", .6)
             .opacity(random.between(.25, .5));
    width *= size;
    return v.scaled(size);
}

/// A row of vessels standing shoulder to shoulder along a board, skipping the stretches given.
Node crowdedRow(Random& random, Position start, double length,
                std::initializer_list<std::pair<double, double>> gaps) {
    const double s = scaleAt(start.z);
    Node row;
    for (double x = 3; x < length - 6;) {
        double width = 10;
        Node v = shelfVessel(random, width);
        bool free = x + width < length;
        for (auto [from, to] : gaps)
            if (x + width > from && x < to)
                free = false;
        if (free)
            row += v.scaled(s).at(
                camera({start.x + x + width / 2, start.y + .5, start.z + random.between(2, 8)}));
        x += width + random.between(.5, 2.5);
    }
    return row;
}

} // namespace

namespace {

/// Quill flying low over the river before the tall house at dusk, as the bookcase's glass shows it.
Node paneDusk(Rect area) {
    const Point house = area.point(.68, .62);
    const double u = area.width / 100;
    return Node{
        rect(area,
             linear({{0, "#2a3a6a"}, {.45, "#c07050"}, {.62, "#e0a060"}, {.66, "#3a5a6a"}, {1, "#1a2a3a"}})),
        fill(Path(Point{house.x - 12 * u, house.y})
                 .lineTo({house.x - 12 * u, house.y - 36 * u})
                 .lineTo({house.x, house.y - 48 * u})
                 .lineTo({house.x + 12 * u, house.y - 36 * u})
                 .lineTo({house.x + 12 * u, house.y})
                 .close(),
             "#1a1420"),
        rect({house.x - 14 * u, house.y, 2 * u, 14 * u}, "#1a1420"),
        rect({house.x + 12 * u, house.y, 2 * u, 14 * u}, "#1a1420"),
        rect({house.x - 3 * u, house.y - 30 * u, 6 * u, 6 * u}, "#f0c060"),
        line(Path(area.point(.1, .8)).curveTo(area.point(.3, .76), area.point(.5, .8)), "#6a8aa0", u)
            .opacity(.6),
        fill(Path(area.point(.18, .7))
                 .lineTo(area.point(.32, .66))
                 .lineTo(area.point(.4, .69))
                 .lineTo(area.point(.3, .72))
                 .close(),
             "#1a8ad0"),
        dot(area.point(.3, .71), 1.6 * u, "#f08030")}
        .clipped(Path(area));
}

} // namespace

Node bookcase(int stage, double doorSlide) {
    // A tall oak book cabinet, its glass door leaded in a dozen panes; the knob's socket on its right stile.
    const Rect c = bookcaseOnStage();
    const double s = scaleAt(backWallZ - 30);
    Node drawn{camera.recedingFaces(
                   {bookcaseLeft, bookcaseRight, 0, bookcaseHeight, backWallZ - 30, backWallZ}, darkOak),
               woodFront(c, darkOak)};
    const Rect inside = c.inset(8 * s);
    drawn += rect(inside, "#1a120c");
    Random random("bookcase books");
    for (double y : {.18, .42, .66, .9}) {
        const double shelfY = inside.y + inside.height * y;
        drawn += rect({inside.x, shelfY, inside.width, 2.4 * s}, "#4a2e1a");
        for (double x = inside.x + 1; x < inside.right() - 4;) {
            const double w = random.between(3, 6) * s, h = random.between(20, 28) * s;
            const Colour colour =
                random.pick({Colour("#6a2a20"), Colour("#2a4a3a"), Colour("#3a3050"), Colour("#7a5a2a")});
            drawn += rect({x, shelfY - h, w, h}, tube(colour), .6);
            x += w + .5;
        }
    }
    // The leaded door over the shelves, its panes a painting of the kingfisher over the river: mixed up
    // until the door has been set, whole as it slides to the left along its rail.
    static constexpr int mixed[] = {5, 9, 1, 11, 0, 7, 3, 10, 2, 8, 4, 6};
    const Node picture = paneDusk(inside);
    Node door;
    for (int pane = 0; pane < 12; ++pane) {
        const int shows = stage < 3 ? mixed[pane] : pane;
        const Rect to{inside.x + inside.width * (pane % 3) / 3, inside.y + inside.height * (pane / 3) / 4,
                      inside.width / 3, inside.height / 4};
        const Rect from{inside.x + inside.width * (shows % 3) / 3, inside.y + inside.height * (shows / 3) / 4,
                        inside.width / 3, inside.height / 4};
        door += picture.at(to.x - from.x, to.y - from.y).clipped(Path(to)).opacity(.8);
    }
    door += rect(inside, linear({{0, "#c0e8d0", .2}, {.5, "#c0e8d0", 0}, {1, "#203028", .3}}, {1, 1}));
    for (int col = 1; col < 3; ++col)
        door += line(segment(inside.point(col / 3.0, 0), inside.point(col / 3.0, 1)), tube(leadGrey), 2.2);
    for (int row = 1; row < 4; ++row)
        door += line(segment(inside.point(0, row / 4.0), inside.point(1, row / 4.0)), tube(leadGrey, {0, 1}),
                     2.2);
    // Each pane sits a little askew in its lead, so each catches the lamps' green at its own angle.
    Random glints("bookcase glints");
    for (int pane = 0; pane < 12; ++pane) {
        const Rect p{inside.x + inside.width * (pane % 3) / 3, inside.y + inside.height * (pane / 3) / 4,
                     inside.width / 3, inside.height / 4};
        const double from = glints.between(.1, .5);
        door +=
            line(segment(p.point(from, .85), p.point(from + .3, .15)), "#e0fff0", glints.between(.8, 1.6) * s)
                .opacity(glints.between(.12, .3))
                .clipped(Path(p));
        door += line(segment(p.point(0, 0), p.point(1, 0)), "#a0b0a8", .5).opacity(.5);
    }
    door += rectLine(inside, "#3a2414", 2.5);
    if (stage >= 2)
        door += dot(inside.point(.92, .5), 2.2 * s, ball(brass));
    else
        door += dot(inside.point(.92, .5), 1.6 * s, "#0e0a06");
    // It runs into a pocket in the left side, so only the part still over the shelves shows.
    drawn += door.at(-inside.width * .96 * doorSlide, 0).clipped(Path(inside.inset(-1)));
    // The serpent cast on the cornice.
    drawn += serpentRelief(7 * s, brass, 2.4 * s).at(c.point(.5, .04));
    drawn += moulding(c.point(0, 0) + Point{-3, -4}, c.width + 6, {{3, 2}, {2, 1}}, darkOak);
    return drawn;
}

Node flask(double fill) {
    Node drawn{dot({0, -8}, 8, radial({{0, "#a0c8b0", .5}, {1, "#305040", .7}}, {.centre = {.35, .35}})),
               rect({-2.4, -22, 4.8, 8}, "#6a9a88"), dot({-3, -11}, 2, white).opacity(.6)};
    if (fill > 0)
        drawn += dot({0, -8}, 7.4, brewColour(8))
                     .clipped(Path(Rect{-9, -8 - 7.4 + 14.8 * (1 - fill), 18, 16}))
                     .opacity(.9);
    return drawn;
}

Node barkJar() {
    return {contactShadow({9, 2}), turned({{8, 0}, {9, 6}, {9, 18}, {7, 22}, {7.5, 24}}, tube("#8a7458")),
            line(Path("M-8.6 -8 H8.6"), "#5a4a38", 1), rect({-5, -14, 10, 6}, "#e0d0a8"),
            oval({0, -24}, {6.5, 1.6}, "#2a1e14")};
}

Node barkCurl() {
    // A strip of willow bark rolled on itself: rough grey-brown outside, the pale inner bark showing in the
    // curl.
    const double s = camera.focalLength / shelfFoot.z;
    const Path course("M0 -22 C1 -30 6 -35 10 -31 C13 -28 10 -24 7 -26");
    return Node{line(course, "#3a2414", 4.6), line(course, "#8a6a48", 3.4),
                line(Path("M1.4 -23 C2.4 -30 6 -33 9 -30.5"), "#e0c090", 1.1),
                line(Path("M-.8 -25 L.6 -25.4 M0 -28 L1.6 -28.6"), "#3a2414", .5)}
        .scaled(s)
        .at(jarOnStage());
}

Node foldedCard() {
    return {fill(Path("M-10 0 L-8 -22 L8 -24 L10 -2 Z"), face("#e8d8b0")).stroked("#6a5a40", .5),
            line(Path("M-.4 -23 L.6 -1"), "#b8a880", .5),
            fill(Path("M.6 -1 L10 -2 L8 -24 L-.4 -23 Z"), black).opacity(.12),
            line(Path("M-9 -12 L9 -13"), "#a03040", 1.6), fill(Path("M-4 -14 L0 -10 L4 -14 Z"), "#a03040")};
}

Node shelves() {
    // A tall free-standing rack of flasks and jars, front left, its uprights carved with the serpent.
    const double s = scaleAt(shelfFoot.z);
    const Rect r = onStage(shelfFoot, shelfWidth, shelfHeight);
    Node drawn{contactShadow({r.width * .6, 6}).at(r.centre().x, r.bottom()),
               camera.recedingFaces(
                   {shelfFoot.x, shelfFoot.x + shelfWidth, 0, shelfHeight, shelfFoot.z, shelfFoot.z + 36},
                   "#3a2818"),
               rect({r.x + 6 * s, r.y, r.width - 12 * s, r.height},
                    linear({{0, "#3a2a1a"}, {1, "#1e140c"}}, rightwards))};
    Random random("shelf flasks");
    for (double board : shelfBoards) {
        const Point a = camera({shelfFoot.x, board, shelfFoot.z});
        drawn += block({a.x, a.y - 3 * s, r.width, 4 * s}, "#6a4a2c");
        drawn +=
            line(segment({a.x, a.y + 1 * s}, {a.x + r.width, a.y + 1 * s}), "#1a120a", 1.2 * s).opacity(.6);
        // The jar's and the card's places are kept clear.
        const Position on{shelfFoot.x, board + 1, shelfFoot.z};
        if (board == shelfBoards[2])
            drawn += crowdedRow(random, on, shelfWidth, {{22, 52}});
        else if (board == shelfBoards[1])
            drawn += crowdedRow(random, on, shelfWidth, {{74, 106}});
        else
            drawn += crowdedRow(random, on, shelfWidth, {});
    }
    for (double x : {0.0, shelfWidth - 6})
        drawn += woodFront(onStage({shelfFoot.x + x, 0, shelfFoot.z}, 6, shelfHeight), "#5a3a20");
    drawn += serpentRelief(6 * s, "#8a6a40", 2 * s)
                 .at(camera({shelfFoot.x + shelfWidth / 2, shelfHeight - 10, shelfFoot.z}));
    drawn += flask(0).scaled(s).at(camera({shelfFoot.x + 96, shelfBoards[1] + 1, shelfFoot.z + 4}));
    return drawn;
}

Node wallShelves() {
    // Two oak boards on iron brackets along the end wall above the still, crowded with glass and stoneware.
    Random random("wall shelf vessels");
    const double z = backWallZ - 12, left = -104, length = 196, s = scaleAt(z);
    Node drawn;
    for (double height : {196.0, 238.0}) {
        const Rect board = onStage({left, height - 3, z}, length, 3);
        for (double x : {left + 14, left + length - 14}) {
            const Point b = camera({x, height - 3, backWallZ});
            drawn += line(segment(b, b + Point{0, 12 * s}), metal(ironBlack), 1.4 * s);
        }
        drawn += glow({board.centre().x, board.bottom() + 6 * s}, {board.width * .55, 5 * s}, black, .5);
        drawn += camera.recedingFaces({left, left + length, height - 3, height, z, backWallZ}, "#6a4a2c");
        drawn += block(board, "#5a3c22", .6);
        drawn += crowdedRow(random, {left, height, z}, length, {});
    }
    return drawn;
}

Node bench() {
    const double s = scaleAt(benchFoot.z);
    const Rect top = onStage({benchFoot.x, benchHeight - 6, benchFoot.z}, benchWidth, 6);
    Node drawn{glow({top.centre().x, top.bottom() + (benchHeight - 6) * s}, {top.width * .6, 10}, black, .6)};
    for (double x : {8.0, benchWidth - 16})
        drawn += woodFront(onStage({benchFoot.x + x, 0, benchFoot.z}, 8, benchHeight - 6), darkOak);
    drawn += camera.recedingFaces({benchFoot.x, benchFoot.x + benchWidth, benchHeight - 6, benchHeight,
                                   benchFoot.z, benchFoot.z + benchDepth},
                                  "#7a5434");
    drawn += block(top, "#6a4428", .7).filtered(lyingWood());
    // Stains and burns from old work, a mortar, a candle stub.
    drawn += glow(camera({benchFoot.x + 120, benchHeight, benchFoot.z + 30}), {26, 6}, "#2a1a0a", .6);
    drawn += turned({{7, 0}, {8, 6}, {6, 10}}, tube("#b0a898"))
                 .scaled(s)
                 .at(camera({benchFoot.x + 20, benchHeight, benchFoot.z + 20}));
    drawn += line(segment(camera({benchFoot.x + 22, benchHeight + 8, benchFoot.z + 20}),
                          camera({benchFoot.x + 30, benchHeight + 20, benchFoot.z + 20})),
                  tube("#c8c0b0"), 1.6 * s);
    // A brass balance on its pillar at the back of the bench, between the box and the cabinet.
    const Point pillar = camera({benchFoot.x + 84, benchHeight, benchFoot.z + 44});
    const double b = scaleAt(benchFoot.z + 44);
    drawn += Node{rect({-5, -2, 10, 2}, metal(brass, downwards)),
                  line(Path("M0 -2 V-30"), metal(brass), 1.4),
                  line(Path("M-14 -28 L14 -30"), metal(brass), 1.2),
                  line(Path("M-14 -28 L-18 -14 M-14 -28 L-10 -14"), "#8a6a3a", .4),
                  line(Path("M14 -30 L10 -16 M14 -30 L18 -16"), "#8a6a3a", .4),
                  oval({-14, -14}, {5, 1.4}, metal(brass)),
                  oval({14, -16}, {5, 1.4}, metal(brass)),
                  dot({0, -31}, 1.4, ball(brass))}
                 .scaled(b)
                 .at(pillar);
    // An open book and a stoppered flask of blue at the right end.
    const Point book = camera({benchFoot.x + 184, benchHeight, benchFoot.z + 20});
    drawn += Node{fill(Path("M-14 0 L-12 -4 L0 -3 L12 -4 L14 0 L0 .6 Z"), face("#e0d0a8")),
                  line(Path("M-11 -2 H-2 M2 -2 H11 M-11 -1 H-3 M3 -1 H10"), "#8a7a5a", .3),
                  line(Path("M0 -3 V.6"), "#a08a60", .4)}
                 .scaled(s)
                 .at(book);
    drawn += Node{dot({0, -6}, 6,
                      radial({{0, "#9ac0e0"}, {.6, "#3a6a9a"}, {1, "#1a2a4a"}}, {.centre = {.35, .35}})),
                  rect({-1.6, -18, 3.2, 7}, tube("#5a7a9a")), rect({-2, -20, 4, 3}, tube("#6a4a30")),
                  dot({-2, -8}, 1.3, white).opacity(.6)}
                 .scaled(s)
                 .at(camera({benchFoot.x + 12, benchHeight, benchFoot.z + 40}));
    return drawn;
}

Node puzzleBox() {
    // A small box of pale and dark woods: a walnut body strung with holly, its two ends panels that slide,
    // brass pins at the corners, the serpent inlaid in pale wood on its lid.
    const double s = scaleAt(benchFoot.z);
    const Path lid = polygon({{-12, -12}, {-9, -15.5}, {15, -15.5}, {12, -12}});
    const Node top = fill(lid, linear({{0, "#c89a5a"}, {1, "#9a6a38"}}));
    const Node side = fill(polygon({{12, -12}, {15, -15.5}, {15, -3.5}, {12, 0}}), face("#4a2e14"));
    Node box{contactShadow({15, 2.4}).at(1.5, 0),
             block({-12, -12, 24, 12}, "#7a4a24", .5).filtered(lyingWood()), top, side,
             // The sliding ends in dark wood, their grain upright, a finger groove in each.
             rect({-12, -12, 4.5, 12}, linear({{0, "#4a2c14"}, {1, "#3a200e"}}, rightwards)),
             rect({7.5, -12, 4.5, 12}, linear({{0, "#4a2c14"}, {1, "#3a200e"}}, rightwards)),
             line(Path("M-10.6 -9 V-3 M8.9 -9 V-3"), "#1e1208", .35),
             line(Path("M-10.2 -9 V-3 M9.3 -9 V-3"), "#8a6034", .2),
             line(Path("M-7.5 -12 V0 M7.5 -12 V0"), "#1a0e04", .5),
             // Holly stringing round the front panel and along the lid's edges.
             rectLine({-6.6, -10.8, 13.2, 9.6}, "#e8d8b0", .3), rectLine({-5.8, -10, 11.6, 8}, "#2a1808", .2),
             line(Path("M-11.2 -12.3 L-8.8 -15.1 L14.4 -15.1 L12 -12.3 Z"), "#f0e0b8", .25),
             // A roundel of dark wood let into the front panel, a pale ring round a boss.
             dot({0, -6}, 2.8, radial({{0, "#4a2a12"}, {1, "#2a1606"}})),
             ovalLine({0, -6}, {2.1}, "#e8d0a0", .35), dot({0, -6}, .8, ball("#e0c080")),
             line(Path("M-11 -6 H-8.5 M8.5 -6 H11"), "#c89a5a", .4)};
    for (Point pin : {Point{-11.4, -11.4}, Point{11.4, -11.4}, Point{-11.4, -.6}, Point{11.4, -.6}})
        box += dot(pin, .35, ball(brass));
    box += serpentRelief(3, "#f0d8a0", 1).scaled(1, .3).at(1.5, -13.8);
    box += line(Path("M-11.6 -12 H11.6"), "#f8e8c0", .2).opacity(.6);
    return Node{box}.scaled(s * 1.3);
}

Node apothecary(double shutter, double drawer) {
    const double s = scaleAt(cabinetFoot.z);
    const Rect c = cabinetOnStage();
    Node drawn{camera.recedingFaces({cabinetFoot.x, cabinetFoot.x + cabinetWidth, cabinetFoot.y,
                                     cabinetFoot.y + cabinetHeight, cabinetFoot.z, cabinetFoot.z + 36},
                                    "#4a2e1c"),
               woodFront(c, "#5a3820")};
    // Little drawers round the centre, each with a brass pull; the centre behind a slatted shutter.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col) {
            if (row >= 1 && row <= 2 && col >= 1 && col <= 3)
                continue;
            const Rect d{c.x + c.width * (.03 + col * .19), c.y + c.height * (.05 + row * .235),
                         c.width * .17, c.height * .2};
            drawn += panel(d, "#6a4428", 1.2);
            drawn += dot(d.centre(), 1.3 * s, ball(brass));
        }
    const Rect centre = cabinetOpening();
    drawn += rect(centre, "#120a06");
    // Its inside: the dials' bed, then the drawer that comes out.
    drawn += rect(centre.inset(2), "#2a1a10");
    if (drawer > 0) {
        // The drawer comes out towards the eye: its front drops a little lower and grows, and the
        // tray's dark inside shows above it.
        const Rect d{centre.x - 3 * drawer, centre.y + centre.height * .5 + 4 * drawer,
                     centre.width + 6 * drawer, centre.height * .5};
        drawn +=
            rect({d.x + 2, d.y - centre.height * .18 * drawer, d.width - 4, centre.height * .18 * drawer},
                 linear({{0, "#0a0604"}, {1, "#2a1a0e"}}));
        drawn += block(d, "#7a5030", .6);
        drawn += dot(d.centre(), 1.6 * s, ball(brass));
    }
    // The shutter rolls up from the top as far as its last three slats, which slide aside as the drawer
    // comes out below them.
    constexpr int slats = 8, last = 3;
    const int rolled = int(std::round((slats - last) * std::clamp(shutter, 0.0, 1.0)));
    const double slatHeight = centre.height / slats;
    Node shutterDrawn;
    for (int i = rolled; i < slats; ++i) {
        const double aside = i >= slats - last ? drawer * centre.width * 1.05 : 0;
        const Rect slat{centre.x + aside, centre.y + i * slatHeight, centre.width, slatHeight - .4};
        shutterDrawn += rect(slat, linear({{0, "#c08048"}, {.35, "#a0642e"}, {1, "#5a3414"}}));
        shutterDrawn += line(segment(slat.point(0, .2), slat.point(1, .2)), "#f0b070", .35).opacity(.5);
        shutterDrawn += line(segment(slat.point(0, 1), slat.point(1, 1)), "#2a1a0e", .5);
        // A brass pull bar on the lowest slat.
        if (i == slats - 1)
            shutterDrawn += rect(
                {slat.x + slat.width * .38, slat.y + slat.height * .3, slat.width * .24, slat.height * .4},
                metal(brass, downwards), slat.height * .2);
    }
    drawn += Node{shutterDrawn}.clipped(Path(centre));
    if (rolled > 0)
        drawn += rect({centre.x - 1, centre.y - 1, centre.width + 2, slatHeight * (.6 + .1 * rolled)},
                      tube("#6a4428", {0, 1}), 1);
    drawn += serpentRelief(4 * s, brass, 1.6 * s).at(c.point(.5, -.05));
    return drawn;
}

Node vaultDoor(double degrees) {
    // Riveted iron plates on a stone frame, two strap hinges, its heavy lock plate cast with the serpent.
    const double w = vaultRight - vaultLeft;
    Node outside{rect({0, -vaultHeight, w, vaultHeight}, "#141516")};
    Random random("vault door plates");
    constexpr double plate = 42.4;
    for (int i = 0; i < 5; ++i) {
        const double top = -vaultHeight + i * plate;
        const Colour iron = tone(mix("#4a4c50", "#3a3c40", random.between(0, 1)), random.spread(.05));
        Node one{rect({.6, top + .6, w - 1.2, plate - 1.2},
                      linear({{0, tone(iron, .12)}, {1, tone(iron, -.2)}}, {1, 1})),
                 line(segment({1, top + 1.2}, {w - 1, top + 1.2}), "#8a8c90", .8).opacity(.6),
                 line(segment({1, top + plate - 1}, {w - 1, top + plate - 1}), "#0e0f10", 1.2)};
        // Rust blooming along the lower edge where the damp runs down.
        one += glow({random.between(20, 80), top + plate - 4}, {random.between(10, 24), 3}, "#6a3a20", .35);
        outside += Node{one}.filtered(grain({.frequency = {.5, .5}, .strength = .14, .octaves = 2}));
        for (double x = 5; x < w - 2; x += 9.5) {
            outside += dot({x, top + 3.6}, 1.3, ball("#7a7c80"));
            outside += dot({x, top + plate - 3.6}, 1.3, ball("#6a6c70"));
        }
    }
    for (double y = -vaultHeight + 8; y < 0; y += 9.5)
        for (double x : {3.8, w - 3.8})
            outside += dot({x, y}, 1.3, ball("#6a6c70"));
    // The strap hinges from the left edge, ending in split scrolls.
    for (double y : {-vaultHeight + 30, -44.0}) {
        outside += rect({0, y - 4, 62, 8}, metal("#2e3034", downwards), 1)
                       .filtered(castShadow({.offset = {-1, 1.5}, .softness = 1, .strength = .6}));
        outside += line(Path(Point{62, y - 3}).curveTo({70, y - 4}, {70, y - 10}), metal("#2e3034"), 2.4);
        outside += line(Path(Point{62, y + 3}).curveTo({70, y + 4}, {70, y + 10}), metal("#2e3034"), 2.4);
        for (double x : {8.0, 24.0, 40.0, 56.0})
            outside += dot({x, y}, 1.5, ball("#8a8c90"));
    }
    // The lock: a thick plate with bevelled edges, the serpent coiled round the keyhole, a drop ring below.
    outside += rect({w - 46, -134, 42, 62}, "#1a1612", 3.5)
                   .filtered(castShadow({.offset = {-1.5, 2.5}, .softness = 2, .strength = .7}));
    outside += rect({w - 45, -133, 40, 60}, metal("#b0703a", downwards), 3);
    outside += rectLine({w - 42, -130, 34, 54}, "#4a3820", .8, 2);
    for (Point rivet : {Point{w - 40, -128}, Point{w - 10, -128}, Point{w - 40, -78}, Point{w - 10, -78}})
        outside += dot(rivet, 1.8, ball("#c0a070"));
    outside += serpentRelief(12, "#d8a060", 4.4).at(w - 22, -100);
    outside += rect({w - 24, -92, 4, 10}, ink, 1);
    outside += dot({w - 22, -93}, 2.6, ink);
    outside += ovalLine({w - 22, -62}, {7}, metal("#3a3c40", downwards), 2.2);
    outside += rect({w - 25, -74, 6, 6}, metal("#4a4c50", downwards), 1);
    const Node inside{rect({0, -vaultHeight, w, vaultHeight}, "#1e2022")};
    const level_kit::Leaf leaf{{0, -vaultHeight, w, vaultHeight}, 6, outside, inside, "#2a2c30"};
    const Rect frame = vaultDoorOnStage();
    Node drawn{rect(frame.inset(-8), tube("#6a665e", {1, 0}), 3),
               rect(frame, linear({{0, "#020202"}, {1, "#0a0c0c"}}))};
    // The stair down: worn steps catching the lamps' green, narrowing as they fall away into the dark,
    // between the stairwell's walls.
    drawn += fill(polygon({frame.point(0, 0), frame.point(.22, .3), frame.point(.22, 1), frame.point(0, 1)}),
                  "#141816");
    drawn += fill(polygon({frame.point(1, 0), frame.point(.78, .3), frame.point(.78, 1), frame.point(1, 1)}),
                  "#0c0e0e");
    for (int i = 0; i < 7; ++i) {
        const double down = 1 - i * .085, inset = .02 + i * .028;
        const Rect tread{frame.point(inset, 0).x, frame.point(0, down - .035).y,
                         frame.width * (1 - 2 * inset), frame.height * .035};
        drawn += rect(tread, linear({{0, "#5a6a62"}, {1, "#2a3430"}})).opacity(1 - i * .13);
        drawn += line(segment(tread.point(0, 0), tread.point(1, 0)), "#8aa898", .8).opacity(.7 - i * .09);
    }
    drawn += glow(frame.point(.5, .55), {frame.width * .3, frame.height * .3}, "#1e3a2e", .6);
    drawn += swungDoor(camera, leaf, {vaultLeft, 0, backWallZ - 4}, degrees);
    return drawn;
}

Node furnace() {
    const double z = stillFoot.z - furnaceHalf;
    const Rect f = onStage({-furnaceHalf, 0, z}, 2 * furnaceHalf, furnaceHeight);
    Random random("furnace bricks");
    Node bricks{camera.recedingFaces({-furnaceHalf, furnaceHalf, 0, furnaceHeight, z, z + 2 * furnaceHalf},
                                     "#6a3a28"),
                rect(f, "#3a1a12")};
    for (double y = 0; y < furnaceHeight; y += 9)
        for (double x = -furnaceHalf - (int(y / 9) % 2) * 10; x < furnaceHalf; x += 20) {
            const Rect b = onStage({std::max(x, -furnaceHalf), y, z},
                                   std::min(x + 19, furnaceHalf) - std::max(x, -furnaceHalf), 8);
            bricks += block(b, tone(mix("#8a4a30", "#6a3020", random.between(0, 1)), random.spread(.1)), .4);
        }
    const Point mouth = camera({0, 24, z});
    const double s = scaleAt(z);
    bricks += rect({mouth.x - 24 * s, mouth.y - 16 * s, 48 * s, 26 * s}, "#1a0804", 6);
    return {contactShadow({f.width * .6, 8}).at(f.centre().x, f.bottom()),
            Node{bricks}.filtered(grain({.frequency = {.1, .12}, .strength = .2, .octaves = 2}))};
}

Node still(int ingredients, double boil) {
    const double z = stillFoot.z - furnaceHalf;
    const double s = scaleAt(z);
    const Point rim = camera({0, furnaceHeight + panHeight, z + panRadius});
    const Point base = camera({0, furnaceHeight, z + panRadius});
    Node drawn;
    // The wide copper pan on the furnace's top, its liquor showing the brew so far.
    drawn += fill(Path(Point{rim.x - panRadius * s, rim.y})
                      .curveTo({rim.x - panRadius * s, base.y + 6 * s}, {rim.x, base.y + 6 * s})
                      .curveTo({rim.x + panRadius * s, base.y + 6 * s}, {rim.x + panRadius * s, rim.y})
                      .close(),
                  tube(copper));
    drawn += oval(rim, {panRadius * s, 10 * s}, tone(copper, -.3));
    drawn += oval(rim + Point{0, 2 * s}, {panRadius * s * .9, 8 * s}, brewColour(ingredients));
    for (int i = 0; i < 6 && boil > 0; ++i)
        drawn += dot(rim + Point{(-30 + i * 12) * s, (1 + (i % 2) * 3) * s},
                     (1.5 + 2 * sine(boil * 720 + i * 60)) * s, tone(brewColour(ingredients), .4))
                     .opacity(.8);
    drawn += serpentRelief(14 * s, tone(copper, -.1), 4 * s).scaled(1, .5).at(base + Point{0, -8 * s});
    // The dome on three stays behind the pan, green with age, the serpent cast round its crown.
    const Point dome = camera({0, furnaceHeight + panHeight + 10, z + panRadius + 40});
    drawn +=
        line(Path(dome + Point{-40 * s, 10 * s}).lineTo(rim + Point{-30 * s, -4 * s}), metal(copper), 2 * s);
    drawn +=
        line(Path(dome + Point{40 * s, 10 * s}).lineTo(rim + Point{30 * s, -4 * s}), metal(copper), 2 * s);
    drawn +=
        fill(Path(dome + Point{-domeRadius * s, 10 * s})
                 .curveTo(dome + Point{-domeRadius * s, -domeHeight * s}, dome + Point{0, -domeHeight * s})
                 .curveTo(dome + Point{domeRadius * s, -domeHeight * s}, dome + Point{domeRadius * s, 10 * s})
                 .close(),
             radial({{0, "#e0a070"}, {.5, copper}, {1, "#5a2a14"}}, {.centre = {.35, .3}, .radius = .8}));
    // Verdigris bloomed where the steam runs down, streaking from the crown to the seam.
    Random random("dome verdigris");
    Node green;
    for (int i = 0; i < 9; ++i) {
        const double x = random.between(-.8, .8) * domeRadius * s,
                     top = random.between(.3, .8) * domeHeight * s;
        green += line(segment(dome + Point{x * .8, -top}, dome + Point{x, 6 * s}), verdigris,
                      random.between(1, 3) * s)
                     .opacity(random.between(.3, .6));
    }
    green += glow(dome + Point{-domeRadius * s * .5, 2 * s}, {domeRadius * s * .6, 8 * s}, verdigris, .8);
    drawn += Node{green}
                 .filtered(blur(.8 * s, .1))
                 .clipped(Path(dome + Point{-domeRadius * s, 10 * s})
                              .curveTo(dome + Point{-domeRadius * s, -domeHeight * s},
                                       dome + Point{0, -domeHeight * s})
                              .curveTo(dome + Point{domeRadius * s, -domeHeight * s},
                                       dome + Point{domeRadius * s, 10 * s})
                              .close());
    // Hammer marks over the copper: small dished facets, each lit above and shadowed below.
    const Path domeShape =
        Path(dome + Point{-domeRadius * s, 10 * s})
            .curveTo(dome + Point{-domeRadius * s, -domeHeight * s}, dome + Point{0, -domeHeight * s})
            .curveTo(dome + Point{domeRadius * s, -domeHeight * s}, dome + Point{domeRadius * s, 10 * s})
            .close();
    Random hammer("dome hammer marks");
    Node facets;
    for (int i = 0; i < 110; ++i) {
        const double x = hammer.between(-.95, .95) * domeRadius * s,
                     up = hammer.between(0, .95) * domeHeight * s;
        const Point p = dome + Point{x, 8 * s - up};
        const double r = hammer.between(1.6, 2.8) * s;
        facets += oval(p + Point{0, -r * .25}, {r, r * .5}, "#ffd8b0").opacity(.07);
        facets += oval(p + Point{0, r * .3}, {r, r * .45}, "#3a1408").opacity(.1);
    }
    drawn += Node{facets}.clipped(domeShape);
    // A row of rivets round the dome's foot, where it is seated on the pan.
    for (int i = 0; i <= 12; ++i) {
        const double d = 180 + i * 15;
        drawn += dot(dome + Point{cosine(d) * domeRadius * s * .97, 8 * s - sine(d) * -2 * s}, 1.1 * s,
                     ball("#e0a070"));
    }
    // The fire's glow from below along the pan's belly.
    drawn += line(Path(Point{rim.x - panRadius * s * .9, base.y - 2 * s})
                      .curveTo({rim.x - panRadius * s * .4, base.y + 6 * s},
                               {rim.x + panRadius * s * .4, base.y + 6 * s})
                      .curveTo({rim.x + panRadius * s * .7, base.y + 5 * s},
                               {rim.x + panRadius * s * .9, base.y - 2 * s}),
                  "#ffb060", 1.6 * s)
                 .opacity(.5);
    // Rivets round the pan's rim band.
    for (int i = 0; i <= 16; ++i) {
        const double d = i * 180.0 / 16;
        drawn += dot(rim + Point{cosine(d) * panRadius * s * .98, sine(d) * 10 * s + 3 * s}, 1 * s,
                     ball("#d08a58"));
    }
    drawn += serpentRelief(15 * s, "#d08a58", 6 * s).at(dome + Point{0, -domeHeight * s * .45});
    drawn +=
        turned({{6, 0}, {4, 8}, {2, 20}}, metal(copper)).scaled(s).at(dome + Point{0, -domeHeight * s * .72});
    // The coiled pipe from the dome's crown, down round a cooling coil to the tap over the flask.
    const Point top = dome + Point{0, -domeHeight * s * .9};
    const Point tap = camera({tapX, tapHeight, z});
    Path pipe(top);
    pipe.curveTo(top + Point{46 * s, -14 * s}, camera({tapX, 104, z}));
    // Low beside the furnace, so that the window and the bird on its sill stay clear.
    for (int turn = 0; turn < 4; ++turn) {
        const double y = 104 - turn * 11;
        pipe.curveTo(camera({tapX + 17, y, z}), camera({tapX, y - 5.5, z}));
        pipe.curveTo(camera({tapX - 17, y - 5.5, z}), camera({tapX, y - 11, z}));
    }
    pipe.lineTo(tap);
    drawn += line(segment(camera({tapX + 18, 0, z + 6}), camera({tapX + 18, 108, z + 6})), metal(ironBlack),
                  1.8 * s);
    drawn += line(segment(camera({tapX - 18, 0, z + 6}), camera({tapX - 18, 108, z + 6})), metal(ironBlack),
                  1.8 * s);
    drawn += line(pipe, "#2a1208", 5 * s);
    drawn += line(pipe, metal(copper), 3.6 * s);
    drawn += line(pipe, "#ffd0a0", .8 * s).opacity(.35).at(-.8 * s, -.8 * s);
    drawn += rect({tap.x - 4 * s, tap.y - 2 * s, 8 * s, 6 * s}, metal(brass), 1);
    return drawn;
}

Node perch() {
    // A stub of driftwood set in a stone block on the sill.
    const double s = scaleAt(perchFoot.z);
    const Point foot = camera(perchFoot), top = camera({perchFoot.x, perchHeight, perchFoot.z});
    return {contactShadow({14 * s, 2 * s}).at(foot),
            rect({foot.x - 9 * s, foot.y - 7 * s, 18 * s, 7 * s}, face("#7a746a"), 1),
            line(segment(foot + Point{0, -6 * s}, top), tube("#4a3a2a"), 3 * s),
            line(segment(top + Point{-12 * s, 1 * s}, top + Point{12 * s, -1 * s}), tube("#5a4030", {0, 1}),
                 2.6 * s)};
}

Node kingfisher(double alive, bool feather) {
    const double s = scaleAt(perchFoot.z) * birdScale / 1.1;
    const Point top = camera({perchFoot.x, perchHeight, perchFoot.z});
    const Colour grey = "#8a8680";
    // Colour runs down from the head: the head and back blue, the breast orange.
    const Colour crown = mix(grey, "#1a8ac0", std::clamp(alive * 2.0, 0.0, 1.0));
    const Colour back = mix(grey, "#1a7ab0", std::clamp(alive * 1.5 - .2, 0.0, 1.0)),
                 breast = mix(tone(grey, .1), "#e0702a", std::clamp(alive * 1.4 - .4, 0.0, 1.0));
    const Colour wing = mix(tone(grey, -.08), "#1a6a8a", std::clamp(alive * 1.5 - .2, 0.0, 1.0));
    const Colour stripe = mix(tone(grey, .15), "#40c8f0", std::clamp(alive * 1.6 - .3, 0.0, 1.0));
    const Colour cheek = mix(tone(grey, .05), "#e8803a", std::clamp(alive * 2.0 - .2, 0.0, 1.0));
    const Colour pale = mix(tone(grey, .25), "#f4f0e0", alive);
    const Colour feet = mix("#6a6660", "#d04a2a", std::clamp(alive * 1.3 - .3, 0.0, 1.0));
    // A stocky bird upright on the perch, facing left: a big head, a long dagger bill, a short tail.
    const Node bird{
        // The short tail, pointing down behind the perch.
        fill(Path("M5 -6 L15 4 L12 5.5 L2 -3 Z"), tube(tone(back, -.15), {0, 1})),
        // The body: back and folded wing above, the breast below.
        fill(
            Path("M-8 -21 C-12 -14 -10 -5 -3 -1 C1 .5 6 -1 9 -4 C11 -10 8 -20 3 -25 C-1 -27 -6 -25 -8 -21 Z"),
            tube(breast, {1, 0})),
        fill(Path("M1 -24 C7 -22 11 -13 10 -4 C8 -2 5 -2 3 -4 C2 -10 0 -17 -2 -21 Z"), tube(wing, {0, 1})),
        // Spots of light blue on the wing coverts and the bright stripe down the back.
        line(Path("M4 -23 C9 -19 11 -12 10.5 -5"), stripe, 1.3), dot({2.5, -18}, .6, stripe),
        dot({4.5, -15}, .6, stripe), dot({3, -13}, .5, stripe), dot({5.5, -11}, .5, stripe),
        line(Path("M3.5 -10 C5 -7 6 -5 6.5 -3 M6 -12 C7.5 -9 8.4 -6 8.6 -4"), tone(wing, -.4), .45),
        // The head, the crown barred, the cheek patch behind the eye and the pale throat and neck.
        dot({-3, -24.5}, 6.8, tube(crown, {0, 1})),
        line(Path("M-8 -28 C-5 -30.5 0 -30.5 2.5 -28"), tone(crown, -.3), .5),
        line(Path("M-7 -29 L-6.4 -28 M-4.5 -30 L-4 -29 M-2 -30.4 L-1.6 -29.3 M.5 -30 L.8 -29"), stripe, .4),
        fill(Path("M-5.5 -24.5 C-3 -26 1 -25.5 3.5 -23.5 C1.5 -21.5 -2.5 -21.5 -5.5 -24.5 Z"), cheek),
        fill(Path("M2 -22.5 C4 -22.5 5 -21 4.5 -19.5 C3 -20 2 -21 2 -22.5 Z"), pale),
        fill(Path("M-9.4 -22 C-8 -19.5 -5.5 -18.5 -3.5 -19 C-5 -21 -7 -22 -9.4 -22 Z"), pale),
        // The long bill, the lower mandible a shade lighter.
        fill(Path("M-8.6 -26 L-26 -24.2 L-8.8 -22.6 Z"), mix(grey, "#1e1612", alive)),
        line(Path("M-9 -24.2 L-25 -24.2"), tone(mix(grey, "#1e1612", alive), .3), .35),
        dot({-4.6, -25.2}, 1.3, ink), dot({-4.2, -25.6}, .45, white).opacity(alive),
        // The feet gripping the perch.
        line(Path("M-3 -1 L-4 2.2 L-6.5 2.6 M2 -1 L2 2.2 L-.5 2.6"), feet, .9)};
    // Alive at last, he shakes the stone dust out of his feathers.
    const double shake = alive > .7 && alive < 1 ? 7 * sine((alive - .7) * 2400) : 0;
    const Node body = alive < .5
                          ? Node{bird}.filtered(grain({.frequency = {.4, .4}, .strength = .25, .octaves = 2}))
                          : Node{bird};
    Node drawn{body.rotated(shake).scaled(s * 1.1).at(top)};
    if (feather)
        drawn += Node{glow({-30, -24}, {16, 10}, "#ffb040", .8),
                      fill(Path("M-22 -24 C-30 -30 -40 -28 -44 -22 C-38 -24 -30 -22 -22 -24 Z"),
                           linear({{0, "#ffe060"}, {1, "#ff5010"}}, rightwards))}
                     .scaled(s * 1.1)
                     .at(top);
    return drawn;
}

Node sillDish() {
    // A scallop shell, seen from a little above: its ribs fan from the hinge to a frilled rim, the hollow
    // in shadow.
    const double s = scaleAt(backWallZ - 6);
    Node drawn{glow({0, 1}, {17, 3}, black, .6)};
    Path rim(Point{-15, 0});
    for (int i = 0; i <= 10; ++i) {
        const double d = 180 + i * 18;
        const Point p = polar({15, 7}, d) + Point{0, -1};
        const Point q = polar({16.5, 8}, d + 9) + Point{0, -1};
        rim.lineTo(p);
        if (i < 10)
            rim.curveTo(q, polar({15, 7}, d + 18) + Point{0, -1});
    }
    rim.lineTo({15, 0}).curveTo({8, 3}, {0, 3}).curveTo({-8, 3}, {-15, 0}).close();
    drawn += shape(rim, radial({{0, "#f0dcc8"}, {.7, "#d8b89c"}, {1, "#a07a60"}}, {.centre = {.5, .9}}), .6);
    drawn += oval({0, -1.4}, {11, 4.4}, radial({{0, "#6a5048", .55}, {1, "#6a5048", 0}}));
    for (int i = 0; i <= 10; ++i)
        drawn += line(segment({0, 2.6}, polar({14, 6.4}, 180 + i * 18) + Point{0, -1}), "#b08a70", .5);
    drawn += rect({-3, 1.6, 6, 2.2}, "#b89478", 1);
    return Node{drawn}.scaled(s * 1.2).at(dishOnStage());
}

Node pearl() {
    // A river pearl: cream with a rosy lustre, the lamps' green on its upper side, a warm rim from below.
    const double s = scaleAt(backWallZ - 6) * 1.2;
    return Node{dot({.6, .8}, 2.8, black).opacity(.4),
                dot({0, 0}, 2.6,
                    radial({{0, "#fffaf0"}, {.5, "#f0e4d8"}, {.85, "#d8b8b0"}, {1, "#a08078"}},
                           {.centre = {.38, .35}, .radius = .75})),
                line(Path("M-2 .8 C-1 2.2 1.2 2.4 2.2 1"), "#ffb070", .35).opacity(.6),
                dot({-.9, -1}, .9, radial({{0, "#ffffff"}, {1, "#c0ffe0", 0}})), dot({-1, -1.1}, .35, white)}
        .scaled(s)
        .at(pearlOnStage());
}

Node vessel(int kind, Colour colour) {
    const Paint p = metal(colour, rightwards);
    switch (kind) {
    case 1: // round flask
        return {dot({0, 6}, 14, p), rect({-4, -20, 8, 14}, p)};
    case 2: // retort: a bulb with its long neck bent down to the right
        return {dot({-6, 8}, 12, p), line(Path("M0 -2 C8 -14 16 -12 22 4"), p, 5)};
    case 3: // crucible: a tapered cup
        return {fill(Path("M-14 -14 L14 -14 L9 16 L-9 16 Z"), p), rect({-15, -17, 30, 4}, p)};
    case 4: // beaker: straight sides and a lip
        return {rect({-11, -16, 22, 32}, p), fill(Path("M-11 -16 L-15 -19 L-11 -19 Z"), p)};
    case 5: // funnel
        return {fill(Path("M-16 -16 L16 -16 L3 2 L3 18 L-3 18 L-3 2 Z"), p)};
    case 6: // alembic: a pot with a domed head and a spout
        return {rect({-12, 2, 24, 16}, p, 3), fill(Path("M-12 2 C-12 -16 12 -16 12 2 Z"), p),
                line(Path("M8 -8 L22 0"), p, 4)};
    case 7: // vial: slim, stoppered
        return {rect({-5, -12, 10, 30}, p, 4), rect({-4, -18, 8, 6}, tube("#6a4a30"))};
    case 8: // mortar with its pestle
        return {fill(Path("M-16 -4 L16 -4 C16 12 8 18 0 18 C-8 18 -16 12 -16 -4 Z"), p),
                line(Path("M4 -2 L14 -20"), p, 5)};
    }
    return {};
}

Node knob() {
    return {rect({0, -3, 14, 6}, metal("#8a8478", downwards)),
            line(Path("M2 -3 L4 3 M6 -3 L8 3 M10 -3 L12 3"), "#4a4440", .6),
            rect({12, -9, 8, 18}, metal(brass, downwards), 2), dot({26, 0}, 9, ball(brass))};
}

Node recipeBook() {
    return {rect({-14, -40, 28, 40}, tube("#5a2418"), 2), rect({-14, -40, 3, 40}, "#3a140c"),
            rect({10, -24, 6, 8}, metal(brass, downwards), 1), serpentRelief(6, brass, 2.2).at(0, -22)};
}

Node crankHook() {
    // A forged hook on a riveted plate let into the stone, where the crank hangs by its socket.
    const double s = scaleAt(nail.z - 4) * 1.7;
    return Node{rect({-3.4, -31, 6.8, 11}, metal(ironBlack, downwards), 1),
                dot({0, -29.4}, .7, ball("#6a6c70")), dot({0, -21.6}, .7, ball("#6a6c70")),
                line(Path("M0 -25.4 C2.4 -25.4 3 -24.4 3 -22.6"), metal("#4a4c50"), 1.1),
                line(Path("M-.2 -25.9 C1.8 -25.9 2.6 -25.2 2.8 -24"), "#9aa0a0", .25).opacity(.6)}
        .filtered(castShadow({.offset = {-1, 2}, .softness = 1, .strength = .5}))
        .scaled(s)
        .at(crankOnStage());
}

Node crank() {
    const double s = scaleAt(nail.z - 4);
    // Bronze, its square socket hooked over the nail, the arm bent once, a turned wooden grip.
    return Node{line(Path("M0 -22 V0 H16 V10"), "#3a2410", 3.6),
                line(Path("M0 -22 V0 H16 V10"), metal("#c0682c"), 3),
                line(Path("M-.8 -21 V-.8 H15"), "#e0b070", .4).opacity(.6),
                rect({-2.6, -27, 5.2, 6}, metal("#7a5028", downwards), .8),
                rect({-1.2, -25.6, 2.4, 2.4}, "#1a1008"),
                dot({0, -24.4}, .9, metal(ironBlack)),
                rect({13, 8, 6, 14}, tube("#6a4020"), 2.6),
                line(Path("M14.5 10 V20"), "#c89060", .5).opacity(.5)}
        .filtered(castShadow({.offset = {-2, 3}, .softness = 1.5, .strength = .6}))
        .scaled(s * 1.7);
}

} // namespace level4::art::laboratory

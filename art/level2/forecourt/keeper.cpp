// What the keeper left about the front: his notice board over the trough, geraniums dead in their pots, a
// stack of drain pipes for a repair never made, the split downpipe and the creeper that has the corner now.
#include "art/level2/forecourt/forecourt.h"

#include <array>
#include <cmath>

namespace level2::art::forecourt {
namespace {

constexpr Colour terracotta = "#b0603a", board = "#7a5a3a", paper = "#e8dcb0";

// The area is given as (along, height) with y at its lower edge, while the front's plane counts
// height as negative. The top edge therefore becomes -(y + height): the notice board, from 150 up
// to 224, is drawn from -224 to -150. A larger out moves the rectangle off the wall towards the
// yard.
Path onFront(Rect area, double out = 0) {
    return frontFace(out)(Path(Rect{area.x, -area.y - area.height, area.width, area.height}));
}

/// Rust runs down the stone from under an iron fitting.
Node rustStreak(double along, double from, double width, double length) {
    // The height from is the top of the streak, where the iron sits, so the rectangle starts
    // length below it. The rust is strongest at the fitting and fades to nothing at the lower end.
    return fill(onFront({along, from - length, width, length}), linear({{0, rust, .55}, {1, rust, 0}}))
        .filtered(blur(1.5, .2));
}

/// Drawing units to a centimetre at a yard place.
double scaleAt(double along, double out) {
    // Perspective shrinks things with depth, so the factor is the focal length over the camera
    // depth of that spot on the paving. Drawings made flat in centimetres multiply by it to match
    // what the planes project.
    return camera.focalLength / yard(along, 0, out).z;
}

/// The dark where something stands right on the paving.
Node contactAt(Block b) {
    // The dark spreads 3 cm past the block on all four sides. The block's bottom and top are not
    // read, which is why the pipe stack can pass 0 for both.
    return fill(yardLevel()(Path(Rect{b.left - 3, b.back - 3, b.right - b.left + 6, b.front - b.back + 6})),
                "#1a1628")
        .opacity(.55)
        .filtered(blur(2.5, .1));
}

/// A board under a little roof, its notices curled and faded past reading.
Node noticeBoard(Random random) {
    // The board spans 226 to 316 along and 150 to 224 up. Two rust streaks in keepersThings start
    // at 238 and 300 along at height 150, so moving the board means changing those numbers too.
    constexpr Rect b{226, 150, 90, 74};
    // Pins, writing and the torn notice share the papers' plane, 3 cm out. The board's face and
    // the papers' shadows lie just behind, at 2.5.
    const Plane sheet = frontFace(3);
    Node notices;
    // Later sheets cover earlier ones: the third overlaps the lower right corner of the second,
    // between 288 and 296 along and 186 and 190 up.
    const Rect sheets[] = {{234, 176, 26, 36}, {266, 186, 30, 24}, {288, 160, 22, 30}, {242, 158, 20, 16}};
    for (Rect s : sheets) {
        const Colour c = mix(paper, "#c8a870", random.between(0, .7));
        notices += {fill(onFront({s.x + 1.5, s.y - 1.5, s.width, s.height}, 2.5), "#2a2030").opacity(.35),
                    fill(onFront(s, 3), linear({{0, tone(c, .1)}, {1, tone(c, -.15)}}, {.3, 1})),
                    dot(sheet({s.x + s.width / 2, -s.bottom() + 2}), 1.2, ball("#a02a20"))};
        Path marks;
        // Lines of writing start 6 cm under the top edge and step down by 4, keeping more than 4
        // cm clear of the bottom. The 24 cm sheet at 186 gets four, at 204, 200, 196 and 192.
        for (double y = s.y + s.height - 6; y > s.y + 4; y -= 4)
            marks += sheet(segment({s.x + 3, -y}, {s.x + s.width * random.between(.5, .9), -y}));
        notices += line(marks, "#6a5a48", .6).opacity(.35);
    }
    // One notice has torn from its pin and curls down.
    notices += fill(sheet(Path(Point{296, -186})
                              .curveTo({304, -182}, {308, -170})
                              .curveTo({300, -160}, {292, -166})
                              .close()),
                    linear({{0, "#f0e4c0"}, {1, "#a08860"}}));
    // The wood grain is applied to the board alone, so the papers stay smooth. The little roof
    // comes last because it juts 12 cm out and has to cover whatever lies behind it.
    return {wallShadow(b, 4, .5),
            Node{shape(onFront(b, 2), face(board), .8), shape(onFront(b.inset(5), 2.5), face("#5a4a34"), .5)}
                .filtered(lyingWood()),
            notices,
            solid({b.x - 6, b.right() + 6, b.bottom(), b.bottom() + 6, 0, 12},
                  {face(tone(board, .1)), face(tone(board, -.2)), face(tone(board, .3))})};
}

/// A clay pot standing at the wall's foot, the geranium in it long dead.
Node pot(Random& random, double along, double out, double size, bool fallen) {
    const Point foot = seen(along, 0, out);
    // The pot is drawn in centimetres about its foot, so one factor carries both the perspective
    // and the pot's own size.
    const double s = scaleAt(along, out) * size;
    // Each pair is a radius and a height. The last, 10.5 at 16, has to agree with the dark oval of
    // the mouth drawn further down.
    const Node body = turned({{6, 0}, {7, 2}, {9.5, 13}, {10.5, 14}, {10.5, 16}}, tube(terracotta));
    Node stems;
    // The stems are drawn for a fallen pot too, though it leaves them out. They still use up
    // random numbers, so a pot placed after a fallen one would get the same stems whether or not
    // that one had toppled.
    for (int i = 0; i < 6; ++i) {
        const Point tip{random.spread(9), -random.between(22, 34)};
        stems += line(Path(Point{0, -15}).curveTo({tip.x * .3, -24}, tip), "#6a5030", .7);
        stems += oval(tip, {2.4, 1.4}, "#8a6a3a");
    }
    // The mouth goes over the body and the stems over the mouth, so that they seem to rise out of
    // the pot.
    Node drawn{contactShadow({13, 3}), body, oval({0, -16}, {10.5, 2.5}, "#3a2a20"), stems};
    if (fallen)
        drawn =
            Node{contactShadow({16, 4}), body.rotated(-80).at(0, -9), oval({-15, -2}, {8, 2.5}, "#5a4030")};
    return drawn.scaled(s).at(foot);
}

/// One glazed clay drain pipe lying along the front: its body swept from the far end, its mouth to the eye.
Node drainPipe(double from, double to, double height, double out, double radius) {
    Node body;
    // Discs are laid every 2 cm from the far end towards the eye, each covering most of the one
    // before, which leaves a smooth tube. An odd length stops just short of from: 1118 down to
    // 1033 ends at 1034, and the mouth, placed at from itself, finishes the pipe.
    for (double a = to; a >= from; a -= 2) {
        const Point centre = seen(a, height + radius, out);
        const double r = radius * scaleAt(a, out);
        body +=
            dot(centre, r, radial({{0, "#c07048"}, {.7, "#8a4a30"}, {1, "#4a2a20"}}, {.centre = {.4, .3}}));
    }
    // The mouth is a true circle projected on a plane across the front, drawn in (out, -height).
    // Its centre is height + radius because height is the pipe's underside.
    const Plane mouth = crossFace(from);
    const Path rim = mouth(ring({out, -height - radius}, {radius}));
    const Path hole = mouth(ring({out, -height - radius}, {radius * .72}));
    return {body, fill(rim, tube("#c8784a")), fill(hole, radial({{0, "#1a1210"}, {1, "#3a2218"}})),
            line(hole, "#e0a070", .6).opacity(.5)};
}

// The bottom pipes lie at 140, 166 and 192 out, 26 apart or twice the radius, so they touch. The
// upper two sit over the gaps at 153 and 179, raised 22, close to the 13 × √3 ≈ 22.5 of round
// pipes nested together. They are drawn last to cover the row beneath, so a change of radius needs
// all these numbers reworked.
Node pipeStack() {
    constexpr double from = 1030, to = 1120;
    const Block footprint{from, to, 0, 42, 128, 206};
    return {fill(groundShadow(footprint), "#2a2848").opacity(.45).filtered(blur(3, .1)),
            contactAt({from, to, 0, 0, 126, 208}),
            drainPipe(from + 6, to, 0, 140, 13),
            drainPipe(from, to - 6, 0, 192, 13),
            drainPipe(from + 3, to - 2, 0, 166, 13),
            drainPipe(from + 10, to - 4, 22, 153, 13),
            drainPipe(from + 4, to - 10, 22, 179, 13)};
}

/// The downpipe from the cornice, split at a joint, its rust run down the stone and a green stain at its
/// foot.
Node downpipe() {
    constexpr double at = 988, width = 8, out = 6;
    const Plane wall = frontFace(out);
    // The rust is wider than the pipe and painted before it, so it shows at the sides. The pipe
    // runs 4 cm up behind the hopper head, which hides its end, and the collar and dark split at
    // 214 to 228 are painted over the pipe.
    return {wallShadow({at, 0, width, corniceHeight - 14}, out, .45), rustStreak(at - 2, 220, width + 10, 90),
            glow(wall({at + 4, -10}), {26, 12}, "#3a5a30", .7),
            fill(onFront({at, 0, width, corniceHeight - 30}, out), metal(castIron, rightwards)),
            // The hopper head under the cornice.
            fill(wall(polygon({{at - 8, -corniceHeight + 14},
                               {at + width + 8, -corniceHeight + 14},
                               {at + width + 2, -corniceHeight + 34},
                               {at - 2, -corniceHeight + 34}})),
                 metal("#4a403c", downwards)),
            fill(onFront({at - 1.5, 222, width + 3, 6}, out + 1), metal("#5a4a44", downwards)),
            fill(onFront({at + 1, 214, width - 2, 8}, out + .5), "#1a1210"),
            // The shoe at the foot has cracked off and lies on the paving.
            fill(polygon({seen(at - 10, 0, 18), seen(at + 12, 0, 22), seen(at + 12, 9, 22),
                          seen(at - 10, 9, 18)}),
                 tube(castIron, downwards))};
}

/// Creeper has taken the corner, its leaves reddening with the season.
Node creeper(Random random) {
    const Plane wall = frontFace(1.5);
    // Stems and leaves are gathered apart so that the leaves of every vine lie over all the stems.
    Node stems, leaves;
    for (int vine = 0; vine < 6; ++vine) {
        Point p{random.between(1004, 1096), 0};
        Path stem(wall(p));
        // A vine climbs by up to nine steps of 24 to 44, so it gets 216 to 396 high unless the
        // cornice check ends it sooner. Height is negative here, hence the minus signs.
        for (int step = 0; step < 9; ++step) {
            const Point next = p + Point{random.spread(26), -random.between(24, 44)};
            stem.curveTo(wall(between(p, next) + Point{random.spread(8), 0}), wall(next));
            for (int i = 0; i < 4; ++i) {
                const Point leafAt = between(p, next, random.between(0, 1)) + Point{random.spread(16), 0};
                const double size = random.between(3.5, 6);
                const Colour c =
                    random.chance(.25) ? Colour("#6a7a38") : mix("#a83a20", "#d8782a", random.between(0, 1));
                const Path outline = Path(Point{0, 0})
                                         .curveTo({size * .7, -size * .9}, {size * 2, 0})
                                         .curveTo({size * .7, size * .9}, {0, 0})
                                         .close();
                const double turn = random.between(0, 360);
                // The leaf is drawn with its stalk at the origin, turned about it and then moved
                // into place. The shadow's offset is added after the turn, so it falls to the same
                // side whichever way the leaf points.
                leaves += {fill(outline, "#2a1a20").opacity(.35).rotated(turn).at(wall(leafAt + Point{2, 2})),
                           fill(outline, linear({{0, tone(c, .25)}, {1, tone(c, -.3)}}, rightwards))
                               .rotated(turn)
                               .at(wall(leafAt))};
            }
            p = next;
            if (-p.y > corniceHeight - 20)
                break;
        }
        stems += line(stem, "#4a3020", 1.2);
    }
    return {stems, leaves};
}

/// A packing crate left in the yard, the keeper's hurricane lamp on top.
Node crate() {
    // The block reads left, right, bottom, top, back, front: a crate 62 wide, 46 high and 62 deep.
    // The lamp stands at 930 along and 362 out, about the middle of its top.
    constexpr Block box{900, 962, 0, 46, 330, 392};
    constexpr Colour deal = "#b08a58";
    const Plane front = frontFace(box.front), top = yardLevel(box.top);
    Path boards;
    for (double h : {15.0, 31.0})
        boards += front(segment({box.left, -h}, {box.right, -h}));
    // The seams on the top fall at 345, 360, 375 and 390 out, and the loop stops before the front
    // edge at 392.
    for (double o = box.back + 15; o < box.front; o += 15)
        boards += top(segment({box.left, o}, {box.right, o}));
    const Point lampFoot = seen(930, box.top, 362);
    const double s = scaleAt(930, 362) * 1.5;
    const Node lamp{contactShadow({10, 2.5}),
                    turned({{7, 0}, {8, 3}, {8, 6}, {4, 8}}, tube("#8a3a26")),
                    fill(Path(Point{-5, -8})
                             .curveTo({-9, -17}, {-5, -26})
                             .lineTo({5, -26})
                             .curveTo({9, -17}, {5, -8})
                             .close(),
                         linear({{0, "#f8f0d8", .5}, {.4, "#a0a898", .3}, {1, "#f0e8d0", .6}}, rightwards)),
                    line("M-3 -22 Q-5 -17 -3 -11", "#ffffff", .8).opacity(.7),
                    turned({{5, 26}, {6, 28}, {3, 31}}, tube("#8a3a26")),
                    line("M-6 -30 Q0 -42 6 -30", "#3a2a20", .8)};
    return {fill(groundShadow(box), "#2a2848").opacity(.5).filtered(blur(3, .1)), contactAt(box),
            Node{solid(box, {linear({{0, tone(deal, .1)}, {1, tone(deal, -.2)}}), face(tone(deal, -.3)),
                             face(tone(deal, .2))}),
                 line(boards, "#4a3420", 1).opacity(.7)}
                .filtered(lyingWood()),
            lamp.scaled(s).at(lampFoot)};
}

/// A coil of old manila rope dropped on the paving.
Node rope() {
    const Plane ground = yardLevel(1.5);
    Node coil{fill(ground(Path(Rect{452, 318, 56, 34})), "#1a1830").opacity(.35).filtered(blur(2.5, .1))};
    // The loops shrink from a radius of 24 to 8 in steps of 4. Their centres drift .8 further
    // along with each one, 3.2 by the last, so the coil looks dropped and not laid by compass.
    for (int turn = 0; turn < 5; ++turn) {
        const double r = 24 - turn * 4;
        Path ring(ground(Point{480, 335} + Point{r, 0}));
        for (double angle : steps(12, 360, 12))
            ring.lineTo(ground(Point{480 + turn * .8, 335} + polar({r}, angle)));
        // A dark stroke of 4.4 under a light one of 3.2 leaves a .6 edge on either side, which
        // parts one loop from the next.
        coil += {line(ring, "#4a3418", 4.4), line(ring, tube("#c8a060", downwards), 3.2)};
    }
    // The loose end starts at 504, where the outermost loop begins (480 + 24), so it has to move
    // with the coil.
    coil += line(Path(ground({504, 335})).curveTo(ground({540, 350}), ground({528, 380})),
                 tube("#c8a060", downwards), 3.2);
    return coil;
}

/// Dry leaves blown across the yard, drifted against the kerbs.
Node litter(Random random) {
    Node leaves;
    for (int i = 0; i < 120; ++i) {
        const double a = random.between(380, 1100), o = random.between(60, 420);
        // Leaves that would land on or around the grating are dropped and not replaced, so fewer
        // than 120 may be drawn. The margin is much wider on the right, 190 against 30 on the
        // left.
        if (a > gratingArea.x - 30 && a < gratingArea.right() + 190 && o > gratingArea.y - 20 &&
            o < gratingArea.bottom() + 20)
            continue;
        const Point at = seen(a, 0, o);
        const double size = random.between(2.4, 4.4) * scaleAt(a, o);
        const Colour c = mix("#a8703a", "#5a4028", random.between(0, 1));
        const Path leaf = Path(Point{-size, 0})
                              .curveTo({-size * .2, -size * .6}, {size, 0})
                              .curveTo({-size * .2, size * .6}, {-size, 0})
                              .close();
        const double turn = random.between(0, 180);
        // The squash to half height comes after the turn, so the leaf looks flat on the paving at
        // any angle. Squashed first, it would merely be a thinner leaf standing up to the eye.
        leaves +=
            {fill(leaf, "#1a1420").opacity(.3).rotated(turn).scaled(1, .5).at(at + Point{1.2, 1}),
             fill(leaf, linear({{0, tone(c, .25)}, {1, tone(c, -.2)}})).rotated(turn).scaled(1, .5).at(at)};
    }
    return leaves;
}

} // namespace

// The order of the list is the order of painting. The litter goes down before the pots, pipes,
// crate and rope so that they cover it, and the pipe stack follows the creeper because it stands
// in front of the same stretch of wall.
Node keepersThings() {
    // The pots take this Random by reference and draw from it in turn, left to right as a braced
    // list is evaluated. Swapping them or adding one changes the stems of those after it.
    Random random("keeper");
    // Each iron fitting on the front has bled rust down the stone under it.
    Node streaks;
    // Each row is along, top of the streak, width and length. The areas' y is their lower edge, so
    // the rust starts right under the fitting: the row at 238 runs from 150 down to 114. The
    // list's type is spelled out because nested braces give the loop nothing to deduce from.
    for (auto [along, from, width, length] :
         std::initializer_list<std::array<double, 4>>{{cabinetArea.x + 8, cabinetArea.y, 10, 74},
                                                      {cabinetArea.right() - 16, cabinetArea.y, 6, 46},
                                                      {junctionArea.x + 10, junctionArea.y, 8, 24},
                                                      {junctionArea.right() - 14, junctionArea.y, 5, 22},
                                                      {plaqueArea.x + 16, plaqueArea.y, 7, 52},
                                                      {officeLockArea.x + 10, officeLockArea.y, 5, 40},
                                                      {238, 150, 4, 36},
                                                      {300, 150, 5, 58}})
        streaks += rustStreak(along, from, width, length);
    return {streaks,
            litter(random.fork("litter")),
            noticeBoard(random.fork("board")),
            downpipe(),
            creeper(random.fork("creeper")),
            pot(random, 780, 16, 1, false),
            pot(random, 800, 24, .85, false),
            pot(random, 826, 20, 1, true),
            pipeStack(),
            crate(),
            rope()};
}

} // namespace level2::art::forecourt

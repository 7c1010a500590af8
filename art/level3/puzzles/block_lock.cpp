// The seal's block lock (zoom52), face-on in the garden's silver light: the seal's face opened into a square
// board of six by six cells, walled by a raised rim and four stone pillars, with three slabs to slide, each
// of its own stone, and a bronze pull-ring on each side of the frame. Every wall, block and stud stands where
// the answers put it, so that the board and its rules agree.
#include "art/level3/puzzles/puzzles.h"
#include "art/level_kit/view.h"
#include "levels/level3/answers.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace level3::art::puzzles {
namespace {

using namespace kit;

constexpr double cell = blockCell, side = blockBoardCells * blockCell, rim = 40;
constexpr Point origin{400, 150};
constexpr Point boardMiddle{origin.x + side / 2, origin.y + side / 2};
constexpr double stud = 10, studInset = 4;
constexpr Colour slate = "#5e6a74", wetSlate = "#3e4852", bronze = "#9a7a3a", verdigris = "#5e9484";

Rect cellArea(Cell at, Point from = origin, double size = cell) {
    return {from.x + at.x * size, from.y + at.y * size, size, size};
}

/// Round the cells of a block, in cells.
struct Span {
    int x0, y0, x1, y1;
};
Span spanOf(const std::array<Cell, 3>& cells, int count) {
    Span s{99, 99, -1, -1};
    for (int k = 0; k < count; ++k) {
        s.x0 = std::min(s.x0, cells[size_t(k)].x);
        s.y0 = std::min(s.y0, cells[size_t(k)].y);
        s.x1 = std::max(s.x1, cells[size_t(k)].x + 1);
        s.y1 = std::max(s.y1, cells[size_t(k)].y + 1);
    }
    return s;
}

/// The board's four raised sides, `h1` top, `h2` right, `h3` bottom, `h4` left.
std::array<Rect, 4> borderWalls() {
    return {{{origin.x - rim, origin.y - rim, side + 2 * rim, rim},
             {origin.x + side, origin.y - rim, rim, side + 2 * rim},
             {origin.x - rim, origin.y + side, side + 2 * rim, rim},
             {origin.x - rim, origin.y - rim, rim, side + 2 * rim}}};
}

// ---- The stones

/// A slab's top face over its cells, with the stone's own grain: the basalt fine-speckled, the sandstone
/// bedded, the slate split along its cleavage.
Node slabFace(int block, const Path& outline, Rect bounds) {
    Random random("block slab " + std::to_string(block));
    const Colour stone = blockStone(block);
    Node grainOf;
    if (block == 1) {
        for (int i = 0; i < 140; ++i)
            grainOf += dot(random.within(bounds), random.between(.4, 1.2),
                           random.chance(.5) ? tone(stone, .35) : tone(stone, -.5))
                           .opacity(.6);
    } else if (block == 2) {
        // Sandstone: a sugary grain, and a few soft bands where the bed changed colour.
        for (int i = 0; i < 160; ++i)
            grainOf += dot(random.within(bounds), random.between(.4, 1),
                           random.chance(.5) ? tone(stone, .3) : tone(stone, -.35))
                           .opacity(.5);
        for (double y = bounds.y + 14; y < bounds.bottom(); y += random.between(22, 40)) {
            Path band(Point{bounds.x, y});
            band.curveTo({bounds.x + bounds.width * .4, y + random.spread(6)},
                         {bounds.right(), y + random.spread(6)});
            grainOf += line(band, tone(stone, random.chance(.5) ? .18 : -.2), random.between(3, 8))
                           .opacity(.25)
                           .filtered(blur(1.5));
        }
    } else {
        for (int i = 0; i < 18; ++i) {
            const Point at = random.within(bounds);
            grainOf += line(Path(segment(at, at + Point{random.between(20, 60), random.spread(8)})),
                            tone(stone, random.chance(.5) ? .3 : -.4), .9)
                           .opacity(.6);
        }
    }
    const Paint top = linear({{0, tone(stone, .22)}, {.5, stone}, {1, tone(stone, -.18)}});
    return Node{fill(outline, top).filtered(grain({.frequency = {.08, .12}, .strength = .18, .octaves = 2})),
                grainOf}
        .clipped(outline);
}

/// The outline of a block's cells in its own space, drawn `gap` inside them: a square, or an L whose
/// missing quarter is cut out of its two by two cells.
Path slabOutline(const std::array<Cell, 3>& cells, int count, double gap) {
    const Span s = spanOf(cells, count);
    const double w = (s.x1 - s.x0) * cell, h = (s.y1 - s.y0) * cell;
    if (count == 1)
        return Path(Rect{gap, gap, w - 2 * gap, h - 2 * gap});
    bool taken[2][2] = {};
    for (int k = 0; k < count; ++k)
        taken[cells[size_t(k)].x - s.x0][cells[size_t(k)].y - s.y0] = true;
    const double l = gap, r = w - gap, t = gap, b = h - gap, mx = cell - gap, my = cell - gap,
                 nx = cell + gap, ny = cell + gap;
    if (!taken[0][0])
        return polygon({{nx, t}, {r, t}, {r, b}, {l, b}, {l, ny}, {nx, ny}});
    if (!taken[1][0])
        return polygon({{l, t}, {mx, t}, {mx, ny}, {r, ny}, {r, b}, {l, b}});
    if (!taken[1][1])
        return polygon({{l, t}, {r, t}, {r, my}, {mx, my}, {mx, b}, {l, b}});
    return polygon({{l, t}, {r, t}, {r, b}, {nx, b}, {nx, my}, {l, my}});
}

/// A block as it lies on the board, in its own space from the top left of its cells. The slab stands a
/// little inside its cells, its thickness showing below its face and its shadow soft straight under it, as
/// the sky lights it from above.
Node slab(int block, const std::array<Cell, 3>& cells, int count) {
    const Span s = spanOf(cells, count);
    const Rect bounds{0, 0, (s.x1 - s.x0) * cell, (s.y1 - s.y0) * cell};
    const Colour stone = blockStone(block);
    const Path outline = slabOutline(cells, count, 4);
    const Node face = slabFace(block, outline, bounds);
    const Node drawn{fill(outline, black).at(0, 3).opacity(.45).filtered(blur(2)),
                     fill(outline, linear({{0, tone(stone, -.45)}, {1, tone(stone, -.7)}})).at(0, 2),
                     face.at(0, -2.5),
                     // The rain still on the stone, shining with the sky.
                     glow({bounds.width * .3, bounds.height * .2}, {bounds.width * .35, 14}, white, .22)
                         .clipped(outline)
                         .at(0, -2.5),
                     line(outline, tone(stone, .55), 1.4).opacity(.55).clipped(outline).at(0, -2.5),
                     line(outline, "#101418", 1.6).opacity(.6).at(0, -2.5)};
    return drawn.clipped(Path(bounds));
}

Symbol blockClip(int block) {
    const BlockGoal& b = blocks[size_t(block - 1)];
    const Span s = spanOf(b.start, b.cells);
    const Rect bounds{0, 0, (s.x1 - s.x0) * cell, (s.y1 - s.y0) * cell};
    Symbol clip;
    clip.add(Picture(slab(block, b.start, b.cells), bounds)).passive();
    if (b.cells == 1) {
        clip.touch(bounds);
        return clip;
    }
    // An L: its press follows its shape, and its two parts are what it collides with.
    const auto local = [&](Cell c) { return Rect{(c.x - s.x0) * cell, (c.y - s.y0) * cell, cell, cell}; };
    const Rect first = local(b.start[0]), second = local(b.start[1]);
    const Rect column{std::min(first.x, second.x), std::min(first.y, second.y),
                      std::max(first.right(), second.right()) - std::min(first.x, second.x),
                      std::max(first.bottom(), second.bottom()) - std::min(first.y, second.y)};
    const Rect foot = local(b.start[2]);
    clip.touch(column);
    clip.touch(foot);
    clip.add("h1", touchArea(column)).passive();
    clip.add("h2", touchArea(foot)).passive();
    return clip;
}

/// A goal stud let into the floor: a small square of the block's stone, flush, its edge cut round.
Symbol studClip(int block, Rect at) {
    const Colour stone = blockStone(block);
    Symbol clip;
    clip.add(Picture(Node{rect(at, "#101418"),
                          rect(at.inset(1.2), linear({{0, tone(stone, .3)}, {1, tone(stone, -.2)}}), 1)},
                     at))
        .passive();
    clip.touch(at);
    return clip;
}

/// The goal's studs in the corners of its bounds, in the order the code names them.
std::vector<Rect> goalStuds(int block) {
    const BlockGoal& b = blocks[size_t(block - 1)];
    const Span s = spanOf(b.goal, b.cells);
    const Rect area{origin.x + s.x0 * cell, origin.y + s.y0 * cell, (s.x1 - s.x0) * cell,
                    (s.y1 - s.y0) * cell};
    const double l = area.x + studInset, r = area.right() - studInset - stud;
    const double t = area.y + studInset, bt = area.bottom() - studInset - stud;
    return {{l, t, stud, stud}, {r, t, stud, stud}, {r, bt, stud, stud}, {l, bt, stud, stud}};
}

// ---- The rings

/// Where each ring's staple stands on the frame, n1 up to n4 left, and the way it pulls. At rest the ring
/// lies inward across the rim; pulled, it stands out past the frame.
constexpr double frameWidth = rim + 22;
constexpr std::array<Point, 4> ringAt{Point{boardMiddle.x, origin.y - frameWidth + 10},
                                      Point{origin.x + side + frameWidth - 10, boardMiddle.y},
                                      Point{boardMiddle.x, origin.y + side + frameWidth - 10},
                                      Point{origin.x - frameWidth + 10, boardMiddle.y}};
constexpr std::array<Point, 4> pullOf{Point{0, -1}, Point{1, 0}, Point{0, 1}, Point{-1, 0}};

/// A bronze ring in its staple: lying flat on the frame, or drawn out and standing towards the eye.
Node pullRing(int ring, bool drawnOut) {
    const Point pull = pullOf[size_t(ring - 1)];
    const bool across = pull.y == 0;
    const Point centre = pull * (drawnOut ? 14 : -22);
    const Radii radii = drawnOut ? (across ? Radii{13, 24} : Radii{24, 13}) : Radii{20, 20};
    const Paint metalPaint =
        radial({{0, tone(bronze, .5)}, {.6, bronze}, {1, tone(bronze, -.5)}}, {{.4, .3}, .8});
    Node drawn{ovalLine(centre + Point{0, drawnOut ? 9.0 : 3.0}, radii, black, 9)
                   .opacity(.4)
                   .filtered(blur(drawnOut ? 4 : 2)),
               ovalLine(centre, radii, "#2a1c0c", 10), ovalLine(centre, radii, metalPaint, 7),
               ovalLine(centre + Point{-1, -1.5}, radii, tone(bronze, .7), 1.4).opacity(.6),
               // Green has crept round the inside of the ring where it lies in the wet.
               ovalLine(centre + Point{1, 2}, {radii.x - 3, radii.y - 3}, verdigris, 2).opacity(.45)};
    // The staple, a loop of bronze driven into the frame, over the ring's end.
    drawn += {rect({-12, -8, 24, 16}, "#1a140c", 5).opacity(.6).at(0, 2),
              rect({-11, -7, 22, 14}, linear({{0, tone(bronze, .25)}, {1, tone(bronze, -.4)}}), 5),
              rect({-11, -7, 22, 14}, verdigris, 5).opacity(.35)};
    return drawn;
}

Symbol ringClip(const level_kit::View& view, int ring) {
    const Point at = ringAt[size_t(ring - 1)];
    const Rect area{at.x - 80, at.y - 80, 160, 160};
    Symbol clip = faces(
        {view.sprite(pullRing(ring, false).at(at), area), view.sprite(pullRing(ring, true).at(at), area)});
    // From past the frame to the board's edge, so that a press never lands on a block.
    const Point pull = pullOf[size_t(ring - 1)];
    const Point inner = at - pull * (frameWidth - 10);
    const Point outer = inner + pull * 80;
    clip.touch(Rect{std::min(inner.x, outer.x) - (pull.x == 0 ? 40 : 0),
                    std::min(inner.y, outer.y) - (pull.y == 0 ? 40 : 0), 80, 80});
    return clip;
}

// ---- The board and the gate round it

/// The gate's wet slate round the opened seal, its rays cut straight out from the centre, and the bronze
/// rim that held the seal, opened to a square.
Node gateAround() {
    Random random("block lock gate");
    Node drawn{rect(stage, linear({{0, tone(slate, .1)}, {1, tone(wetSlate, -.1)}}))
                   .filtered(grain({.frequency = {.03, .035}, .strength = .2, .octaves = 3}))};
    // Straight rays cut out from the socket, each a wedge with a bevel: its upper face lit by the sky.
    for (int k = 0; k < 32; ++k) {
        const double bearing = k * 360.0 / 32, half = 360.0 / 32 * .36;
        const Point a = boardMiddle + polar({384}, bearing - half),
                    b = boardMiddle + polar({384}, bearing + half);
        const Point c = boardMiddle + polar({980}, bearing + half * 1.3),
                    d = boardMiddle + polar({980}, bearing - half * 1.3);
        const Point m1 = between(a, b), m2 = between(c, d);
        const bool upper = sine(bearing) < 0;
        drawn += {fill(polygon({a, b, c, d}), "#1a2028").opacity(.55).at(0, 3),
                  fill(polygon({a, m1, m2, d}), tone(slate, upper ? .18 : -.1)),
                  fill(polygon({m1, b, c, m2}), tone(slate, upper ? -.05 : -.22)),
                  line(Path(segment(m1, m2)), tone(slate, .35), 1).opacity(.4)};
    }
    drawn += ovalLine(boardMiddle, {380}, "#1a2028", 6);
    drawn += ovalLine(boardMiddle + Point{0, 3}, {382}, tone(slate, .4), 2).opacity(.5);
    // Rain has run down the stone in dark streaks.
    for (int i = 0; i < 14; ++i) {
        const Point at = random.within(stage);
        drawn += fill(Path(Rect{at.x, at.y, random.between(8, 18), random.between(60, 200)}),
                      linear({{0, "#0e1418", .22}, {1, "#0e1418", 0}}))
                     .filtered(blur(3));
    }
    // The rim: the seal's bronze band, square now, bolted at its corners.
    const Rect frame{origin.x - rim - 22, origin.y - rim - 22, side + 2 * rim + 44, side + 2 * rim + 44};
    drawn += rect(frame.inset(-4), black, 10).opacity(.4).at(0, 8).filtered(blur(8));
    drawn += rect(frame, metal(tone(bronze, -.1), {.4, 1}), 10);
    drawn +=
        rect(frame, verdigris, 10).opacity(.22).filtered(grain({.frequency = {.05, .06}, .strength = .6}));
    drawn += rectLine(frame.inset(3), tone(bronze, .45), 1.6, 8).opacity(.6);
    for (int i = 0; i < 8; ++i) {
        const Point at = random.within(frame);
        drawn += glow(at, {random.between(20, 50), random.between(10, 30)}, verdigris, .5);
    }
    for (double x : {frame.x + 14, frame.right() - 14})
        for (double y : {frame.y + 14, frame.bottom() - 14})
            drawn += {dot({x, y + 1.5}, 7, black).opacity(.5), dot({x, y}, 6, ball(tone(bronze, -.1)))};
    return drawn;
}

/// The board itself: the raised rim, the floor of slate cells, the pillars standing in it.
Node boardFloor() {
    Random random("block lock floor");
    Node drawn;
    // The rim, a raised stone band: its top lit by the sky, its inner edge dropping to the floor.
    const Rect outer{origin.x - rim, origin.y - rim, side + 2 * rim, side + 2 * rim};
    drawn += rect(outer, linear({{0, tone(slate, .18)}, {1, tone(slate, -.12)}}))
                 .filtered(grain({.frequency = {.12, .14}, .strength = .1, .octaves = 2}));
    for (int i = 0; i < 30; ++i) {
        const Point at = random.within(outer);
        drawn += line(Path(segment(at, at + Point{random.between(10, 40), random.spread(4)})),
                      tone(slate, -.3), .8)
                     .opacity(.35);
    }
    drawn += rectLine(outer.inset(1), tone(slate, .5), 2).opacity(.7);
    drawn += rectLine(outer.inset(rim / 2), "#1a2028", 1.2).opacity(.5);
    // In each corner of the rim, the seal's small sun: short rays cut round a round boss.
    for (const Point corner :
         {Point{outer.x + rim / 2, outer.y + rim / 2}, Point{outer.right() - rim / 2, outer.y + rim / 2},
          Point{outer.right() - rim / 2, outer.bottom() - rim / 2},
          Point{outer.x + rim / 2, outer.bottom() - rim / 2}}) {
        for (int k = 0; k < 12; ++k) {
            const Point from = corner + polar({8}, k * 30), to = corner + polar({16}, k * 30);
            drawn += {line(Path(segment(from, to)), "#1a2028", 2.4).opacity(.55),
                      line(Path(segment(from + Point{0, 1.2}, to + Point{0, 1.2})), tone(slate, .45), .8)
                          .opacity(.5)};
        }
        drawn +=
            {dot(corner + Point{0, 1}, 6.5, "#1a2028").opacity(.6), dot(corner, 5.5, ball(tone(slate, .15)))};
    }
    // The floor, sunk below the rim: its top edge shaded by the rim, the cells scored into it.
    drawn +=
        rect({origin.x, origin.y, side, side}, linear({{0, tone(wetSlate, -.05)}, {1, tone(wetSlate, .12)}}))
            .filtered(grain({.frequency = {.06, .07}, .strength = .2, .octaves = 2}));
    for (int k = 1; k < blockBoardCells; ++k) {
        drawn += line(Path(segment({origin.x + k * cell, origin.y}, {origin.x + k * cell, origin.y + side})),
                      "#1a2028", 1.4)
                     .opacity(.7);
        drawn += line(Path(segment({origin.x, origin.y + k * cell}, {origin.x + side, origin.y + k * cell})),
                      "#1a2028", 1.4)
                     .opacity(.7);
    }
    drawn += rect({origin.x, origin.y, side, 14}, linear({{0, black, .45}, {1, black, 0}}));
    drawn += rect({origin.x, origin.y, 10, side}, linear({{0, black, .3}, {1, black, 0}}, rightwards));
    // Puddles left in the cells, holding the pale sky.
    for (int i = 0; i < 5; ++i) {
        const Point at = random.within({origin.x + 20, origin.y + 20, side - 40, side - 40});
        const Radii size{random.between(12, 26), random.between(5, 10)};
        drawn += {
            oval(at, size, radial({{0, "#d8e0e8", .35}, {.8, "#b8c4cc", .22}, {1, "#1a2028", .3}})),
            line(Path(segment(at + Point{-size.x * .5, -size.y * .3}, at + Point{size.x * .2, -size.y * .4})),
                 white, 1.2)
                .opacity(.35)};
    }
    // The pillars, square stones standing up out of the floor, their tops catching the sky.
    // Taller than the slabs, so their sides show more and their shadows reach further.
    for (const Cell& pillar : blockPillars) {
        const Rect r = cellArea(pillar);
        const Rect top{r.x + 3, r.y + 2, r.width - 6, r.height - 12};
        drawn += {rect(r, black).opacity(.35).at(0, 4).filtered(blur(3)),
                  rect({r.x + 3, r.y + 8, r.width - 6, r.height - 10},
                       linear({{0, tone(slate, -.4)}, {1, tone(slate, -.65)}}), 2),
                  rect(top, linear({{0, tone(slate, .25)}, {1, tone(slate, -.02)}}), 3)
                      .filtered(grain({.frequency = {.07, .08}, .strength = .25})),
                  rectLine(top.inset(9), "#1a2028", 1.2, 2).opacity(.45),
                  line(Path(segment({top.x + 2, top.y + 1}, {top.right() - 2, top.y + 1})), "#eef2f4", 1.6)
                      .opacity(.6),
                  rectLine(top, "#101418", 1.2, 3).opacity(.6)};
    }
    return drawn;
}

/// The overcast sky: even and silver from above, falling off a little to the lower corners.
Node lightMap() {
    return {rect(stage, linear({{0, "#5a626c"}, {1, "#3e444c"}})),
            glow({640, -120}, {1000, 420}, "#a8b4c0", .6).screened(), level_kit::vignette(stage, .5)};
}

Symbol blockLock() {
    const level_kit::View view{lightMap(), stage};
    Symbol lock;
    const auto walls = borderWalls();
    for (size_t k = 0; k < walls.size(); ++k)
        lock.add("h" + std::to_string(k + 1), touchArea(walls[k])).passive();
    for (size_t k = 0; k < blockPillars.size(); ++k)
        lock.add("h" + std::to_string(k + 5), touchArea(cellArea(blockPillars[k]))).passive();
    const char* studNames[] = {"t", "p", "s"};
    for (int block = 1; block <= 3; ++block) {
        const std::vector<Rect> studs = goalStuds(block);
        for (int k = 1; k <= 4; ++k)
            if (block != 1 || k != 3) // the small block's cell has no fourth stud
                lock.add(studNames[block - 1] + std::to_string(k), studClip(block, studs[size_t(k - 1)]))
                    .passive();
    }
    for (int block = 1; block <= 3; ++block) {
        const BlockGoal& b = blocks[size_t(block - 1)];
        const Span s = spanOf(b.start, b.cells);
        lock.add("q" + std::to_string(block), blockClip(block))
            .at(cellArea({s.x0, s.y0}).x, cellArea({s.x0, s.y0}).y);
    }
    for (int ring = 1; ring <= 4; ++ring)
        lock.add("n" + std::to_string(ring), ringClip(view, ring));

    Symbol screen;
    screen.add(view.backdrop({gateAround(), boardFloor()}));
    screen.add("puz41", lock);
    return screen;
}

const Export zoom52("VRN_3", "zoom52", blockLock);

// ---- The hint's small boards

/// Slides a block of cells one way until the next cell is a wall, a pillar or another block.
struct SmallBoard {
    std::array<std::array<Cell, 3>, 3> cells{blocks[0].start, blocks[1].start, blocks[2].start};

    bool freeCell(Cell c, int moving) const {
        if (c.x < 0 || c.y < 0 || c.x >= blockBoardCells || c.y >= blockBoardCells)
            return false;
        for (const Cell& p : blockPillars)
            if (p.x == c.x && p.y == c.y)
                return false;
        for (int other = 0; other < 3; ++other)
            for (int k = 0; other != moving && k < blocks[size_t(other)].cells; ++k)
                if (cells[size_t(other)][size_t(k)].x == c.x && cells[size_t(other)][size_t(k)].y == c.y)
                    return false;
        return true;
    }

    /// Every place the block passes through, from where it stood to where it stops.
    std::vector<std::array<Cell, 3>> slide(int block, int ring) {
        const Point way = pullOf[size_t(ring - 1)];
        auto& mine = cells[size_t(block)];
        std::vector<std::array<Cell, 3>> passed{mine};
        for (;;) {
            for (int k = 0; k < blocks[size_t(block)].cells; ++k)
                if (!freeCell({mine[size_t(k)].x + int(way.x), mine[size_t(k)].y + int(way.y)}, block))
                    return passed;
            for (int k = 0; k < blocks[size_t(block)].cells; ++k)
                mine[size_t(k)] = {mine[size_t(k)].x + int(way.x), mine[size_t(k)].y + int(way.y)};
            passed.push_back(mine);
        }
    }
};

/// A block in small: in its stone's colour, or in plain grey when it is not the one that moves.
Node smallBlock(int block, const std::array<Cell, 3>& cells, double size, double opacity,
                bool coloured = true) {
    Path outline;
    for (int k = 0; k < blocks[size_t(block)].cells; ++k)
        outline += Path(cellArea(cells[size_t(k)], {}, size).inset(size * .06));
    const Colour stone = coloured ? blockStone(block + 1) : Colour("#8c9298");
    return Node{fill(outline, linear({{0, tone(stone, .25)}, {1, tone(stone, -.2)}})),
                line(outline, ink, size * .06)}
        .opacity(opacity);
}

} // namespace

Colour blockStone(int block) {
    constexpr std::array<Colour, 3> stones{Colour("#3e6a52"), Colour("#b4553c"), Colour("#4a6a94")};
    return stones[size_t(block - 1)];
}

Node blockMove(int move, double size) {
    SmallBoard board;
    for (int k = 0; k < move - 1; ++k)
        board.slide(blockSolution[size_t(k)].block - 1, blockSolution[size_t(k)].ring);
    const BlockMove& now = blockSolution[size_t(move - 1)];
    const std::vector<std::array<Cell, 3>> passed = board.slide(now.block - 1, now.ring);
    const double n = blockBoardCells * size;
    Node drawn{rect({-size * .3, -size * .3, n + size * .6, n + size * .6}, "#6e7880", size * .1),
               rect({0, 0, n, n}, "#d8dcd8")};
    for (int k = 1; k < blockBoardCells; ++k)
        drawn += {line(Path(segment({k * size, 0}, {k * size, n})), "#9aa4a8", size * .04),
                  line(Path(segment({0, k * size}, {n, k * size})), "#9aa4a8", size * .04)};
    for (const Cell& p : blockPillars)
        drawn += rect(cellArea(p, {}, size), "#4e5860", size * .06);
    // Each goal's studs, in its block's colour.
    for (int block = 0; block < 3; ++block)
        for (int k = 0; k < blocks[size_t(block)].cells; ++k)
            drawn += rect(cellArea(blocks[size_t(block)].goal[size_t(k)], {}, size).inset(size * .34),
                          blockStone(block + 1), size * .05)
                         .opacity(.75);
    for (int block = 0; block < 3; ++block)
        if (block != now.block - 1)
            drawn += smallBlock(block, board.cells[size_t(block)], size, 1, false);
    // The trail: the block's colour laid faintly over every cell it slid through, from where it stood.
    const int mover = now.block - 1;
    Node trail;
    for (size_t k = 0; k + 1 < passed.size(); ++k)
        trail += smallBlock(mover, passed[k], size, 1);
    drawn += trail.opacity(.4);
    drawn += smallBlock(mover, passed.back(), size, 1);
    drawn += rectLine({-size * .3, -size * .3, n + size * .6, n + size * .6}, blockStone(now.block),
                      size * .16, size * .1);
    return drawn;
}

} // namespace level3::art::puzzles

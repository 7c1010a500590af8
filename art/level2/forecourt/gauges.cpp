// The inner door's gauge plate, close (a8): four water gauges in a brass plate on the left leaf. Each press
// lets the water in a glass rise a step, or drain at the top; once they stand as the printout shows, the
// plate's lever swings up and the leaves come off their bolts, a line of the court's dusk between them.
#include "art/level2/clues.h"
#include "art/level2/forecourt/forecourt.h"
#include "art/level_kit/movement.h"
#include "art/level_kit/widgets.h"
#include "levels/level2/answers.h"

#include <string>

namespace level2::art::forecourt {
namespace {

constexpr int heights = 5, leverFrames = 9, opened = 19;
constexpr int riseFrames = 5;
constexpr double leafOpen = 10, leverUp = 180;
constexpr Rect g = gaugePlate;
constexpr Colour water = "#3a8aa0", deepWater = "#1a4a5a", tarnish = "#6a4a1c", verdigris = "#5a9a7e";
constexpr Colour doorIron = "#4a545e";
/// The lever's pivot on the leaf, right of the plate, in (across, height).
constexpr Point pivot{g.right() + 5, g.y + g.height / 2};

Plane leafAt(double degrees) {
    return hungLeaf(archway.x, -archDepth, degrees, true);
}

/// A gauge's glass, in (across, -height) on the leaf.
Rect glassOf(int index) {
    return {g.x + 8 + index * 19, -g.bottom() + 7, 11, g.height - 14};
}

/// The water's top in a glass at a height from 1 to 5, in -height on the leaf.
double waterTop(int index, double level) {
    const Rect glass = glassOf(index);
    return glass.bottom() - 2 - level * (glass.height - 5) / heights;
}

Shot shot() {
    const Point middle = leafAt(0)({g.x + g.width * .62, -g.y - g.height * .5});
    const double cm = std::abs(leafAt(0)({g.x, -g.y - 1}).y - leafAt(0)({g.x, -g.y}).y);
    return {middle, 7.6 / cm};
}

// ---- The leaf and the plate

/// The iron about the plate: rivet rows, rust run down from every rivet, the sun's slant across the foot.
Node leafFace(double degrees) {
    Random random("inner leaf close");
    const Plane leaf = leafAt(degrees);
    const double half = archway.width / 2;
    Node rivets, runs;
    for (double y = -springLine + 10; y < -4; y += 9)
        for (double x : {5.0, half - 5}) {
            rivets += {dot(leaf({x + .3, y + .4}), .9, "#14161a"), dot(leaf({x, y}), .8, ball("#8a8078"))};
            runs += fill(leaf(Path(Rect{x - .4, y + .6, .8, random.between(3, 9)})),
                         linear({{0, rust, .6}, {1, rust, 0}}));
        }
    Node pits;
    for (int i = 0; i < 12; ++i)
        pits += fill(leaf(Path(Rect{random.between(4, half - 10), -random.between(10, springLine - 10),
                                    random.between(2, 7), random.between(1.5, 5)})),
                     radial({{0, "#8a4424", .55}, {1, "#8a4424", 0}}));
    for (int i = 0; i < 160; ++i)
        pits += dot(leaf(random.within({2, -springLine, half - 4, springLine})), random.between(.08, .3),
                    random.chance(.5) ? Colour("#7a3a1e") : Colour("#22262a"))
                    .opacity(.7);
    return {
        fill(leaf(Path(Rect{0, -springLine, half, springLine})), linear({{0, "#5a646e"}, {1, "#343a42"}}))
            .filtered(grain({.frequency = {.08, .5}, .strength = .15, .octaves = 2})),
        line(leaf(Path(Rect{9, -springLine + 9, half - 18, springLine - 18})), "#22282e", .5),
        line(leaf(Path(Rect{9.3, -springLine + 9.3, half - 18, springLine - 18})), "#9aa6b0", .2).opacity(.5),
        runs,
        pits,
        rivets};
}

Node tideMarks(int index) {
    const Rect glass = glassOf(index);
    Node marks;
    for (int level = 1; level <= heights; ++level) {
        const double y = waterTop(index, level);
        // Longer for higher water, so the marks read without a number.
        const double length = 1 + level * .5;
        marks += {line(Path(segment({glass.x - .6 - length, y + .08}, {glass.x - .6, y + .08})),
                       tone(brass, .6), .14),
                  line(Path(segment({glass.x - .6 - length, y}, {glass.x - .6, y})), "#3a2408", .2)};
    }
    return marks;
}

Node drips(Random& random, Rect p) {
    Node runs;
    for (int i = 0; i < 6; ++i) {
        const double x = random.between(p.x + 4, p.right() - 4);
        runs += fill(Path(Rect{x, p.bottom() + .2, random.between(.5, 1.6), random.between(3, 10)}),
                     linear({{0, verdigris, .3}, {1, verdigris, 0}}));
    }
    return Node{runs}.filtered(blur(.35, .3));
}

/// The running wave cast along the plate's head, and its sunk border.
Node plate() {
    Random random("gauge plate");
    const Rect p{g.x, -g.bottom(), g.width, g.height};
    Node frames, marks;
    for (int i = 0; i < 4; ++i) {
        const Rect glass = glassOf(i);
        frames += {rect(glass.inset(-1.4), "#4a2c0c", .6),
                   rect(glass.inset(-1.2), metal(tone(brass, -.15), rightwards), .6),
                   rect(glass.inset(-.2), "#2a1a08", .2)};
        marks += tideMarks(i);
        // The brass cocks that hold the glass top and foot, their packing nuts hexagonal.
        for (double y : {glass.y - 2.6, glass.bottom() + .4}) {
            frames +=
                {rect({glass.x - .6, y, glass.width + 1.2, 2.2}, metal(tone(brass, .1), downwards), .4),
                 line(Path(segment({glass.x + 2, y}, {glass.x + 2, y + 2.2})), "#4a2c0c", .12),
                 line(Path(segment({glass.right() - 2, y}, {glass.right() - 2, y + 2.2})), "#4a2c0c", .12)};
        }
    }
    Node stains;
    for (int i = 0; i < 8; ++i) {
        const double x = random.between(p.x + 2, p.right() - 3);
        stains += fill(Path(Rect{x, -g.y - 16, random.between(.4, 1.2), random.between(5, 14)}),
                       linear({{0, verdigris, 0}, {1, verdigris, .5}}));
    }
    Node screws;
    for (Point at : {p.point(0, 0) + Point{2.4, 2.4}, p.point(1, 0) + Point{-2.4, 2.4},
                     p.point(0, 1) + Point{2.4, -2.4}, p.point(1, 1) + Point{-2.4, -2.4}})
        screws += {dot(at + Point{.15, .2}, .9, "#2a1a08").opacity(.6), dot(at, .8, ball(tone(brass, -.1))),
                   line(segment(at + Point{-.6, -.2}, at + Point{.6, .2}), "#3a2408", .18)};
    const Path wave = waveScroll(p.x + 4, p.right() - 4, g.bottom() - 3.4, 1.8);
    return {rect(p.inset(-.4), "#2a1a08", 1.2).opacity(.6).at(1.4, 1.2).filtered(blur(.5, .2)),
            rect(p, metal(brass, {.3, 1}), 1).filtered(relief({.softness = .4, .depth = .8, .shine = .8})),
            rectLine(p.inset(1.2), "#5a3a10", .15, .6), line(wave, "#2a1a08", .6).opacity(.5).at(.1, .15),
            line(wave, metal(tone(brass, .2), {.3, 1}), .45),
            scuffs(random, p.inset(1), {.count = 120, .length = 1.2, .width = .05}),
            fill(Path(Rect{p.x, p.y + p.height * .6, p.width, p.height * .4}),
                 radial({{0, tarnish, .35}, {1, tarnish, 0}})),
            Node{stains}.filtered(blur(.2, .1)), frames, marks, screws,
            // The arch keeps the door in shade; only low on the right does the sun reach the brass.
            rect(p, linear({{0, "#1a2040", .3}, {.7, "#1a2040", .18}, {1, "#1a2040", .06}}, {1, .5}), 1),
            fill(polygon({{p.x + p.width * .55, p.bottom()},
                          {p.right(), p.bottom()},
                          {p.right(), p.y + p.height * .35}}),
                 "#ffb060")
                .opacity(.3)
                .filtered(blur(1.5, .2)),
            // Dust gathered on the plate's top lip, and verdigris run down from its foot onto the iron.
            line(Path(segment({p.x + .6, p.y + .3}, {p.right() - .6, p.y + .3})), "#d8c8a8", .35).opacity(.6),
            drips(random, p)};
}

/// One glass with the water standing at a level: the dark column, the bright meniscus, the glass's shine.
Node gauge(int index, double level) {
    const Rect glass = glassOf(index);
    const double top = waterTop(index, level);
    const Rect column{glass.x, top, glass.width, glass.bottom() - top};
    return {rect(glass, linear({{0, "#0e1418"}, {.5, "#1c2a30"}, {1, "#0e1418"}}, rightwards)),
            rect(column,
                 linear({{0, deepWater}, {.35, water}, {.7, tone(water, .3)}, {1, deepWater}}, rightwards)),
            oval({glass.x + glass.width / 2, top}, {glass.width / 2, .5}, tone(water, .6)),
            line(Path(segment({glass.x + .4, top + .2}, {glass.right() - .4, top + .2})), "#e8fcff", .16),
            // A ring of old lime where the water has stood for years.
            line(Path(segment({glass.x, waterTop(index, 2.6)}, {glass.right(), waterTop(index, 2.6)})),
                 "#d8d0b8", .3)
                .opacity(.4),
            rect({glass.x + 1.6, glass.y + .6, 1.4, glass.height - 1.2}, white, .7).opacity(.28),
            rect({glass.right() - 2.6, glass.y + .6, .6, glass.height - 1.2}, white, .3).opacity(.14)};
}

/// The lever, a flat brass arm with a ball grip, turned from hanging straight down by degrees.
Node lever(double degrees) {
    const Node arm{
        line(Path(segment({0, 0}, {0, 16})), "#2a1a08", 2.6).opacity(.5).at(.5, .7).filtered(blur(.3)),
        line(Path(segment({0, 0}, {0, 16})), metal(brass, rightwards), 2),
        dot({0, 17}, 2.1, ball(tone(brass, .1)))};
    return {dot({}, 3.2, radial({{0, "#3a2408"}, {.8, tone(brass, -.2)}, {1, tone(brass, .3)}})),
            arm.rotated(-degrees), dot({}, 1.3, ball(tone(brass, .2)))};
}

/// Everything on the leaf's face about the plate, as a sprite: the plate, the glasses, the lever.
Node onLeaf(const Node& drawing, double degrees) {
    constexpr Point middle{g.x + g.width / 2, -g.y - g.height / 2};
    return drawing.at(-middle.x, -middle.y).at(leafAt(degrees).at(middle));
}

Plane rightLeafAt(double degrees) {
    return hungLeaf(archway.right(), -archDepth, degrees, false);
}

/// The bolt bar that the lever's crank drives: it runs from the pivot across the meeting edge into a staple
/// on the right leaf, and draws back `drawn` (0 to 1) of its throw.
Node boltBar(double drawn, double degrees) {
    const double half = archway.width / 2, throwLength = 11;
    const Plane left = leafAt(degrees), right = rightLeafAt(degrees);
    const double y = -pivot.y, end = half + 8 - throwLength * drawn;
    const Point from = left({pivot.x - 4, y}), to = left({end, y});
    const Path bar = segment(from, to);
    Node keeper;
    // The keeper on the right leaf: two straps over the bar's path, the bar's end showing between them.
    for (double across : {half - 3.5, half - 8.5}) {
        const Point a = right({across, y - 3}), b = right({across, y + 3});
        keeper += {line(Path(segment(a, b)), "#0e1014", 2.2).opacity(.5).at(.5, .8),
                   line(Path(segment(a, b)), metal(castIron, rightwards), 1.6)};
    }
    return {line(bar, "#0e1014", 4.4).opacity(.5).at(.8, 1.2).filtered(blur(.8)),
            line(bar, tube("#9aa0a8", downwards), 3.4), line(bar, "#d8e0e8", .3).opacity(.6).at(0, -.7),
            dot(to, 1.7, ball("#b0b6bc")), keeper};
}

/// While the leaves part, the court's dusk shows in the widening gap between their meeting edges.
Node gapLight(double degrees) {
    if (degrees < .05)
        return {};
    const double half = archway.width / 2;
    const Plane left = leafAt(degrees), right = rightLeafAt(degrees);
    const Path gap =
        polygon({left({half, -springLine}), right({half, -springLine}), right({half, 0}), left({half, 0})});
    return {fill(gap, linear({{0, "#c88ab0"}, {.5, "#f0a060"}, {1, "#a05a40"}})),
            glow(between(left({half, -120}), right({half, -120})), {14, 120}, "#f0a060",
                 .35 * degrees / leafOpen)};
}

Node solvedPlate(double leverTurn, double degrees) {
    Node glasses;
    for (int i = 0; i < 4; ++i)
        glasses += gauge(i, innerDoorCode[size_t(i)]);
    return {boltBar(leverTurn / leverUp, degrees),
            onLeaf({plate(), glasses, lever(leverTurn).at(pivot.x, -pivot.y)}, degrees)};
}

// ---- The close-up

/// Fine dust turning in the sun that slants past the arch, at the close-up's own scale.
Node closeAir() {
    Random random("gauge dust");
    const Rect c = closeUp;
    return {
        motes(random, {c.x, c.y, c.width * .7, c.height * .6},
              {.count = 50, .colour = "#ffe2a8", .radius = 1.1}),
        line(Path(segment({c.x - 40, c.y + 60}, {c.x + c.width * .8, c.y + c.height * .7})), "#ffd890", 12)
            .opacity(.05)
            .filtered(blur(6))};
}

/// The door as the room draws it, then the leaf's face at close range, then anything on it.
Node doorway(double degrees, const Shot& view, const Node& onTop = {}) {
    return Node{roomBehind(view, 2.6),
                enlarged(Node{innerDoor(degrees), leafFace(degrees), onTop}.clipped(archOpening()), view)};
}

/// A gauge to press: each frame after the first lets the water rise to its level, and the last drains it.
Symbol gaugeToPress(int index, const View& view, const Shot& shot) {
    Symbol glass(heights);
    glass.add(view.sprite(enlarged(onLeaf(gauge(index, 1), 0), shot))).frame(1);
    for (int level = 2; level <= heights; ++level) {
        Symbol rise(riseFrames);
        rise.playing().stopAt(riseFrames);
        rise.flipbook(1, riseFrames, 3, [&](double share) {
            return view.sprite(enlarged(onLeaf(gauge(index, level - 1 + smooth(share)), 0), shot));
        });
        glass.add(rise).frame(level).passive();
    }
    const Rect r = glassOf(index);
    const Point top = enlarged(leafAt(0)(r.point(0, 0)), shot),
                foot = enlarged(leafAt(0)(r.point(1, 1)), shot);
    const Point middle = between(top, foot);
    glass.touch(Rect{middle.x - 48, top.y - 10, 96, foot.y - top.y + 20});
    return glass;
}

Node clue() {
    Node glasses;
    for (int i = 0; i < 4; ++i) {
        const double height = 20 + innerDoorCode[size_t(i)] * 16;
        glasses +=
            Node{rectLine({-16, -60, 32, 120}, ink, 3, 6), rect({-13, 57 - height, 26, height}, ink, 3)}.at(
                (i - 1.5) * 56, 0);
    }
    return glasses;
}

Symbol closeUpOfGauges() {
    const Shot view = shot();
    const View light = closeUpView(view);
    Symbol stages(opened);
    stages.label("a1", 1).label("a2", opened);
    stages.add(light.backdrop(doorway(0, view), closeAir())).until(leverFrames);
    stages
        .add(light.sprite(
            enlarged(Node{boltBar(0, 0), onLeaf({plate(), lever(0).at(pivot.x, -pivot.y)}, 0)}, view)))
        .frame(1);
    for (int i = 0; i < 4; ++i)
        stages.add("n" + std::to_string(i + 1), gaugeToPress(i, light, view)).frame(1);
    // The lever swings up over its pivot, drawing the bolts behind the plate.
    stages.flipbook(2, leverFrames, 6, [&](double share) {
        return light.sprite(enlarged(solvedPlate(smooth(share) * leverUp, 0), view));
    });
    // The leaves come off their bolts and part a little on the court.
    stages.flipbook(leverFrames + 1, opened, 6, [&](double share) {
        const double degrees = smooth(share) * leafOpen;
        return light.backdrop(doorway(degrees, view, Node{gapLight(degrees), solvedPlate(leverUp, degrees)}),
                              closeAir());
    });
    const Point left = enlarged(leafAt(0)(glassOf(0).point(0, 0)), view),
                right = enlarged(leafAt(0)(glassOf(3).point(1, 1)), view);
    level_kit::addCoveredSpot(stages, 1,
                              {left.x - 50, left.y - 30, right.x - left.x + 100, right.y - left.y + 60});

    Symbol panel;
    panel.addFill(closeUp, "#2a2030");
    panel.add("mc8", stages);
    panel.add("cle6", level_kit::clueMark(clue())).at(closeUp.x + 130, closeUp.bottom() - 95).hidden();
    return panel;
}

const Export a8("VRN_2", "a8", closeUpOfGauges);

} // namespace
} // namespace level2::art::forecourt

namespace level2::art {

kit::Node gaugesClue() {
    return forecourt::clue();
}

} // namespace level2::art

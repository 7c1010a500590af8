// The papers on the back wall: the keeper's weather log, with one day ringed in red, and the plan of the
// pipes.
#include "art/level2/office/office.h"
#include "levels/level2/answers.h"

namespace level2::art::office {
namespace {

constexpr Colour pencil = "#3a3040", redPencil = "#c02820";
// Rows count from zero, so 6 is the seventh of the nine. It must stay below logRows, or the
// strongbox code would not be drawn at all.
constexpr int logRows = 9, ringedRow = 6;

/// A scribbled date or reading, loops with no letters in them.
Node scribble(Random& random, Point pen, double length) {
    Path loops(pen);
    // Each loop moves the pen on by 1.3, and the last may overshoot: a length of 9 takes seven
    // loops and ends at 9.1.
    for (double x = 0; x < length; x += 1.3)
        loops.curveTo(pen + Point{x + .6, -1.4 - random.between(0, .6)},
                      pen + Point{x + 1.3, random.spread(.3)});
    return line(loops, pencil, .35).opacity(.8);
}

Node drawingPin(Point at, Colour colour) {
    return {dot(at + Point{.4, .6}, 1.4, black).opacity(.4), dot(at, 1.3, ball(colour))};
}

// The ringed row shows the strongbox code straight from the level's answers, so the clue follows
// if the answer changes. The other rows get random signs numbered from 1. The ringed row draws
// nothing from the generator, so moving it also alters the scribbles and signs after it.
int signOf(Random& random, int row, int column) {
    if (row == ringedRow)
        return level2::strongboxCode[column];
    return random.whole(1, level2::weatherSignCount);
}

/// The reservoir's level, plotted week by week: the line falls off the foot of the paper.
Node levelChart(Random& random) {
    Node chart{fill(Path("M0 0 H44 V34 L40 37 H0Z"), linear({{0, "#e8dcb4"}, {1, "#cdb98a"}})),
               fill(Path("M44 34 L40 37 L41 33Z"), "#a89468")};
    for (double y : steps(6, 30, 4))
        chart += line(segment({4, y}, {41, y}), "#8aa0b4", .25);
    for (double x : steps(4, 40, 4))
        chart += line(segment({x, 5}, {x, 31}), "#8aa0b4", .2);
    Path level(Point{4, 8});
    double y = 8;
    // As y grows downwards, each step may rise by up to .4 or sink by up to 1.6. The minimum holds
    // the line at the paper's foot: from 33, a step of 1.5 gives 34, not 34.5.
    for (double x = 6; x <= 40; x += 2) {
        y = std::min(34.0, y + random.between(-.4, 1.6));
        level.lineTo({x, y});
    }
    chart += line(level, "#2a3a6a", .6);
    chart += line(segment({4, 22}, {41, 22}), "#c02820", .4).opacity(.8); // the line it must not fall below
    chart += scribble(random, {4, 3.6}, 20);
    return Node{chart, drawingPin({2.5, 2}, "#3060a0"), drawingPin({41.5, 2}, "#c0a040")};
}

/// Slips pinned one over the other: readings, a list, a torn-off page.
Node slips(Random& random) {
    Node pile;
    const struct {
        Point at;
        double width, height, degrees;
        Colour paper;
    } sheets[] = {
        {{0, 0}, 16, 22, -4, "#e0d4b0"}, {{10, 6}, 15, 18, 6, "#f0e8d0"}, {{3, 24}, 20, 12, 2, "#d8c8a0"}};
    for (const auto& sheet : sheets) {
        Node slip{rect({0, 0, sheet.width, sheet.height}, sheet.paper)};
        for (double y = 4; y < sheet.height - 2; y += 2.6)
            slip += scribble(random, {2, y}, sheet.width - 5);
        slip += drawingPin({sheet.width / 2, 1.6}, "#b03028");
        // The slip is turned with its writing and pin already on it, so they tilt together, and
        // only then moved to its place.
        pile += slip.rotated(sheet.degrees).at(sheet.at);
    }
    return pile;
}

Node pinnedNotes(Random& random) {
    const Plane wall = backPlane();
    // Both drawings share one generator, and the braces fix their order, chart before slips.
    // Swapping them would change how both look.
    return {levelChart(random).at(wall.at({22, -180})), slips(random).at(wall.at({74, -184}))};
}

} // namespace

Node weatherLogSheet() {
    // The log has a generator of its own, so drawing more or less elsewhere in the office leaves
    // it untouched.
    Random random("weather log");
    // The outline below repeats 62 and 82 as path text, so a new size must be set there too. Nine
    // rows of 7.2 under the top at 14 end at 78.8, just inside the sheet.
    constexpr double width = 62, height = 82, top = 14, rowHeight = 7.2;
    Node sheet{
        fill("M0 0 H62 V78 C58 79 56 83 52 82 H0Z", linear({{0, "#eadaa8"}, {1, "#d6c08a"}})),
        glow({46, 60}, {18, 16}, "#a07838", .3), // a tea ring
        ovalLine({46, 60}, {6, 5}, "#8a6030", .5).opacity(.35),
        line(segment({3, 9}, {width - 3, 9}), pencil, .5),
    };
    sheet += scribble(random, {6, 6}, 26);
    // Runs to logRows inclusive, since nine rows need ten rules.
    for (int row = 0; row <= logRows; ++row)
        sheet += line(segment({3, top + row * rowHeight}, {width - 3, top + row * rowHeight}), "#7a90a8", .3);
    for (double x : {16., 25., 34., 43., 52.})
        sheet += line(segment({x, top}, {x, top + logRows * rowHeight}), "#7a90a8", .3);
    for (int row = 0; row < logRows; ++row) {
        const double y = top + (row + .5) * rowHeight;
        sheet += scribble(random, {4, y + 1}, 9);
        // Signs sit midway between the upright rules: column 0 at 20.5, between 16 and 25. The
        // five columns here also mean that strongboxCode must hold at least five signs.
        for (int column = 0; column < 5; ++column)
            sheet += weatherSign(signOf(random, row, column), pencil).scaled(.55).at(20.5 + column * 9, y);
    }
    // The same row centre as in the loop above, here 14 + 6.5 * 7.2 = 60.8, so the ring stays on
    // the code's row if ringedRow moves.
    const double ringY = top + (ringedRow + .5) * rowHeight;
    sheet += ovalLine({33, ringY}, {28.5, 4.4}, redPencil, .7).opacity(.9);
    // A second, slightly shifted stroke makes the ring look drawn by hand.
    sheet += ovalLine({33.4, ringY + .3}, {27.8, 4}, redPencil, .4).opacity(.7);
    sheet += {drawingPin({3, 3}, "#b03028"), drawingPin({width - 3, 3}, "#b03028"),
              drawingPin({3, height - 4}, "#3060a0")};
    return sheet;
}

Node pipePlanSheet() {
    Node plan{fill(Path("M0 0 H66 V88 L60 92 H0Z"), "#5f7f9c"), rectLine({3, 3, 60, 84}, "#dfe8f0", .4)};
    // The pipes from the dam down through the works, and their valves.
    plan +=
        line(Path("M8 12 H40 V40 H56 M40 40 V70 H20 V84 M24 12 V30 H10 V62 H40"), "#e8f0f6", .9).opacity(.85);
    // These points lie on the pipe runs in the path above, so a rerouted pipe needs its valve
    // moved as well. The inner dot has the paper's blue and leaves an open ring.
    for (Point valve : {Point{40, 26}, Point{24, 30}, Point{40, 58}, Point{10, 46}})
        plan += {dot(valve, 2.2, "#e8f0f6"), dot(valve, 1.2, "#5f7f9c")};
    plan += drawingPin({3, 3}, "#c0a040");
    plan += drawingPin({63, 3}, "#c0a040");
    // Its corner curled where the damp got at it.
    plan += fill(Path("M60 92 L66 88 C63 88 61 89 60 92Z"), "#8aa0b8");
    return plan;
}

Node charts() {
    Random random("office charts");
    const Plane wall = backPlane();
    const Node plan = pipePlanSheet();
    const Placement planAt = wall.at({pipePlan.x, pipePlan.y});
    // Still without a shadow here; the single filter below gives the chart and slips one between
    // them.
    const Node shadowed = pinnedNotes(random);
    const Placement logAt = wall.at({weatherLog.x, weatherLog.y});
    return {
        plan.at(planAt).filtered(castShadow({.offset = {2, 3}, .softness = 2.5, .strength = .5})),
        weatherLogSheet().at(logAt).filtered(castShadow({.offset = {2, 3}, .softness = 2.5, .strength = .5})),
        shadowed.filtered(castShadow({.offset = {2, 3}, .softness = 2, .strength = .5})),
    };
}

} // namespace level2::art::office

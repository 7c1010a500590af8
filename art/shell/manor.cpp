// The shuttered house: a gabled wing, a mansard range, a tower over the porch and a round turret.
#include "art/shell/manor.h"

namespace menu_art {
namespace {

// Builds the house from flat, overlapping pieces painted from back to front, so the order inside
// each list decides what hides what. Small helpers such as `walls`, `cornice` and `window` supply
// the parts, larger functions assemble a wing or tower from them, and `manor` stacks those and
// filters the result. The larger parts take a generator by value, while helpers take it by
// reference and draw from the caller's sequence. Adding or moving a random draw therefore changes
// the details drawn after it in that part.
constexpr Colour wallStone = "#37436c";
constexpr Colour dressing = "#5f7099";
constexpr Colour slate = "#232c52";
constexpr Colour shutterPaint = "#1e4452";
constexpr Radii ashlar{15, 7}, slates{7, 5.5};

/// Where a point of a front lands, some way back along the side wall.
Point behind(Point front, double depth) {
    // Depth 0 leaves the point where it is and larger values pull it towards one shared point far
    // to the left, so side walls show on the left and their lines converge. With depth .075 the
    // corner (-252, -192) lands near (-300.6, -176.9).
    constexpr Point vanishingPoint{-900, 10};
    return between(front, vanishingPoint, depth);
}

Node shadeBelow(Rect area, double strength = .7) {
    return rect(area, linear({{0, nightfall, strength}, {1, nightfall, 0}}));
}

/// A projecting band on little brackets.
Node cornice(double left, double right, double y) {
    // The shadow goes down first. The dashed line that makes the brackets spans y + 3 to y + 7,
    // directly under the band, which ends at y + 3.
    return {shadeBelow({left, y + 3, right - left, 20}),
            line(segment({left + 1, y + 5}, {right, y + 5}), mix(dressing, nightfall, .3), 4)
                .dashed({3, 4})
                .squareEnded(),
            rect({left - 4, y - 2, right - left + 8, 5}, mix(dressing, nightfall, .15)),
            rect({left - 5, y - 3, right - left + 10, 1.4}, mix(dressing, moonlight, .5))};
}

/// A front with its corner stones, and the side wall that runs back from it.
Node walls(Random& random, Rect front, double depth) {
    // The left edge of the front is also the near edge of the side wall. With depth 0 that wall
    // collapses to no width and only the front is seen.
    const Point top = front.point(0, 0), foot = front.point(0, 1);
    Node stone{coursed(random, {behind(top, depth), top, foot, behind(foot, depth)}, {8, 7}, "#1e2548"),
               coursed(random, corners(front), ashlar, wallStone)};
    int course = 0;
    for (double y : steps(front.y, front.bottom() - 9, 9)) {
        // The counter rises before the test, so the top course gets the 12 wide stone, the next 7,
        // and so on in turn. Stones are 8 high on a 9 pitch, which leaves a joint of 1.
        const double width = ++course % 2 ? 12 : 7;
        const Colour quoin = mix(dressing, wallStone, random.between(.1, .6));
        stone += Node{rect({front.x, y, width, 8}, quoin), rect({front.right() - width, y, width, 8}, quoin)};
    }
    // The number of stains follows the width: a front of 410 gives 45.6, so the loop runs 46
    // times.
    for (int stain = 0; stain < front.width / 9; ++stain) {
        const Point place = random.within(front.inset(10));
        stone += glow(place, {random.between(4, 11), 30}, nightfall, .25);
    }
    return stone;
}

// Dark and Glowing both have closed leaves and differ in the light behind them. Hanging is unlit,
// with its right leaf tilted and slipped.
enum class Shutters { Dark, Glowing, Hanging };

Node shutter(bool glowing) {
    Path louvres;
    // The slats stop short of both sides of the 13 wide leaf, and the crossbar is painted later so
    // that it covers those in the middle.
    for (double y : steps(-43, -4, 3.4))
        louvres += segment({2.6, y}, {10.4, y});
    return {shape(Rect{0, -47, 13, 47}, shutterPaint),
            line(louvres, glowing ? lamplight : nightfall, 1.3).squareEnded(),
            rect({.5, -25, 12, 3}, shutterPaint), line("M12.4 -46 V-1", haze, .6).opacity(.6)};
}

/// Its sill is at the origin.
Node window(Shutters state) {
    const bool glowing = state == Shutters::Glowing;
    // One leaf serves both sides. Placed at -13.4 and .4, two leaves of 13 leave a slit of .8
    // between them.
    const Node leaf = shutter(glowing);
    const Path arch = "M-16 0 V-48 Q-14 -60 0 -66 Q14 -60 16 -48 V0Z";
    // The leaves are 47 high but the opening rises to 62, so the arched top stays uncovered and
    // shows whether the room is lit. The leaves must follow the glazing bars to hide them lower
    // down.
    return {
        shadeBelow({-17, 2, 34, 14}, .55),
        fill(arch, nightfall).at(-2, 2).opacity(.5),
        shape(arch, mix(dressing, wallStone, .3)),
        fill("M-13 0 V-48 Q-11 -57 0 -62 Q11 -57 13 -48 V0Z", glowing ? "#f09a40" : "#0a1024"),
        line("M0 -61 V0 M-13 -48 H13 M-13 -24 H13 M-7 -48 Q-6 -54 0 -57 Q6 -54 7 -48", "#2c3458", 1.2),
        leaf.at(-13.4, 0),
        state == Shutters::Hanging ? leaf.rotated(17).at(5, 1) : leaf.at(.4, 0),
        line("M-19 -46 Q-17 -62 0 -69 Q17 -62 19 -46", mix(dressing, moonlight, .25), 2),
        shape(Rect{-20, 0, 40, 3.6}, dressing),
        glowing ? halo({0, -28}, 56, .6) : Node(),
    };
}

Node cresting(double left, double right, double y) {
    Path spikes = segment({left, y - 4}, {right, y - 4});
    // The inner addition hands back the path, so the spike and its ring are added in one
    // statement.
    for (double x : steps(left, right, 6))
        (spikes += segment({x, y}, {x, y - 11})) += ring({x, y - 7}, {1.5});
    return line(spikes, "#0d1330", .9);
}

Node chimney(Random& random, Rect stack) {
    Node pots;
    // The pots are spaced by 8 from 5 inside the left edge, so their number follows the width: a
    // stack 26 wide from -112 gets them at -107, -99 and -91.
    for (double x : steps(stack.x + 5, stack.right() - 4, 8))
        pots += turned({{3, 0}, {2.2, 11}, {3.2, 12}, {3.2, 14}}, tube("#3c3554")).at(x, stack.y);
    // The band's highlight starts 3 above the height given to `cornice`, so adding 3 here sets it
    // flush with the top of the stack.
    return {pots, rect({stack.x - 5, stack.y + 2, 6, stack.height}, "#171c3a"),
            coursed(random, corners(stack), {8, 4.5}, "#3c3c62"),
            cornice(stack.x, stack.right(), stack.y + 3)};
}

// The origin is the foot of the front, and the darker cheek to its left is painted first so that
// the front overlaps it.
Node dormer() {
    return {fill("M-16 0 L-24 -4 V-34 L-8 -54 L0 -52Z", "#121834"),
            shape("M-16 0 V-33 L0 -52 L16 -33 V0Z", wallStone), window(Shutters::Dark).scaled(.58).at(0, -3),
            line("M-20 -30 L0 -54 L20 -30 M0 -54 V-63", dressing, 2.4)};
}

Node mainRange(Random random) {
    Node range{chimney(random, {-112, -322, 26, 70}),
               chimney(random, {112, -312, 34, 60}),
               cresting(-170, 190, -262),
               coursed(random, {{-180, -262}, {192, -262}, {214, -186}, {-200, -186}}, slates, slate),
               line("M-180 -262 H192", dressing, 2),
               walls(random, {-200, -186, 410, 186}, 0),
               cornice(-200, 210, -186),
               cornice(-200, 210, -98)};
    // One bay per value: -86 and 84 are dark on both floors, while 140 has the hanging shutter
    // above and the lit window below.
    for (double x : {-86, 84, 140})
        range += Node{dormer().at(x, -194),
                      window(x > 100 ? Shutters::Hanging : Shutters::Dark).scaled(.9).at(x, -108),
                      window(x == 140 ? Shutters::Glowing : Shutters::Dark).scaled(.95).at(x, -22)};
    // Darkens the recess between the wing, which ends at -118, and the tower, which starts at -50.
    // `manor` paints both later, so they cover the spare width of the strip.
    range += rect({-125, -262, 75, 262}, linear({{0, nightfall, .35}, {1, nightfall, .65}}, rightwards));
    return range;
}

Node gabledWing(Random random) {
    // These are the first two points of `bargeBoard` again, so the roof slope meets the boards.
    // Change them together.
    constexpr Point eave{-262, -184}, apex{-185, -308};
    const Path gable = "M-252 -190 L-185 -300 L-118 -190Z";
    const Path bargeBoard = "M-262 -184 L-185 -308 L-108 -184";
    // The stonework of the gable is laid as a rectangle and clipped to the triangle. Its foot at
    // -190 overlaps the wall top at -192, which prevents a gap between them.
    return {
        chimney(random, {-252, -318, 20, 90}),
        walls(random, {-252, -192, 134, 198}, .075),
        coursed(random, {behind(apex, .075), apex, eave, behind(eave, .085)}, slates, "#1a2246"),
        coursed(random, corners({-252, -300, 134, 112}), ashlar, wallStone).clipped(gable),
        line("M-252 -180 L-185 -288 L-118 -180", nightfall, 14).opacity(.45),
        line(bargeBoard, "#56648c", 7).dotted(8).at(0, 9),
        line(bargeBoard, dressing, 5),
        line("M-185 -282 V-336 M-203 -274 H-167", dressing, 2.4),
        window(Shutters::Dark).scaled(.7).at(-185, -204),
        cornice(-252, -118, -98),
        window(Shutters::Glowing).at(-208, -110),
        window(Shutters::Dark).at(-162, -110),
        window(Shutters::Hanging).at(-208, -18),
        window(Shutters::Dark).at(-162, -18),
    };
}

Node turret(Random random) {
    const Path cone = "M-50 -226 Q-16 -270 0 -356 Q16 -270 50 -226 Q0 -238 -50 -226Z";
    // The stone and slates are laid flat, and this gradient makes them look round: dark on the
    // left, clear just past the middle, moonlit on the right. It is painted over the windows too,
    // so they turn with the wall.
    const Paint roundness =
        linear({{0, nightfall, .8}, {.55, nightfall, 0}, {.85, haze, .15}, {1, moonlight, .4}}, rightwards);
    const Rect drum{-40, -232, 80, 238};
    return {
        coursed(random, corners(drum), {11, 7}, wallStone),
        line("M-41 -98 Q0 -106 41 -98 M-41 -192 Q0 -202 41 -192", dressing, 3.4),
        window(Shutters::Dark).scaled(.85, .95).at(2, -118),
        window(Shutters::Dark).scaled(.85, .95).at(2, -22),
        line("M-28 -211 Q0 -217 32 -211", nightfall, 11).dashed({5, 8}).squareEnded(),
        rect(drum, roundness),
        shadeBelow({-40, -232, 80, 26}),
        coursed(random, {{-12, -356}, {12, -356}, {54, -222}, {-54, -222}}, slates, "#2b3660").clipped(cone),
        fill(cone, roundness),
        line("M-50 -226 Q0 -238 50 -226", dressing, 2),
        line("M0 -350 V-378", "#0d1330", 1.6),
        dot({0, -362}, 3, "#0d1330"),
    };
}

Node roseWindow() {
    Node tracery;
    // Petals are 60 degrees apart and end at 300, because 360 would repeat the one at 0.
    for (double angle : steps(0, 300, 60))
        tracery += line("M0 -6 C-10 -13 -6 -21 0 -21 C6 -21 10 -13 0 -6", "#3a1c14", 1.4).rotated(angle);
    return {dot({-1, 2}, 29, nightfall).opacity(.5),
            dot({}, 27, "#9a8a90"),
            ovalLine({}, {25}, "#3c3450", 3).dashed({.8, 7}).squareEnded(),
            dot({}, 22, radial({{0, "#fffbe2"}, {.5, "#ffd070"}, {1, "#e8802c"}})),
            tracery,
            ovalLine({}, {6}, "#3a1c14", 1.4),
            ovalLine({}, {22}, "#3a1c14", 1.6)};
}

Node tower(Random random) {
    const Path cap = "M-58 -304 Q-26 -330 -18 -404 H18 Q26 -330 58 -304Z";
    const Path vane =
        "M0 -404 V-458 M-13 -444 H15 M10 -448 L16 -444 L10 -440 M-16 -448 L-11 -444 L-16 -440 M-7 -430 H7";
    // The slates are laid wider than the roof and clipped to its curve. The rose window sits
    // between the bands at -302 and -212, at the same shared point where `manor` puts its halo.
    return {
        fill("M-76 -297 Q-40 -326 -30 -398 L-18 -404 L0 -304Z", "#121834"),
        walls(random, {-50, -302, 100, 306}, .024),
        coursed(random, {{-34, -404}, {34, -404}, {60, -304}, {-60, -304}}, slates, "#2b3660").clipped(cap),
        line(cap, "#56648c", 1.8),
        dormer().scaled(.7).at(0, -314),
        cresting(-27, 18, -404),
        line(vane, "#0d1330", 1.6),
        cornice(-54, 54, -302),
        cornice(-50, 50, -212),
        window(Shutters::Dark).scaled(.85).at(-18, -140),
        window(Shutters::Dark).scaled(.85).at(18, -140),
        roseWindow().at(towerWindow),
    };
}

Node porch() {
    const Path opening = "M-34 0 V-56 Q-30 -82 0 -92 Q30 -82 34 -56 V0Z";
    const Node column = turned({{7, 0}, {7, 8}, {4.6, 11}, {4, 76}, {7, 82}, {7, 86}}, tube("#7c7c9c"));
    Node flight;
    // Runs from the lowest, widest step up, so that each upper step overlaps the one below by .5.
    for (int step = 4; step >= 0; --step) {
        // Each lower step reaches 7 further left but only 2 further right: step 0 spans -58 to 54
        // and step 4 spans -86 to 62. The decimal points keep the values double, since braces
        // refuse to narrow a computed int.
        const Rect riser{-58. - step * 7, step * 5., 112. + step * 9, 5.5};
        flight += Node{rect(riser, "#242a4a"),
                       rect({riser.x, riser.y, riser.width, 2},
                            linear({{0, "#4a5880"}, {.5, "#e0a868"}, {1, "#5a6890"}}, rightwards))};
    }
    return {
        fill("M-58 0 L-72 0 V-88 L-14 -130 L0 -132Z", "#141a38"),
        shape("M-58 0 V-90 L0 -130 L58 -90 V0Z", "#525a80"),
        fill(opening,
             radial({{0, "#f0b060"}, {.5, "#9a5830"}, {1, "#3a2028"}}, {.centre = {.5, .25}, .radius = .8})),
        line(opening, "#b09080", 2.4),
        shape("M-19 0 V-46 Q-16 -62 0 -66 Q16 -62 19 -46 V0Z", face("#5a2420")),
        line("M0 -66 V0 M-15 -6 h11 v-18 h-11Z M4 -6 h11 v-18 h-11Z M-15 -30 h11 v-26 l-11 9Z M15 -30 h-11 "
             "v-26 l11 9Z",
             "#220c10", 1),
        mirrored(column.at(47, 0)),
        line("M-64 -85 L0 -128 L64 -85", nightfall, 7).opacity(.5),
        line("M-66 -88 L0 -133 L66 -88", dressing, 5),
        flourish(dressing).scaled(.5).at(0, -104),
        flight,
        lantern().scaled(.5).at(0, -66),
    };
}

/// Spreads as it climbs, and thins out into single runners.
Node creeper(Random& random, Point stem, double size, double lean) {
    Node leaves;
    // Each clump is 1.1 smaller than the last, which ends the loop: a stem of size 20 grows 16
    // clumps.
    for (; size > 2.5; size -= 1.1) {
        leaves += foliage(random, stem, {size, size * .75}, "#0a1c28");
        // Branches start at .55 of the current size, and above 6 that is still more than 3.3, so a
        // branch has at least one clump. The shrinking size also ends the recursion.
        if (size > 6 && random.chance(.3))
            leaves += creeper(random, stem, size * .55, lean + random.spread(1.6));
        // The climb shortens with the clumps, from 21 units at size 20, so the smaller leaves
        // still overlap or lie close.
        stem = stem + Point{(lean + random.spread(.6)) * size, -size * .95 - 2};
    }
    return leaves;
}

Node ivy(Random random) {
    return {creeper(random, {-258, 0}, 20, .06), creeper(random, {-112, 0}, 15, .05),
            creeper(random, {176, 0}, 19, .1)};
}

} // namespace

Node manor() {
    // Each part forks its own named generator from this constant one, so a change to the draws in
    // one part leaves the others as they were.
    const Random random("manor");
    // The dark gradient over the foot of the house comes after the walls but before the porch and
    // the ivy, which therefore keep their full colours. It ends at x 258, the right side of the
    // turret's drum.
    const Node house{mainRange(random.fork("range")),
                     turret(random.fork("turret")).at(218, 0),
                     gabledWing(random.fork("wing")),
                     tower(random.fork("tower")),
                     rect({-252, -170, 510, 176}, linear({{0, nightfall, 0}, {1, nightfall, .55}})),
                     porch(),
                     ivy(random.fork("ivy"))};
    // The halos stay outside the filtered house, so they get neither grain nor a moonlit edge.
    return {
        house.filtered(grain({.frequency = {.08, .05}, .strength = .3})).filtered(rimLight({1.4, -1.2}, .75)),
        halo(towerWindow, 105, .9), halo({0, -72}, 120)};
}

} // namespace menu_art

// The guardians' six weapons, as they hang behind the armoury's wall: bronze, wood and leather.
#include "art/level3/items/draw.h"

#include <stdexcept>
#include <string>

namespace level3::art::items {
namespace {

constexpr Colour ash = "#b08850", sinew = "#e8dcc0";

/// A wooden haft lying level: rounded, its grain running along it with a knot or two, scuffed by hands.
Node haft(double from, double to, double radius) {
    Random random("haft " + std::to_string(int(from * 10 + to)));
    Node grain;
    for (int i = 0; i < 5; ++i) {
        const double y = -radius * .75 + i * radius * .38 + random.spread(radius * .08);
        Path course(Point{from + 1, y});
        for (double x = from + 6; x < to; x += 6)
            course.lineTo({x, y + random.spread(radius * .06)});
        grain += line(course, tone(ash, -.45), radius * .07).opacity(random.between(.35, .6));
    }
    for (int knot = 0; knot < 2; ++knot) {
        const Point at{random.between(from + 8, to - 8), random.spread(radius * .4)};
        grain += Node{oval(at, {radius * .5, radius * .26}, tone(ash, -.5)),
                      ovalLine(at, {radius * .8, radius * .4}, tone(ash, -.35), radius * .06)};
    }
    return {
        rod(from, to, 0, radius, tube(ash, downwards)),
        grain.clipped(Path(Rect{from, -radius, to - from, 2 * radius})),
        line(segment({from + 2, -radius * .45}, {to - 2, -radius * .45}), tone(ash, .6), radius * .22)
            .opacity(.6),
        scuffs(random, {from, -radius * .6, to - from, radius * 1.2}, {.count = 10, .length = 6, .width = .3})
            .opacity(.5),
        // The cut end grain.
        oval({from, 0}, {radius * .3, radius * .95}, tone(ash, -.25))};
}

/// Turns of cord round a haft between two x, each turn rounded and shadowed where it meets the next.
Node binding(double from, double to, double radius, Colour colour) {
    Node turns;
    for (double x : steps(from, to, 2.2)) {
        turns += line(segment({x, -radius - .6}, {x + 1.2, radius + .6}), tone(colour, -.45), 1.9);
        turns += line(segment({x - .2, -radius - .4}, {x + 1, radius + .4}), tube(colour, rightwards), 1.4);
        turns += line(segment({x - .1, -radius}, {x + .2, -radius * .3}), tone(colour, .55), .4).opacity(.8);
    }
    return Node{rect({from, -radius - .6, to - from + 1.2, 2 * radius + 1.2}, tone(colour, -.55), .8), turns};
}

/// Cast bronze given its edges: the blade's body, a honed bevel bright along every cutting edge, the ridge
/// down its middle lit above and shadowed below, and its bloom of age.
Node bladeOf(const Path& outline, const Path& ridge, double bevel, Random& random, Rect area, int bloom) {
    return {slab(outline, bronze, 1.6, .8),
            // The half facing the light is brighter than the half turned away.
            fill(outline, linear({{0, tone(bronze, .35), .6},
                                  {.48, tone(bronze, .1), .3},
                                  {.52, darkBronze, .3},
                                  {1, darkBronze, .55}}))
                .clipped(outline),
            patina(random, area, bloom, 2.4).clipped(outline).opacity(.8),
            line(outline, linear({{0, "#f4d8a0"}, {.5, tone(bronze, .5)}, {1, tone(bronze, .2)}}), bevel * 2)
                .clipped(outline),
            line(ridge, darkBronze, .9).at(0, .5), line(ridge, tone(bronze, .75), .6).at(0, -.4),
            line(outline, "#2a1a0a", .5)};
}

} // namespace

Node spear() {
    Random random("spear");
    // Leaf-shaped bronze head at the right on a long ash shaft, a bronze spike at the butt.
    const Path head = "M30 0 C36 -8 48 -10 64 0 C48 10 36 8 30 0Z";
    return {haft(-62, 34, 3.6), rect({-64, -3.2, 8, 6.4}, metal(bronze, downwards), 1.4),
            line("M-63 -2.4 H-57", tone(bronze, .7), .5),
            fill("M-64 -3 L-70 0 L-64 3Z", metal(tone(bronze, -.2), downwards)),
            binding(22, 30, 2.6, leather),
            // The socket, its rim rolled over the shaft, a rivet through it.
            rect({28, -3.6, 7, 7.2}, metal(bronze, downwards), 1.2),
            line("M29 -3.6 V3.6", tone(bronze, .6), .5), dot({31.5, 0}, .9, ball(tone(bronze, .2))),
            bladeOf(head, "M34 0 C42 -.4 52 -.3 62 0", .9, random, {32, -5, 26, 10}, 4),
            glint({46, -3.6}, 2.4), glint({58, -1.2}, 1.4)};
}

Node roundShield() {
    Random random("shield");
    // Lying tipped towards the eye: the rim's depth shows below, a plain raised boss in the middle.
    constexpr Radii top{44, 36};
    Node hammering;
    // The beaten face holds the hammer's dents, each a dark dimple with a bright lip.
    for (int i = 0; i < 28; ++i) {
        const Point at = polar({random.between(14, 36), random.between(12, 29)}, random.between(0, 360));
        hammering += Node{oval(at + Point{0, -2}, {1.6, 1.1}, tone(bronze, -.4)).opacity(.35),
                          oval(at + Point{.4, -1.6}, {1.1, .7}, tone(bronze, .5)).opacity(.3)};
    }
    return {disc({0, -2}, top, 6, tube(tone(bronze, -.35)),
                 radial({{0, tone(bronze, .45)}, {.55, bronze}, {1, tone(bronze, -.35)}},
                        {.centre = {.36, .32}, .radius = .75})),
            hammering,
            // The rolled rim: a bright upper lip, dark beneath.
            ovalLine({0, -2}, {41.5, 34}, metal(tone(bronze, .2), {-1, .5}), 3.2),
            ovalLine({0, -2}, {40, 32.6}, tone(bronze, -.45), 1.2),
            ovalLine({0, -2}, {42.6, 35}, tone(bronze, .6), .5).at(-.4, -.6).opacity(.8),
            patina(random, {-38, -30, 76, 56}, 18, 5).clipped(ring({0, -2}, {40, 32})),
            // A ring of rivets round the boss.
            [] {
                Node rivets;
                for (int i = 0; i < 10; ++i)
                    rivets += dot(polar({17, 14}, i * 36) + Point{0, -2}, 1.1, ball(tone(bronze, .3)));
                return rivets;
            }(),
            oval({1.4, 1}, {13, 10.6}, black).opacity(.35).filtered(blur(1.6)),
            oval({0, -2}, {12, 9.8},
                 radial({{0, tone(bronze, .7)}, {1, tone(bronze, -.2)}}, {.centre = {.3, .3}})),
            ovalLine({0, -2}, {12, 9.8}, tone(bronze, -.5), .8), glint({-5, -6}, 3), glint({-26, -18}, 3.6),
            line("M-34 -18 C-26 -28 -12 -33 2 -34", "#fff0c8", .8).opacity(.55)};
}

Node shortSword() {
    Random random("sword");
    // A short, broad leaf of a blade, widest two thirds along; the grip wrapped in leather, a round pommel.
    const Path blade = "M-10 -4 C6 -6 26 -10 40 -7 C50 -5 56 -2 62 0 C56 2 50 5 40 7 C26 10 6 6 -10 4Z";
    return {bladeOf(blade, "M-8 0 C14 -.3 40 -.3 60 0", 1.1, random, {-6, -6, 56, 12}, 8),
            // The fuller either side of the ridge.
            line("M-4 -1.8 C12 -2.6 30 -3 46 -1.6", tone(bronze, -.3), .7).opacity(.7),
            line("M-4 1.8 C12 2.6 30 3 46 1.6", tone(bronze, -.45), .7).opacity(.7),
            // The crossguard, bevelled, with a rivet at each end.
            rect({-14, -10, 5, 20}, metal(bronze, rightwards), 1.6),
            line("M-13.4 -9.4 V9.4", tone(bronze, .7), .6), dot({-11.5, -7.5}, .9, ball(tone(bronze, .2))),
            dot({-11.5, 7.5}, .9, ball(tone(bronze, .2))),
            rect({-38, -3.4, 24, 6.8}, tube(leather, downwards), 2),
            binding(-36, -16, 3.4, tone(leather, -.2)), dot({-42, 0}, 5.4, ball(bronze)),
            ovalLine({-42, 0}, {5.4, 5.4}, tone(bronze, -.5), .6), glint({-44, -2.4}, 2.4),
            glint({28, -4}, 2.6), glint({52, -2}, 1.4)};
}

Node recurvedBow() {
    // Upright: the grip in the middle, the limbs curving away and flicking back at their tips, the string
    // drawn straight between the tips. Horn laid along the belly, sinew along the back.
    const Path limb = "M0 -8 C6 -22 10 -34 6 -46 C4 -50 -2 -52 -4 -56";
    const Node upper{line(limb, tone(ash, -.6), 6.6), line(limb, tube(ash, rightwards), 5),
                     line("M-1.6 -10 C4 -22 7.6 -34 4 -45", "#3a2a1c", 1.2).opacity(.8),
                     line("M1.6 -12 C6.6 -24 9.6 -34 6.4 -44", tone(ash, .65), .8).opacity(.7),
                     // Bands of sinew wound round the limb.
                     line("M1 -20 L7 -18 M4 -32 L10 -31", tone(sinew, -.2), 1.2),
                     // The horn nock at the tip, the string looped over it.
                     fill("M-6 -54 L-2 -58 L-1 -54Z", "#2a2018")};
    const Node lower = upper.scaled(1, -1);
    return Node{line("M-4 -56 L-4 56", tone(sinew, -.4), 1.3), line("M-4.3 -56 L-4.3 56", sinew, .7), upper,
                lower, rect({-3.4, -9, 7.2, 18}, tube(leather, rightwards), 2),
                binding(-9, 7, 3.4, tone(leather, -.1)).rotated(90),
                // The arrow rest, a small bronze plate.
                rect({3.2, -11, 2, 4}, metal(bronze, downwards), .6)}
        .at(2, 0);
}

Node quiver() {
    Random random("quiver");
    // A leather tube lying level, mouth at the right, the fletched ends of the arrows out of it, the strap
    // looping over.
    Node arrows;
    for (int arrow = 0; arrow < 4; ++arrow) {
        const double y = -7 + arrow * 4.6;
        const double reach = 18 + arrow % 2 * 5;
        arrows += line(segment({30, y}, {34 + reach, y - 3}), tone(ash, -.3), 2);
        arrows += line(segment({30, y - .4}, {34 + reach, y - 3.4}), ash, 1.1);
        const Point fletch{34 + reach - 3, y - 2.6};
        const Colour feather = arrow % 2 ? Colour("#e8e0d0") : Colour("#6a4a3a");
        arrows +=
            fill(polygon({fletch + Point{-8, -1}, fletch + Point{2, -.4}, fletch + Point{-6, -5}}), feather);
        arrows += fill(polygon({fletch + Point{-8, 1}, fletch + Point{2, .6}, fletch + Point{-6, 4.6}}),
                       tone(feather, -.25));
        // The vanes' barbs, and the nock's binding.
        arrows += line(Path(fletch + Point{-6, -1})
                           .lineTo(fletch + Point{-4, -4})
                           .moveTo(fletch + Point{-3, -.8})
                           .lineTo(fletch + Point{-1.6, -3}),
                       tone(feather, -.4), .3);
        arrows += line(segment(fletch + Point{-9, -.6}, fletch + Point{-9, .6}), "#2a1a10", 1.2);
    }
    const Node body{
        rect({-48, -12, 82, 24}, tube(leather, downwards), 7),
        oval({34, 0}, {4, 12}, radial({{0, "#1a0e08"}, {1, tone(leather, -.4)}})),
        ovalLine({34, 0}, {4, 12}, tone(leather, .3), .7),
        rect({24, -12.6, 6, 25.2}, tube(tone(leather, -.3), downwards), 1.6),
        rect({-44, -12.6, 5, 25.2}, tube(tone(leather, -.3), downwards), 1.6),
        // Tooled lines and stitching down its length.
        line("M-36 -9 H20", tone(leather, .4), .6).dashed({2, 1.6}),
        line("M-36 9 H20", tone(leather, -.6), .6).dashed({2, 1.6}),
        line("M-36 -3 C-20 -5 0 -5 20 -3 M-36 3 C-20 5 0 5 20 3", tone(leather, -.35), .5).opacity(.6),
        line("M-40 -10 C-20 -11.4 0 -11.4 28 -10", tone(leather, .55), .8).opacity(.6),
        scuffs(random, {-44, -10, 70, 20}, {.count = 16, .length = 5, .width = .4}).opacity(.6)};
    const Path strap = "M-40 -11 C-34 -34 18 -36 26 -11";
    return {arrows,
            body,
            line(strap, tone(leather, -.55), 4.6),
            line(strap, tone(leather, .1), 3),
            line("M-38 -13 C-32 -32 16 -34 24 -13", tone(leather, .45), .6).opacity(.7),
            dot({-40, -11}, 2, ball(bronze)),
            dot({26, -11}, 2, ball(bronze))};
}

Node handAxe() {
    Random random("axe");
    // A bronze head with a flaring curved edge, set across the end of a short haft.
    const Path head = "M20 -9 L30 -9 C36 -20 42 -30 52 -36 C58 -22 58 2 52 14 C44 8 38 2 30 -1 L20 -1 "
                      "C18 3 18 7 20 11 L16 11 L16 -13 Z";
    const Path edge = "M52 -36 C58 -22 58 2 52 14 C50 2 51 -22 52 -36Z";
    return {haft(-54, 28, 4.2), rect({-56, -4.4, 8, 8.8}, tube(tone(ash, -.3), downwards), 2.4),
            binding(-44, -26, 4.2, leather),
            bladeOf(head, "M22 -5 C30 -6 40 -10 50 -14", 1, random, {22, -30, 30, 40}, 8),
            // The cutting edge, honed bright, a narrow band along the curve.
            fill(edge, linear({{0, "#f8e0b0"}, {.6, tone(bronze, .55)}, {1, tone(bronze, .2)}}, rightwards)),
            line("M51 -34 C56 -22 56 0 51 12", "#fff4d8", .8).opacity(.9),
            // Wedges driven into the haft's end hold the head fast.
            rect({17, -12, 3, 24}, metal(tone(bronze, -.15), rightwards), .8), glint({42, -22}, 2.8),
            glint({54, -10}, 1.6)};
}

Node weaponUpright(int column) {
    switch (column) {
    case 1:
        return recurvedBow().scaled(.9);
    case 2:
        return shortSword().rotated(-90).scaled(.92).at(0, 8);
    case 3:
        return roundShield().scaled(.5, .62).at(0, 0);
    case 4:
        return spear().rotated(-90).scaled(.8);
    case 5:
        return quiver().rotated(-90).scaled(.8).at(0, 6);
    case 6:
        return handAxe().rotated(-90).scaled(.98).at(0, 6);
    default:
        throw std::out_of_range("the armoury's wall has no column " + std::to_string(column));
    }
}

namespace {

constexpr Colour ochre = "#c8902a", madderRed = "#a0321e", soot = "#2a2018", umberWood = "#8a5a2a",
                 chalk = "#efe4cc";

/// A flat shape of paint with a dark outline, as a brush lays it.
Node painted(const Path& outline, Colour colour) {
    return {fill(outline, colour), line(outline, soot, 1.4)};
}

/// A painted stroke: a dark line with the colour laid inside it.
Node stroke(const Path& course, Colour colour, double width) {
    return {line(course, soot, width + 2.4), line(course, colour, width)};
}

} // namespace

Node paintedWeapon(int column) {
    switch (column) {
    case 1:
        return {line("M-2 -46 L-2 46", soot, .9), stroke("M-2 -46 C16 -30 16 30 -2 46", umberWood, 3.4),
                stroke("M-2 -46 C-4 -49 -7 -50 -9 -48 M-2 46 C-4 49 -7 50 -9 48", umberWood, 2.4),
                painted(Path(Rect{8, -8, 6, 16}), madderRed)};
    case 2:
        return {painted("M0 -48 C7 -30 8 -10 4 10 L-4 10 C-8 -10 -7 -30 0 -48Z", ochre),
                line("M0 -42 V8", soot, .8), painted(Path(Rect{-10, 10, 20, 4}), ochre),
                painted(Path(Rect{-3, 14, 6, 24}), madderRed), painted(ring({0, 42}, {5}), ochre)};
    case 3:
        return {painted(ring({}, {22}), ochre), line(ring({}, {17}), soot, .8),
                painted(ring({}, {6}), chalk)};
    case 4:
        return {stroke("M0 -28 L0 46", umberWood, 3),
                painted("M0 -50 C6 -42 6 -34 0 -27 C-6 -34 -6 -42 0 -50Z", ochre),
                painted("M-2 46 L0 52 L2 46Z", ochre), painted(Path(Rect{-2.6, -28, 5.2, 4}), madderRed)};
    case 5: {
        Node arrows;
        for (double x : {-4.0, 0.0, 4.0}) {
            arrows += line(segment({x, -20}, {x, -40}), umberWood, 1.4);
            arrows += painted(polygon({{x, -40}, {x - 3, -46}, {x, -44}, {x + 3, -46}}), chalk);
        }
        return {arrows, stroke("M9 -16 C15 0 15 24 9 40", madderRed, 2),
                painted("M-9 -20 H9 V44 C9 48 -9 48 -9 44Z", madderRed),
                line("M-9 -14 H9 M-9 36 H9", soot, .8)};
    }
    case 6:
        return Node{
            stroke("M0 -42 L0 48", umberWood, 3.6),
            painted("M2 -42 H-6 C-10 -44 -16 -50 -22 -52 C-26 -38 -26 -22 -22 -10 C-16 -14 -10 -18 -6 -20 "
                    "H2Z",
                    ochre),
            painted(Path(Rect{-3, 30, 6, 12}), madderRed)}
            .at(6, 0);
    default:
        throw std::out_of_range("the armoury's wall has no column " + std::to_string(column));
    }
}

} // namespace level3::art::items

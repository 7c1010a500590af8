// The furnishings that only dress the study: mantelpiece, sconce, chandelier, globe and side table.
#include "art/level1/study/study.h"

namespace level1::art::study {
namespace {

// ---- Chandelier

constexpr Colour tarnish = "#57452c";
constexpr Colour oldBrass = "#7d6436";

Node chandelierArm(Point cup, double candleHeight) {
    // The second control point lies straight below the cup, so the arm sags and then arrives
    // rising upright, whatever the cup's distance from the stem.
    const Path arm = Path("M0 -6").curveTo({cup.x * .3, 26}, {cup.x, 26}, cup);
    const Path beadString = Path("M0 -44").curveTo({cup.x * .4, cup.y + 4}, cup);
    const Node crystal = fill("M0 22 l3 7 l-3 7 l-3 -7Z", "#b9d0e0");
    return {
        line(arm, tarnish, 3.4),
        line(beadString, "#9fb0bd", 1.5).dotted(3.7),
        oval(cup, {8, 2.4}, oldBrass),
        unlitCandle(candleHeight).scaled(1.3).at(cup.x, cup.y - 1),
        crystal.at(cup),
    };
}

// ---- On the mantelpiece

Node mantelClock() {
    // Dashes make the hours: round a circle of radius 6.3 is about 39.6, and a dash of .5 with a
    // gap of 2.8 makes 3.3, which fits twelve times. A new radius needs a new gap, or the marks no
    // longer close evenly.
    const Node hourMarks = ovalLine({0, 0}, {6.3}, ink, 1).dashed({.5, 2.8}).squareEnded();
    const Node hands = line("M-3 -3 L0 0 L4 -4.5", ink, .8);
    const Node dial{dot({0, 0}, 9.5, metal()), dot({0, 0}, 7.8, "#f4e8c8"), hourMarks, hands};
    return Node{shape("M-23 0 V-4 C-12 -5 -15 -27 0 -27 C15 -27 12 -5 23 -4 V0Z", face(walnut)),
                dial.at(0, -15)}
        .filtered(hushed(1));
}

Node chinaVase() {
    return {
        turned({{5, 0}, {3.5, 3}, {10, 13}, {9, 21}, {2.5, 25}, {5.5, 31}}, tube("#cfd9dc")),
        blossom("#35508b").scaled(.5).at(0, -14),
    };
}

// ---- On the desk

Node globeSphere() {
    // The parallels below are written for this radius of 27 as plain numbers, and so are the pins
    // in `globe`; they do not follow a change here.
    constexpr double radius = 27;
    Random random("study globe");
    Path continents = ragged(random, {{-22, -15},
                                      {-13, -22},
                                      {-4, -20},
                                      {-6, -13},
                                      {-12, -9},
                                      {-10, -4},
                                      {-2, 0},
                                      {-1, 8},
                                      {-7, 20},
                                      {-11, 10},
                                      {-13, 0},
                                      {-20, -6}});
    // Continues with the same generator, so altering the first coastline also reshapes this one.
    continents += ragged(
        random,
        {{5, -20}, {17, -21}, {27, -9}, {20, -6}, {18, 3}, {14, 15}, {9, 8}, {9, 0}, {4, -4}, {9, -11}});
    const Paint roundness =
        radial({{0, white, .35}, {.4, ink, 0}, {1, ink, .9}}, {.centre = {.3, .3}, .radius = .8});
    Node map{dot({0, 0}, radius, "#b9ac7c"), fill(continents, "#7b6a38").stroked("#453516", .25)};
    // Ovals of full height but less width, so one oval gives a meridian on either side of the
    // middle.
    for (double meridian : {7, 18})
        map += ovalLine({0, 0}, {meridian, radius}, ink, .3).opacity(.5);
    // One curve is slid up and down without being shortened. At -16 the disc is only about 21.7
    // wide to either side while the curve reaches 27, so the clip below has to trim it.
    for (double parallel : {-16, -3, 10})
        map += line("M-27 0 q27 7 54 0", ink, .3).opacity(.5).at(0, parallel);
    // The shading is half a unit larger than the map and is then cut back with it, so no unshaded
    // rim is left at the edge.
    return Node{map, dot({0, 0}, radius + .5, roundness)}.clipped(ring({0, 0}, {radius}));
}

Node globe() {
    const Path leg = "M0 -30 C14 -32 12 -8 26 -2";
    const Node column = turned({{1, 16}, {6, 21}, {3, 28}, {8, 38}, {3, 52}, {6, 56}, {2, 61}}, tube(walnut));
    // The hoop's radius of 30.5 leaves a gap round the sphere of 27, which the two pins bridge.
    // Sphere, hoop and degree marks are turned together, so the pins stay on the globe's axis.
    // Raised by 91, the hoop reaches down to 60.5, just within the column's top at 61.
    const Node hoop{ovalLine({0, 0}, {30.5}, brass, 2.6), line("M0 -27 v-8 M0 27 v7", brass, 3)};
    const Node degrees = ovalLine({0, 0}, {30.5}, ink, 1.2).dashed({.2, 1.6}).squareEnded().opacity(.6);
    return Node{
        mirrored({line(leg, ink, 6), line(leg, walnut, 4.4)}),
        column,
        Node{globeSphere(), hoop.filtered(relief({.softness = .7, .depth = 2})), degrees}.rotated(20).at(0,
                                                                                                         -91),
    }
        .filtered(hushed(.85));
}

Node fallenPages() {
    Random random("study pages");
    const Plane floor = room.camera.level(0);
    return {writtenSheet(random).rotated(150).at(floor.at({-84, 300})),
            writtenSheet(random).rotated(215).at(floor.at({-104, 282})),
            writtenSheet(random).rotated(240).at(floor.at({-30, 405}))};
}

Node sconceBracket() {
    const Node bracket{palmette(brass).scaled(.8, 1.5).at(0, 40), line("M0 46 V14", brass, 3.5),
                       oval({0, 15}, {9, 3}, brass)};
    // Hung from the same point as the glass in sconceShade, so moving sconceGlobe keeps bracket
    // and shade together.
    return bracket.filtered(relief({.softness = 1, .depth = 2})).filtered(castShadow({})).at(sconceGlobe);
}

/// Unlit, and hanging slightly askew.
Node chandelier() {
    const Node rod = line("M0 -50 V-90", tarnish, 3);
    // Two arms are drawn and mirrored into four. The longer reaches 66, and the shorter has the
    // taller candle.
    const Node arms = mirrored({chandelierArm({66, -8}, 13), chandelierArm({34, -2}, 17)});
    // Lowered by 26, the stem's top comes to -52 and overlaps the rod, whose lower end is at -50.
    const Node stem =
        turned({{0, 0}, {4, 4}, {1, 9}, {14, 19}, {12, 27}, {2, 32}, {7, 48}, {2, 62}, {9, 72}, {1, 78}},
               metal(oldBrass));
    // Placed by picture coordinates, not through the room's camera, so it stays put if that camera
    // changes. Scaling and turning come first and therefore happen about the chandelier's own
    // middle.
    return Node{rod, arms, stem.at(0, 26)}.scaled(1.1).rotated(3).at(690, 28);
}

Node tripodTable() {
    const Path leg = "M0 -24 C12 -27 11 -6 23 -2";
    const Node column =
        turned({{1, 12}, {5, 17}, {2.5, 23}, {6.5, 32}, {2, 46}, {4.5, 50}, {2, 56}}, tube(walnut));
    // The darker oval 2 lower down shows as the thickness of the table's edge.
    const Node top{oval({0, 2}, {27, 8}, tone(walnut, -.5)),
                   oval({0, 0}, {27, 8}, face("#86532f")).stroked(tone(walnut, .3), .7),
                   oval({-8, 0}, {13, 3.8}, paper), ovalLine({-8, 0}, {13.4, 4}, paper, 1.6).dotted(2.2)};
    // Only the top follows tableHeight. The legs and the column have fixed sizes, with the column
    // ending at 56, so another height needs a new profile.
    return {mirrored({line(leg, ink, 5), line(leg, walnut, 3.8)}), line("M0 -22 V3", tone(walnut, -.2), 4),
            column, top.at(0, -tableHeight)};
}

} // namespace

Node furnishings() {
    // Offsets count from the middle of the fireplace, whose mantel spans 74 to either side, so
    // vases at 58 stay on it.
    const auto onMantel = [](double offset) { return Position{fireplaceFoot.x + offset, 132, 474}; };
    return {standing(mantelClock(), onMantel(0), 17), standing(chinaVase(), onMantel(-58), 7),
            standing(chinaVase(), onMantel(58), 7), sconceBracket(), fallenPages()};
}

// The table is first, so that what stands on it is painted over its top. The decanter is placed
// from tableFoot and moves with the table, while the candlestick has a position of its own.
Node sideTable() {
    return {
        standing(tripodTable(), tableFoot, 22),
        decanter(.28).scaled(.8).at(room.camera.at({tableFoot.x + 17, tableHeight, tableFoot.z + 8})),
        standing(candlestick(.28), candlestickFoot, 7),
    };
}

Node foreground() {
    // A table globe at the back of the desk, out from under the buttons and small beside what can be used.
    return {
        globe().scaled(.5).at(room.camera.at({.x = -84, .y = deskHeight, .z = 352})),
        chandelier(),
    };
}

Node sconceShade() {
    // The brightest spot sits below the middle of the glass, at .65 of its height, and the colour
    // deepens to orange towards the rim.
    const Paint litGlass =
        radial({{0, "#fffbe4"}, {.5, "#ffd985"}, {1, "#d9772a"}}, {.centre = {.5, .65}, .radius = .65});
    const Node tulip =
        shape("M-5 13 C-16 8 -14 -6 -9 -11 L-13 -18 Q-8 -15 -5 -19 Q0 -15 5 -19 Q8 -15 13 -18 L9 -11 "
              "C14 -6 16 8 5 13Z",
              litGlass, .4);
    return Node{tulip, mirrored(line("M2 12 C7 4 6 -6 4 -16", "#b8621e", .5).opacity(.5))}.at(sconceGlobe);
}

} // namespace level1::art::study

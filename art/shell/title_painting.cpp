// The title's painting: the house on its hill under the moon, a misty valley, and the gate left ajar.
#include "art/shell/title_painting.h"

#include "art/shell/manor.h"

namespace menu_art {
namespace {

// Paints the night scene from code, with shapes scattered by seeded random streams. scene() lists
// the layers from back to front, and their order matters: later ones hide the feet and edges of
// earlier ones. titlePainting and titleOutOfFocus both draw that scene, so the blurred picture
// matches the sharp one. lightning has no background of its own, since it is light to be added to
// the painting.
constexpr double manorScale = .98;
// The feet of the piers. Lantern, cat and their lights are placed from these points and follow if
// a pier is moved.
constexpr Point leftPier{672, 712}, rightPier{1108, 712};
constexpr const char* drive = "M868 518 C840 548 905 560 868 592 C835 620 740 650 690 720 H1100 "
                              "C1040 670 990 640 992 600 C996 560 950 550 985 518Z";

// The ridges go from far to near, lower and darker each time. A band of mist follows each ridge,
// 20 below its line, and the next ridge covers the lower part of it.
Node valley(Random random) {
    Node hills;
    for (Ridge ridge : {Ridge{425, 24, 0, "#3b6088"}, Ridge{462, 16, 15, "#2b4a72"},
                        Ridge{512, 16, 30, "#1c3458"}, Ridge{585, 18, 62, "#112240"}}) {
        hills += woodedRidge(random, ridge);
        hills += mist(random, {0, ridge.y + 20, 800, 30}, 7, .26);
    }
    return hills;
}

Node treesBehindHouse(Random random) {
    Path firs;
    // These are the tips; the feet are all at y = 550, so a tip at 420 gives a tree 130 tall. The
    // lawn is painted later and hides the feet.
    for (Point top : {Point{590, 420}, {618, 372}, {648, 395}, {1205, 300}, {1240, 340}, {1275, 290}})
        firs += fir(random, {top.x, 550}, 550 - top.y);
    return fill(firs, "#0f1d3a").filtered(rimLight({1, -1}, .35));
}

Node lawn(Random random) {
    const Path hill =
        "M-10 668 C200 650 380 640 500 572 C590 520 680 498 900 496 C1100 494 1200 500 1290 520 V730 H-10Z";
    Node turf{fill(hill, linear({{0, "#24485a"}, {.35, "#142c40"}, {1, "#080f20"}})),
              glow({1000, 560}, {300, 46}, "#4f8f9c", .4)};
    Node tufts;
    // Rows nearer the viewer have longer and darker grass: blades are 5.35 tall at y = 505 and
    // about 18 at 685, while the light ones fade from .29 to .08. That opacity would reach zero at
    // y = 750, below the last row.
    for (double y : steps(505, 700, 15)) {
        const Rect row{0, y, 1280, 15};
        const double height = 5 + (y - 500) * .07;
        tufts += fill(grass(random, row, 130, height), "#09162a").opacity(.6);
        tufts += fill(grass(random, row, 60, height), "#5a9aa4").opacity(.3 - (y - 500) * .0012);
    }
    turf += tufts.clipped(hill);
    return turf;
}

Node cobbledDrive(Random random) {
    Node cobbles = rect({680, 510, 430, 215}, "#10162e");
    // Each row is 4.2% taller than the one above and starts 1.14 heights below it, which gives the
    // perspective and leaves joints where the dark ground shows. In the inner loop the step uses
    // the width just drawn, so the stones do not overlap.
    for (double y = 518, height = 2.2; y < 730; y += height * 1.14, height *= 1.042)
        for (double x = 680, width = 0; x < 1110; x += width + height * .25) {
            width = height * random.between(2, 3.8);
            // The random share of the light colour is scaled by the row, from about 1 at the top
            // to .16 at the bottom, so the drive grows darker towards the gate.
            const Colour stone = mix("#222e52", "#566d96", random.between(0, 1) * (770 - y) / 250);
            const Rect cobble{x, y + height * (random.spread(.12) + .5 * sine(x * 1.7 + y)), width, height};
            cobbles += Node{rect(cobble, mix(stone, moonlight, .22), height * .42).at(.3, -.6),
                            rect(cobble, stone, height * .42)};
        }
    cobbles += glow({925, 524}, {90, 70}, lamplight, .65);
    cobbles += glow({915, 620}, {60, 90}, lamplight, .18);
    cobbles += glow({740, 680}, {130, 50}, lamplight, .22);
    return {cobbles.clipped(drive), line(drive, "#0c1c2e", 9).filtered(billow({7}, 14, .2))};
}

Node shrubs(Random random) {
    Node bushes;
    // The gap between 818 and 1022 keeps the doorstep at 925 and the head of the drive open.
    for (double x : {628, 672, 722, 770, 818, 1022, 1066, 1112, 1160, 1205}) {
        const Radii size{random.between(28, 38), random.between(15, 25)};
        bushes += foliage(random, {x, 508 + random.spread(5)}, size, "#0b1c2e");
    }
    return bushes;
}

// Sits with its feet at y = 0; the tail hangs below that, down the face of the pier.
Node cat() {
    return {
        fill("M-15 0 C-22 -14 -14 -30 -4 -36 C-9 -40 -9 -46 -8 -49 L-8 -59 L-1 -53 H4 L11 -59 L11 -49 "
             "C13 -44 11 -39 9 -36 C14 -26 11 -12 12 0Z",
             nightfall),
        line("M-13 -2 C-30 0 -27 18 -24 28 C-22 36 -28 40 -32 36", nightfall, 4.4),
        oval({-2.4, -46}, {2, 1.3}, "#e8f08a"),
        oval({6, -46}, {2, 1.3}, "#e8f08a"),
    };
}

Node gateway(Random random) {
    // The top of a pier, measured from its foot. The cat's glow lies 46 above it and 2 to the
    // right, which is midway between the two eyes.
    const Point lamp{0, -pierHeight};
    const Node ironwork{railing({640, 596}, {400, 664}, 15, 0), railing({1140, 596}, {1290, 596}, 9, 0),
                        railing({706, 584}, {800, 574}, 7, 38), railing({1074, 584}, {1004, 572}, 6, 38)};
    const Node piers{pier(random, 1).at(leftPier), pier(random, 0).at(rightPier)};
    // The rim light is applied to ironwork, piers and cat as one group, so it follows their common
    // outline. The lantern and the glows stay outside it.
    return {
        Node{ironwork, piers.filtered(grain({.frequency = {.2, .2}, .strength = .4})),
             cat().at(rightPier + lamp)}
            .filtered(rimLight({.9, -.9}, .42)),
        glow(rightPier + lamp - Point{-2, 46}, {16, 8}, "#e8f08a", .25),
        lantern().scaled(1.35).at(leftPier + lamp),
        halo(leftPier + lamp - Point{0, 24}, 170),
    };
}

Node framingTrees(Random random) {
    Random right = random.fork("old oak"), left = random.fork("thorn");
    Path oak = "M1190 730 C1240 690 1232 620 1244 560 C1256 500 1232 470 1240 410 C1248 350 1268 310 1258 "
               "250 C1250 200 1232 170 1246 110 C1256 70 1270 40 1266 -10 H1300 V730Z";
    // Both limbs of the oak draw from the same random stream. A braced list is evaluated from left
    // to right, so swapping them would change the shape of both.
    const Node limbs{fill(oak, nightfall).filtered(billow({14, 34}, 12, .1)),
                     fill(bareTree(right, {{1262, 170}, -140, 84, 24}), nightfall),
                     fill(bareTree(right, {{1262, 400}, -128, 46, 12}), nightfall),
                     fill(bareTree(left, {{10, 730}, -100, 120, 36}), nightfall)};
    return limbs.filtered(rimLight({-.3, -1}, .3));
}

Node undergrowth(Random random) {
    Node weeds;
    for (double x : {20, 110, 210, 320, 420, 520, 600, 1170, 1250})
        weeds += foliage(random, {x, 716}, {62, random.between(26, 48)}, "#050b18");
    // The grass is rooted at the bottom edge of the stage. The two strips leave x = 760 to 1030
    // free, where the drive runs out of the picture.
    weeds += fill(grass(random, {0, 720, 760, 8}, 70, 58), "#04060f");
    weeds += fill(grass(random, {1030, 720, 250, 8}, 26, 58), "#04060f");
    return weeds;
}

Node scene() {
    // Each layer gets a named fork of this one, so a layer that needs more random numbers does not
    // disturb the others.
    const Random random("title");
    Random air = random.fork("mist");
    return {
        nightSky(titleMoon, 128),
        valley(random.fork("valley")),
        treesBehindHouse(random.fork("firs")),
        lawn(random.fork("lawn")),
        cobbledDrive(random.fork("drive")),
        manor().scaled(manorScale).at(manorDoorstep),
        shrubs(random.fork("shrubs")),
        mist(air, {480, 530, 800, 90}, 16, .17),
        glow(rightPier - Point{0, pierHeight + 26}, {120, 46}, "#9cc6e0", .38), // shows the cat
        gateway(random.fork("gate")),
        framingTrees(random.fork("trees")),
        undergrowth(random.fork("weeds")),
        fireflies(random.fork("fireflies"), {520, 520, 720, 170}, 22),
        rect(stage, radial({{.6, nightfall, 0}, {1, nightfall, .6}}, {.centre = {.56, .45}, .radius = .76})),
    };
}

/// A jagged stroke that forks as it falls.
Node bolt(Random& random, Point from, double heading, double width) {
    std::vector<Point> course{from};
    Node forks;
    // Ends after a number of points set by the width, or at y = 430. The main stroke of 3.6 has at
    // most 33 points, a first fork 13.
    while (course.size() < width * 9 && course.back().y < 430) {
        const double length = random.between(8, 26);
        // Each segment strays from the fixed heading and not from the segment before, so the
        // stroke is jagged but keeps its direction.
        course.push_back(course.back() + polar({length}, heading + random.spread(48)));
        // Forks are .38 as wide as their parent: 3.6, then 1.37, then .52. The last is not above 1
        // and cannot fork, which ends the recursion.
        if (width > 1 && random.chance(.2))
            forks += bolt(random, course.back(), heading + random.spread(60), width * .38);
    }
    forks += line(polyline(course), white, width);
    return forks;
}

} // namespace

Picture titlePainting() {
    return {scene(), stage};
}

Picture titleOutOfFocus() {
    // Blurring thins the scene out at its edges, so a plain dark ground lies beneath it. The
    // second rectangle dims the whole.
    const Node dimmed{rect(stage, nightfall), scene().filtered(blur(5, .02)),
                      rect(stage, nightfall).opacity(.42)};
    return Picture(dimmed, stage).withDetail(.4);
}

Picture lightning() {
    Random random("lightning");
    // Made once and used twice, so that the blurred copy forms a glow exactly around the sharp
    // stroke.
    const Node stroke = bolt(random, {520, -10}, 98, 3.6);
    return Picture({glow({480, 180}, {620, 420}, "#7f9fe0", .8), stroke.filtered(blur(6)), stroke}, stage)
        .withDetail(.6);
}

} // namespace menu_art

// The laboratory's vault, walls and floor: dark stone ribs springing from the walls, flagstones round the
// still, the green glass lamps, and the open door back to the hall.
#include "art/level4/laboratory/laboratory.h"

#include <cmath>
#include <tuple>

namespace level4::art::laboratory {
namespace {

Point onBack(double x, double height) {
    return camera({x, height, backWallZ});
}

/// Dressed stone in uneven courses laid in pale mortar, each block its own shade, soot darkening it towards
/// the vault.
Node masonry(Random random, double left, double right, double bottom, double top, double z) {
    const Point m0 = camera({left, top, z}), m1 = camera({right, bottom, z});
    Node blocks{rect({m0.x, m0.y, m1.x - m0.x, m1.y - m0.y}, "#4a463e")};
    const double joint = 1.4 * 900 / z;
    int course = 0;
    for (double y = bottom; y < top; y += 34, ++course) {
        const double height = std::min(34.0, top - y);
        double x = left - (course % 2) * 34;
        while (x < right) {
            const double width = random.between(56, 96);
            const double from = std::max(x, left), to = std::min(x + width, right);
            const Point a = camera({from, y + height, z}), b = camera({to, y, z});
            const Colour colour = tone(mix("#9a9282", "#7e786c", random.between(0, 1)),
                                       random.spread(.05) - .3 * (y / crownHeight));
            blocks +=
                block({a.x + joint / 2, a.y + joint / 2, b.x - a.x - joint, b.y - a.y - joint}, colour, .8);
            x += width;
        }
    }
    return Node{blocks}.filtered(grain({.frequency = {.6, .7}, .strength = .12, .octaves = 2}));
}

/// The side wall's courses, foreshortened as they run back to the end wall.
Node sideMasonry(Random random, double side) {
    Node blocks{fill(polygon({camera({side, 0, 200}), camera({side, 0, backWallZ}),
                              camera({side, springHeight, backWallZ}), camera({side, springHeight, 200})}),
                     "#3e3a34")};
    int course = 0;
    for (double y = 0; y < springHeight; y += 34, ++course) {
        const double height = std::min(34.0, springHeight - y) - 1.6;
        double z = 200 - (course % 2) * 30;
        while (z < backWallZ) {
            const double depth = random.between(56, 96);
            const double from = std::max(z, 200.0) + 1, to = std::min(z + depth, backWallZ) - 1;
            const Colour colour = tone(mix("#8a8274", "#6e685e", random.between(0, 1)),
                                       random.spread(.05) - .25 * (y / springHeight));
            blocks +=
                shape(polygon({camera({side, y + .8, from}), camera({side, y + .8, to}),
                               camera({side, y + .8 + height, to}), camera({side, y + .8 + height, from})}),
                      face(colour), .5);
            z += depth;
        }
    }
    return Node{blocks}.filtered(grain({.frequency = {.5, .6}, .strength = .12, .octaves = 2}));
}

/// One arch of the vault over the back wall, from its spring on the left to its spring on the right.
std::vector<Point> archCourse(double left, double right, double spring, double rise, double z) {
    std::vector<Point> course;
    for (double d = 180; d <= 360.1; d += 10)
        course.push_back(
            camera({(left + right) / 2 + cosine(d) * (right - left) / 2, spring - sine(d) * rise, z}));
    return course;
}

Node rib(const std::vector<Point>& course, double width) {
    return {line(polyline(course), "#1a1614", width + 3),
            line(polyline(course), tube("#7a7268", {0, 1}), width),
            line(polyline(course), "#a8a090", width * .18).opacity(.5).at(0, -width * .25)};
}

} // namespace

Node vault() {
    Random random("laboratory vault");
    // The barrel of the vault in soot, the ribs across it and the back wall's arch.
    Node drawn{rect(stage, linear({{0, "#2a2622"}, {.4, "#3a3430"}, {1, "#4a4440"}}))};
    for (double z : {300.0, 480.0, 660.0, backWallZ}) {
        drawn += rib(archCourse(-sideX, sideX, springHeight, crownHeight - springHeight, z), 1600 / z);
    }
    // The side walls under the vault.
    for (double side : {-sideX, sideX})
        drawn += sideMasonry(random.fork(side < 0 ? "left wall" : "right wall"), side);
    return drawn;
}

Node backWall() {
    Random random("laboratory back wall");
    const std::vector<Point> arch =
        archCourse(-sideX, sideX, springHeight, crownHeight - springHeight, backWallZ);
    Path outline(onBack(-sideX, 0));
    for (const Point& p : arch)
        outline.lineTo(p);
    outline.lineTo(onBack(sideX, 0)).close();
    Node wall{fill(outline, vaultStone),
              masonry(random.fork("stones"), -sideX, sideX, 0, crownHeight, backWallZ).clipped(outline)};
    // Soot from the still's years of fire, darkest in the middle above it.
    wall += glow(onBack(0, 330), {260, 150}, soot, .9).clipped(outline);
    // Damp running down the wall under the window, darkest just below the sill.
    wall += glow(onBack((windowLeft + windowRight) / 2, windowSill - 30), {50, 40}, "#1e3028", .5)
                .clipped(outline);
    // The window: black with rain, leaded in lozenges, a stone sill.
    const Point w0 = onBack(windowLeft, windowTop), w1 = onBack(windowRight, windowSill);
    const Rect glass{w0.x, w0.y, w1.x - w0.x, w1.y - w0.y};
    const double r = glass.width / 2;
    Path light(Point{glass.x, glass.bottom()});
    light.lineTo({glass.x, glass.y + r})
        .curveTo({glass.x, glass.y}, {glass.x + r, glass.y})
        .curveTo({glass.right(), glass.y}, {glass.right(), glass.y + r})
        .lineTo({glass.right(), glass.bottom()})
        .close();
    Node panes{fill(light, linear({{0, "#0c1418"}, {1, "#141e22"}}))};
    for (int i = 0; i < 40; ++i) {
        const Point p = random.within(glass);
        panes +=
            line(segment(p, p + Point{random.spread(1), random.between(6, 16)}), "#6a8a8a", .5).opacity(.5);
    }
    for (double x = glass.x; x <= glass.right() + 1; x += glass.width / 4)
        panes += line(segment({x, glass.y}, {x, glass.bottom()}), leadGrey, 1.6);
    for (double y = glass.y + 20; y < glass.bottom(); y += 24)
        panes += line(segment({glass.x, y}, {glass.right(), y}), leadGrey, 1.6);
    wall += Node{panes}.clipped(light);
    wall += line(light, "#3a3430", 7);
    wall += line(light, "#8a8478", 3);
    const Point s0 = onBack(windowLeft - 14, windowSill), s1 = onBack(windowRight + 14, windowSill - 10);
    wall += block({s0.x, s0.y, s1.x - s0.x, s1.y - s0.y}, "#9a9488", .6);
    // The serpent cut into the keystone over the window.
    wall += serpentRelief(14, "#8a8478", 5).at(onBack((windowLeft + windowRight) / 2, windowTop + 26));
    // A skirting of darker stone along the floor.
    wall += rect({onBack(-sideX, 24).x, onBack(0, 24).y, onBack(sideX, 0).x - onBack(-sideX, 0).x, 24 * .78},
                 "#3a3630");
    return wall;
}

namespace {

/// The flags nearest the eye, where the wear shows: hollows worn pale by feet, cracks, soot in the joints,
/// scorch marks where embers were raked out, and spilt work drying on the stone.
Node nearFloorWear(Random random) {
    const Plane ground = camera.level(0);
    Node wear;
    for (double z = 150; z < 420; z += 60)
        for (double x = -sideX * 2.5; x < sideX * 2.5; x += 80) {
            const double shift = (int(z / 60) % 2) * 40;
            const Rect flag{x + shift + 1, z + 1, 77, 57};
            // Soot and dust packed into the joint along the flag's near edge.
            wear += line(ground(Path(Point{flag.x, flag.y}).lineTo({flag.right(), flag.y})), "#161412",
                         random.between(2, 4))
                        .opacity(.7);
            // A hollow worn pale in the middle of each, its own size.
            wear += fill(ground(Path(Rect{flag.x + random.between(10, 22), flag.y + random.between(8, 18),
                                          random.between(30, 46), random.between(22, 32)})),
                         "#a09888")
                        .opacity(random.between(.06, .14));
            if (random.chance(.45)) {
                // A crack wandering across from one edge.
                const double a = random.between(flag.x + 8, flag.right() - 8);
                Path crack = ground(Path(Point{a, flag.y})
                                        .lineTo({a + random.spread(12), flag.y + random.between(16, 26)})
                                        .lineTo({a + random.spread(20), flag.y + random.between(30, 50)}));
                wear += line(crack, "#141210", 1.6).opacity(.8);
                wear += line(crack, "#8a8272", .7).opacity(.4).at(1, 1);
            }
        }
    // Scorched stone in front of the furnace's mouth, where embers have fallen.
    wear += fill(ground(ring({stillFoot.x, stillFoot.z - furnaceHalf - 46}, {90, 34})),
                 radial({{0, "#0e0a08", .7}, {1, "#0e0a08", 0}}));
    Random embers = random.fork("embers");
    for (int i = 0; i < 18; ++i) {
        const Point p =
            camera({embers.between(-70, 70), 0, stillFoot.z - furnaceHalf - embers.between(8, 80)});
        wear += oval(p, {embers.between(1.5, 3.5), embers.between(1, 2)},
                     embers.chance(.3) ? Colour("#ff7a20") : Colour("#2a2420"));
    }
    // Dried spills from the still, pale rings with dark rims, away to the right.
    for (const auto& [x, z, r] :
         {std::tuple{150.0, 260.0, 22.0}, {220.0, 300.0, 14.0}, {-190.0, 230.0, 18.0}}) {
        const Path spill = ground(ring({x, z}, {r, r * .7}));
        wear += fill(spill, "#8a7a4a").opacity(.18);
        wear += line(spill, "#2a2418", 1.2).opacity(.5);
    }
    return wear;
}

} // namespace

Node floor() {
    Random random("laboratory floor");
    const Plane ground = camera.level(0);
    Node flags{fill(polygon({camera({-sideX, 0, backWallZ}), camera({sideX, 0, backWallZ}),
                             camera({sideX * 2.5, 0, 150}), camera({-sideX * 2.5, 0, 150})}),
                    "#2e2a26")};
    for (double z = 150; z < backWallZ; z += 60)
        for (double x = -sideX * 2.5; x < sideX * 2.5; x += 80) {
            const double shift = (int(z / 60) % 2) * 40;
            const Colour colour = tone(mix("#6a6256", "#4a443c", random.between(0, 1)), random.spread(.06));
            flags += shape(ground(Path(Rect{x + shift + 1, z + 1, 77, 57})), face(colour), .6);
        }
    flags += nearFloorWear(random.fork("near wear"));
    flags += serpentInlay(stillFoot, 132);
    return Node{flags}.filtered(grain({.frequency = {.5, .6}, .strength = .12, .octaves = 2}));
}

Node herbs() {
    // Bundles of drying herbs hung on long cords from the vault, out over the shelves and the bench.
    Random random("hanging herbs");
    Node drawn;
    for (double x : {-280.0, -236.0, 240.0, 290.0}) {
        const double z = 420;
        const Point to = camera({x, random.between(236, 262), z}), from{to.x, 0};
        const double s = camera.focalLength / z;
        Node bundle{line(segment(from, to), "#2a2018", .8 * s)};
        for (int i = 0; i < 16; ++i) {
            const double angle = 90 + random.spread(16);
            const Point tip = to + polar({random.between(26, 44) * s}, angle);
            bundle += line(Path(to).curveTo(between(to, tip) + Point{random.spread(3) * s, 0}, tip),
                           random.pick({Colour("#5a6a3a"), Colour("#6a5a30"), Colour("#4a5a34")}),
                           random.between(1.6, 3) * s);
        }
        bundle += rect({to.x - 3 * s, to.y - 2 * s, 6 * s, 3 * s}, "#8a6a3a");
        drawn += bundle;
    }
    return drawn;
}

/// A three-legged stool close on the right, cut by the frame: dark oak, its near edges warmed by the
/// furnace, a brass mortar and a singed rag left on its seat.
Node nearStool() {
    Node stool{glow({1210, 716}, {150, 16}, black, .7)};
    for (const auto& [top, foot] : {std::pair{Point{1150, 640}, Point{1118, 730}},
                                    {Point{1262, 642}, Point{1290, 730}},
                                    {Point{1206, 636}, Point{1212, 730}}})
        stool += line(segment(top, foot), tube("#2a1a10", {1, 0}), 13);
    stool += line(segment({1136, 690}, {1280, 694}), tube("#24160c", {0, 1}), 6);
    stool += fill(Path("M1112 628 C1150 612 1250 610 1300 622 L1300 642 C1250 634 1150 636 1112 650 Z"),
                  linear({{0, "#4a3020"}, {1, "#24160c"}}));
    stool += fill(Path("M1112 650 C1150 636 1250 634 1300 642 L1300 656 C1250 648 1150 652 1112 664 Z"),
                  "#1a100a");
    stool += line(Path("M1112 629 C1150 613 1250 611 1300 623"), "#d08040", 1.6).opacity(.7);
    stool += line(Path("M1130 626 C1170 618 1220 617 1260 620 M1150 630 C1190 624 1230 624 1280 628"),
                  "#1a100a", .8)
                 .opacity(.6);
    // The rag, singed at its hem, and the mortar beside it.
    stool += fill(Path("M1150 624 C1160 606 1196 604 1210 616 C1204 624 1180 628 1150 624 Z"),
                  linear({{0, "#8a7a60"}, {1, "#4a3e30"}}));
    stool += line(Path("M1158 621 C1176 624 1196 622 1208 616"), "#2a1a0e", 1.4);
    stool += fill(Path("M1222 600 L1262 600 C1262 618 1254 624 1242 624 C1230 624 1222 618 1222 600 Z"),
                  metal(brass, rightwards));
    stool += oval({1242, 600}, {20, 4.4}, "#3a2410");
    stool += line(Path("M1226 602 C1228 612 1234 618 1240 620"), brassLight, 1.2).opacity(.7);
    stool += line(segment({1246, 598}, {1266, 572}), metal(brass), 5);
    stool += dot({1266, 572}, 3.4, ball(brass));
    // Drawn about the stage's corner and enlarged from it, so that it stands nearer than anything else.
    return Node{stool}.at(-1280, -720).scaled(1.35).at(1280, 720);
}

Node foreground() {
    // The nearest pier of the vault, close on the left and cut by the frame: dressed blocks, a chamfered edge
    // catching the lamps' green, and its foot lit by the furnace.
    Random random("foreground pier");
    Node pier{rect({-10, -10, 92, 740}, "#24201c")};
    double y = -10;
    for (int course = 0; y < 730; ++course) {
        const double h = random.between(70, 96);
        const Colour colour = tone(mix("#8a8272", "#746c60", random.between(0, 1)), random.spread(.05));
        pier += block({-10, y + 2, 88.0 - (course % 2) * 14, h - 4}, colour, .9);
        y += h;
    }
    pier += rect({-10, -10, 92, 740},
                 linear({{0, "#000000", .3}, {.6, "#000000", 0}, {1, "#000000", 0}}, rightwards));
    // The chamfer down its inner edge.
    pier += rect({74, -10, 8, 740}, linear({{0, "#8ad0a8"}, {.6, "#8a9a84"}, {1, "#e09060"}}));
    pier += line(segment({82, -10}, {82, 730}), "#141210", 2);
    // Its plinth, wider, with a moulded top lit from the furnace.
    pier += block({-10, 640, 108, 90}, "#6e665a", 1.2);
    pier += rect({-10, 636, 112, 10}, linear({{0, "#c08050"}, {1, "#5a4a3c"}}), 2);
    return {Node{pier}.filtered(grain({.frequency = {.4, .5}, .strength = .14, .octaves = 2})), nearStool()};
}

Node lamps(bool glassOnly) {
    // Green glass globes in brass collars, hung from forged iron brackets let into the piers of the back wall
    // and the side walls; a wire cage over each globe.
    const Position places[] = {{-272, 230, backWallZ}, {-120, 250, backWallZ}, {200, 250, backWallZ},
                               {366, 230, backWallZ},  {-sideX, 220, 600},     {sideX, 220, 600}};
    Node drawn;
    for (const Position& p : places) {
        const Point at = camera(p);
        const double s = camera.focalLength / p.z;
        const double away = p.x < 0 ? -1 : 1;
        if (glassOnly) {
            drawn += Node{
                glow(at, {s * 70, s * 70}, lampGreen, .35).screened(),
                glow(at, {s * 26, s * 26}, "#b0ffd0", .5).screened(),
                oval(at, {s * 9, s * 10.5},
                     radial({{0, "#f0fff4"}, {.45, "#9af0b8"}, {1, "#2a8a58"}}, {.centre = {.4, .4}})),
                line(Path(at + Point{-s * 9, 0}).curveTo(at + Point{0, s * 3}, at + Point{s * 9, 0}),
                     "#1e4a34", s * .7)
                    .opacity(.7),
                line(segment(at + Point{0, -s * 10}, at + Point{0, s * 10}), "#1e4a34", s * .7).opacity(.6),
                dot(at + Point{-s * 3.5, -s * 4}, s * 2, white).opacity(.8)};
        } else {
            // The bracket: a scroll out of the wall, a drop, and the brass collar and finial.
            const Point wall = at + Point{away * s * 22, -s * 18};
            drawn += Node{glow(at, {s * 60, s * 60}, "#6ad090", .25),
                          line(Path(wall)
                                   .curveTo(wall + Point{-away * s * 8, -s * 8}, at + Point{0, -s * 26})
                                   .lineTo(at + Point{0, -s * 14}),
                               metal(ironBlack), s * 2),
                          dot(wall, s * 3, metal(ironBlack)),
                          ovalLine(wall + Point{-away * s * 6, s * 4}, {s * 4}, metal(ironBlack), s * 1.2),
                          rect({at.x - s * 6, at.y - s * 14, s * 12, s * 5}, metal(brass, downwards), s),
                          rect({at.x - s * 4.5, at.y + s * 9, s * 9, s * 4}, metal(brass, downwards), s),
                          dot(at + Point{0, s * 15}, s * 2, ball(brass))};
        }
    }
    return drawn;
}

Node doorway() {
    // The laboratory's round-topped door stands open into the hall, where the lamp glows amber.
    const Point a = onBack(doorLeft, doorHeight), b = onBack(doorRight, 0);
    const Rect d{a.x, a.y, b.x - a.x, b.y - a.y};
    const double r = d.width / 2;
    Path opening(Point{d.x, d.bottom()});
    opening.lineTo({d.x, d.y + r})
        .curveTo({d.x, d.y}, {d.x + r, d.y})
        .curveTo({d.right(), d.y}, {d.right(), d.y + r})
        .lineTo({d.right(), d.bottom()})
        .close();
    Node hall{fill(opening, linear({{0, "#3a2a1c"}, {.6, "#6a4a28"}, {1, "#2a1e14"}})),
              glow(d.point(.6, .55), {r * 1.2, r * 1.4}, "#e0a050", .7),
              // The hall's table edge and a chair back in the lamplight beyond.
              rect({d.x, d.point(0, .72).y, d.width, d.height * .06}, "#4a3018"),
              rect({d.point(.2, 0).x, d.point(0, .5).y, d.width * .08, d.height * .3}, "#3a2414")};
    // The door leaf swung into the room against the wall, its edge towards us.
    const Node leaf{fill(polygon({d.point(0, .06), d.point(-.42, .02), d.point(-.42, 1.02), d.point(0, 1)}),
                         linear({{0, "#4a3420"}, {1, "#2a1c12"}}, rightwards)),
                    line(segment(d.point(-.42, .02), d.point(-.42, 1.02)), "#1a120a", 2)};
    return {Node{hall}.clipped(opening), line(opening, "#2a2420", 8),
            line(opening, tube("#9a9080", {1, 0}), 5), leaf};
}

} // namespace level4::art::laboratory

// What the vault gives, and the elixir and the feather: the sealed jar, the wooden egg, the birdcage box,
// the knotted root, the pouch, the mosaic casket, the dew, the silver dust, the counterweight, the salt,
// the amber, the marigold, the elixir and the feather of fire.
#include "art/level4/items/draw.h"

#include <cmath>

namespace level4::art::items {

Node stonewareJar() {
    Random random("stoneware jar");
    // Squat and salt-glazed, its mouth capped with a dome of grey clay pressed down round the lip.
    Node speckle;
    for (int fleck = 0; fleck < 30; ++fleck)
        speckle += dot(random.within({-34, -20, 68, 58}), random.between(.4, 1), "#5a4a34").opacity(.5);
    const Path body = "M-22 -22 C-40 -16 -40 30 -28 38 L28 38 C40 30 40 -16 22 -22Z";
    return {fill(body, tube(stoneware, rightwards)),
            speckle.clipped(body),
            line("M-38 6 C-20 12 20 12 38 6", tone(stoneware, -.4), 1.4),
            glow({-16, -4}, {8, 16}, white, .35),
            oval({0, -22}, {22, 6}, tone(stoneware, -.3)),
            fill("M-24 -22 C-24 -40 24 -40 24 -22 C16 -18 -16 -18 -24 -22Z",
                 radial({{0, "#a8a49a"}, {1, "#6a665e"}}, {{.35, .3}, .8})),
            line("M-18 -30 L-10 -26 L-14 -22 M10 -34 L6 -28", "#4a463e", .8),
            dot({6, -30}, 2.4, "#5a564e").opacity(.7),
            line("M-24 -22 C-16 -17 16 -17 24 -22", "#5a564e", 1.4)};
}

Node woodenEgg() {
    Random random("wooden egg");
    // A turned egg of banded wood; its two halves meet at a fine seam round its waist.
    const Path shell =
        "M0 -40 C22 -40 32 -8 32 10 C32 30 18 40 0 40 C-18 40 -32 30 -32 10 C-32 -8 -22 -40 0 -40Z";
    Node bands;
    for (double y = -32; y < 40; y += 7)
        bands += line(Path(Point{-34, y}).curveTo({0, y + 6}, {34, y}), "#6a3a1a", .8).opacity(.4);
    // A carved ring of almond cuts above the seam, each dark in its upper half where the light cannot reach.
    Node cuts;
    for (double x = -24; x <= 24; x += 8) {
        const double y = -4 + 6 * (1 - (x / 30) * (x / 30));
        cuts += Node{oval({}, {2.6, 4.2}, "#4a2410"), oval({0, 1.2}, {2, 2.8}, "#d89a5a")}.at(x, y);
    }
    return {fill(shell, radial({{0, "#e0a868"}, {.7, "#b87a42"}, {1, "#6a3a1a"}}, {{.36, .3}, .75})),
            bands.clipped(shell),
            line("M-31 4 C-16 12 16 12 31 4", "#3a1a08", 1.2),
            line("M-31 5.4 C-16 13.4 16 13.4 31 5.4", "#e8b878", .6).opacity(.6),
            cuts.clipped(shell),
            oval({-12, -20}, {6, 10}, white).rotated(20).opacity(.35)};
}

Node birdcageBox() {
    // A little brass cage on a deep base: domed bars, a ring on top, a tin bird on its perch inside.
    Node bars;
    for (double x = -24; x <= 24; x += 8)
        bars += line(Path(Point{x, 14}).lineTo({x, -10}).curveTo({x * .8, -34}, {0, -38}), metal(brass), 1.4);
    return {fill("M-28 14 L28 14 L30 36 L-30 36Z", metal(tone(brass, -.15), downwards)),
            line("M-29 22 H29", tone(brass, -.55), 1),
            dot({18, 29}, 2.4, "#1a1208"),
            ovalLine({0, 14}, {28, 6}, metal(brass), 2.4),
            line("M-12 4 H12", "#6a4a1a", 1.6),
            fill("M-6 4 C-8 -4 -2 -10 4 -8 L10 -10 L6 -6 C8 0 4 4 -2 4Z", "#8a9aa0"),
            dot({3, -6}, .9, black),
            bars,
            ovalLine({0, -38}, {5, 5}, metal(brass), 1.6),
            ovalLine({0, -10}, {25, 5}, tone(brass, -.1), 1),
            glint({-18, -18}, 2.8)};
}

namespace {

/// One run of the root: under it, its shadow and its dark edge; over them, its body lit from the upper left
/// with wrinkles and fibres. Runs that join lay all their unders before their bodies, so no seam shows.
struct RootRun {
    Node under, body;
};

RootRun rootRun(Random& random, const std::vector<Point>& spine, const std::vector<double>& widths) {
    constexpr Colour bark = "#6a4a30";
    const Path body = ribbon(spine, widths);
    // wrinkles part-way across it, and fibres running along it
    Node rings;
    for (std::size_t index = 1; index + 1 < spine.size(); ++index) {
        const Point heading = spine[index + 1] - spine[index - 1];
        const double length = distance(spine[index + 1], spine[index - 1]);
        const Point normal{-heading.y / length, heading.x / length};
        const Point at = spine[index] + heading * random.spread(.25);
        const double reach = widths[index], from = random.between(-.9, .1), to = random.between(.3, 1);
        rings += line(Path(at + normal * (reach * from))
                          .curveTo(at + normal * (reach * (from + to) / 2) + heading * .1,
                                   at + normal * (reach * to)),
                      tone(bark, -.6), random.between(.4, .8))
                     .opacity(.6);
    }
    for (double side : {-.55, -.1, .4}) {
        std::vector<Point> fibre;
        for (std::size_t index = 0; index < spine.size(); ++index) {
            const Point heading =
                spine[index + 1 == spine.size() ? index : index + 1] - spine[index == 0 ? 0 : index - 1];
            const double length = distance({}, heading);
            fibre.push_back(spine[index] +
                            Point{-heading.y / length, heading.x / length} * (widths[index] * side));
        }
        rings += line(polyline(fibre), side < 0 ? tone(bark, .45) : tone(bark, -.5), .5).opacity(.55);
    }
    // its round: light along the side towards the upper left, shade along the other
    for (double side : {-.5, .6}) {
        std::vector<Point> edge;
        for (std::size_t index = 0; index < spine.size(); ++index) {
            const Point heading =
                spine[index + 1 == spine.size() ? index : index + 1] - spine[index == 0 ? 0 : index - 1];
            const double length = distance({}, heading);
            edge.push_back(spine[index] +
                           Point{-heading.y / length, heading.x / length} * (widths[index] * side));
        }
        rings += line(polyline(edge), side < 0 ? tone(bark, .5) : tone(bark, -.6), 3.2).opacity(.45);
    }
    return {{fill(body, "#2a1808").at(1.2, 2).opacity(.6), line(body, tone(bark, -.7), 1.6)},
            {fill(body, tone(bark, .05)), rings.clipped(body)}};
}

} // namespace

Node knottedRoot() {
    Random random("knotted root");
    // A root thrown in a loose knot: thick and wrinkled in the middle, thinning to hair roots at both ends;
    // where it crosses itself the upper run throws its shadow on the lower.
    const std::vector<std::vector<Point>> runs{along({-48, 22}, {-34, 16}, {-14, 10}, {-2, 0}, 13),
                                               along({-2, 0}, {16, -20}, {6, -44}, {-16, -40}, 13),
                                               along({-16, -40}, {-38, -34}, {-30, -2}, {-6, 4}, 13),
                                               along({-6, 4}, {10, 10}, {30, -4}, {48, -20}, 16)};
    std::size_t total = 0;
    for (const auto& run : runs)
        total += run.size();
    // The loop lies under the last run, which crosses over it.
    Node loopUnder, loopBody, knot;
    std::size_t passed = 0;
    for (const auto& run : runs) {
        std::vector<double> widths;
        for (std::size_t index = 0; index < run.size(); ++index) {
            const double share = double(passed + index) / (total - 1);
            widths.push_back((2 + 5.6 * std::sin(3.14159 * (.06 + .88 * share))) * random.between(.9, 1.1));
        }
        const RootRun drawn = rootRun(random, run, widths);
        if (&run == &runs.back()) {
            knot = {loopUnder, loopBody, drawn.under, drawn.body};
        } else {
            loopUnder += drawn.under;
            loopBody += drawn.body;
        }
        passed += run.size();
    }
    Node hairs;
    for (Point end : {runs.front().front(), runs.back().back()})
        for (int hair = 0; hair < 6; ++hair) {
            const Point tip = end + Point{random.spread(11), random.spread(11)};
            hairs +=
                line(Path(end).curveTo(between(end, tip) + Point{random.spread(3), 0}, tip), "#5a3e22", .7);
        }
    // Side rootlets broken off short, and knobs where others were.
    Node rootlets;
    for (Point at : {runs[0][6], runs[1][5], runs[3][6], runs[3][11]}) {
        const Point tip = at + Point{random.spread(10), random.between(7, 12)};
        rootlets +=
            line(Path(at).curveTo(between(at, tip) + Point{random.spread(3), 0}, tip), "#4a3018", 1.8);
        rootlets += line(Path(at).curveTo(between(at, tip) + Point{-1, 0}, tip), "#a88a5e", .6).opacity(.6);
    }
    Node knobs;
    for (Point at : {runs[1][8], runs[3][3], runs[2][4]})
        knobs += Node{dot(at, 2.8, radial({{0, "#b08a5a"}, {1, "#4a3018"}}, {{.35, .3}, .8})),
                      dot(at + Point{.4, .4}, 1, "#2a1808")};
    return {hairs, rootlets, knot, knobs, glint(runs[1][3] + Point{-3, -3}, 2.2)};
}

Node leatherPouch() {
    Random random("leather pouch");
    // A soft pouch of oiled leather, full and sagging at the bottom, saddle-stitched round its sides. Its
    // flap is folded over and held by a horn toggle through a loop of thong; its edges and corners are rubbed
    // pale and it creases where it bends.
    const Path bag = "M-36 -20 C-42 8 -34 38 0 40 C34 38 42 8 36 -20Z";
    const Path flap = "M-38 -22 C-22 -32 22 -32 38 -22 C34 2 12 12 0 12 C-12 12 -34 2 -38 -22Z";
    Node creases;
    for (int crease = 0; crease < 6; ++crease) {
        const Point from = random.within({-30, 14, 60, 14});
        const Point to = from + Point{random.between(6, 14) * (from.x < 0 ? -1 : 1), random.between(4, 8)};
        creases +=
            Node{line(Path(from).curveTo(between(from, to) + Point{3, 0}, to), tone(leather, -.55), .9),
                 line(Path(from).curveTo(between(from, to) + Point{3, 0}, to), tone(leather, .35), .5)
                     .at(-1, -.6)}
                .opacity(.55);
    }
    return {fill(bag, radial({{0, tone(leather, .3)}, {.7, tone(leather, -.15)}, {1, tone(leather, -.55)}},
                             {{.36, .3}, .8}))
                .filtered(grain({.frequency = {.9}, .strength = .22})),
            creases.clipped(bag),
            // the side stitching and a bright scuff on the belly
            line("M-35 -14 C-39 8 -32 34 -2 37", "#d8b888", .7).dashed({2.2, 1.8}).opacity(.7),
            line("M35 -14 C39 8 32 34 2 37", "#c8a878", .7).dashed({2.2, 1.8}).opacity(.5),
            glow({-14, 26}, {10, 4}, "#d8a878", .35),
            line("M-36 -20 C-42 8 -34 38 0 40 C34 38 42 8 36 -20", tone(leather, -.7), 1),
            // the flap's shadow on the bag
            fill(flap, black).at(1.5, 4).opacity(.35),
            fill(flap, linear({{0, tone(leather, .4)}, {.7, tone(leather, -.05)}, {1, tone(leather, -.25)}}))
                .filtered(grain({.frequency = {1.1}, .strength = .2})),
            line("M-34 -20 C-30 -2 -12 8 0 8 C12 8 30 -2 34 -20", "#e8c890", .6).dashed({2, 2}).opacity(.7),
            line("M-38 -22 C-34 2 -12 12 0 12 C12 12 34 2 38 -22", tone(leather, .55), 1).opacity(.55),
            line("M-38 -22 C-22 -32 22 -32 38 -22", tone(leather, .5), 1.4).opacity(.6),
            // the thong loop and the toggle through it
            line("M-4 8 C-5 12 -4 16 0 16 C4 16 5 12 4 8", tone(leather, -.55), 2.2),
            line("M-4 8 C-5 12 -4 16 0 16 C4 16 5 12 4 8", tone(leather, .15), 1),
            rect({-11, 11, 22, 6}, tube("#e0d0a8", downwards), 3), line("M-9 12.4 H8", white, .6).opacity(.6),
            glow({-16, -16}, {14, 6}, white, .25), glint({-22, -22}, 2.4)};
}

Node mosaicCasket() {
    // A casket lying square: its lid a mosaic of fourteen glazed tiles in blues and ochres, in a brass frame.
    const Plane top = lyingFlat(-12);
    const Rect lid{-40, -24, 80, 48};
    const Colour glazes[] = {"#2a5a9a", "#c8963c", "#3a8a8a", "#e8d8b0", "#8a3a2a", "#2a5a9a", "#c8963c"};
    Node tiles;
    for (int tile = 0; tile < 14; ++tile) {
        const double x = -36 + (tile % 7) * 10.3, y = -20 + (tile / 7) * 20.4;
        const Path square = top(Path(Rect{x + .6, y + .6, 9, 19}));
        tiles += fill(square,
                      linear({{0, tone(glazes[(tile * 3) % 7], .3)}, {1, glazes[(tile * 3) % 7]}}, {1, 1}));
    }
    return {lyingBox(lid, 20, metal(brass, {1, 1}), "#6a4428", top), tiles,
            line(segment(top({-40, 24}), top({40, 24})), tone(brass, -.4), 1).at(0, 6),
            rect({-4, 0, 8, 8}, metal(brass), 1).at(top({0, 24}) + Point{0, 4}),
            glow(top({-20, -10}), {20, 6}, white, .35)};
}

Node dewVial() {
    // A slim glass vial lying tilted, two-thirds full of clear dew, stoppered with a wax-sealed cork.
    return {rect({-12, -26, 24, 66},
                 linear({{0, "#dff0f4", .5}, {.5, "#a8d0dc", .3}, {1, "#6aa0b4", .6}}, rightwards), 10),
            rect({-10, -4, 20, 42}, linear({{0, "#9ad0e8", .7}, {1, "#4a8ab0", .8}}, rightwards), 9),
            oval({0, -4}, {10, 2.4}, "#d8f0fa"),
            rectLine({-12, -26, 24, 66}, "#e8f6fa", 1, 10).opacity(.7),
            rect({-8, -40, 16, 16}, tube("#c09060"), 3),
            oval({0, -40}, {8, 3}, "#a86a3a"),
            line("M-7 -18 V30", white, 2).opacity(.6),
            glint({-6, 24}, 2.4)};
}

Node silverDust() {
    Random random("silver dust");
    // A twist of brown paper: a round bundle, its neck wrung into a spiral and its tip flared, and a little
    // heap of silver dust spilled beside it from the fold.
    constexpr Colour kraft = "#c8aa78";
    const Path bundle = "M-26 30 C-34 12 -26 -4 -7 -10 L7 -10 C26 -4 34 12 26 30 C10 37 -10 37 -26 30Z";
    Node dust;
    for (int grain = 0; grain < 40; ++grain)
        dust += dot(random.within({14, 26, 30, 12}), random.between(.4, 1.1), "#eef2f8")
                    .opacity(random.between(.5, 1));
    return {
        oval({28, 36}, {13, 4}, radial({{0, "#f4f6fa"}, {.6, "#b8c0cc"}, {1, "#8a929e", 0}})),
        fill(bundle, radial({{0, tone(kraft, .35)}, {.75, kraft}, {1, tone(kraft, -.45)}}, {{.36, .3}, .8})),
        line("M-18 28 C-22 14 -14 2 -6 -8 M16 28 C20 14 12 2 5 -8 M-2 32 C-2 16 0 4 0 -8", tone(kraft, -.4),
             .7)
            .opacity(.6),
        // the wrung neck
        fill("M-7 -10 C-6 -16 -5 -20 -5 -24 L5 -24 C5 -20 6 -16 7 -10Z", tone(kraft, -.15)),
        line("M-7 -11 L6 -15 M-6 -15 L5 -19 M-5 -19 L5 -23", tone(kraft, -.5), .8),
        line("M-6 -13 L5 -17 M-5 -17 L5 -21", tone(kraft, .4), .5).opacity(.7),
        fill("M-5 -24 L-16 -38 L-7 -33 L-2 -42 L2 -33 L12 -40 L5 -24Z",
             linear({{0, tone(kraft, .4)}, {1, kraft}})),
        line("M-5 -24 L-7 -33 M5 -24 L2 -33", tone(kraft, -.4), .5),
        // the open fold the dust came from, silver on its lip
        line("M14 22 C18 24 22 26 24 28", tone(kraft, -.6), 1.2),
        line("M15 23 C19 25 22 27 24 29", "#dfe6ee", .8), glow({26, 32}, {14, 6}, "#f0f4ff", .5), dust,
        glint({30, 33}, 2.2)};
}

Node counterweight() {
    Random random("counterweight");
    // A squat drum of cast lead, a little narrower at its crown, dull blue-grey with a white bloom, pitted
    // from the sand mould and seamed where its halves met. An iron eye is cast into the crown and a forged
    // ring hangs through it for the chain's hook.
    const Path drum =
        "M-28 -10 C-29 -9 -29.6 -7 -30 -4 L-31 24 C-31 34 31 34 31 24 L30 -4 C29.6 -7 29 -9 28 -10Z";
    Node pits;
    for (int pit = 0; pit < 22; ++pit)
        pits += dot(random.within({-28, -2, 56, 32}), random.between(.4, 1.1), "#2e3238")
                    .opacity(random.between(.4, .8));
    Node bloom;
    for (int patch = 0; patch < 5; ++patch)
        bloom += glow(random.within({-24, 0, 48, 26}), {random.between(4, 8), random.between(2, 4)},
                      "#d4dadc", .4);
    const Paint lead =
        linear({{0, "#9aa0a6"}, {.25, "#7c8288"}, {.7, "#50545c"}, {1, "#33363c"}}, rightwards);
    return {
        oval({0, 30}, {31, 7}, "#2a2c30"), fill(drum, lead), bloom.clipped(drum), pits.clipped(drum),
        // the mould seam, a dent from a fall, and the rim of the base rubbed bright
        line("M6 -3 L8 32", "#8a9096", .7).opacity(.6), line("M7 -3 L9 32", "#2a2e34", .5).opacity(.6),
        glow({19, 14}, {5, 3}, black, .45), line("M15 12 C18 10 22 11 23 14", "#a8aeb4", .6).opacity(.6),
        line("M-31 25 C-20 33 20 33 31 25", "#a8aeb4", .9).opacity(.6),
        // the founder's mark, a sunk oblong with a boss in it
        rect({-22, 8, 14, 9}, "#4a4e56", 2), rectLine({-22.6, 7.3, 14, 9}, "#a4aab0", .5, 2).opacity(.5),
        dot({-15, 12.5}, 1.6, "#8a9096"),
        // the crown, a little domed, its edge catching the light
        oval({0, -10}, {28, 8}, radial({{0, "#b4babe"}, {.7, "#7a8086"}, {1, "#50545c"}}, {{.35, .3}, .8})),
        ovalLine({0, -10}, {28, 8}, "#c4cace", .7).opacity(.5).clipped(Rect{-30, -19, 32, 9}),
        glow({-20, 8}, {5, 14}, white, .3),
        // the iron eye and the ring through it
        fill("M-6 -10 C-6 -20 6 -20 6 -10 L3 -10 C3 -16 -3 -16 -3 -10Z", metal(iron)),
        ovalLine({0, -28}, {11, 13}, "#141418", 4.6),
        ovalLine({0, -28}, {11, 13}, metal("#5e5a5c", {1, 1}), 3.2),
        ovalLine({-.6, -28.6}, {11, 13}, "#b0a8a4", .6).opacity(.6).clipped(Rect{-14, -43, 12, 16}),
        glow({6, -21}, {4, 3}, "#8a4a2a", .5), glint({-22, 2}, 2.6)};
}

Node saltCrystal() {
    Random random("salt crystal");
    // Rock salt grown in cubes that have run into one another. Each face is clear at its edges and clouded
    // within, greyed and faintly rosy; the top faces are stepped where the crystal grew in from its rim, and
    // the light shows through the near edges.
    struct Cube {
        Point foot;
        double size, turn;
    };
    constexpr Cube cubes[] = {{{-16, 8}, 24, 52}, {{24, 20}, 18, 40}, {{0, 40}, 36, 34}, {{26, 40}, 13, 22}};
    Node cluster;
    for (const Cube& cube : cubes) {
        const double radians = cube.turn * 3.14159 / 180;
        const Point up{0, -cube.size * .92};
        const Point right{cube.size * std::cos(radians), -cube.size * .42 * std::sin(radians)};
        const Point left{-cube.size * std::sin(radians), -cube.size * .42 * std::cos(radians)};
        const Point near = cube.foot + Point{-4, -6}, top = near + up;
        const Path lid = polygon({top, top + right, top + right + left, top + left});
        const Path leftFace = polygon({near, top, top + left, near + left});
        const Path rightFace = polygon({near, top, top + right, near + right});
        const Point middle = top + (right + left) * .5;
        Node steps;
        for (double share : {.72, .46, .22}) {
            const auto toward = [&](Point corner) { return between(middle, corner, share); };
            const Path step =
                polygon({toward(top), toward(top + right), toward(top + right + left), toward(top + left)});
            steps += Node{fill(step, linear({{0, "#b8aeb0"}, {1, "#f2ece8"}}, {1, 1})),
                          line(step, "#8a8086", .45)};
        }
        Node streaks;
        for (int streak = 0; streak < 3; ++streak) {
            const double share = random.between(.2, .8);
            streaks += line(segment(between(near, near + left, share), between(top, top + left, share)),
                            "#fff8f4", .5)
                           .opacity(.5);
        }
        cluster +=
            Node{// the far edges, seen through the crystal
                 line(polyline({near + left, near + left + right, near + right}), "#6a6068", .6).opacity(.7),
                 line(segment(near + left + right, top + left + right), "#6a6068", .6).opacity(.7),
                 Node{fill(leftFace, linear({{0, "#f4e6e0"}, {.5, "#c8b4b2"}, {1, "#dcc8c4"}}, {-1, 1})),
                      fill(rightFace, linear({{0, "#a8949a"}, {.6, "#7a6a72"}, {1, "#9a8890"}}, {1, 1}))}
                     .opacity(.74),
                 glow(between(near, top + left, .5), {cube.size * .3, cube.size * .22}, white, .5)
                     .clipped(leftFace),
                 glow(between(near, top + right, .55), {cube.size * .22}, "#f0d8dc", .35).clipped(rightFace),
                 streaks.clipped(leftFace),
                 Node{fill(lid, linear({{0, "#fff8f0"}, {1, "#e2d0cc"}}, {1, 1})), steps}.opacity(.9),
                 line(polyline({top + left, top + right + left, top + right}), "#8a8086", .7),
                 line(polyline({near + left, near, near + right}), "#5e545c", .9),
                 line(segment(near + left, top + left), "#8a8086", .7),
                 line(segment(near + right, top + right), "#5e545c", .7),
                 // the lit edges nearest the light
                 line(polyline({top + left, top, top + right}), white, 1.2),
                 line(segment(near, top), "#fbf8f4", .9)};
    }
    return {cluster, glow({-6, 0}, {6, 8}, white, .5), glint({-20, -14}, 3), glint({-6, 2}, 2.2)};
}

Node amberDrop() {
    Random random("amber drop");
    // A tear of amber, honey gold and clear, deeper red in its heart: a gnat caught inside, a few bubbles
    // and a bright crescent where the light comes through and out of its lower right.
    const Path drop =
        "M0 -38 C10 -22 30 -2 30 16 C30 32 16 42 0 42 C-16 42 -30 32 -30 16 C-30 -2 -10 -22 0 -38Z";
    Node bubbles;
    for (int bubble = 0; bubble < 6; ++bubble) {
        const Point at = random.within({-16, -4, 30, 34});
        const double size = random.between(.7, 1.8);
        bubbles += Node{ovalLine(at, {size}, "#fff0c0", .4),
                        dot(at + Point{-size * .3, -size * .3}, size * .3, white)};
    }
    const Node gnat{line("M4 18 L10 14 M6 20 L12 20", "#3a1a06", .5),
                    oval({6, 18}, {2.4, 1.2}, "#3a1a06").rotated(-20),
                    oval({5, 15}, {3, 1.4}, "#c8a070").rotated(-50).opacity(.6)};
    return {glow({0, 12}, {36}, lampAmber, .3),
            fill(drop, radial({{0, "#ffe0a0"}, {.45, "#e89a30"}, {.85, "#a04e10"}, {1, "#6a2e08"}},
                              {{.56, .66}, .6})),
            glow({2, 14}, {12, 14}, "#9a3a0a", .4),
            bubbles.opacity(.7),
            gnat,
            line("M26 14 C26 28 16 38 2 39", "#ffd888", 1.6).opacity(.7),
            line("M-6 -26 C-14 -16 -24 -4 -25 12", "#fff0c8", .8).opacity(.5),
            oval({-12, -2}, {5, 11}, white).rotated(20).opacity(.6),
            glint({-12, -8}, 3)};
}

Node marigold() {
    Random random("marigold");
    // A dried marigold head on a short stem: a full dome of ruffled petals, deep orange going to rust at
    // their tips where they dried, the outer ones darker where they curl under, round a dark heart of
    // florets.
    constexpr Colour oranges[] = {"#d8781e", "#e8902a", "#c4601a", "#e08424", "#b8561a"};
    const Path petalShape =
        "M0 0 C-6 -4 -7 -14 -3 -18 L-1.4 -16.4 L0 -19 L1.6 -16.6 L3 -18.4 C7 -14 6 -4 0 0Z";
    Node petals;
    for (int layer = 0; layer < 4; ++layer) {
        const int count = 15 - layer * 2;
        const double reach = 34 - layer * 8;
        for (int petal = 0; petal < count; ++petal) {
            const double degrees = petal * 360.0 / count + layer * 11 + random.spread(6);
            const double length = reach * random.between(.86, 1.08);
            const Colour colour = tone(random.pick(oranges), layer * .07 - .1 + random.spread(.08));
            petals += Node{fill(petalShape,
                                linear({{0, tone(colour, -.45)}, {.45, colour}, {1, tone(colour, .2)}})),
                           line("M0 -1 C-.6 -6 -.4 -12 0 -16", tone(colour, -.4), .5).opacity(.7)}
                          .scaled(length / 19 * random.between(.9, 1.15), length / 19)
                          .rotated(degrees)
                          .scaled(1, .72);
        }
    }
    Node florets;
    for (int floret = 0; floret < 9; ++floret)
        florets += dot(polar({4.4, 3.2}, floret * 40.0), .9, "#c8801a").opacity(.8);
    return {line("M8 16 C16 26 24 32 40 38", "#4a5a22", 3.2),
            line("M8 15 C16 25 24 31 40 37", "#7a8a3a", 1).opacity(.6),
            fill("M24 30 C26 20 36 18 40 26 C34 26 30 28 24 30Z", "#5e6e2c"),
            line("M25 29 C30 25 34 23 39 25", "#3a4a18", .6),
            glow({2, 4}, {30, 18}, black, .35),
            petals.at(0, -6),
            Node{dot({}, 7.4, radial({{0, "#8a4a10"}, {1, "#3a1404"}}, {{.4, .35}, .8})), florets}.at(0, -7),
            glow({-14, -16}, {10, 6}, "#ffd8a0", .35),
            glint({-16, -18}, 2.4)};
}

Node elixir() {
    // A round flask with a long neck, full of a clear golden liquid that glows a little.
    return {glow({0, 12}, {40, 36}, "#ffd060", .35),
            rect({-8, -40, 16, 30}, linear({{0, "#e8f0ee", .5}, {1, "#9ab4b0", .6}}, rightwards), 3),
            dot({0, 14}, 30, radial({{0, "#fff0a0"}, {.5, "#f0b430"}, {1, "#a06010"}}, {{.55, .62}, .6})),
            fill("M-30 10 C-20 4 20 4 30 10 C28 0 -28 0 -30 10Z", "#fff4c0").opacity(.6),
            ovalLine({0, 14}, {30}, "#e8f0ee", 1.4).opacity(.7),
            oval({-14, 0}, {6, 10}, white).rotated(30).opacity(.6),
            rect({-9, -46, 18, 10}, tube("#c09060"), 3),
            glint({-16, 4}, 3)};
}

Node fireFeather() {
    // A long feather whose vanes are flame: white-gold along the quill, orange, and red at the edges, which
    // lick up towards the tip in tongues. Its own light round it.
    constexpr int count = 21;
    const std::vector<Point> spine = along({-38, 44}, {-24, 14}, {8, -18}, {36, -48}, count);
    std::vector<double> outer, inner;
    for (int index = 0; index < count; ++index) {
        const double share = double(index) / (count - 1);
        // A bare quill at the base, then the vane, widest past its middle and narrowing to the tip.
        const double body = index < 3 ? 1.4 : 2 + 14 * std::sin(3.14159 * std::pow((share - .12) / .88, .7));
        const bool tongue = index % 3 == 1 && index > 3 && index < count - 1;
        outer.push_back(body * (tongue ? 1.16 : .96));
        inner.push_back(index < 3 ? .8 : body * .45);
    }
    // Barbs at every half step, the vane split here and there where they have parted.
    Node barbs;
    for (int index = 4; index + 2 < count; ++index) {
        const Point heading = spine[index + 1] - spine[index - 1];
        const double length = distance(spine[index + 1], spine[index - 1]);
        const Point along{heading.x / length, heading.y / length}, normal{-along.y, along.x};
        for (double step : {0.0, .5}) {
            const Point at = between(spine[index], spine[index + 1], step);
            const double reach = (outer[index] * (1 - step) + outer[index + 1] * step) * .88;
            for (double side : {-1.0, 1.0})
                barbs += line(Path(at).curveTo(at + normal * (side * reach * .5) + along * (reach * .2),
                                               at + normal * (side * reach) + along * (reach * .7)),
                              step == 0 ? Colour("#ffe8a0") : Colour("#ffb850"), step == 0 ? .7 : .5)
                             .opacity(.6);
        }
    }
    const Path flameVane = ribbon(spine, outer), coreVane = ribbon(spine, inner);
    Random random("fire feather");
    Node down;
    for (int wisp = 0; wisp < 7; ++wisp) {
        const Point at = spine[3 + wisp % 2];
        down += line(Path(at).curveTo(at + Point{random.spread(8), -4},
                                      at + Point{random.spread(12), random.between(-12, 2)}),
                     "#ffc860", 1)
                    .opacity(.7);
    }
    const Node sparks = motes(random, {-10, -52, 50, 40}, {.count = 9, .colour = "#ffe6a0", .radius = 1.1});
    return {glow({0, -2}, {58, 54}, "#ff9a30", .55),
            glow({-2, -2}, {32}, "#ffe080", .45),
            fill(flameVane, linear({{0, "#ffd050"}, {.55, "#ff7a1a"}, {1, "#c8281a"}}, {1, -1})),
            line(flameVane, "#ffb040", .8).opacity(.6),
            fill(coreVane, linear({{0, "#fffbe0"}, {.6, "#ffd060"}, {1, "#ff9a28"}}, {1, -1})),
            barbs,
            down,
            sparks,
            line(polyline(spine), "#fffcea", 1.8),
            line("M-38 42 L-45 51", "#e8c890", 2.4),
            glint({-12, 6}, 3.4)};
}

} // namespace level4::art::items

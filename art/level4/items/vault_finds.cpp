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

Node knottedRoot() {
    Random random("knotted root");
    // Strands of root twisted round each other like rope, slanting lobes along its length, with a loose
    // loop of a knot thrown in the middle; the ends thin into hair roots.
    constexpr Colour rootBrown = "#7a5a38";
    std::vector<Point> spine = along({-48, 22}, {-34, 16}, {-14, 10}, {-2, 0}, 13);
    for (const std::vector<Point>& piece : {along({-2, 0}, {12, -16}, {2, -36}, {-14, -32}, 12),
                                            along({-14, -32}, {-30, -28}, {-26, -2}, {-6, 4}, 12),
                                            along({-6, 4}, {10, 10}, {30, -4}, {48, -20}, 16)})
        spine.insert(spine.end(), piece.begin() + 1, piece.end());
    Node lobes;
    for (std::size_t index = 0; index < spine.size(); ++index) {
        const double share = double(index) / (spine.size() - 1);
        const double thickness =
            (4.6 + 4.4 * std::sin(3.14159 * (.1 + .8 * share))) * random.between(.88, 1.1);
        const Point before = spine[index == 0 ? 0 : index - 1];
        const Point after = spine[index + 1 == spine.size() ? index : index + 1];
        const double heading = std::atan2(after.y - before.y, after.x - before.x) * 180 / 3.14159;
        const Colour colour = tone(rootBrown, (index % 2 ? .12 : -.12) + random.spread(.12));
        lobes +=
            Node{oval({}, {thickness * 1.1, thickness * .62}, tone(rootBrown, -.6)).at(.8, 1.2),
                 oval({}, {thickness * 1.1, thickness * .62},
                      radial({{0, tone(colour, .35)}, {1, tone(colour, -.3)}}, {{.35, .3}, .8})),
                 line(Path(Point{-thickness * .7, -1}).curveTo({0, -thickness * .55}, {thickness * .7, -1}),
                      tone(rootBrown, .5), .6)
                     .opacity(.6)}
                .rotated(heading + 55)
                .at(spine[index]);
    }
    Node hairs;
    for (Point end : {spine.front(), spine.back()})
        for (int hair = 0; hair < 5; ++hair) {
            const Point tip = end + Point{random.spread(10), random.spread(10)};
            hairs +=
                line(Path(end).curveTo(between(end, tip) + Point{random.spread(3), 0}, tip), "#5a3e22", .7);
        }
    // Side rootlets broken off short, and a gnarl or two.
    Node rootlets;
    for (std::size_t index : {6u, 19u, 40u, 46u}) {
        const Point at = spine[index];
        const Point tip = at + Point{random.spread(10), random.between(6, 11)};
        rootlets +=
            line(Path(at).curveTo(between(at, tip) + Point{random.spread(3), 0}, tip), "#4a3018", 1.6);
        rootlets += line(Path(at).curveTo(between(at, tip) + Point{-1, 0}, tip), "#9a7a52", .6).opacity(.6);
    }
    Node gnarls;
    for (std::size_t index : {9u, 44u})
        gnarls += oval(spine[index], {3.4, 2.4}, radial({{0, "#2a1808"}, {1, "#5a3e22"}})).opacity(.85);
    return {hairs, rootlets, lobes, gnarls};
}

Node leatherPouch() {
    // A soft leather pouch gathered at the bottom, its flap folded over and held by a toggle.
    const Path bag = "M-32 -18 C-38 10 -30 34 0 36 C30 34 38 10 32 -18Z";
    const Path flap = "M-34 -20 C-20 -28 20 -28 34 -20 C30 0 10 8 0 8 C-10 8 -30 0 -34 -20Z";
    return {fill(bag, radial({{0, tone(leather, .3)}, {1, tone(leather, -.45)}}, {{.36, .3}, .8})),
            line("M-20 20 C-10 26 10 26 20 20", tone(leather, -.5), .8).opacity(.6),
            fill(flap, linear({{0, tone(leather, .35)}, {1, tone(leather, -.15)}}))
                .filtered(relief({.softness = 1.6, .depth = 1.6, .shine = .4})),
            line("M-30 -18 C-26 -2 -10 5 0 5 C10 5 26 -2 30 -18", "#e8c890", .6).dashed({2, 2}).opacity(.7),
            rect({-3, 4, 6, 12}, tube("#d8c8a0"), 3),
            glint({-16, -20}, 2.4)};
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
    // A squat drum of lead with an iron ring through a lug on its top.
    return {disc({0, -2}, {32, 12}, 34, linear({{0, "#8a8e94"}, {.4, "#6e7278"}, {1, "#3a3e44"}}, rightwards),
                 radial({{0, "#a0a4aa"}, {1, "#6a6e74"}}, {{.35, .3}, .8})),
            line("M-26 20 C-14 26 14 26 26 20", "#4a4e54", .8).opacity(.6),
            rect({-5, -12, 10, 10}, metal(iron), 2),
            ovalLine({0, -22}, {14, 12}, "#1a1a1e", 5),
            ovalLine({0, -22}, {14, 12}, metal("#5a5a64", {1, 1}), 3),
            glow({-12, 4}, {6, 14}, white, .3),
            glint({-18, -6}, 2.4)};
}

Node saltCrystal() {
    Random random("salt crystal");
    // A lump of rock salt broken from the bed: uneven faces, clouded white inside, its edges clear.
    const Point a{-28, -10}, b{2, -30}, c{32, -14}, d{2, 2}, e{-26, 24}, f{4, 38}, g{28, 22};
    Node cloud;
    for (int patch = 0; patch < 8; ++patch)
        cloud += glow(random.within({-22, -20, 46, 50}), {random.between(4, 9), random.between(3, 6)},
                      random.chance(.5) ? white : Colour("#c8c0c4"), .5);
    const Path outline = polygon({a, b, c, g, f, e});
    return {fill(polygon({a, b, c, d}), linear({{0, "#fbf8f2"}, {1, "#dcd8d4"}}, {1, 1})),
            fill(polygon({a, d, f, e}), linear({{0, "#e0dcd8"}, {1, "#bab4b4"}})),
            fill(polygon({d, c, g, f}), linear({{0, "#b4aeb0"}, {1, "#8a8488"}})),
            cloud.clipped(outline).opacity(.6),
            line("M-10 -8 L6 -18 M10 12 L20 4 M-16 14 L-6 26", "#8a8488", .6).opacity(.6),
            line(outline, "#7a7478", .9),
            line(polyline({a, d, c}), white, 1.2),
            line(segment(d, f), "#f4f0ee", 1),
            glint({-12, -14}, 3.4)};
}

Node amberDrop() {
    // A tear of amber, warm honey gold, a tiny fleck caught inside.
    const Path drop =
        "M0 -36 C10 -20 28 0 28 16 C28 32 14 40 0 40 C-14 40 -28 32 -28 16 C-28 0 -10 -20 0 -36Z";
    return {glow({0, 10}, {34}, "#e8a040", .3),
            fill(drop, radial({{0, "#ffd890"}, {.5, "#e89a30"}, {1, "#8a4a10"}}, {{.55, .65}, .6})),
            dot({6, 18}, 1.6, "#4a2a0a").opacity(.8), oval({-10, 0}, {5, 10}, white).rotated(20).opacity(.6),
            glint({-10, -6}, 3)};
}

Node marigold() {
    // A dried marigold head on a short stem: layers of crinkled orange petals round a dark heart.
    Node petals;
    for (int layer = 0; layer < 3; ++layer)
        for (int petal = 0; petal < 12; ++petal) {
            const double degrees = petal * 30 + layer * 12;
            const double reach = 30 - layer * 8;
            petals += fill("M0 0 C-5 -4 -5 -14 0 -18 C5 -14 5 -4 0 0Z",
                           tone("#c4701e", .1 - layer * .0 + (petal % 3) * .1 - .2))
                          .scaled(reach / 14, reach / 20)
                          .rotated(degrees)
                          .scaled(1, .7);
        }
    return {line("M10 14 C18 24 26 32 40 36", "#5a6a2a", 3), fill("M24 30 C28 22 36 22 38 28Z", "#6a7a34"),
            petals.at(0, -4), dot({0, -4}, 8, radial({{0, "#8a4a10"}, {1, "#4a1a06"}})),
            glint({-14, -16}, 2.4)};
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
        const bool tongue = index % 2 == 1 && index > 3 && index < count - 1;
        outer.push_back(body * (tongue ? 1.3 : .9));
        inner.push_back(index < 3 ? .8 : body * .45);
    }
    Node barbs;
    for (int index = 4; index + 2 < count; ++index) {
        const Point at = spine[index], heading = spine[index + 1] - spine[index - 1];
        const double length = distance(spine[index + 1], spine[index - 1]);
        const Point along{heading.x / length, heading.y / length}, normal{-along.y, along.x};
        const double reach = outer[index] * .85;
        for (double side : {-1.0, 1.0})
            barbs += line(Path(at).curveTo(at + normal * (side * reach * .5) + along * (reach * .2),
                                           at + normal * (side * reach) + along * (reach * .7)),
                          "#ffe8a0", .7)
                         .opacity(.55);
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

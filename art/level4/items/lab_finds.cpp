// What the laboratory gives: the puzzle box, the willow bark, the folding card, the pearl, the crank, the
// knob, the iron key and the recipe book.
#include "art/level4/items/draw.h"

namespace level4::art::items {

Node puzzleBox() {
    Random random("puzzle box");
    // A small box of dark and pale woods; its two end panels are separate slides, shown by their seams.
    constexpr Colour wood = "#8a5a34";
    const Plane top = lyingFlat(-12);
    const Rect lid{-36, -20, 72, 40};
    return {lyingBox(lid, 22, linear({{0, tone(wood, .35)}, {1, tone(wood, -.1)}}, {1, 1}), wood, top),
            fill(top(Path(Rect{-36, -20, 12, 40})), linear({{0, "#d8b888"}, {1, "#b8966a"}}, {1, 1})),
            fill(top(Path(Rect{24, -20, 12, 40})), linear({{0, "#d8b888"}, {1, "#b8966a"}}, {1, 1})),
            line(segment(top({-24, -20}), top({-24, 20})), "#2a180a", 1),
            line(segment(top({24, -20}), top({24, 20})), "#2a180a", 1),
            // the slides run down the near side and over the end too
            fill(polygon({top({-36, -20}), top({-36, 20}), top({-24, 20}), top({-24, 20}) + Point{0, 22},
                          top({-36, 20}) + Point{0, 22}, top({-36, -20}) + Point{0, 22}}),
                 "#c8a678"),
            fill(polygon({top({-36, 20}), top({-24, 20}), top({-24, 20}) + Point{0, 22},
                          top({-36, 20}) + Point{0, 22}}),
                 "#a8865a"),
            fill(polygon({top({24, 20}), top({36, 20}), top({36, 20}) + Point{0, 22},
                          top({24, 20}) + Point{0, 22}}),
                 "#a8865a"),
            line(segment(top({-24, 20}), top({-24, 20}) + Point{0, 22}), "#2a180a", 1),
            line(segment(top({24, 20}), top({24, 20}) + Point{0, 22}), "#2a180a", 1),
            figure(random, {-22, -18, 44, 36}, 6, top).opacity(.5),
            glow(top({-10, -8}), {20, 6}, white, .25)};
}

Node willowBark() {
    Random random("willow bark");
    // A strip of bark that curled as it dried: seen from above, its pale ochre inside lies open in a
    // trough, the grey ridged outside shows along its near edge, and its far edge has rolled over on itself.
    constexpr Colour outside = "#8a8272", inside = "#d8b070";
    const Path under = "M-46 2 C-20 8 14 8 44 -2 C46 6 44 12 40 14 C12 22 -20 22 -44 14 C-48 10 -48 6 -46 2Z";
    const Path trough = "M-46 2 C-20 8 14 8 44 -2 C40 -14 20 -20 -6 -18 C-26 -16 -40 -10 -46 2Z";
    Node ridges;
    for (int ridge = 0; ridge < 8; ++ridge) {
        const double y = random.between(6, 18);
        ridges +=
            line(Path(Point{-46, y - 2}).curveTo({-16, y + 3 + random.spread(2)}, {14, y + 1}, {44, y - 10}),
                 tone(outside, -.5), random.between(.5, 1))
                .opacity(.7);
    }
    Node fibres;
    for (int fibre = 0; fibre < 10; ++fibre) {
        const double y = random.between(-12, 2);
        fibres += line(Path(Point{-40, y + 4}).curveTo({-10, y + 6}, {20, y + 2}, {40, y - 6}),
                       tone(inside, -.3), .5)
                      .opacity(.6);
    }
    const Path rolledEdge = "M-44 -2 C-30 -14 -8 -20 16 -18 C30 -16 40 -12 44 -6";
    return {fill(under, tube(outside, downwards)),
            ridges.clipped(under),
            fill(trough, linear({{0, tone(inside, -.35)}, {.6, inside}, {1, tone(inside, .3)}})),
            fibres.clipped(trough),
            line(rolledEdge, tone(outside, -.55), 8),
            line(rolledEdge, tube(outside, downwards), 6),
            line(rolledEdge, tone(outside, .45), 1.2).at(-.6, -2),
            ovalLine({44, -6}, {3, 3.4}, tone(inside, -.2), 1.4),
            dot({44, -6}, 1.4, "#3a2a18"),
            line("M-46 2 C-20 8 14 8 44 -2", tone(inside, .5), 1).opacity(.8)};
}

Node foldedCard() {
    // A card folded in two, bound with a band of green silk tied in a flat bow.
    const Plane top = lyingFlat(-6);
    const Rect card{-34, -24, 68, 48};
    return {lyingBox(card, 5, linear({{0, "#f0e4c8"}, {1, "#c8b890"}}, {1, 1}), "#b0a07a", top),
            line(segment(top({-34, 22}), top({34, 22})), "#8a7a5a", .6).at(0, 2.6),
            // its fold along the left, rounded where the card bends over
            line(segment(top({-34, -24}) + Point{0, 2.5}, top({-34, 24}) + Point{0, 2.5}), "#fff6e0", 1.6),
            line(segment(top({-33, -24}), top({-33, 24})), "#a8987a", .5).opacity(.7),
            fill(polygon({top({-6, -24}), top({6, -24}), top({6, 24}), top({-6, 24})}), "#2e7a5a"),
            line(segment(top({-4, -24}), top({-4, 24})), "#5aaa84", .8).opacity(.7),
            fill("M0 0 C-14 -10 -18 4 -4 2Z M0 0 C14 -10 18 4 4 2Z", "#3a8a66").at(top({0, 4})),
            fill("M-2 2 L-8 16 L-4 15 Z M2 2 L8 16 L4 15Z", "#2a6a4e").at(top({0, 4})),
            dot(top({0, 4}), 3, "#246048")};
}

Node riverPearl() {
    // A single river pearl, not quite round, a faint growth ring about it. Its nacre holds the light deep:
    // a cream body, a rose and green orient where the light turns, a core shadow and the room's light
    // bounced back along its lower rim.
    const Path body =
        "M2 -30 C20 -30 32 -16 31 2 C30 20 18 30 0 30 C-18 30 -31 18 -31 0 C-31 -18 -17 -30 2 -30Z";
    return {fill(body,
                 radial({{0, "#fffdf8"}, {.35, "#f2ece2"}, {.72, "#cfc4bc"}, {.9, "#a49690"}, {1, "#c8bab4"}},
                        {{.36, .32}, .72})),
            glow({12, 10}, {16, 12}, "#f2b8c4", .45).clipped(body),
            glow({-16, 12}, {12, 9}, "#bfe2d4", .4).clipped(body),
            glow({18, -8}, {8, 10}, "#d8d0f0", .35).clipped(body),
            ovalLine({1, 2}, {30, 9}, "#a89a92", 1.2).rotated(-14).opacity(.22).clipped(body),
            // the bright rim on its lower right
            line("M28 8 C24 22 12 29 -2 29", "#f6eee8", 1.4).opacity(.7),
            // the window, and one sharp catch of it
            oval({-11, -13}, {8, 5}, white).rotated(-30).opacity(.75), glow({-6, -8}, {16, 12}, white, .35),
            oval({9, 20}, {4, 2}, white).rotated(-20).opacity(.35), glint({-13, -14}, 4)};
}

Node crankHandle() {
    // A bronze crank: a square socket, a bent arm and a turned wooden grip on its end.
    constexpr Colour bronze = "#a8783a";
    return {line("M-30 20 L-30 -8 C-30 -18 -22 -22 -12 -22 L30 -22", tone(bronze, -.55), 9),
            line("M-30 20 L-30 -8 C-30 -18 -22 -22 -12 -22 L30 -22", metal(bronze, {1, 1}), 7),
            line("M-32 18 L-32 -8 C-32 -16 -24 -20 -14 -20", tone(bronze, .6), 1.2).opacity(.6),
            rect({-38, 16, 16, 16}, metal(bronze), 2),
            rect({-34, 20, 8, 8}, "#1a0e06"),
            rect({26, -30, 22, 16}, tube("#6a4428", downwards), 6),
            line("M30 -27 H44", "#a8784a", 1).opacity(.6),
            glint({-24, -18}, 3)};
}

Node brassKnob() {
    // A round brass knob with a threaded shank standing out of its back.
    Node thread;
    for (double x = 6; x < 40; x += 3.4)
        thread += line(segment({x, -6}, {x + 1.6, 6}), "#6a4a1a", .8);
    return {rect({4, -6, 38, 12}, metal(brass, downwards), 1),         thread,
            fill("M0 -10 L8 -6 L8 6 L0 10Z", tone(brass, -.3)),        dot({-14, 0}, 26, ball(brass)),
            ovalLine({-14, 0}, {20}, tone(brass, -.3), 1).opacity(.6), glint({-24, -10}, 4)};
}

Node ironKey() {
    // Long and heavy: a ring bow, a collar, a long shank and a two-stepped bit, black iron rubbed brown.
    constexpr Colour black = "#3a3a42";
    const Node key{ovalLine({-38, 0}, {11, 11}, metal(black), 5),
                   rect({-28, -4, 10, 8}, metal(black, downwards), 2),
                   rect({-20, -2.6, 62, 5.2}, metal(black, downwards), 2),
                   fill("M30 2 H44 V16 H40 V11 H36 V16 H30Z", metal(black)),
                   line("M-20 -1.6 H40", "#8a8a96", .8).opacity(.7)};
    return {key.filtered(relief({.softness = .8, .depth = 1.6, .shine = .6})),
            glow({-8, 0}, {10, 3}, "#7a4a2a", .4), glint({-44, -6}, 2.8)};
}

Node recipeBook() {
    // A thick leather book lying closed: gilt corners, its page block showing on the near edges, a brass
    // clasp across the fore-edge.
    const Plane top = lyingFlat(-10);
    const Rect cover{-36, -28, 70, 56};
    const Point drop{0, 12};
    const Point nearLeft = top({-36, 28}), nearRight = top({34, 28}), farLeft = top({-36, -28});
    // The page block shows along the near edge and the spine's end on the left.
    return {fill(polygon({farLeft, nearLeft, nearLeft + drop, farLeft + drop}), tone("#4a1a10", .1)),
            fill(polygon({nearLeft, nearRight, nearRight + drop, nearLeft + drop}), "#e8dcb8"),
            line(polyline({nearLeft + Point{0, 4}, nearRight + Point{0, 4}}), "#b8a880", .5),
            line(polyline({nearLeft + Point{0, 8}, nearRight + Point{0, 8}}), "#b8a880", .5),
            fill(polygon({nearRight + Point{-3, 0}, nearRight, nearRight + drop,
                          nearRight + drop + Point{-3, 0}}),
                 "#5a2414"),
            fill(top(Path(cover)), linear({{0, "#8a3a22"}, {1, "#4a1a10"}}, {1, 1}))
                .filtered(grain({.frequency = {.6}, .strength = .15})),
            line(top(Path(Rect{-30, -22, 58, 44})), "#c8963c", .8).opacity(.8),
            fill(polygon({top({-36, -28}), top({-26, -28}), top({-36, -18})}), metal(brass)),
            fill(polygon({top({34, -28}), top({24, -28}), top({34, -18})}), metal(brass)),
            fill(top(Path(Rect{30, -8, 10, 16})), metal(brass)),
            rect({-3, 0, 6, 12}, metal(brass, downwards), 1).at(top({38, 0})),
            glow(top({-14, -12}), {22, 8}, white, .2)};
}

} // namespace level4::art::items

// What the hall gives: the tackle tin, the coin, the line, the knife, the rod bag, the hook, the rod, the
// fish, the cat's key and the reel.
#include "art/level4/items/draw.h"

#include <cmath>

namespace level4::art::items {

Node tackleTin() {
    Random random("tackle tin");
    const Plane top = lyingFlat(-10);
    const Rect lid{-40, -26, 80, 50};
    const Path lidOutline = top(Path(lid));
    // Chipped green paint over tin; a dent in the lid's near corner, the slotted catch on the front.
    Node chips;
    for (int chip = 0; chip < 10; ++chip)
        chips += oval(top(random.within({-36, -22, 72, 42})),
                      {random.between(1, 2.6), random.between(.6, 1.4)}, "#b8bcb4")
                     .opacity(.7);
    const Point catchAt = top({0, 24}) + Point{0, 9};
    return {
        lyingBox(lid, 18, linear({{0, tone(tinGreen, .35)}, {1, tone(tinGreen, -.2)}}, {1, 1}), tinGreen,
                 top),
        line(lidOutline, tone(tinGreen, .55), 1.2).opacity(.7),
        line(polyline({top({-40, 24}), top({40, 24})}), tone(tinGreen, -.6), 1).at(0, 4),
        chips.clipped(lidOutline),
        // the dent: a hollow with its far wall in shade and its near lip catching the light
        glow(top({18, 10}), {11, 5}, black, .45),
        line(Path(top({10, 12})).curveTo(top({16, 17}), top({24, 15})), tone(tinGreen, .6), 1.2).opacity(.8),
        line("M16 12 C20 9 26 10 28 14", tone(tinGreen, .5), 1).at(top({0, 0})).opacity(.6),
        glow(top({-20, -10}), {24, 8}, white, .3),
        // the turn-catch: a brass disc with a slot for a coin's edge
        dot(catchAt, 6.4, metal(brass)), ovalLine(catchAt, {6.4}, tone(brass, -.6), .8),
        line(segment(catchAt + Point{-4, -2}, catchAt + Point{4, 2}), "#2a1a08", 1.8),
        glint(top({-30, -18}), 3)};
}

Node copperCoin() {
    Random random("copper coin");
    // An old struck coin lying tilted: a beaded border, a ruler's head in low relief, worn smooth on its
    // high points and green in the hollows; its edge nicked and rubbed bright where fingers held it.
    const Point middle{0, -2};
    const Radii face{42, 33};
    Node beads;
    for (int bead = 0; bead < 44; ++bead) {
        const double degrees = bead * (360.0 / 44);
        const Point at = middle + polar({37, 29}, degrees);
        // Worn away most on the lower right, where the coin has lain against the others.
        const double wear = .5 + .5 * std::cos((degrees - 225) * 3.14159 / 180);
        beads +=
            Node{dot(at + Point{.5, .7}, 1.4, tone(copper, -.6)), dot(at, 1.3, tone(copper, .45))}.opacity(
                .35 + .6 * wear * random.between(.7, 1));
    }
    Node verdigris;
    for (int patch = 0; patch < 9; ++patch) {
        const double degrees = random.between(0, 360);
        verdigris += glow(middle + polar({random.between(24, 33), random.between(18, 26)}, degrees),
                          {random.between(2.4, 5), random.between(1.6, 3)}, "#3e9a78", .8);
    }
    const Path head =
        "M-4 -16 C4 -18 10 -12 10 -6 L14 -2 L10 0 C11 4 9 8 4 8 L4 14 L-10 14 C-12 6 -14 -2 -12 -8 "
        "C-10 -14 -8 -16 -4 -16Z";
    const Node portrait =
        Node{fill(head, linear({{0, tone(copper, .35)}, {1, tone(copper, -.15)}}, {1, 1}))
                 .filtered(relief({.softness = 1, .depth = 1.4, .shine = .5})),
             line("M-6 -12 C-2 -10 0 -6 -2 -2 M-8 -4 C-6 0 -6 4 -8 8", tone(copper, -.35), .7).opacity(.6),
             // the laurel tie at the back of the head
             line("M-11 -2 L-16 2 M-11 0 L-15 5", tone(copper, -.3), .9).opacity(.6)}
            .scaled(1.2, 1.05)
            .at(middle + Point{1, -1});
    return {
        disc(middle, face, 7,
             linear({{0, tone(copper, -.2)}, {.5, tone(copper, -.5)}, {1, tone(copper, -.7)}}, rightwards),
             radial({{0, tone(copper, .35)}, {.6, copper}, {.92, tone(copper, -.28)}, {1, tone(copper, -.1)}},
                    {{.36, .32}, .75})),
        // the edge rubbed bright on its upper left, and two nicks in it
        ovalLine(middle, {41, 32}, tone(copper, .6), 1.2).opacity(.7).clipped(Rect{-44, -40, 44, 36}),
        line("M24 30 L25 35 M-30 24 L-31 28", tone(copper, -.75), 1.2),
        ovalLine(middle, {33, 25.6}, tone(copper, -.4), 1.2).opacity(.7),
        ovalLine(middle + Point{-.6, -.8}, {33, 25.6}, tone(copper, .45), .7).opacity(.5), beads, verdigris,
        portrait,
        // scratches across the field
        line("M-22 10 L-8 16 M8 -20 L20 -14 M12 12 L24 6", tone(copper, .5), .4).opacity(.5),
        glow({-16, -14}, {14, 8}, white, .35),
        // a little bounced light along the lower rim
        ovalLine(middle + Point{0, 6}, {41, 32}, tone(copper, .3), .8)
            .opacity(.45)
            .clipped(Rect{0, 20, 46, 20}),
        glint({-24, -14}, 3.4)};
}

Node lineSpool() {
    // A turned wooden spool on its side, wound thick with pale line, a loose end trailing.
    Node turns;
    for (double y = -22; y <= 22; y += 3.4)
        turns += line(Path(Point{-18, y + 2}).curveTo({0, y + 4}, {20, y - 2}), "#7a7260", .8).opacity(.6);
    return {oval({24, -6}, {11, 31}, tone(oak, -.5)),
            rect({-22, -26, 46, 44}, tube("#d8d2bc", downwards), 8),
            turns.clipped(Rect{-22, -26, 46, 44}),
            glow({-4, -16}, {18, 6}, white, .4),
            oval({-22, -4}, {11, 31}, tone(oak, -.3)),
            oval({-24, -4}, {11, 31}, linear({{0, tone(oak, .4)}, {1, tone(oak, -.25)}}, {1, 1}))
                .filtered(lyingWood()),
            ovalLine({-24, -4}, {11, 31}, tone(oak, .5), .8).opacity(.6),
            oval({-24, -4}, {3.4, 9}, "#2a1a0c"),
            line("M22 16 C30 28 18 36 30 42 C36 44 42 40 44 44", "#d8d2bc", 1.2)};
}

Node foldingKnife() {
    Random random("folding knife");
    // Open, lying along x: a bone handle with brass bolsters and rivets, the blade worn thin by stropping.
    const Path blade = "M6 -6 L50 -8 C46 -2 36 4 8 5Z";
    const Path handle = "M-50 -4 C-50 -9 -44 -10 -38 -9 L6 -7 L6 7 L-38 8 C-46 9 -50 6 -50 -4Z";
    Node pits;
    for (int pit = 0; pit < 18; ++pit)
        pits += dot(random.within({-46, -7, 50, 13}), random.between(.3, .7), tone(bone, -.5)).opacity(.6);
    return {slab(blade, "#b8bcc0", 2, .8),
            fill(blade, linear({{0, white, .45}, {.5, white, 0}, {1, black, .2}}, downwards)),
            line("M8 -4 L48 -7.4", white, .8).opacity(.8),
            slab(handle, bone, 3, 1.4),
            fill(handle, linear({{0, white, .3}, {.5, white, 0}, {1, "#5a3c1e", .35}}, downwards)),
            pits.clipped(handle),
            rect({2, -8, 8, 16}, metal(brass, downwards), 2),
            rect({-52, -6, 6, 13}, metal(brass, downwards), 2.4),
            dot({-26, 0}, 1.8, metal(brass)),
            dot({-8, 0}, 1.8, metal(brass)),
            glint({24, -6}, 3)};
}

Node rodBag() {
    Random random("rod bag");
    // A long canvas tube lying along x. Its mouth end is split along the top and laced shut across the slit
    // with a leather thong, boot fashion, the thong's ends hanging loose.
    const Path body = "M-48 -13 C-53 -13 -53 13 -48 13 L40 14 C47 14 50 8 50 0 C50 -8 47 -14 40 -14Z";
    Node weave;
    for (double x = -48; x < 48; x += 3)
        weave += line(segment({x, -14}, {x + 1, 14}), tone(canvas, -.3), .4).opacity(.35);
    Node creases;
    for (int crease = 0; crease < 5; ++crease) {
        const double x = random.between(-36, 12);
        creases +=
            line(Path(Point{x, -12}).curveTo({x + 4, -2}, {x + 2, 8}), tone(canvas, -.4), .7).opacity(.5);
    }
    Node lacing;
    for (double x = 22; x <= 40; x += 6) {
        lacing += dot({x, -9}, 1.6, "#2a1a0c");
        lacing += dot({x, 1}, 1.6, "#2a1a0c");
        lacing += line(segment({x, -9}, {x + 6, 1}), tone(leather, -.2), 1.8);
        lacing += line(segment({x, 1}, {x + 6, -9}), tone(leather, .3), 1.8);
    }
    return {fill(body, tube(canvas, downwards)), weave.clipped(body), creases.clipped(body),
            glow({-10, 10}, {34, 4}, "#5a4a2a", .3),
            line("M-48 -6 C-20 -8 10 -9 40 -10", white, 1.6).opacity(.35),
            // a leather cap on the closed end
            fill("M-48 -13 C-53 -13 -53 13 -48 13 L-38 14 L-38 -14Z", tube(leather, downwards)),
            line("M-38 -14 V14", tone(leather, -.5), .8),
            // the slit, dark inside, and the thong across it
            fill("M20 -4 C30 -5 40 -5 50 -4 L50 -3 C40 -2 30 -2 20 -3Z", "#2a1e10"), lacing,
            line("M46 -8 C52 0 48 12 54 22", leather, 1.8),
            line("M46 -8 C54 -2 56 10 52 24", tone(leather, .25), 1.6)};
}

Node hookInCork() {
    // A wine cork on its side with a steel hook stuck into its top, barb and eye showing.
    Random random("hook cork");
    constexpr Colour cork = "#c09060";
    Node pores;
    for (int pore = 0; pore < 26; ++pore)
        pores += dot(random.within({-28, -6, 52, 34}), random.between(.4, 1.2), tone(cork, -.55)).opacity(.7);
    return {rect({-28, -6, 52, 34}, tube(cork, downwards), 3), pores.clipped(Rect{-28, -6, 52, 34}),
            oval({24, 11}, {6, 17}, tone(cork, -.2)), ovalLine({24, 11}, {6, 17}, tone(cork, -.5), .8),
            // The point is buried in the cork; the bend rises out of it and the shank runs up to the eye.
            dot({-8, -5}, 2.4, "#3a2a18").opacity(.7),
            line("M-8 -5 C-12 -20 2 -28 8 -20 L18 -38", "#4a4e56", 3),
            line("M-8 -5 C-12 -20 2 -28 8 -20 L18 -38", "#a8aeb6", 1.8),
            line("M-9 -12 C-8 -20 0 -24 5 -21", white, .7).opacity(.8),
            ovalLine({20, -42}, {3.4, 4.2}, "#4a4e56", 2.6), ovalLine({20, -42}, {3.4, 4.2}, "#a8aeb6", 1.4),
            line("M-8 -7 L-4 -11", "#a8aeb6", 1.4), glint({-18, 0}, 2.4)};
}

Node fishingRod() {
    // The finished rod lying from lower left to upper right before `item` turns it: three bamboo sections
    // pushed home, rings along it with the line run through, the reel clipped near the butt and the hook
    // tied on at the tip.
    const Path cane = "M-52 -4.6 L52 -1.4 L52 1.4 L-52 4.6Z";
    Node joints;
    for (double x : {-30.0, -4.0, 24.0})
        joints += rect({x, -3.6, 3, 7.2}, tube(tone(bamboo, -.35), downwards), 1.4);
    Node rings;
    for (double x : {-14.0, 10.0, 32.0, 48.0})
        rings += ovalLine({x, -5}, {1.8, 2.4}, "#8a9098", .8);
    return {fill(cane, tube(bamboo, downwards)), joints,
            rect({-52, -4.4, 16, 8.8}, tube("#5a3a22", downwards), 3),
            line("M-52 -1 H-36", "#c8a878", .6).dashed({1.4, 1.2}), rings,
            line("M-22 -6 L-14 -5.6 L10 -5.2 L32 -4.6 L48 -4 L53 -3", "#e8e4d8", .6),
            line("M53 -3 C54 4 54 10 52 14", "#e8e4d8", .5), line("M52 14 C52 18 56 18 56 15", "#8a9098", 1),
            // the reel under the butt
            disc({-26, 10}, {9.5, 9.5}, 4, tone(brass, -.4), metal(brass)),
            dot({-26, 10}, 2, tone(brass, -.6)), line("M-22 10 L-19 13", tone(brass, -.3), 1.4),
            line("M-50 -2.6 L50 -.6", white, .6).opacity(.5)};
}

Node silverFish() {
    Random random("silver fish");
    // A river fish lying on its side, head left, its back dark and its belly pale; scales catch the light.
    const Path body =
        "M-44 0 C-36 -14 -10 -20 14 -14 C26 -10 34 -4 38 0 C34 4 26 10 14 13 C-10 19 -36 14 -44 0Z";
    const Path tail = "M34 0 L52 -16 C48 -6 48 6 52 16Z";
    Node scales;
    for (double x = -26; x < 30; x += 5)
        for (double y = -10; y < 12; y += 4.4)
            scales +=
                line(Path(Point{x, y - 2}).curveTo({x + 2.4, y}, {x, y + 2}), tone(silverScale, -.35), .5)
                    .opacity(.5);
    return {fill(tail, linear({{0, "#6a7680"}, {1, "#aab4bc"}})),
            line("M38 0 L50 -10 M38 0 L50 10 M38 0 L51 0", "#5a666e", .5).opacity(.6),
            fill(body, linear({{0, "#4a5a66"}, {.45, silverScale}, {.8, "#eef0ea"}, {1, "#c8ccc4"}})),
            scales.clipped(body),
            fill("M-10 -17 C0 -24 10 -22 16 -14 Z", "#5a6a76"),
            fill("M-2 12 C2 18 8 18 10 12Z", "#8a949c"),
            line("M-36 4 C-20 3 10 2 34 0", "#9aa4ac", .7).opacity(.7),
            line("M-28 -8 C-26 -2 -27 4 -30 8", "#5a666e", .9),
            dot({-36, -3}, 3, "#e8e0b0"),
            dot({-36, -3}, 1.8, "#0e0e10"),
            line("M-44 1 L-38 2", "#3a2a2a", .8),
            glow({-6, -6}, {20, 4}, white, .55),
            glint({-34, -4}, 2)};
}

Node catKey() {
    // A small brass key with its bow threaded on a frayed red ribbon that loops and trails.
    const Node key{dot({-10, 0}, 11, metal(brass)),
                   dot({-10, 0}, 5, "#24160a"),
                   ovalLine({-10, 0}, {11}, tone(brass, -.55), .8),
                   rect({0, -3, 38, 6}, metal(brass, downwards), 2.4),
                   fill("M26 3 H32 V12 H29 V9 H26Z", metal(brass)),
                   fill("M33 3 H38 V10 H35 V7 H33Z", metal(brass)),
                   line("M0 -2 H36", tone(brass, .6), .8).opacity(.7)};
    const Path ribbon = "M-14 -4 C-28 -30 -50 -24 -44 -6 C-40 6 -24 4 -14 2";
    return {line(ribbon, "#6a1418", 4.6),
            line(ribbon, "#a82a2e", 3),
            line("M-44 -6 C-48 6 -46 16 -40 24", "#a82a2e", 3),
            line("M-40 24 L-42 28 M-40 24 L-38 29 M-40 24 L-40 30", "#a82a2e", .8),
            line("M-28 -22 C-36 -22 -42 -16 -42 -8", "#e06a60", .8).opacity(.6),
            key.filtered(relief({.softness = .8, .depth = 1.6, .shine = .7})),
            glint({-16, -6}, 2.6)};
}

Node fishingReel() {
    // A brass reel face-on at a slant: its drum, spokes, the crank and its ivory knob, the clip foot below.
    const Point middle{-2, -2};
    Node spokes;
    for (double degrees : {0.0, 60.0, 120.0, 180.0, 240.0, 300.0})
        spokes += line(segment(middle + polar({8, 9}, degrees), middle + polar({26, 30}, degrees)),
                       tone(brass, -.3), 2.4);
    return {rect({-14, 26, 28, 8}, metal(tone(brass, -.2), downwards), 2),
            rect({-4, 18, 8, 10}, metal(brass), 1),
            oval(middle + Point{5, 2}, {31, 33}, tone(brass, -.55)),
            oval(middle, {31, 33}, metal(brass, {1, 1})),
            ovalLine(middle, {28, 30}, tone(brass, -.45), 1.4),
            oval(middle, {25, 27}, radial({{0, "#c8c2a8"}, {.7, "#a8a08a"}, {1, "#6a6250"}})),
            spokes,
            dot(middle, 8, metal(brass)),
            dot(middle, 2, tone(brass, -.6)),
            line(segment(middle, middle + Point{24, -22}), metal(brass), 4),
            dot(middle + Point{24, -22}, 5.4, ball(bone)),
            glint(middle + Point{-18, -20}, 3.4)};
}

} // namespace level4::art::items

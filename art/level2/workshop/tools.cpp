// The keeper's hand tools on the pegboard, each its own shape and size, drawn face-on in centimetres from
// the peg it hangs on. The bench lamp stands to their right, so their steel gleams along its right edges.
#include "art/level2/workshop/workshop.h"

namespace level2::art::workshop {
namespace {

// Tool drawings are built here as nodes, with x running across the peg and y growing downwards
// from it. A caller passes a Tool value to hungTool, which hands it to toolShape, and the switch
// there picks the function that assembles the pieces. The small helpers for steel, grips and
// gleams give those pieces a common look. Later pieces are painted over earlier ones, so the order
// inside each list decides what overlaps what. No state is kept between calls; each call builds
// its node afresh.
constexpr Colour hickory = "#b08450", beech = "#c89a60", rosewood = "#6a3020", bright = "#e8f0f0";

Node steel(const Path& outline) {
    return shape(outline, metal(oiledSteel, rightwards), .4);
}

/// A round handle, grip or shank, from `top` down by `length`.
Node grip(double top, double length, double width, Colour colour) {
    // Starting at minus half the width keeps the piece centred on the tool's axis, so callers give
    // only its depth and size. For instance, grip(4, 30, 2.8, hickory) covers x from -1.4 to 1.4
    // and y from 4 to 34.
    return rect({-width / 2, top, width, length}, tube(colour), width / 2.5).stroked(ink, .3);
}

/// A glint of the lamp along a steel edge.
Node gleam(Point from, Point to, double width = .5) {
    return line(segment(from, to), bright, width).opacity(.75);
}

Node saw() {
    // These three points run along the top and down the smooth right edge to the toe at y 60. The
    // teeth must then be added from the toe upwards, or the outline would cross itself.
    std::vector<Point> blade{{-2, 12}, {4, 12}, {7, 60}};
    for (int tooth = 0; tooth <= 14; ++tooth) {
        // Fifteen teeth climb the left edge, each a tip followed by a notch 1.5 further in and 1.7
        // higher. The first tip is at (-5.5, 60) and the last at y 12.4, where the .14 drift has
        // carried it out to x -7.46.
        const double y = 60 - tooth * 3.4;
        blade.push_back({-5.5 - tooth * .14, y});
        blade.push_back({-4 - tooth * .14, y - 1.7});
    }
    const Path handle = Path(Point{-5, 0})
                            .lineTo({6, 0})
                            .curveTo({9, 4}, {8, 12}, {5, 15})
                            .lineTo({-4, 15})
                            .curveTo({-7, 10}, {-7, 4}, {-5, 0})
                            .close();
    return {steel(polygon(blade)),          gleam({3.6, 14}, {6.6, 58}, .7),
            shape(handle, face(beech), .4), oval({1, 6.5}, {2.2, 3.4}, "#2a1a10"),
            dot({-2, 12}, .8, ball(brass)), dot({3, 12}, .8, ball(brass))};
}

Node clawHammer() {
    const Path head = Path(Point{-9, 1})
                          .lineTo({4, 0})
                          .lineTo({5, 4})
                          .lineTo({-2, 5})
                          .curveTo({-6, 6}, {-9, 9}, {-11, 12})
                          .curveTo({-11, 7}, {-10, 4}, {-9, 1})
                          .close();
    // The shaft comes first so that the dark sleeve covers its lowest 8 cm, from 26 to 34, and the
    // head covers its top.
    return {grip(4, 30, 2.8, hickory), rect({-1.6, 26, 3.2, 8}, tube("#2a2420"), 1.2), steel(head),
            gleam({-8, 1.4}, {4, .6}), rect({2, -.5, 3.5, 5}, metal(tone(oiledSteel, .2)), .6)};
}

/// Four screwdrivers on a rack, no two alike.
Node screwdrivers() {
    struct Driver {
        double x, blade, handle;
        Colour colour;
    };
    static constexpr Driver drivers[] = {
        {-7, 12, 10, signalRed}, {-2.5, 16, 11, "#d8b030"}, {2, 9, 9, beech}, {6.5, 14, 12, "#2a3a4a"}};
    Node rack{rect({-10, -1, 20, 3}, face("#6a4a2a"), .6).stroked(ink, .3)};
    for (const Driver& d : drivers) {
        Node driver{grip(0, d.handle, 3.2, d.colour),
                    rect({-.6, d.handle, 1.2, d.blade}, metal(oiledSteel), .3),
                    gleam({.4, d.handle + 1}, {.4, d.handle + d.blade - 1}, .3)};
        // Stopping short of the handle's length less 1 keeps each mark, 1 long, inside the handle.
        // A handle of 10 gets marks at 2, 4, 6 and 8; one of 9 stops after 6.
        for (double y = 2; y < d.handle - 1; y += 2)
            driver += line(segment({-1.2, y}, {-1.2, y + 1}), ink, .3).opacity(.5);
        // The offset of 2 puts the top of each handle at the rack's lower edge, since the rack
        // spans y -1 to 2.
        rack += driver.at(d.x, 2);
    }
    return rack;
}

Node trySquare() {
    Node square{rect({-2, 0, 4, 16}, face(rosewood), .8).stroked(ink, .3).filtered(uprightWood()),
                shape(Path(Rect{2, 12, 24, 3}), metal(oiledSteel, downwards), .3),
                gleam({3, 12.3}, {25, 12.3}, .3)};
    for (double y : {3.0, 8.0})
        square += dot({0, y}, .7, ball(brass));
    // Graduations rise from the blade's lower edge at x 5, 7 and so on to 23, with the one at 13
    // longer, 1.4 against .8. The exact comparison works because these whole numbers are held
    // exactly in a double; a fractional step could miss it.
    for (double x = 5; x < 25; x += 2)
        square += line(segment({x, 15}, {x, x == 13 ? 13.6 : 14.2}), ink, .2);
    return square;
}

/// Ring spanners fanned out on one peg, the largest behind.
Node spanners() {
    Node fan;
    for (int i = 0; i < 3; ++i) {
        // All sizes shrink with i, so the first and largest is 26 long and the last 18. The value
        // `end` is both the upper ring's radius and its centre's depth, which puts the top of that
        // ring at the peg.
        const double length = 26 - i * 4, width = 2.6 - i * .3, end = 3.4 - i * .4;
        const Node one{
            rect({-width / 2, end, width, length - 2 * end}, metal(oiledSteel), .6).stroked(ink, .3),
            ovalLine({0, end}, {end, end}, metal(oiledSteel), 1.4),
            ovalLine({0, length - end}, {end * .9, end * .9}, metal(oiledSteel), 1.4),
            gleam({width / 2 - .3, end + 2}, {width / 2 - .3, length - end - 2}, .3)};
        fan += one.rotated(-14 + i * 14);
    }
    return fan;
}

Node pliers() {
    const Node jaws{
        steel(polygon({{-1.6, 0}, {1.6, 0}, {2.2, 7}, {-2.2, 7}})),
        dot({0, 7}, 1.6, ball(oiledSteel)),
    };
    // Each arm is stroked twice along the same curve, 3.2 wide in dark and then 2.4 in red,
    // leaving a dark rim of .4 on either side. The jaws and pivot follow, so they lie over the
    // arms' upper ends.
    return {line(Path(Point{-1.4, 8}).curveTo({-3.8, 14}, {-4.2, 20}, {-3.6, 24}), "#1a1010", 3.2),
            line(Path(Point{-1.4, 8}).curveTo({-3.8, 14}, {-4.2, 20}, {-3.6, 24}), tube(signalRed), 2.4),
            line(Path(Point{1.4, 8}).curveTo({3.8, 14}, {4.2, 20}, {3.6, 24}), "#1a1010", 3.2),
            line(Path(Point{1.4, 8}).curveTo({3.8, 14}, {4.2, 20}, {3.6, 24}), tube(signalRed), 2.4),
            jaws,
            gleam({1.2, .6}, {1.8, 6.4}, .3)};
}

/// Three chisels in their loops, wide to narrow.
Node chisels() {
    Node set{rect({-9, -1, 18, 2.4}, face("#4a3424"), .5).stroked(ink, .3)};
    for (const double i : {0.0, 1.0, 2.0}) {
        // Widths come out as 2.6, 1.9 and 1.2 at x -5, 0 and 5. The blades also shorten by 2 each
        // time, and their cutting edge slants, its right corner 1 lower than its left.
        const double width = 2.6 - i * .7, x = -5 + i * 5;
        set +=
            Node{grip(1, 11, 3, i == 1 ? "#8a5a30" : beech), rect({-1.8, 11.5, 3.6, 1.4}, metal(brass), .3),
                 steel(polygon(
                     {{-width / 2, 13}, {width / 2, 13}, {width / 2, 26 - i * 2}, {-width / 2, 25 - i * 2}})),
                 gleam({width / 2 - .2, 14}, {width / 2 - .2, 24 - i * 2}, .3)}
                .at(x, 0);
    }
    return set;
}

/// A carpenter's brace: the crank bent out to the right with its wooden hand grip.
Node brace() {
    // The crank leaves the axis between y 10 and 28, reaching x 8, and returns to it. It ends at
    // 34, inside the steel piece drawn later from 32 to 37, which hides the cut end.
    const Path crank = polyline({{0, 4}, {0, 10}, {8, 14}, {8, 24}, {0, 28}, {0, 34}});
    return {grip(0, 5, 5, beech),
            line(crank, "#1a1a1a", 2.2),
            line(crank, metal(oiledSteel, downwards), 1.5),
            grip(16, 6, 3.6, "#8a4a28"),
            rect({-1.6, 32, 3.2, 5}, metal(tone(oiledSteel, -.1)), .8).stroked(ink, .3),
            gleam({8.5, 14}, {8.5, 24}, .4)};
}

Node mallet() {
    // This one hangs head down: the handle ends at 26, and the head, painted over it from 22,
    // hides the last 4 cm.
    return {grip(2, 24, 2.4, beech),
            rect({-7, 22, 14, 8}, face("#a87848"), 1.2).stroked(ink, .4).filtered(lyingWood()),
            line(segment({-7, 24}, {7, 24}), "#3a2414", .4).opacity(.6)};
}

/// A long spirit level across two pegs, its green vial lit.
Node level() {
    // Light runs downwards here, across the narrow side of a body 60 wide and 5 tall. The vial is
    // layered from dark recess to green glass to bubble, so the order matters.
    return {rect({-30, 0, 60, 5}, metal("#b0a070", downwards), .8).stroked(ink, .4),
            rect({-3.5, 1, 7, 3}, "#1a1a14", .6),
            rect({-3, 1.4, 6, 2.2}, linear({{0, "#b8e078"}, {1, "#5a8a30"}}, downwards), 1),
            dot({.6, 2.2}, .7, "#f0ffe0"),
            gleam({-29, .6}, {29, .6}, .4),
            rect({-28, 1.6, 4, 1.8}, "#2a2420", .4),
            rect({24, 1.6, 4, 1.8}, "#2a2420", .4)};
}

Node adjustableSpanner() {
    return {steel(Path(Point{-1.4, 6}).lineTo({1.4, 6}).lineTo({1.8, 28}).lineTo({-1.8, 28}).close()),
            steel(Path(Point{-4, 0})
                      .lineTo({4, 0})
                      .lineTo({4, 4})
                      .lineTo({1, 4})
                      .lineTo({1, 2})
                      .lineTo({-1, 2})
                      .lineTo({-1, 4})
                      .lineTo({-4, 4})
                      .lineTo({-3, 7})
                      .lineTo({3, 7})
                      .close()),
            rect({-1.6, 8, 3.2, 4}, "#3a3a38", .6), gleam({1.2, 9}, {1.6, 27}, .4),
            dot({0, 26}, .8, "#101010")};
}

Node snips() {
    const Path left = Path(Point{-.6, 6}).curveTo({-3, 12}, {-3.6, 18}, {-3.2, 22});
    const Path right = Path(Point{.6, 6}).curveTo({3, 12}, {3.6, 18}, {3.2, 22});
    // The blades end and the arms begin at y 6, so the pivot is drawn last to cover the joint.
    return {steel(polygon({{-.4, 0}, {1.2, .6}, {1.4, 6}, {-1.4, 6}})),
            line(left, "#1a1a1a", 2.4),
            line(left, "#c8a040", 1.6),
            line(right, "#1a1a1a", 2.4),
            line(right, "#c8a040", 1.6),
            dot({0, 6}, 1.1, ball(oiledSteel))};
}

Node wire() {
    Node coil;
    // Each loop is smaller and shifted right and down. Their right edges stay close, from 6.2 to
    // 6.7, while the left ones spread from -7.8 to -5.3, so the coil looks loosely wound.
    for (int i = 0; i < 6; ++i)
        coil += ovalLine({i * .3 - .8, 9 + i * .2}, {7 - i * .2, 8.4 - i * .3}, i % 2 ? "#b87838" : "#9a5a28",
                         .7);
    coil += line(Path(Point{6, 12}).curveTo({9, 16}, {7, 22}, {9, 26}), "#b87838", .7);
    return coil;
}

// A tool added to the enum needs its own case here, because a value with no case falls through to
// the empty node at the end and draws nothing.
Node toolShape(Tool tool) {
    switch (tool) {
    case Tool::Saw:
        return saw();
    case Tool::ClawHammer:
        return clawHammer();
    case Tool::Screwdrivers:
        return screwdrivers();
    case Tool::TrySquare:
        return trySquare();
    case Tool::Spanners:
        return spanners();
    case Tool::Pliers:
        return pliers();
    case Tool::Chisels:
        return chisels();
    case Tool::Brace:
        return brace();
    case Tool::Mallet:
        return mallet();
    case Tool::Level:
        return level();
    case Tool::Adjustable:
        return adjustableSpanner();
    case Tool::Snips:
        return snips();
    case Tool::Wire:
        return wire();
    case Tool::File:
        // The blade's 2.4 by 18 and the handle's length of 9 are repeated in fileOutline; change
        // both together or the painted outline will no longer fit the file.
        return {rect({-1.2, 0, 2.4, 18}, metal(oiledSteel), .4).stroked(ink, .3),
                grip(18, 9, 2.6, "#6a3a1a")};
    }
    return {};
}

} // namespace

Node fileOutline() {
    return {rectLine({-1.2, 0, 2.4, 18}, signalRed, .5), rectLine({-1.3, 18, 2.6, 9}, signalRed, .5, 1)};
}

// The functions above sit in an unnamed namespace, so this is the way for other sources to reach
// them.
Node hungTool(Tool tool) {
    return toolShape(tool);
}

} // namespace level2::art::workshop

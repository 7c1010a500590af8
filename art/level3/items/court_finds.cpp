// What the fallen court gives: the pole, the river stone, the bone shard, the carved beetle and lizard, and
// the clay bowl, empty and full of juice.
#include "art/level3/items/draw.h"

#include <cmath>

namespace level3::art::items {
namespace {

/// The pressed band of overlapping scales round the bowl's belly: three offset rows between two incised
/// lines, each scale's lower edge sunk in shadow and its upper edge catching the light.
Node scaleBand(Point centre, Radii belly, double rowHeight) {
    Node band;
    // Angles run clockwise on the page from the right-hand end, since y grows downwards: 90
    // degrees is the middle of the near side. The drop shifts the whole curve straight down, so
    // each row keeps the belly's full width.
    const auto onBelly = [&](double degrees, double drop) {
        return centre + Point{belly.x * cosine(degrees), belly.y * sine(degrees) + drop};
    };
    // The lowest row goes down first, so that each row above laps over the tops of the one below.
    // Row 1 starts at 12.5 degrees and the other two at 6: half of the 13-degree step, which sets
    // its scales over the gaps.
    for (int row = 2; row >= 0; --row)
        for (double degrees = 6 + row % 2 * 6.5; degrees < 176; degrees += 13) {
            const Point at = onBelly(degrees, row * rowHeight);
            // Scales narrow as the belly turns away. At 90 degrees half is the full 4.2; at 6
            // degrees the sine is about .1, giving 4.2 * .24, or about 1. The added .15 keeps a
            // scale from shrinking to nothing at the ends.
            const double narrow = std::abs(sine(degrees)) * .85 + .15, half = 4.2 * narrow;
            const Path scale =
                Path(at + Point{-half, 0})
                    .curveTo(at + Point{-half, 5.4}, at + Point{half, 5.4}, at + Point{half, 0})
                    .close();
            band += fill(scale, linear({{0, tone(redClay, .12)}, {1, tone(redClay, -.25)}}));
            // The same curve again, but left open: a closed outline would also draw a dark line
            // across the scale's top.
            band += line(Path(at + Point{-half, 0})
                             .curveTo(at + Point{-half, 5.4}, at + Point{half, 5.4}, at + Point{half, 0}),
                         tone(redClay, -.55), .8)
                        .opacity(.85);
            band +=
                line(segment(at + Point{-half * .7, .6}, at + Point{half * .7, .6}), tone(redClay, .5), .5)
                    .opacity(.5);
        }
    // One line lies just above the top row, the other clear of the bottom one. With a row height
    // of 3.4 the last row hangs from 6.8 and its curve reaches about 10.9, while the line runs at
    // 13.8.
    for (double drop : {-1.4, 3 * rowHeight + 3.6}) {
        Path edge(onBelly(4, drop));
        for (double degrees = 14; degrees <= 176; degrees += 10)
            edge.lineTo(onBelly(degrees, drop));
        band += line(edge, tone(redClay, -.5), .9);
        band += line(edge, tone(redClay, .45), .5).at(0, .9).opacity(.6);
    }
    return band;
}

} // namespace

// The opening inside the rim. It has to match the ring that bowlWith() clips its contents to,
// which is the rim's 44 by 18 less 4 and 3.4, and the size of juiceSurface().
Path bowlMouth() {
    return ring({0, -5}, {40, 14.6});
}

// Draws the whole empty bowl and keeps only its near part, so it coincides exactly with bowlWith()
// when laid over it at the same place.
Node bowlFront() {
    // Below the front half of the rim, down the outside to the foot.
    std::vector<Point> edge;
    // Follows the near half of the rim from the right end at (44, -6) through (0, 12) to the left
    // end at (-44, -6). The centre and radii are those of the rim in bowlWith() and must change
    // with them.
    for (double degrees = 0; degrees <= 180; degrees += 10)
        edge.push_back(Point{0, -6} + polar({44, 18}, degrees));
    // These corners close the shape below the foot, whose lowest edge stays above 40; a smaller
    // value would cut the foot ring off.
    edge.push_back({-44, 40});
    edge.push_back({44, 40});
    return bowlWith({}).clipped(polygon(edge));
}

// Takes the contents in the bowl's own coordinates, with the mouth centred on (0, -5), and trims
// them to the mouth. An empty node gives the empty bowl.
Node bowlWith(const Node& inside) {
    Random random("clay bowl");
    constexpr Radii rim{44, 18};
    const Path outside = "M-44 -6 C-44 22 -24 36 0 36 C24 36 44 22 44 -6Z";
    const Node body{
        fill(outside,
             linear(
                 {{0, tone(redClay, .2)}, {.3, tone(redClay, .35)}, {.62, redClay}, {1, tone(redClay, -.55)}},
                 rightwards)),
        fill(outside, linear({{0, black, 0}, {.7, black, 0}, {1, black, .35}})),
        // The foot ring, turned on the wheel, in the bowl's own shadow.
        fill("M-14 34 C-14 39 14 39 14 34 C8 36.4 -8 36.4 -14 34Z", tone(redClay, -.55)),
        line("M-14 34.6 C-8 37 8 37 14 34.6", tone(redClay, -.1), .7)};
    // Painted from back to front: the rim's clay, the dark hollow, the contents, then the rim's
    // lines over the contents' edge. The two lines are split by clipping, the light one kept to
    // the far side above y = -8 and the plain one to the near side below y = -6.
    const Node mouth{
        oval({0, -6}, rim, tone(redClay, -.3)),
        oval({0, -5}, {rim.x - 4, rim.y - 3.4},
             radial({{0, tone(redClay, -.35)}, {.8, tone(redClay, -.6)}, {1, tone(redClay, -.2)}},
                    {.centre = {.55, .6}})),
        inside.clipped(ring({0, -5}, {rim.x - 4, rim.y - 3.4})),
        ovalLine({0, -6}, rim,
                 linear({{0, tone(redClay, .6), .9}, {.55, tone(redClay, .4), .5}, {1, tone(redClay, .3), 0}},
                        rightwards),
                 1.2)
            .clipped(Rect{-46, -26, 92, 18}),
        ovalLine({0, -6}, rim, tone(redClay, -.1), 1.4).clipped(Rect{-46, -6, 92, 20})};
    // A bite out of the near rim, right of the middle.
    const Node chip{
        fill("M15 9.6 C16 11.4 17.4 13 18.6 13.4 L20.6 12.4 L22.6 13 C24.4 12 25.6 10.4 26.6 8.6Z",
             tone(redClay, -.35)),
        line("M15 9.6 C16 11.4 17.4 13 18.6 13.4 L20.6 12.4 L22.6 13 C24.4 12 25.6 10.4 26.6 8.6",
             tone(redClay, .35), .5)};
    // The band needs the clip to the bowl's outline, because its rows do not narrow with the bowl:
    // its lower line starts near (39.9, 19.6), where the wall has already drawn in to about 36.
    // The mouth comes after the body so that it covers the body's flat top edge, and the chip
    // after the mouth so that it breaks the rim's line.
    return {body,
            scaleBand({0, 5}, {40, 12}, 3.4).clipped(outside),
            stoneFlecks(random, {-38, 0, 76, 30}, 14, redClay).clipped(outside),
            mouth,
            chip,
            glow({-26, 6}, {10, 14}, cream, .35)};
}

Node pole() {
    // The patches, cracks and lichen all draw from this one generator in turn, so an extra draw in
    // an early loop also changes everything after it.
    Random random("pole");
    // A dead sapling's stem: the bark still clings in ragged patches of every length, and between them the
    // pale dead wood shows, grey where the weather has had it longest.
    constexpr Colour deadWood = "#cdbf9c";
    const std::vector<Point> spine = along({-60, 1}, {-20, -1}, {20, 1.4}, {60, -.6}, 24);
    // One width for each point of the spine, tapering from 6.6 at the cut end to just over 5 at
    // the snapped one.
    std::vector<double> widths;
    for (std::size_t index = 0; index < spine.size(); ++index)
        widths.push_back(6.6 - 1.6 * double(index) / spine.size());
    const Path stem = ribbon(spine, widths);
    Node patches, lifted;
    // Starts beyond the stem's left end, so that bark can already be running when the wood begins.
    // Each round moves on by at least 6 + 2, so the loop ends; the last patch may overshoot the
    // right end and is clipped to the stem.
    double x = -62;
    while (x < 58) {
        const double length = random.between(6, 30), gap = random.between(2, 9);
        const double top = random.between(-8, -3), bottom = random.between(3, 8);
        // The corners are drawn in a braced list, which is evaluated from left to right, so the
        // random offsets keep a fixed order.
        const Path patch = ragged(random, {{x, top},
                                           {x + length, top + random.spread(1.4)},
                                           {x + length + random.spread(2), bottom},
                                           {x + random.spread(2), bottom}});
        patches += fill(patch, tube(tone(bark, -.05), downwards));
        // The torn edge stands off the wood: lit on its upper side, a thin shadow below it on the wood.
        lifted += line(patch, tone(bark, -.6), 1.2).at(.5, 1).opacity(.5);
        lifted += line(patch, tone(bark, .35), .5).opacity(.7);
        x += length + gap;
    }
    Node cracks;
    for (int crack = 0; crack < 18; ++crack) {
        const double from = random.between(-58, 54), y = random.between(-4, 5);
        const double length = random.between(4, 10);
        cracks += line(segment({from, y}, {from + length, y + random.spread(.6)}), tone(bark, -.55), .5);
    }
    Node lichen;
    for (int spot = 0; spot < 6; ++spot) {
        const Point at = random.within({-56, -4, 108, 6});
        lichen += glow(at, {random.between(1.6, 3), 1.4}, "#a8ac8a", .8);
    }
    // Wood first, then its grain line, the bark with its cracks and lichen, and the torn edges
    // above them. The two ends come last and unclipped, because the snapped one juts out past the
    // stem.
    return {
        fill(stem, tube(deadWood, downwards)),
        line(polyline(spine), tone(deadWood, -.3), .4)
            .at(0, 2)
            .dashed({12, 4, 20, 6})
            .opacity(.5)
            .clipped(stem),
        Node{patches, cracks.clipped(stem), lichen}.clipped(stem), lifted.clipped(stem),
        line(polyline(spine), white, 1.2).at(0, -3.4).opacity(.35).clipped(stem),
        // A snapped end and a cut one.
        fill("M58 -5 L63 -3 L60 -1 L64 1 L59 4.4Z", tone(deadWood, -.1)),
        oval({-60, 1}, {2.2, 5.4}, radial({{0, deadWood}, {.7, tone(deadWood, -.2)}, {1, tone(bark, -.4)}})),
        oval({-60, 1}, {.8, 1.6}, tone(deadWood, -.4))};
}

Node riverStone() {
    Random random("river stone");
    // Water-worn, heavier below: its underside in shade, a pale band of quartz round it.
    const Path outline = "M-40 4 C-42 -16 -20 -30 4 -30 C28 -30 44 -16 42 2 C40 22 22 32 0 32 C-22 32 -38 22 "
                         "-40 4Z";
    // The light sits up and to the left in both the radial fill and the closing glow. The quartz
    // band's dark line is the same curve moved 2.6 down, just clear of the band's own half width
    // of 1.6, so the two curves must be changed together.
    return {fill(outline, radial({{0, tone(riverGrey, .55)}, {.55, riverGrey}, {1, tone(riverGrey, -.55)}},
                                 {.centre = {.34, .3}, .radius = .8})),
            line("M-38 10 C-20 -2 10 -6 40 -4", tone(riverGrey, .6), 3.2).opacity(.55).clipped(outline),
            line("M-38 12.6 C-20 .6 10 -3.4 40 -1.4", tone(riverGrey, -.3), .8).opacity(.5).clipped(outline),
            stoneFlecks(random, {-36, -24, 74, 52}, 60, riverGrey).clipped(outline),
            fill(outline, riverGrey).filtered(grain({.frequency = {.8}, .strength = .3})).opacity(.35),
            glow({-14, -16}, {14, 8}, white, .45)};
}

Node boneShard() {
    Random random("bone shard");
    // Split along its length: the smooth outer wall above, the broken edge and the spongy inside below, the
    // point sharp at the right where the split ran out.
    const Path outer =
        "M-56 -6 C-40 -14 -10 -16 14 -12 C30 -9 46 -4 60 0 C46 4 26 7 6 10 C-14 12 -40 12 -56 8 "
        "C-60 5 -60 -3 -56 -6Z";
    // Its lower edge repeats the outer outline's from the point at (60, 0) back to the left, and
    // its upper edge is drawn again below as the lit break. A change to one of these curves has to
    // be made in the others.
    const Path broken = "M-54 3 C-36 0 -12 -1 8 0 C28 0 44 -1 60 0 C46 4 26 7 6 10 C-14 12 -40 12 -54 8Z";
    Node pores;
    for (int pore = 0; pore < 40; ++pore) {
        // Pores are scattered over a plain box, part of which lies outside the broken face; the
        // clip when they are drawn removes the strays.
        const Point at{random.between(-50, 34), random.between(2.4, 9)};
        pores += dot(at, random.between(.4, 1.1), tone(boneStain, -.45)).opacity(.7);
    }
    // The stains are painted before the broken face, which covers them, so they show only on the
    // outer wall.
    return {fill(outer, linear({{0, tone(ivory, .4)}, {.5, ivory}, {1, tone(ivory, -.35)}})),
            glow({-30, -5}, {18, 6}, boneStain, .8).clipped(outer),
            glow({16, -6}, {12, 4}, boneStain, .6).clipped(outer),
            glow({-50, 0}, {9, 9}, "#5a3a1a", .7).clipped(outer),
            line("M-50 -9 C-30 -6 -20 -10 -6 -8", tone(boneStain, -.2), .6).opacity(.5),
            fill(broken, linear({{0, "#cdb890"}, {1, "#8e7048"}})),
            pores.clipped(broken),
            line("M-54 3 C-36 0 -12 -1 8 0 C28 0 44 -1 60 0", tone(ivory, .6), .9),
            line("M-48 -9 C-24 -13 10 -12 44 -5", white, 1.2).opacity(.55),
            scuffs(random, {-50, -11, 90, 8}, {.count = 14, .length = 5, .width = .3}).opacity(.5),
            glint({42, -3}, 2.6)};
}

// Drawn with the head up, which keeps the left and right halves simple to mirror, and turned as a
// whole at the end.
Node stoneBeetle() {
    Random random("stone beetle");
    constexpr Colour carved = "#7a8676";
    Node legs;
    // Three pairs of legs, mirrored by the sign of side. The y * .2 spreads the feet more than the
    // hips: hips at -12, 0 and 12 end in feet at -6.4, 8 and 22.4.
    for (double y : {-12.0, 0.0, 12.0})
        for (double side : {-1.0, 1.0})
            legs += line(Path(Point{side * 16, y})
                             .curveTo({side * 24, y - 1}, {side * 26, y + 4}, {side * 26, y + 8 + y * .2}),
                         carved, 4.6);
    const Path body = "M0 -20 C14 -20 22 -10 22 6 C22 24 12 34 0 34 C-12 34 -22 24 -22 6 C-22 -10 -14 -20 0 "
                      "-20Z";
    const Path thorax = "M0 -32 C10 -32 16 -26 16 -20 C16 -16 8 -15 0 -15 C-8 -15 -16 -16 -16 -20 C-16 -26 "
                        "-10 -32 0 -32Z";
    const Path head = "M-7 -33 C-6 -40 6 -40 7 -33Z";
    Node scoring;
    // The grooves draw together towards the tail, each ending at .4 of its starting distance from
    // the middle: 14 comes in to 5.6.
    for (double x : {-14.0, -8.0, 8.0, 14.0})
        scoring +=
            line(Path(Point{x, -14}).curveTo({x * 1.1, 6}, {x * .8, 22}, {x * .4, 30}), ink, .8).opacity(.5);
    const Node carving{legs.filtered(relief({.softness = 1, .depth = 2.4, .shine = .5})),
                       slab(body, carved, 3.4, 1.2),
                       slab(thorax, tone(carved, .05), 2.6, 1),
                       slab(head, tone(carved, -.05), 2, .8),
                       line("M0 -15 V34", ink, 1.4).opacity(.7),
                       line("M.8 -15 V34", tone(carved, .6), .6).opacity(.6),
                       scoring,
                       stoneFlecks(random, {-20, -30, 40, 62}, 50, carved).clipped(body),
                       glow({-10, -6}, {7, 12}, cream, .3)};
    // A quarter turn brings the head from the top to the right. The painted lights turn too: the
    // glow at (-10, -6) ends up at (6, -10), on the upper side.
    return carving.rotated(90);
}

Node clayBowl() {
    return bowlWith({});
}

// Placed in the bowl's own coordinates, along the far rim to the right, so it has to be drawn
// after the bowl and moved only together with it.
Node juicePeel() {
    // Caught on the rim, its pale pith inward, its spines bent.
    return {fill("M22 -19 C30 -23 38 -19 41 -12 C37 -13 32 -14 28 -11 C26 -14 24 -16 22 -19Z",
                 linear({{0, "#f4a848"}, {.6, "#d86a22"}, {1, "#9a4010"}}, {1, 1})),
            fill("M28 -11 C32 -14 37 -13 41 -12 C37 -11.4 32 -10.6 29 -9.4Z", "#f0dcb0"),
            line("M24 -18 C30 -21 36 -18 39 -13.4", "#ffd090", .5).opacity(.7),
            line("M27 -20 l.6 -3 M32 -20 l1.4 -3 M36 -17.6 l2.6 -2.2", "#8a3a10", .9)};
}

// Drawn about its own centre; the caller moves it to the bowl's mouth.
Node juiceSurface() {
    Random random("bowl of juice");
    Node bits;
    for (int bit = 0; bit < 9; ++bit) {
        // This box lies wholly within the juice's oval, so the bits need no clip: its farthest
        // corner, (-26, -7), is still only about .8 of the way to the edge.
        const Point at = random.within({-26, -7, 48, 12});
        bits += oval(at, {random.between(.8, 1.8), .6}, "#6a0a18").opacity(.7);
    }
    return {
        oval({}, {40, 14.6}, radial({{0, "#d0303a"}, {.6, juiceRed}, {1, "#5a0a16"}}, {.centre = {.4, .4}})),
        oval({-10, -4}, {16, 3.4}, white).opacity(.3),
        glint({-16, -4}, 2.6),
        ovalLine({}, {40, 14.6}, "#f07080", .6).opacity(.5).clipped(Rect{-44, -15, 60, 12}),
        dot({14, 2}, 1.8, "#e05060").opacity(.6),
        dot({20, -1}, 1.2, "#e05060").opacity(.6),
        bits};
}

Node bowlOfJuice() {
    // The shift of -5 puts the juice on the mouth's centre, where its 40 by 14.6 fills the opening
    // exactly.
    return {bowlWith(juiceSurface().at(0, -5)), juicePeel()};
}

Node stoneLizard() {
    Random random("stone lizard");
    constexpr Colour carved = "#a49c88";
    // Head to the right, the tail curled back on itself into a spiral at the left.
    std::vector<Point> spine = along({40, -4}, {20, -12}, {-4, 8}, {-22, 2}, 14);
    const std::vector<Point> curl = along({-22, 2}, {-40, -4}, {-46, -24}, {-32, -26}, 10);
    const std::vector<Point> curlEnd = along({-32, -26}, {-22, -27}, {-22, -14}, {-30, -15}, 8);
    // The first point of each later curve is skipped, as it repeats the previous curve's end and
    // would leave a step of no length in the spine.
    spine.insert(spine.end(), curl.begin() + 1, curl.end());
    spine.insert(spine.end(), curlEnd.begin() + 1, curlEnd.end());
    std::vector<double> widths;
    for (std::size_t index = 0; index < spine.size(); ++index) {
        // Share of the way from head to tail tip, counted in points rather than in length. Inside
        // this loop the name hides the function along().
        const double along = double(index) / (spine.size() - 1);
        // A blunt snout of 4 and then 6.4, a trunk easing from about 8.6 to 7.2, and from .35 on a
        // tail that starts near 5.4 and thins to .6 at the tip.
        widths.push_back(index < 2     ? 4 + index * 2.4
                         : along < .35 ? 8.6 - along * 4
                                       : 7.4 * (1 - along) + .6);
    }
    const Path body = ribbon(spine, widths);
    Node legs;
    // The knee only bends the leg's curve towards itself; the curve does not pass through it.
    struct Leg {
        Point hip, knee, foot;
    };
    const Leg legSet[] = {{{26, -8}, {30, -20}, {36, -24}},
                          {{24, -2}, {30, 8}, {38, 10}},
                          {{2, 2}, {-2, -10}, {4, -16}},
                          {{-2, 6}, {-6, 16}, {2, 20}}};
    for (const Leg& leg : legSet) {
        legs += line(Path(leg.hip).curveTo(leg.knee, leg.foot), carved, 5);
        // Three toes at -70, -40 and -10 degrees, so on every foot they fan up and to the right,
        // towards the head.
        for (double spread : {-30.0, 0.0, 30.0})
            legs += line(segment(leg.foot, leg.foot + polar({3.6}, spread - 40)), carved, 1.4);
    }
    Node scales;
    // Every second point gets a dot, leaving out the snout and the thin tail tip. Adding 4 to the
    // index, rather than taking it from the unsigned size, cannot wrap round on a short spine.
    for (std::size_t index = 2; index + 4 < spine.size(); index += 2)
        scales += dot(spine[index], 1, tone(carved, -.5)).opacity(.5);
    // Legs and body go through the relief together, so they read as one carved piece; the dots,
    // eye and flecks are laid on afterwards and stay flat. The scaling comes last, so every number
    // above is in unscaled units.
    return Node{Node{legs, fill(body, carved)}.filtered(relief({.softness = 1.2, .depth = 3, .shine = .7})),
                scales,
                dot({41, -7}, 1.2, ink),
                line(polyline(spine), tone(carved, .55), 1.2).at(-.6, -1.2).opacity(.45),
                stoneFlecks(random, {-44, -26, 88, 40}, 40, carved).clipped(body),
                glow({14, -4}, {14, 5}, cream, .25)}
        .scaled(1.12);
}

} // namespace level3::art::items

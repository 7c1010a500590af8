// Furniture that nobody wanted downstairs.
#include "art/level1/lumber_room/attic.h"

namespace level1::art::attic {

// Draws the larger furniture, back to front, on a ground line at y 0, with symmetrical parts built
// once and mirrored. Frames, carpets and hat boxes are built to the size they are given, while the
// other pieces have fixed sizes that a caller may scale. The two paintings are drawn round their
// own middles and larger than needed, ready for framedPicture() to clip. No piece uses random
// numbers or keeps state, so the same arguments give the same drawing.
Node chair(Colour wood, Colour seat) {
    const Node leg = turned({{1.2, 0}, {1.6, 6}, {2.8, 26}, {1.5, 30}, {3, 34}, {2.2, 42}}, tube(wood));
    const Path balloon = "M-14 -46 C-12 -60 -21 -66 -20 -78 C-18 -96 18 -96 20 -78 C21 -66 12 -60 14 -46";
    const Path splat = "M-15 -62 Q0 -70 15 -62 M0 -66 V-90 M-7 -65 Q-12 -78 -8 -89 M7 -65 Q12 -78 8 -89";
    return {mirrored(line("M13 -44 Q12 -20 15 -4", tone(wood, -.45), 3)),
            line("M-18 -16 H18", tone(wood, -.25), 1.8),
            mirrored(leg.at(18, 0)),
            line(splat, ink, 2.8),
            line(splat, wood, 2),
            line(balloon, ink, 4.6),
            line(balloon, wood, 3.6),
            line(balloon, tone(wood, .5), .7).at(-.6, -.6),
            shape("M-21 -44 Q-20 -52 0 -52 Q20 -52 21 -44Z", face(seat)),
            block({-22, -45, 44, 6}, wood, .5),
            line("M-20 -44 H21", gilt, 1).dotted(2.4)};
}

// The sizes are half the width and half the height. Halves of 23 and 30 give a frame of 46 by 60
// and, 6 further in on each side, a canvas of 34 by 48; halves of 6 or less leave no canvas. All
// is built round the middle, where the painting has its origin, and lifted at the end so that the
// lower edge stands on y 0.
Node framedPicture(Radii half, const Node& painting) {
    const Rect outer{-half.x, -half.y, 2 * half.x, 2 * half.y}, canvas = outer.inset(6);
    const Colour gold = tone(gilt, -.2);
    return Node{rect(outer, black).opacity(.5).at(2, 1),
                panel(outer, gold, 2),
                rectLine(outer.inset(3), tone(gold, .4), 1.3).dotted(2.4),
                painting.clipped(canvas),
                rectLine(canvas, ink, .9),
                embossed([&](Colour colour) { return cornerMounts(outer, colour, .3); }, gold, .4)}
        .at(0, -half.y);
}

Node seascape() {
    // The sky reaches down to 10 and the sea starts at 6, so the overlap leaves no gap at the
    // horizon. The sun's lower edge, at 5, just clears the water.
    return {rect({-50, -40, 100, 50}, linear({{0, "#3c5468"}, {1, "#e0b070"}})), dot({12, 0}, 5, cream),
            rect({-50, 6, 100, 40}, linear({{0, "#48707c"}, {1, "#1c3040"}})),
            fill("M-50 8 V-6 Q-30 -14 -20 0 L-8 8Z M-27 -6 V-20 H-23 V-4Z", "#2c3030"),
            line("M6 10 H18 M8 13 H20 M3 17 H14", cream, .7).opacity(.6)};
}

Node silhouettePortrait() {
    return {
        rect({-40, -50, 80, 100}, "#3c4a3c"), oval({}, {15, 20}, face(paper)).stroked(gilt, 1),
        fill("M-9 16 Q-8 9 -3 7 V3 Q-7 3 -6.4 -1 L-8.4 -2.4 L-6 -6 Q-6 -13 1 -13 Q5 -13 6 -10 Q11 -12 11 -7 "
             "Q10 -3 6 -4 Q5 0 3 2 V6 Q9 9 9 16 Q0 22 -9 16Z",
             ink)};
}

Node rolledCarpet(double length, Colour colour) {
    const Rect roll{-9, -length, 18, length};
    Node pattern = rect(roll, colour);
    // The motifs start 22 below the top and keep 18 clear of the foot, leaving room for the end
    // bands. A length of 165 gives nine, from -143 to -23; a length under 40 gives none.
    for (double y : steps(roll.y + 22, -18, 15))
        pattern +=
            {fill("M0 -6 L6 0 L0 6 L-6 0Z", "#2c4468").stroked(paper, .6).at(0, y), dot({0, y}, 1.5, gilt)};
    // The point in -8. matters: both values in the list must be doubles for its type to be
    // deduced.
    for (double y : {roll.y + 8, -8.})
        pattern +=
            {rect({-9, y - 3, 18, 6}, "#2c4468"), line(segment({-8, y}, {9, y}), paper, 1.6).dotted(3.2)};
    const Node twine = line("M-9 0 Q0 3 9 0", "#c8b080", 1.1);
    // One see-through gradient across the finished pattern makes it look round, dark at both edges
    // and clear at .3, so the motifs need no shading of their own. The twine sits at shares of the
    // length and follows any size.
    return {pattern,
            shape(roll, linear({{0, plum, .55}, {.3, plum, 0}, {.55, plum, .1}, {1, plum, .8}}, rightwards)),
            twine.at(0, -.3 * length),
            twine.at(0, -.72 * length),
            oval({0, -length}, {9, 3}, tone(colour, -.4)).stroked(paper, .6),
            line("M0 0 q2 -1 3 0 q-2 2 -7 0 q3 -3 10 -1", paper, .5).at(0, -length)};
}

Node hatBox(Radii size, Colour colour) {
    // The first size is half the width, but the second is the full height.
    const Rect drum{-size.x, -size.y, 2 * size.x, size.y};
    Node box = shape(drum, tube(colour));
    // The stripes narrow as they turn away round the drum. For a half width of 21, the one at 20
    // degrees is .7 wide near x 19.7, and the one at 80 is almost 2 wide near x 3.6.
    for (double angle : steps(20, 160, 20))
        box += rect({size.x * cosine(angle) - 1, drum.y, 2 * sine(angle), size.y}, paper).opacity(.35);
    return {box, rect({drum.x, drum.y + 5, drum.width, 2}, ink).opacity(.4),
            shape(Rect{drum.x - 1, drum.y, drum.width + 2, 5}, tube(tone(colour, -.3)))};
}

Node barrel() {
    const Path outline = "M-22 0 Q-32 -36 -22 -72 H22 Q32 -36 22 0 Q0 5 -22 0Z";
    Node staves = shape(outline, tube(oak));
    // The factor 1.45 matches the bulge of the outline, whose edge at 22 bends towards 32, so the
    // seams between the staves bow in step with the sides.
    for (double x : {-17, -10, -2, 6, 14, 19})
        staves += line(Path(Point{x, 3}).curveTo({x * 1.45, -36}, {x, -72}), ink, .6).opacity(.6);
    // The hoops run out to 30 on both sides, beyond the wood, and rely on the clipping below for
    // their ends.
    for (double y : {-66, -52, -20, -7})
        staves += line(Path(Point{-30, y}).curveTo({0, y + 6}, {30, y}), tube("#6a6870"), 4);
    return {staves.clipped(outline),
            oval({0, -72}, {22, 5}, face(tone(oak, -.15))).stroked(tone(oak, .2), 1.6)};
}

/// A cheval glass, with its dust sheet slipping off one shoulder.
Node shroudedMirror() {
    constexpr Colour sheet = "#b4b0a4";
    // The post is built on x 0 and set at 33 only when it is mirrored, so both posts come from
    // this one drawing.
    const Node post{
        turned({{3, 8}, {2, 20}, {3.4, 50}, {1.8, 58}, {3, 64}, {1.8, 112}, {3.2, 117}, {.5, 124}},
               tube(walnut)),
        line("M-9 0 Q0 -18 9 0", walnut, 4)};
    // The walnut ring is 5 wide on radii 28 and 67, which hides the edge of the glass. Reflections
    // and cracks lie under it for the same reason.
    const Node glass{
        oval({0, -100}, {27, 66}, linear({{0, "#9cc0cc"}, {.5, "#48687c"}, {1, "#263444"}}, {.6, 1})),
        line("M-18 -70 L20 -118 M-14 -56 L22 -102", white, 3).opacity(.16),
        line("M-24 -84 L-8 -90 L2 -76 L-2 -52 M-8 -90 L-4 -112 M2 -76 L20 -70", white, .5).opacity(.7),
        ovalLine({0, -100}, {28, 67}, walnut, 5), ovalLine({0, -100}, {25.6, 64.6}, gilt, .9)};
    const Path fall =
        "M-27 -138 C-24 -160 -12 -172 2 -171 C18 -170 27 -152 31 -128 Q39 -124 39 -112 C40 -80 46 -50 45 -22 "
        "Q38 -16 33 -23 Q27 -18 22 -28 C22 -60 14 -84 6 -104 Q0 -104 -2 -114 Q-10 -114 -12 -125 Q-22 -126 "
        "-27 -138Z";
    const Path creases =
        "M-8 -168 Q-16 -150 -12 -126 M0 -169 Q-6 -140 -1 -114 M7 -168 Q4 -136 8 -104 Q22 -70 23 -28 "
        "M14 -164 C14 -120 30 -80 33 -24 M33 -124 Q32 -80 41 -30";
    // Each crease is a dark line with a pale one 3.4 to its left, which reads as a fold. They are
    // blurred first and clipped afterwards, so that the blur can't spill past the edge of the
    // cloth.
    const Node folds{line(creases, plum, 3.4).opacity(.5),
                     line(creases, white, 2.4).opacity(.45).at(-3.4, 0)};
    const Node cloth{fill(fall, black).opacity(.4).at(-1.4, 2.4), shape(fall, face(sheet), .5),
                     folds.filtered(blur(1, .1)).clipped(fall)};
    return {line("M-33 -22 H33", tone(walnut, -.2), 4), mirrored(post.at(33, 0)), glass, cloth};
}

Node spinningWheel() {
    constexpr Point axle{-10, -68};
    Node wheel;
    const Node spoke = turned({{.8, 0}, {1.6, 8}, {.7, 12}, {1.4, 16}, {.7, 27}}, tube(oak));
    // Twelve spokes, 30 degrees apart; the end at 359 keeps the first from being drawn again. They
    // turn about the origin, so the wheel is complete before it is moved to its axle.
    for (double angle : steps(0, 359, 30))
        wheel += spoke.rotated(angle);
    wheel += {ovalLine({}, {28}, ink, 5.4), ovalLine({}, {28}, oak, 4.2),
              ovalLine({}, {29}, tone(oak, .45), .7), dot({}, 4, ball(oak))};
    // The upright of the stand ends at (-10, -68), the same point as the axle, so moving one means
    // moving the other.
    const Path stand = "M-24 -30 L-32 0 M22 -38 L32 0 M0 -34 L2 -3 M-10 -32 V-68 M24 -40 L28 -92";
    return {wheel.at(axle), line(stand, ink, 4), line(stand, tone(oak, -.15), 3),
            shape("M-32 -32 L32 -43 L33 -37 L-31 -26Z", face(oak)),
            turned({{1, 0}, {6, 8}, {5, 18}, {1, 27}}, tube("#d8c8a0")).rotated(4).at(27, -82)};
}

} // namespace level1::art::attic

// The outlines of the house's motifs.
#include "art/kit/ornament.h"

#include <cstdlib>
#include <utility>

namespace kit {

// Draws each motif from fixed path text round the origin, in the one colour it is given, with
// faint black lines or a pale dot laid on for depth. The larger motifs are put together from the
// smaller: curls, leaves and palmettes are mirrored, scaled and turned rather than drawn again.
// Changing a small outline therefore changes the flourish, the scroll and the corner mounts too.
Node curl(Colour colour) {
    return fill("M0 1.5 C8 3 13 -1 19 -5 C26 -9 33 -6 32 0 C31 5 24 5 24 1 C26 2.6 29 2 29 -1 "
                "C28 -5 23 -4 19 -1 C13 4 7 6 0 1.5Z M4 0 C5 -6 11 -9 16 -8 C12 -6 11 -1 4 0Z "
                "M12 4 C16 2 20 4 22 8 C17 8 15 5 12 4Z M32 1 C37 -3 42 -1 47 1 C41 1 38 4 32 1Z",
                colour);
}

Node leaf(Colour colour) {
    return fill("M0 -13 C5 -7 4 -2 1 3 C5 -5 12 -5 11 1 C10 4 7 3 7 1 C4 2 3 5 4 7 L1.5 7 L0 12 L-1.5 7 "
                "L-4 7 C-3 5 -4 2 -7 1 C-7 3 -10 4 -11 1 C-12 -5 -5 -5 -1 3 C-4 -2 -5 -7 0 -13Z",
                colour);
}

Node flourish(Colour colour) {
    return {mirrored(curl(colour)), leaf(colour).scaled(.7)};
}

Node palmette(Colour colour) {
    const Path lobe =
        "M0 -15 C1 -13 3 -9 2.4 -5 C2 -2.4 1 -1 0 0 C-1 -1 -2 -2.4 -2.4 -5 C-3 -9 -1 -13 0 -15Z";
    Node fan;
    // Listed from the outermost pair inwards, so the upright lobe is added last. Each lobe turns
    // about its lower point and only then moves down to 2.4, inside the cup. The upright tip at
    // -15 thus lands at -12.6.
    for (const auto& [turn, size] : {std::pair{-58., .62}, {58., .62}, {-30., .84}, {30., .84}, {0., 1.}})
        fan += fill(lobe, colour).scaled(size).rotated(turn).at(0, 2.4);
    const Node cup =
        fill("M-5.6 2.6 C-3 5.4 3 5.4 5.6 2.6 C5 5.6 2.4 6.6 1.2 7.4 L0 12 L-1.2 7.4 C-2.4 6.6 -5 5.6 "
             "-5.6 2.6Z",
             colour);
    return {fan, cup, line("M-4 5.4 Q0 7 4 5.4", "#000000", .5).opacity(.3)};
}

Node acanthusScroll(Colour colour) {
    return {mirrored(curl(colour)), palmette(colour).scaled(.7)};
}

Node blossom(Colour colour) {
    Node flower;
    const Path petal = "M0 -1.6 C-4 -4 -4.6 -10.6 0 -11.6 C4.6 -10.6 4 -4 0 -1.6Z";
    // Five turns of 72 degrees make the full circle. The petals start 1.6 from the centre, so the
    // heart of radius 2.2 covers their inner ends.
    for (int turn = 0; turn < 5; ++turn)
        flower += fill(petal, colour).rotated(72 * turn);
    return {flower, dot({0, 0}, 2.2, colour), dot({0, 0}, 1.1, "#fff8e8").opacity(.5)};
}

Node rosette(Colour colour) {
    Node petals;
    const Path petal = "M0 -4 C-2.6 -6 -2.4 -11 0 -13 C2.4 -11 2.6 -6 0 -4Z";
    for (int turn = 0; turn < 8; ++turn)
        petals += fill(petal, colour).rotated(45 * turn);
    // The half step of 22.5 degrees puts these smaller petals in the gaps of the first ring. They
    // begin at 4 x .55 = 2.2, under the boss of radius 3.4.
    for (int turn = 0; turn < 8; ++turn)
        petals += fill(petal, colour).scaled(.55).rotated(45 * turn + 22.5);
    return {petals, dot({0, 0}, 3.4, colour), ovalLine({0, 0}, {3.4}, "#000000", .4).opacity(.35)};
}

Node scallop(Colour colour) {
    Node shell = fill("M-13 0 C-14 -12 -6 -22 0 -22 C6 -22 14 -12 13 0 L3 4 H-3Z", colour);
    Path flutes;
    // Nine ribs fan out from the hinge. The middle one ends at (0, -19) and the outer ones at
    // (±12, -12.6), which follows the rounded rim.
    for (int rib = -4; rib <= 4; ++rib)
        flutes += Path(Point{0, 3}).lineTo(Point{rib * 3., -19 + std::abs(rib) * 1.6});
    shell += line(flutes, "#000000", .6).opacity(.3);
    shell += fill("M-4 3 H4 L5 6 H-5Z", colour);
    return shell;
}

Node cornerMounts(Rect area, Colour colour, double scale) {
    // Drawn for the top left corner. Flipping the second curl and then turning it a quarter swaps
    // x and y, so it runs down the side as the first runs along the top. The leaf points
    // diagonally inwards.
    const Node mount{
        curl(colour).at(7, 5),
        curl(colour).scaled(1, -1).rotated(90).at(5, 7),
        leaf(colour).scaled(.85).rotated(135).at(11, 11),
        dot({4, 4}, 4, colour),
    };
    // A negative scale mirrors the mount, so that its curls run back into the area from every
    // corner.
    return {
        mount.scaled(scale, scale).at(area.point(0, 0)),
        mount.scaled(-scale, scale).at(area.point(1, 0)),
        mount.scaled(scale, -scale).at(area.point(0, 1)),
        mount.scaled(-scale, -scale).at(area.point(1, 1)),
    };
}

Node keyhole() {
    return fill("M-1.2 0 A2.2 2.2 0 1 1 1.2 0 L2 5 H-2Z", "#0b0608");
}

} // namespace kit

// The five keys, lying level with the bow on the left. Each has its own outline as well as its own metal.
#include "art/level1/props/things.h"

using namespace kit;

namespace level1::art::things {
namespace {

// The filter runs over the whole group, so parts passed in together fuse into one raised shape
// instead of showing an edge where they overlap. Pieces that must stay flat are added outside this
// call.
Node cast(const Node& silhouette, double softness = .9) {
    return silhouette.filtered(relief({.softness = softness, .depth = 4}));
}

/// A turned stem that starts at x and runs to the right.
Node shank(Profile profile, Colour colour, double x) {
    // The turn comes before the shift, so a profile height h lands at x + h. A stem at -20 with a
    // top height of 71 ends at 51, and the copper one reaches the same 51 from -16 and 67.
    return spun(profile, colour, 20).rotated(90).at(x, 0);
}

// The highlight's offset and size scale with the radius, while the outline keeps its width. A
// radius of 3.4 puts the highlight 1.19 left of the centre and 1.36 above it.
Node jewel(Point centre, double radius, Colour colour) {
    return {dot(centre, radius, ball(colour)).stroked(ink, .4, .7),
            oval(centre - Point{.35, .4} * radius, {radius * .3, radius * .2}, white).opacity(.85)};
}

} // namespace

Node brassKey() {
    // The upper and lower loops each lie about 15.2 from the left one, twice the 7.6 radius, so
    // their 4.6 wide bands overlap it. They do not quite meet each other, and the 4.2 dot in the
    // middle ties all three together.
    const auto loop = [](Point centre) { return ovalLine(centre, {7.6}, gold, 4.6); };
    const Node trefoil{loop({-37, 0}), loop({-25.5, -10}), loop({-25.5, 10}), dot({-28, 0}, 4.2, gold),
                       dot({-47.4, 0}, 2.8, gold)};
    // The bit begins at y 2, inside the stem's half-width of about 3.7, so the stem drawn after it
    // hides the joint.
    const Node bit = fill("M27 2 H45 V20 H39.6 V14 H36 V20 H27 V15 H30.6 V10 H27Z", gold);
    const Profile stem = {{3.6, -4}, {3.6, 3},  {10, 6},   {2, 9},    {8, 12}, {3.6, 14}, {4, 18},
                          {3.8, 38}, {7.4, 41}, {3.6, 43}, {3.8, 65}, {6, 68}, {0, 71}};
    return {cast({trefoil, bit}), shank(stem, gold, -20)};
}

Node ironKey() {
    constexpr Colour steel = "#7e828e";
    Random random("iron key");
    // The second subpath is the opening in the bow, which pierced() keeps from being filled.
    const Node bow = fill("M-50 -12 L-42 -20 H-27 L-19 -12 V12 L-27 20 H-42 L-50 12Z "
                          "M-43.6 -9 V9 L-39 13.6 H-30 L-25.4 9 V-9 L-30 -13.6 H-39Z",
                          steel)
                         .pierced();
    const Node bit = fill("M22 2 H47 V25 H41 V20 H37.6 V25 H31.4 V20 H28 V25 H22Z "
                          "M33 8 V11 H29 V14 H33 V17 H36 V14 H40 V11 H36 V8Z",
                          steel)
                         .pierced();
    // Two points at the same height with different radii make a square shoulder, as at height 2,
    // where the radius jumps from 5 to 9.
    const Profile stem = {{5, -2},   {5, 2},    {9, 2},  {9, 8},  {5, 8},  {5, 12}, {5, 36},
                          {7.6, 36}, {7.6, 40}, {5, 40}, {5, 44}, {5, 69}, {4, 71}, {0, 71}};
    const Node wear{scuffs(random, {-8, -3, 50, 6}, {.count = 14, .length = 3, .width = .2}),
                    glow({-21, 9}, {3, 5}, "#8a4a26", .45), glow({25, 7}, {4, 4}, "#8a4a26", .4)};
    // This runs down the middle of the bow's rim: the outer edge is at -50 and the inner at -43.6,
    // which gives -46.8.
    const Node chasing =
        line("M-46.8 -10.5 L-40.5 -16.8 H-28.5 L-22.2 -10.5 V10.5 L-28.5 16.8 H-40.5 L-46.8 10.5Z",
             tone(steel, -.6), 1.1)
            .dotted(3.4);
    return {cast({bow, bit}, .8), chasing, shank(stem, steel, -20), wear};
}

Node windingKey() {
    constexpr Colour gilt = "#f2c94e";
    const Node wing = fill("M-24 -2 C-12 -10 -9 -37 -29 -38 C-50 -38 -53 -12 -36 -2Z "
                           "M-37.4 -23 a7 7 0 1 0 14 0 a7 7 0 1 0 -14 0Z",
                           gilt)
                          .pierced();
    const Node wings{wing, wing.scaled(1, -1), rect({-40, -5, 24, 10}, gilt, 4), dot({-44, 0}, 4, gilt)};
    // Centred on the hole in the wing. The circumference is about 65.3, so a spacing of 3.27 fits
    // 20 beads and the ring closes without a gap.
    const Node beading = ovalLine({-30.4, -23}, {10.4}, tone(gilt, -.55), 1.3).dotted(3.27);
    const Profile barrel = {{5, -2},   {5, 2},  {11, 5}, {4, 9},  {8, 12}, {4.6, 14}, {4.6, 20},
                            {4.8, 38}, {9, 40}, {6, 43}, {8, 45}, {8, 48}, {8, 66},   {8, 66}};
    // The barrel ends at height 66 with radius 8, which is x 46 after the shift, so this oval caps
    // it exactly. Its 4 by 8 radii show the round end foreshortened, and the square hole is
    // narrowed in the same way.
    const Node squareSocket{oval({46, 0}, {4, 8}, tone(gilt, .3)).stroked(tone(gilt, -.5), .6),
                            fill("M44 -3.8 H48 V3.8 H44Z", ink)};
    return {cast(wings, 1.3),         beading,      beading.scaled(1, -1),
            shank(barrel, gilt, -20), squareSocket, jewel({-30, 0}, 3.4, "#c02434")};
}

Node silverKey() {
    // Only the upper half is drawn. Its main stroke starts and ends at y 0, so the copy flipped
    // over the axis joins it.
    const Node lobe{line("M-17 0 C-22 -8 -27 -17 -38 -17 C-50 -17 -50 -3 -40 0", silver, 3.8),
                    line("M-40 0 C-34 -2 -32 -7 -35.6 -9.4 C-38.6 -11 -41 -8 -39 -6.6", silver, 1.9)};
    const Node bit = fill("M28 1 H46 V16 H43.2 V8 H40.8 V19 H38 V8 H35.8 V19 H33 V8 H30.8 V16 H28Z", silver);
    const Profile stem = {{2.6, -3}, {2.6, 2},  {7, 4.4},  {2, 7},    {5.4, 9}, {2.4, 11}, {3.6, 24},
                          {2.6, 40}, {5.4, 42}, {2.4, 44}, {2.6, 66}, {5, 68},  {0, 71}};
    return {cast({lobe, lobe.scaled(1, -1), dot({-28, 0}, 5, silver), bit}, .7), shank(stem, silver, -20),
            jewel({-28, 0}, 3.3, "#2f6fd0")};
}

Node copperKey() {
    const Node lozenge =
        fill("M-51 0 L-31 -19 L-11 0 L-31 19Z M-40 0 L-31 8.6 L-22 0 L-31 -8.6Z", copper).pierced();
    const Node knops{dot({-31, -19}, 3, copper), dot({-31, 19}, 3, copper), dot({-48, 0}, 3, copper)};
    const Node bit = fill("M24 2 V9 H30 V13 H37 V17 H45 V2Z", copper);
    const Profile stem = {{3.6, -2}, {3.6, 1}, {8, 3}, {3, 6}, {3.8, 9}, {3.8, 58}, {4.6, 62}, {0, 67}};
    Node twist;
    // The grooves stay on the plain length of the stem, between the collar that ends at x -7 and
    // the bit that starts at x 24. They reach 3.4 from the axis, just inside its half-width of
    // 3.8.
    for (double x : steps(-5, 19, 4))
        twist += line("M1.6 -3.4 Q1 1 -1.6 3.4", tone(copper, -.65), .9).at(x, 0);
    const Node verdigris{glow({-38, 8}, {4}, "#58b49a", .8), glow({-24, -7}, {3.4}, "#58b49a", .7),
                         glow({40, 11}, {4}, "#58b49a", .7)};
    return {cast({lozenge, knops, bit, bit.scaled(1, -1)}), shank(stem, copper, -16), twist, verdigris};
}

} // namespace level1::art::things

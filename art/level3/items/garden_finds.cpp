// What the gate garden gives or makes: the door ring, the smooth branch, the armoury key, the lashed spade
// and the seal of the gate.
#include "art/level3/items/draw.h"

namespace level3::art::items {
namespace {

/// A fan of short straight rays round a round centre, as the garden carves it.
Node raysRound(Point centre, double inner, double outer, int count, Colour colour, double width) {
    Node rays;
    for (int ray = 0; ray < count; ++ray) {
        const double degrees = 360.0 * ray / count - 90;
        rays +=
            line(segment(centre + polar({inner}, degrees), centre + polar({outer}, degrees)), colour, width);
    }
    return rays;
}

/// The branch as it lies, its thick end at the left.
Node branchBody(double from, double to) {
    const std::vector<Point> spine = along({from, 1.6}, {from * .4, -1.2}, {to * .4, 2.4}, {to, -.8}, 20);
    std::vector<double> widths;
    for (std::size_t index = 0; index < spine.size(); ++index)
        widths.push_back(5.4 - 2 * double(index) / (spine.size() - 1));
    const Path stem = ribbon(spine, widths);
    return {fill(stem, tube(silverWood, downwards)),
            line(polyline(spine), tone(silverWood, .6), 1.2).at(0, -2.6).opacity(.6).clipped(stem),
            line(polyline(spine), tone(silverWood, -.45), .5).at(0, 1.4).dashed({9, 5, 14, 6}).opacity(.5)};
}

} // namespace

Node doorRing() {
    Random random("door ring");
    // A thick cast ring through the eye of a short square shank, lying on its side.
    const Node ring{ovalLine({0, 4}, {34, 26}, tone(darkBronze, -.3), 13).at(1.4, 3),
                    ovalLine({0, 4}, {34, 26}, metal(bronze, {1, 1}), 11),
                    ovalLine({0, 4}, {34, 26}, tone(bronze, .7), 2)
                        .at(-1.6, -2.6)
                        .opacity(.5)
                        .clipped(Rect{-50, -30, 70, 30})};
    const Node shank{rect({-7, -34, 14, 14}, metal(tone(bronze, -.1), downwards), 2),
                     rect({-4, -40, 8, 8}, tone(bronze, -.35), 1), dot({0, -27}, 2.6, "#1e1208")};
    Node bloom;
    for (int spot = 0; spot < 16; ++spot) {
        const Point at = Point{0, 4} + polar({34, 26}, random.between(0, 360));
        const double reach = random.between(2, 5);
        bloom += glow(at, {reach, 2.4}, random.chance(.6) ? verdigris : Colour("#4a2e16"), .7);
    }
    return {ring, shank, bloom, glint({-24, -12}, 3.6)};
}

Node smoothBranch() {
    // Weathered bare: silver-grey, a stub where a twig broke, the ends rounded by rain.
    return {branchBody(-58, 58), fill("M10 -3 L18 -13 L21 -11 L15 -2Z", tube(silverWood)),
            oval({-58, 1.6}, {1.8, 5.2}, tone(silverWood, -.3)),
            oval({58, -.8}, {1.4, 3.4}, tone(silverWood, .2))};
}

Node armouryKey() {
    Random random("armoury key");
    // Bow at the left: a ring with a sunburst round it; a collar; the long shank; the bit with three teeth.
    Path sun = starburst(16, 10.6, 21, {-38, 0});
    sun += ring({-38, 0}, {6.4});
    const Node bow{fill(sun, darkBronze).pierced().at(.6, 1),
                   fill(sun, metal(bronze, {1, 1}))
                       .pierced()
                       .filtered(relief({.softness = .6, .depth = 1.4, .shine = .6})),
                   ovalLine({-38, 0}, {8.4, 8.4}, tone(darkBronze, -.2), 4.4).at(.6, 1),
                   ovalLine({-38, 0}, {8.4, 8.4}, metal(bronze, {1, 1}), 3.6)};
    const Node shank{rod(-28, 42, 0, 3.4, tube(bronze, downwards)),
                     rect({-26, -5.4, 8, 10.8}, metal(tone(bronze, .1), downwards), 2),
                     line("M-16 -1.8 H40", tone(bronze, .7), .7).opacity(.7)};
    const Node bit = slab("M30 2 H46 V20 H42 V14 H39 V20 H35 V14 H32 V20 H30Z", bronze, 2, .6);
    return {bit, shank, bow, patina(random, {-24, -3, 64, 6}, 6, 2.4).clipped(Rect{-28, -3.4, 70, 6.8}),
            glint({-44, -6}, 3)};
}

Node spade() {
    Random random("spade");
    // The blade at the left, on the branch pushed into its socket, bound with turns of vine at the joint.
    const Node shaft = branchBody(-16, 62);
    Node lashing;
    for (double x : steps(-22, -4, 3.4))
        lashing += Node{line(segment({x, -7}, {x + 2.4, 7}), tone(vineGreen, -.55), 3.2),
                        line(segment({x, -7}, {x + 2.4, 7}), vineGreen, 2),
                        line(segment({x + .4, -6}, {x + 1.2, -1}), tone(vineGreen, .5), .6)};
    const Node knot{dot({-2, 6}, 3, tone(vineGreen, -.2)),
                    line("M-2 7 C2 12 6 14 10 20", tone(vineGreen, -.5), 2.6),
                    line("M-2 7 C2 12 6 14 10 20", vineGreen, 1.6)};
    return {shaft, spadeBlade().rotated(90).scaled(1.02).at(-26, 0), lashing, knot};
}

Node seal() {
    Random random("seal");
    constexpr Colour slate = "#8a9296";
    constexpr Radii top{38, 30};
    const Node rim = disc({0, -4}, top, 7, tube(tone(bronze, -.3)),
                          radial({{0, tone(bronze, .4)}, {1, tone(bronze, -.2)}}, {.centre = {.35, .3}}));
    const Radii stoneTop{31, 24.4};
    // The sun's face: a round brow and cheeks, two eyes and a mouth, and short rays round it.
    const Node sun =
        Node{raysRound({}, 15, 26, 16, tone(slate, .2), 2.6),    dot({}, 13, tone(slate, .15)),
             oval({-5, -3}, {2.4, 1.4}, tone(slate, -.5)),       oval({5, -3}, {2.4, 1.4}, tone(slate, -.5)),
             line("M-5 5 C-2 7 2 7 5 5", tone(slate, -.5), 1.2), line("M0 -1 V2", tone(slate, -.3), .9)}
            .filtered(relief({.softness = .9, .depth = 2, .shine = .7}))
            .scaled(1, stoneTop.y / stoneTop.x)
            .at(0, -4);
    return {
        rim,
        oval({0, -4}, stoneTop, radial({{0, tone(slate, .3)}, {1, tone(slate, -.3)}}, {.centre = {.4, .35}})),
        oval({0, -4}, stoneTop, slate).filtered(grain({.frequency = {.9}, .strength = .3})).opacity(.35),
        sun,
        ovalLine({0, -4}, stoneTop, tone(darkBronze, -.3), 1.2),
        patina(random, {-36, -30, 72, 56}, 10, 4).clipped(ring({0, -2}, {38, 32})),
        glint({-24, -20}, 3.4)};
}

} // namespace level3::art::items

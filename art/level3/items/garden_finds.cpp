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
    return {branchBody(-58, 58),
            fill("M9 -3.4 C12 -7 15 -11 17.4 -13.4 L20.4 -11.6 C18 -8.6 16 -5 15 -2.6Z",
                 tube(silverWood, {1, .6})),
            oval({18.9, -12.5}, {1.8, 1.1}, tone(silverWood, -.25)).rotated(0),
            oval({-58, 1.6}, {1.8, 5.2}, tone(silverWood, -.3)),
            oval({58, -.8}, {1.4, 3.4}, tone(silverWood, .2))};
}

Node armouryKey() {
    Random random("armoury key");
    // Bow at the left: a ring with a sunburst round it; a collar; the long shank; the bit with three teeth.
    // The bow is a flat round plate pierced by the ring, the sun's rays cut into it, its rim scalloped
    // between the rays' ends.
    constexpr Point bowAt{-36, 0};
    Path plate(bowAt + polar({17}, 0));
    for (int ray = 0; ray < 16; ++ray) {
        const double degrees = 22.5 * ray;
        plate.curveTo(bowAt + polar({19.4}, degrees + 11.25), bowAt + polar({17}, degrees + 22.5));
    }
    plate.close();
    plate += ring(bowAt, {6.6});
    Node rays;
    for (int ray = 0; ray < 16; ++ray) {
        const double degrees = 22.5 * ray + 11.25;
        rays += line(segment(bowAt + polar({9}, degrees), bowAt + polar({16}, degrees)),
                     tone(darkBronze, -.2), 1.1);
        rays += line(segment(bowAt + polar({9}, degrees) + Point{.5, .6},
                             bowAt + polar({16}, degrees) + Point{.5, .6}),
                     tone(bronze, .6), .5)
                    .opacity(.7);
    }
    const Node bow{fill(plate, darkBronze).pierced().at(.8, 1.4),
                   fill(plate, linear({{0, tone(bronze, .45)}, {.5, bronze}, {1, tone(bronze, -.3)}}, {1, 1}))
                       .pierced()
                       .filtered(relief({.softness = .8, .depth = 1.6, .shine = .6})),
                   rays, ovalLine(bowAt, {7.6}, tone(darkBronze, -.3), 1),
                   ovalLine(bowAt, {8.6}, tone(bronze, .5), .6).opacity(.8)};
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
    const Node shaft = branchBody(-10, 70);
    Node lashing;
    for (double x : steps(0, 16, 3.2))
        lashing += Node{line(segment({x, -7}, {x + 2.4, 7}), tone(vineGreen, -.55), 3.2),
                        line(segment({x, -7}, {x + 2.4, 7}), vineGreen, 2),
                        line(segment({x + .4, -6}, {x + 1.2, -1}), tone(vineGreen, .5), .6)};
    const Node knot{dot({18, 6}, 3, tone(vineGreen, -.2)),
                    line("M18 7 C22 12 26 14 30 20", tone(vineGreen, -.5), 2.6),
                    line("M18 7 C22 12 26 14 30 20", vineGreen, 1.6)};
    return {shaft, spadeBlade().rotated(90).scaled(.8).at(-26, 0), lashing, knot};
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

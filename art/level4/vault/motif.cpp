// The vault's interlocking chain links, and the star patterns painted among the ceiling's gold stars.
#include "art/level4/vault/vault.h"

#include <cmath>

namespace level4::art::vault {

Node chainLinks(const std::vector<Point>& course, double size, Colour colour, bool carved) {
    Node links, shadows;
    double carried = 0;
    int index = 0;
    const double pitch = size * .72;
    for (std::size_t i = 1; i < course.size(); ++i) {
        const Point from = course[i - 1], to = course[i];
        const double length = distance(from, to);
        if (length < .1)
            continue;
        const Point along = (to - from) * (1 / length);
        const double degrees = std::atan2(along.y, along.x) * 180 / 3.14159265358979;
        double at = carried;
        for (; at < length; at += pitch, ++index) {
            const Point middle = from + along * at;
            const bool flat = index % 2 == 0;
            const Radii radii = flat ? Radii{size * .5, size * .3} : Radii{size * .5, size * .09};
            // Lit from the left: the upper left rim is bright, the lower right falls into shade.
            const Node link =
                flat ? Node{ovalLine({}, radii, tone(colour, -.35), size * .17),
                            ovalLine({}, radii,
                                     linear({{0, tone(colour, .45)}, {.6, colour}, {1, tone(colour, -.45)}},
                                            {.6, .8}),
                                     size * .11)}
                     : Node{oval({}, radii, tone(colour, -.4)),
                            line(segment({-radii.x * .9, -radii.y * .3}, {radii.x * .9, -radii.y * .3}),
                                 tone(colour, .35), size * .05)};
            links += link.rotated(degrees).at(middle);
            shadows += oval({}, radii, black).rotated(degrees).at(middle + Point{size * .1, size * .12});
        }
        carried = at - length;
    }
    if (carved)
        // Cut into stone: a dark groove round every link.
        return {Node{shadows}.opacity(.7).filtered(blur(size * .06)), links};
    return {Node{shadows}.opacity(.5).filtered(blur(size * .08)), links};
}

Node hangingChain(Point top, double length, double size) {
    return chainLinks({top, top + Point{0, length}}, size, ironGrey, false);
}

namespace {

struct Figure {
    std::vector<Point> stars;
    std::vector<std::pair<int, int>> lines;
};

// Each figure in a box 80 wide, 60 high round the origin.
const Figure figures[] = {
    // 1 the Swan: a long neck and spread wings.
    {{{-34, -20}, {-22, -10}, {-8, 0}, {8, 2}, {30, -14}, {26, 16}, {18, 4}},
     {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {3, 5}, {3, 6}}},
    // 2 the Boat: a hull and a mast.
    {{{-32, 8}, {-16, 20}, {16, 20}, {32, 8}, {0, 8}, {0, -24}, {16, -4}},
     {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 4}}},
    // 3 the Lantern: a ring on top, a box, a foot.
    {{{0, -28}, {-14, -14}, {14, -14}, {14, 14}, {-14, 14}, {0, 24}},
     {{0, 1}, {0, 2}, {1, 2}, {2, 3}, {3, 4}, {4, 1}, {3, 5}, {4, 5}}},
    // 4 the Key: a bow and a bit.
    {{{-30, -8}, {-20, -18}, {-10, -8}, {-20, 2}, {26, -8}, {26, 6}, {16, 6}},
     {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {2, 4}, {4, 5}, {6, 6}}},
    // 5 the Oak: a trunk and a round crown.
    {{{0, 26}, {0, 4}, {-24, -4}, {-14, -24}, {14, -24}, {24, -4}},
     {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}}},
    // 6 the Fish: a body and a forked tail.
    {{{-30, 0}, {-6, -14}, {14, 0}, {-6, 14}, {30, -14}, {30, 14}},
     {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {2, 4}, {2, 5}, {4, 5}}},
    // 7 the Crown: three points on a band.
    {{{-28, 16}, {28, 16}, {-28, -18}, {-14, 0}, {0, -24}, {14, 0}, {28, -18}},
     {{0, 1}, {0, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}}},
    // 8 the Bridge: an arch on two piers.
    {{{-34, 18}, {-24, -4}, {-10, -16}, {10, -16}, {24, -4}, {34, 18}, {-34, -4}, {34, -4}},
     {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {6, 1}, {4, 7}}},
};

Node star(Point at, double radius, Colour gold) {
    return Node{glow(at, {radius * 3}, gold, .35), fill(starburst(4, radius * .28, radius, at), gold),
                dot(at, radius * .3, "#fff4d0")};
}

} // namespace

Node starPattern(int pattern, Colour gold, double scale) {
    const Figure& figure = figures[pattern - 1];
    Node drawn;
    for (auto [a, b] : figure.lines)
        if (a != b)
            drawn += line(segment(figure.stars[a] * scale, figure.stars[b] * scale), gold, .9 * scale)
                         .opacity(.55);
    for (std::size_t i = 0; i < figure.stars.size(); ++i)
        drawn += star(figure.stars[i] * scale, (i % 3 == 0 ? 4.2 : 3) * scale, gold);
    return drawn;
}

} // namespace level4::art::vault

// The joined hand that every paper in the house is written in.
#include "art/level1/house/things.h"

#include <array>
#include <vector>

namespace level1::art::house {
namespace {

/// One letter of a joined hand: curves, three points each, in units of its x-height from where the pen comes
/// in on the line. It leaves at `advance`, on the line again.
struct Letter {
    // Two control points and an end point for each curve, with y negative above the line. The
    // count must be a multiple of three, because writeWord drops any points left over.
    std::vector<Point> curves;
    // This equals the x of the last point or passes it by .05. The next letter's first curve
    // starts from wherever the path stands, so the small gap is bridged and the line stays joined.
    double advance;
    bool dotted = false, crossed = false;
};

// clang-format off
const std::array<Letter, 12> letters{{
    {{{.3, -.2}, {.8, -.7}, {.5, -.95}, {.2, -1.1}, {-.05, -.5}, {.25, -.1}, {.45, .1}, {.75, 0}, {.95, 0}}, .95},
    {{{.1, -.5}, {.15, -.9}, {.2, -1}, {.22, -.6}, {.2, -.3}, {.2, 0}, {.3, -.7}, {.5, -1.05}, {.7, -.9},
      {.8, -.8}, {.75, -.3}, {.8, -.05}, {.85, .05}, {1, 0}, {1.1, 0}}, 1.1},
    {{{.1, -.4}, {.1, -.95}, {.15, -1}, {.15, -.5}, {.25, 0}, {.45, 0}, {.65, 0}, {.7, -.6}, {.75, -1},
      {.75, -.6}, {.8, -.1}, {.95, 0}}, .95},
    {{{.2, -.8}, {.6, -1.1}, {.7, -.9}, {.3, -1.2}, {-.1, -.3}, {.3, -.05}, {.6, .1}, {.8, -.6}, {.75, -.95},
      {.72, -.5}, {.8, -.05}, {1, 0}}, 1},
    {{{.4, -1}, {.7, -2.3}, {.45, -2.45}, {.2, -2.5}, {.2, -1}, {.3, 0}, {.4, .1}, {.6, 0}, {.7, 0}}, .7},
    {{{.2, -.8}, {.6, -1.1}, {.7, -.9}, {.3, -1.2}, {-.1, -.3}, {.3, -.05}, {.6, .1}, {.75, -1.4}, {.8, -2.3},
      {.8, -1.4}, {.8, -.2}, {1, 0}}, 1},
    {{{.2, -.8}, {.6, -1.1}, {.7, -.9}, {.3, -1.2}, {-.1, -.3}, {.3, -.05}, {.6, .1}, {.75, -.6}, {.75, -.95},
      {.75, .2}, {.8, 1.5}, {.4, 1.55}, {0, 1.5}, {.4, .2}, {1, 0}}, 1},
    {{{.1, -.4}, {.2, -.95}, {.25, -1}, {.25, -.6}, {.3, -.1}, {.5, 0}}, .55, true},
    {{{.15, -.8}, {.3, -1.6}, {.35, -1.7}, {.33, -1}, {.3, -.1}, {.55, 0}}, .6, false, true},
    {{{.1, -.5}, {.15, -.9}, {.2, -1}, {.2, -.6}, {.2, -.3}, {.2, 0}, {.3, -.7}, {.45, -1}, {.7, -.85},
      {.8, -.7}, {.7, -.2}, {.85, 0}}, .85},
    {{{.1, -.5}, {.2, -.8}, {.45, -1}, {.2, -.8}, {.8, -.5}, {.5, -.1}, {.35, .05}, {.2, 0}, {.6, 0}}, .65},
    {{{.35, -.9}, {.7, -1.1}, {.55, -1}, {.1, -.8}, {.1, -.2}, {.45, -.05}, {.6, 0}, {.7, 0}, {.8, 0}}, .8},
}};
// clang-format on

/// A word's worth of letters, as a writer's hand varies them: height, width, slant and a baseline that
/// drifts.
struct Hand {
    // The height is that of a small letter in the units of the area; the slant is the shift to the
    // right for each unit of rise.
    double height, slant;
};

// Moves the pen past the word for the caller. Dots and crosses are handed back and not drawn,
// since a moveTo in the middle of a word would lift the pen and break the joined line.
void writeWord(Path& script, Random& random, Point& pen, const Hand& hand, std::vector<Point>& dots,
               std::vector<Point>& crosses) {
    // Since y is negative upwards, subtracting it leans tall strokes to the right: at a slant of
    // .25, a point one height above the line shifts right by a quarter of that height.
    const auto ink = [&](Point origin, double width, double height, Point unit) {
        return origin + Point{unit.x * width - unit.y * height * hand.slant, unit.y * height};
    };
    script.moveTo(pen);
    for (int count = random.whole(1, 7); count > 0; --count) {
        const Letter& letter = letters[size_t(random.whole(0, int(letters.size()) - 1))];
        // Height and width are drawn separately for each letter, so proportions vary as well as
        // size.
        const double height = hand.height * random.between(.85, 1.15),
                     width = hand.height * random.between(.85, 1.2);
        const std::vector<Point>& points = letter.curves;
        for (size_t point = 0; point + 2 < points.size(); point += 3)
            script.curveTo(ink(pen, width, height, points[point]), ink(pen, width, height, points[point + 1]),
                           ink(pen, width, height, points[point + 2]));
        if (letter.dotted)
            dots.push_back(ink(pen, width, height, {.3 + random.spread(.1), -1.6}));
        if (letter.crossed)
            crosses.push_back(ink(pen, width, height, {.35, -1.1}));
        // The pen moves after the marks are placed, because they are measured from the start of
        // their own letter.
        pen.x += letter.advance * width;
        pen.y += random.spread(hand.height * .06);
    }
}

} // namespace

Path handwriting(Random& random, Rect area, double leading) {
    // Chosen once, so the whole page is in one hand. At a leading of 2 the letters are .4 to .5
    // high, which leaves room for strokes that rise to 2.5 times that.
    const Hand hand{leading * random.between(.2, .25), random.between(.18, .32)};
    Path script;
    std::vector<Point> dots, crosses;
    for (double y : steps(area.y, area.bottom(), leading)) {
        const double slope = random.spread(.012), indent = random.between(0, hand.height * 1.2);
        const double end = area.right() - random.between(0, hand.height * 5);
        Point pen{area.x + indent, y};
        // The end is tested before a word and not within it, so the last word of a line may run
        // past the end.
        while (pen.x < end - hand.height * 2) {
            writeWord(script, random, pen, hand, dots, crosses);
            pen.x += hand.height * random.between(.9, 1.8);
            // Puts the pen back on the sloping baseline. Without this the drift of each letter
            // would add up along the line.
            pen.y = y + (pen.x - area.x) * slope;
        }
    }
    // A dot is a short slanting stroke, because the whole script is one path that the caller draws
    // as a line.
    for (Point dot : dots)
        script.moveTo(dot).lineTo(dot + Point{hand.height * .08, -hand.height * .05});
    for (Point cross : crosses)
        script.moveTo(cross - Point{hand.height * .35, 0})
            .lineTo(cross + Point{hand.height * .4, -hand.height * .08});
    return script;
}

} // namespace level1::art::house

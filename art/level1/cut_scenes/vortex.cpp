// The whirl of light that the antique box lets out.
#include "art/level1/cut_scenes/vortex.h"

#include "art/level1/props/things.h"

namespace level1::art::cut_scenes {
namespace {

/// A sliver along one arm, from one share of the radius to another.
Path streak(double arm, double from, double to, double thickness) {
    // Degrees an arm winds back from the centre to the rim. The angle depends on share alone, so
    // streaks of one bearing follow one spiral, whatever stretch of it they cover.
    constexpr double twist = 330;
    std::vector<Point> outer, inner;
    for (double along : steps(0, 1, .04)) {
        const double share = from + (to - from) * along;
        // The radius grows with the square of the share: halfway out it is 250 * .25 = 62.5. The
        // sine is zero at both ends, so a sliver tapers to points.
        const double radius = vortexRadius * share * share, half = thickness * share * sine(180 * along);
        outer.push_back(polar({radius + half}, arm - twist * share));
        inner.push_back(polar({radius - half}, arm - twist * share));
    }
    // Out along one edge and back along the other; unreversed, the outline would cross itself.
    outer.insert(outer.end(), inner.rbegin(), inner.rend());
    return polygon(outer);
}

} // namespace

Node spiralArms(int streaks, double thickness) {
    Random random("vortex");
    const Node cloud{fill(streak(0, .1, 1, 34), "#6a2cd0").opacity(.8),
                     fill(streak(0, .1, .9, 13), "#c070f0").opacity(.8)};
    // Filtered before the streaks are added, so the billowing leaves them alone.
    Node arm = cloud.filtered(billow({26}, 34, 3));
    for (int index = 0; index < streaks; ++index) {
        // With from at most .78, a streak ends no farther out than share 1, on vortexRadius.
        const double from = random.between(.15, .78), bearing = random.spread(26);
        const Colour colour =
            random.pick({Colour("#e8c8ff"), Colour("#b080ff"), Colour("#70d0ff"), Colour("#ff9ce0"), white});
        const Path sliver = streak(bearing, from, from + .22, thickness * random.between(.3, 1));
        arm += fill(sliver, colour).opacity(random.between(.3, 1) * (1.2 - from));
    }
    Node whirl;
    // The bound stays below 360, which would lay a second arm over the first.
    for (double angle : steps(0, 359, degreesBetweenArms))
        whirl += arm.rotated(angle);
    return {whirl, glow({}, {130}, "#d8a8ff", .85), glow({}, {60}, white)};
}

Node ringOfMoons(double radius, Colour colour) {
    Node moons{ovalLine({}, {radius * .91}, colour, radius * .004),
               ovalLine({}, {radius * 1.09}, colour, radius * .004),
               ovalLine({}, {radius * 1.12}, colour, radius * .01).dotted(radius * .035)};
    // A star is placed first and turned afterwards, so it swings round the ring's centre by half
    // of 45 degrees and lands between two moons.
    for (double angle : steps(0, 359, 45))
        moons += Node{things::crescent(colour).scaled(radius * .0062).rotated(115).at(0, -radius),
                      fill(things::star(4), colour).scaled(radius * .004).at(0, -radius).rotated(22.5)}
                     .rotated(angle);
    return moons;
}

} // namespace level1::art::cut_scenes

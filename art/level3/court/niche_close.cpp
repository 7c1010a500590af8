// The niche in the back wall, close (a6): the bowl is tipped and the sour red juice runs over the lime
// crust, which froths, softens and falls away in flakes; the carved lizard lies loose in the clean niche.
#include "art/level3/court/court.h"
#include "art/level_kit/movement.h"

#include <cmath>

namespace level3::art::court {
namespace {

// The juice starts to run on frame 9 (the cue label "1"); the crust falls from frame 21.
constexpr int pours = 9, softens = 21, cleaned = 32;
constexpr double zoom = 4.2;

Shot nicheShot() {
    return {nicheOnStage().centre() + Point{6, -12}, zoom};
}

/// The bowl of juice: coming in from the right (0 to 1), tipped over the crust (1), taken away (past 1).
Node bowl(const Shot& s, double share) {
    const Rect mouth = enlarged(nicheOnStage(), s);
    const Point lip = mouth.point(.55, -.08);
    const double in = std::min(share, 1.0), away = std::max(0.0, share - 1);
    const Point at =
        between(lip + Point{420, 60}, lip + Point{70, -10}, smooth(in)) + Point{360 * away, 80 * away};
    const double tilt = -55 * smooth(in) * (1 - away);
    return Node{bowlItem(away > 0 ? false : true).at(40, 10).rotated(tilt).at(-40, -10).scaled(2.2)}
        .filtered(castShadow({.offset = {-10, 14}, .softness = 6, .strength = .5}))
        .at(at);
}

/// The juice running from the lip down over the crust, `share` of the way down the mouth: it spreads in
/// wandering runs between the drip ridges, and where it bites the lime it froths pink.
Node juiceRun(const Shot& s, double share, double stream) {
    const Rect mouth = enlarged(nicheOnStage(), s);
    const Point lip = mouth.point(.55, -.08);
    Random random("juice runs");
    Node run, froth;
    for (int k = 0; k < 9; ++k) {
        const double u = .08 + .84 * k / 8 + random.spread(.03);
        const double reach =
            mouth.height * (.2 + 1.05 * share * random.between(.55, 1)) * (1 - std::abs(u - .55) * .6);
        const double w = random.between(10, 22);
        std::vector<Point> left, right;
        for (int i = 0; i <= 10; ++i) {
            const double t = i / 10.0, y = mouth.y - mouth.height * .08 + reach * t;
            const double x = mouth.x + mouth.width * u + 8 * std::sin(t * 5 + k) + random.spread(1.5);
            const double half = w * (.55 + .45 * std::sin(t * 7 + k * 2)) * (1 - .5 * t) / 2 + 2;
            left.push_back({x - half, y});
            right.push_back({x + half, y});
        }
        std::vector<Point> outline = left;
        outline.push_back(between(left.back(), right.back()) + Point{0, w * .4});
        outline.insert(outline.end(), right.rbegin(), right.rend());
        run += fill(polygon(outline), linear({{0, juice, .85}, {.7, "#b8283a", .7}, {1, "#d04050", .55}}));
        run += line(polyline(right), "#f07080", 1.2).opacity(.5);
        // Froth along the run's front and where it crosses the ridges.
        const int bubbles = int(6 + 14 * share);
        for (int b = 0; b < bubbles; ++b) {
            const double t = random.between(.55, 1.05);
            const Point at = between(left[std::min(10, int(t * 10))], right[std::min(10, int(t * 10))],
                                     random.between(0, 1)) +
                             Point{random.spread(6), random.spread(4)};
            const double r = random.between(1.5, 5.5) * (.5 + share);
            froth += oval(at, {r, r * .9},
                          radial({{0, "#fff4f4"}, {.6, "#f4b4bc"}, {1, "#c85060"}}, {.centre = {.4, .3}}));
            froth += dot(at + Point{-r * .35, -r * .35}, r * .25, white);
        }
    }
    if (stream > 0)
        run += line(Path(lip + Point{60, 0}).curveTo(lip + Point{30, 10}, lip + Point{10, 40}), juice,
                    10 * stream);
    return Node{run, froth}.clipped(
        Path(Rect{mouth.x - 30, mouth.y - 60, mouth.width + 200, mouth.height + 90}));
}

Symbol nicheCloseUp() {
    const Shot s = nicheShot();
    const View view = closeUpView(s);
    const auto near = [&](const Node& drawing) { return enlarged(drawing, s); };
    Symbol stages(cleaned);
    stages.label("a1", 1).label("1", pours).label("a2", cleaned);
    stages.add(view.backdrop({courtBehind(s, 12), near(backWall()).filtered(blur(1.2, .05))},
                             closeAir("niche air")));
    stages.add(view.sprite(near(niche(Niche::Crusted)))).frame(1);
    stages.flipbook(2, pours - 1, 5, [&](double share) {
        return view.sprite({near(niche(Niche::Crusted)), bowl(s, share)});
    });
    stages.flipbook(pours, softens - 1, 7, [&](double share) {
        return view.sprite(
            {near(niche(Niche::Crusted)), juiceRun(s, smooth(share), 1 - share * .6), bowl(s, 1)});
    });
    // The crust lets go lobe by lobe and the lizard comes out from under it.
    stages.flipbook(softens, cleaned - 1, 7, [&](double share) {
        return view.sprite({near(Node{niche(Niche::Clean), lizardInNiche(), nicheCrust(smooth(share))}),
                            juiceRun(s, 1, 0).opacity(std::max(0.0, 1 - share * 2.5)), bowl(s, 1 + share)});
    });
    stages.add(view.sprite(near(niche(Niche::Clean)))).frame(cleaned);
    const Point lizard = enlarged(nicheOnStage().point(.5, .88), s);
    stages.add("obj7", view.thing(near(lizardInNiche()), Rect{lizard.x - 110, lizard.y - 70, 220, 120}))
        .frame(cleaned);

    const Rect mouth = enlarged(nicheOnStage(), s);
    addLockedSpot(stages, 1, mouth, mouth.centre());
    Symbol panel;
    panel.add("mc6", stages);
    return panel;
}

const Export a6("VRN_3", "a6", nicheCloseUp);

} // namespace
} // namespace level3::art::court

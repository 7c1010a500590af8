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
Node juiceRun(const Shot& s, double share, [[maybe_unused]] double stream) {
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
        const double start = mouth.y + mouth.height * random.between(-.07, -.02);
        for (int i = 0; i <= 10; ++i) {
            const double t = i / 10.0, y = start + reach * t;
            const double x = mouth.x + mouth.width * u + 8 * std::sin(t * 5 + k) + random.spread(1.5);
            const double half = (w * (.55 + .45 * std::sin(t * 7 + k * 2)) * (1 - .5 * t) / 2 + 2) *
                                std::min(1.0, .3 + t * 4);
            left.push_back({x - half, y});
            right.push_back({x + half, y});
        }
        std::vector<Point> outline = left;
        outline.push_back(between(left.back(), right.back()) + Point{0, w * .4});
        outline.insert(outline.end(), right.rbegin(), right.rend());
        run += fill(polygon(outline), linear({{0, juice, .85}, {.7, "#b8283a", .7}, {1, "#d04050", .55}}));
        run += line(polyline(right), "#f07080", 1.2).opacity(.5);
        // Where it bites the lime it froths: a pale pink foam of fine bubbles along the run's front.
        const int patches = int(2 + 4 * share);
        for (int b = 0; b < patches; ++b) {
            const double t = random.between(.5, 1);
            const std::size_t at = std::size_t(std::min(10, int(t * 10)));
            const Point middle = between(left[at], right[at], random.between(.2, .8));
            const double size = random.between(8, 15) * (.6 + share);
            Node foam{glow(middle, {size * 1.2, size * .8}, "#f8d8dc", .8)};
            for (int k2 = 0; k2 < 14; ++k2) {
                const Point p = middle + Point{random.spread(size), random.spread(size * .6)};
                const double r = random.between(.8, 2.2);
                foam +=
                    oval(p, {r, r}, radial({{0, "#fff0f2", .9}, {.7, "#f0b8c0", .7}, {1, "#b84858", .9}}));
                foam += dot(p + Point{-r * .3, -r * .3}, r * .28, "#ffffff");
            }
            froth += foam;
        }
    }
    // The film of juice where it first spreads from the bowl's lip across the top of the crust.
    run += fill(Path(lip + Point{-mouth.width * .48, 14})
                    .curveTo(lip + Point{-mouth.width * .2, 0}, lip + Point{mouth.width * .2, -2},
                             lip + Point{mouth.width * .44, 12})
                    .curveTo(lip + Point{mouth.width * .2, 50}, lip + Point{-mouth.width * .2, 56},
                             lip + Point{-mouth.width * .48, 14})
                    .close(),
                radial({{0, juice, .9}, {.75, juice, .75}, {1, juice, 0}}));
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

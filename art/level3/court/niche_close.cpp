// The niche in the back wall, close (a6): the bowl is tipped and the sour red juice runs over the lime
// crust, which froths, softens and falls away in flakes; the carved lizard lies loose in the clean niche.
#include "art/level3/court/court.h"
#include "art/level_kit/movement.h"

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

/// The juice running from the lip down over the crust, `share` of the way down the mouth.
Node juiceRun(const Shot& s, double share, double stream) {
    const Rect mouth = enlarged(nicheOnStage(), s);
    const Point lip = mouth.point(.55, -.08);
    const double bottom = mouth.y + mouth.height * .9 * share;
    // Runs of juice down the lobes of lime, each with a pink froth where it bites.
    Random random("juice runs");
    Node run;
    for (double x = mouth.x + 12; x < mouth.right() - 12; x += random.between(12, 20)) {
        const double reach = (bottom - mouth.y) * random.between(.45, .75);
        const double w = random.between(14, 24);
        run += fill(Path(Point{x - w / 2, mouth.y - 16})
                        .lineTo({x + w / 2, mouth.y - 16})
                        .lineTo({x + w * .3, mouth.y + reach})
                        .curveTo({x, mouth.y + reach + w * .6}, {x - w * .3, mouth.y + reach})
                        .close(),
                    linear({{0, juice, .8}, {1, "#c83040", .6}}));
        run += dot({x, mouth.y + reach + 2}, w * .45, "#f0b0b8");
        run += dot({x + w * .4, mouth.y + reach - 6}, w * .25, "#ffe0e4");
    }
    if (stream > 0)
        run += line(Path(lip + Point{60, 0}).curveTo(lip + Point{30, 10}, lip + Point{10, 40}), juice,
                    10 * stream);
    return Node{run}.clipped(Path(Rect{mouth.x - 40, mouth.y - 60, mouth.width + 200, mouth.height + 60}));
}

Symbol nicheCloseUp() {
    const Shot s = nicheShot();
    const View view = closeUpView(s);
    const auto near = [&](const Node& drawing) { return enlarged(drawing, s); };
    Symbol stages(cleaned);
    stages.label("a1", 1).label("1", pours).label("a2", cleaned);
    stages.add(view.backdrop({courtBehind(s, 12), near(backWall())}, closeAir("niche air")));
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
                            juiceRun(s, 1, 0).opacity(1 - share), bowl(s, 1 + share)});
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

// Close-up a12: the lump of grey rock on the floor, a blue gem showing in its crack. The chisel is set in the
// crack and struck with the mallet, three times; the crack runs, and the rock falls open in two halves.
#include "art/level4/store/store.h"
#include "art/level_kit/movement.h"

namespace level4::art::store {
namespace {

// Sounds: the blows on frames 11, 20 and 21, the rock breaking on 29. No label stands on them.
constexpr int setFrom = 2, firstBlow = 11, secondBlow = 20, thirdBlow = 21, breaks = 29, settled = 38,
              split = 40;
constexpr double zoom = 4.2;

Shot rockShot() {
    return {camera({rockFoot.x, 22, rockFoot.z}), zoom};
}

Point crack() {
    return enlarged(crackOnStage(), rockShot());
}

constexpr double chiselScale = 9;

/// Where the chisel's blade rests in the seam, and its struck end then.
Point chiselHome(double jolt) {
    return crack() + Point{0, -6 + 12 * jolt};
}

Point chiselHead(double jolt) {
    return chiselHome(jolt) + Point{sine(6), -cosine(6)} * (31 * chiselScale);
}

/// The chisel stood in the crack: `in` from 0 (away up to the right) to 1 (its blade in the seam), and a jolt
/// down at a blow.
Node chiselAt(double in, double jolt) {
    const Point home = chiselHome(jolt);
    const Point from = home + Point{300, -160};
    return chiselShape()
        .rotated(6 + 40 * (1 - smooth(in)))
        .scaled(chiselScale)
        .at(kit::between(from, home, smooth(in)))
        .filtered(castShadow({.offset = {-10, 12}, .softness = 6, .strength = .5}));
}

/// A wooden mallet swung from the right: `lift` 0 with its face on the chisel's head, 1 raised high.
Node mallet(double lift, double jolt) {
    const Node drawn{rect({-8, 28, 16, 240}, tube("#9a7446"), 6),
                     line(segment({-3, 40}, {-3, 250}), "#c8a070", 2).opacity(.4),
                     rect({-64, -31, 128, 62}, tube("#b08850", downwards), 14),
                     rect({-64, -31, 16, 62}, linear({{0, "#8a6438"}, {1, "#5a3e20"}}, downwards), 8),
                     ovalLine({-56, 0}, {5, 24}, "#4a3018", 2).opacity(.5)};
    const Point head = chiselHead(jolt) + Point{41, -49} + Point{90, -200} * lift;
    return drawn.rotated(-50 - 35 * lift)
        .at(head)
        .filtered(castShadow({.offset = {-14, 16}, .softness = 8, .strength = .45}));
}

/// Fine cracks running out from the seam, grown by a share.
Node cracks(double share) {
    Random random("rock cracks");
    Node drawn;
    for (int i = 0; i < 7; ++i) {
        Point at = crack() + Point{random.spread(10), random.between(-60, 80)};
        std::vector<Point> course{at};
        const double heading = (i % 2 ? 0 : 180) + random.spread(50);
        for (int step = 0; step < int(1 + 5 * share); ++step) {
            at = at + polar({random.between(12, 24)}, heading + random.spread(35));
            course.push_back(at);
        }
        drawn += Node{line(polyline(course), "#161214", 2.4),
                      line(polyline(course), "#c8c4c0", 1).at(1.4, 1.2).opacity(.5)};
    }
    return drawn;
}

/// Grit knocked out at a blow.
Node chips(double share) {
    Random random("rock chips");
    Node drawn;
    for (int i = 0; i < 16; ++i) {
        const Point to = crack() + polar({random.between(40, 140) * share}, random.between(190, 350));
        drawn += dot(to + Point{0, 80 * share * share}, random.between(2, 5),
                     random.chance(.5) ? Colour("#9a9690") : Colour("#5a5658"));
    }
    return Node{drawn}.opacity(1 - share * .6);
}

Node rockIn(double parted) {
    return enlarged(rock(parted), rockShot());
}

Node backdropPaint(const Shot& s) {
    return {roomBehind(s, 8), enlarged(floorBoards(s.zoom), s)};
}

Symbol rockCloseUp() {
    const Shot s = rockShot();
    const View view = closeUpView(s);
    Symbol stages(split);
    stages.label("a1", 1).label("a2", split);
    stages.add(view.sprite(rockIn(0))).until(breaks - 1);
    // The chisel comes to the crack and is set in it; the mallet is raised behind it.
    stages.flipbook(setFrom, firstBlow - 1, 5, [&](double share) {
        return view.sprite(
            {chiselAt(std::min(1.0, share * 1.6), 0), mallet(1 - std::max(0.0, share * 2 - 1) * .2, 0)});
    });
    stages.add(view.sprite({chiselAt(1, 1), mallet(0, 1), chips(.3)})).frame(firstBlow);
    stages.flipbook(firstBlow + 1, secondBlow - 1, 4, [&](double share) {
        return view.sprite(
            {cracks(.3), chiselAt(1, 1), mallet(sine(share * 180), 1), chips(.3 + .7 * share)});
    });
    stages.add(view.sprite({cracks(.5), chiselAt(1, 1.6), mallet(0, 1.6), chips(.2)})).frame(secondBlow);
    stages.add(view.sprite({cracks(.7), chiselAt(1, 2.2), mallet(.05, 2.2), chips(.4)})).frame(thirdBlow);
    // The crack runs through; the tools are drawn back.
    stages.flipbook(thirdBlow + 1, breaks - 1, 4, [&](double share) {
        return view.sprite(
            {cracks(.7 + .3 * share), chiselAt(1 - share, 2.2 * (1 - share)), mallet(share, 0)});
    });
    // The two halves fall apart and rock to rest either side of the gem.
    stages.flipbook(breaks, settled, 6, [&](double share) {
        return view.sprite(
            {rockIn(smooth(share) * (1 + .15 * sine(share * 540) * (1 - share))), enlarged(rockGem(), s)});
    });
    stages.add(view.sprite(rockIn(1))).frames(settled + 1, split);
    const Point gem = enlarged(rockGemOnStage(), s);
    stages
        .add("obj17e", gleaming(view, enlarged(rockGem(), s),
                                gem + Point{0, -3.4 * camera.focalLength / rockFoot.z * zoom * .8},
                                3.4 * camera.focalLength / rockFoot.z * zoom, around(gem, 150, 150)))
        .frame(split);
    addLockedSpot(stages, 1, around(crack() + Point{0, 20}, 220, 240), crack());

    Symbol panel;
    panel.add(view.backdrop(backdropPaint(s), closeAir("rock air")));
    panel.add("mc12", stages);
    return panel;
}

const Export a12("VRN_4", "a12", rockCloseUp);

} // namespace
} // namespace level4::art::store

// The stone basin, close (a5): the pole goes down through the black water and rams the swollen bung through
// the drain; the water turns, swirls down and gushes out of the spout into the runnel, and on the wet bottom
// among the leaves lies a clay bowl.
#include "art/level3/court/court.h"
#include "art/level_kit/movement.h"

namespace level3::art::court {
namespace {

// The bung gives on frame 11 ("p1"), the spout gushes from frame 21 ("p2").
constexpr int rams = 11, gushes = 21, drained = 40;
constexpr double zoom = 2.9;

Shot basinShot() {
    return {waterOnStage() + Point{0, 36}, zoom};
}

Point spoutAt(const Shot& s) {
    return enlarged(camera(spoutMouth()), s);
}

/// The pole thrust down into the water: 0 poised above, 1 rammed to the drain, 2 drawn out again.
Node poleIn(const Shot& s, double share) {
    const Point middle = enlarged(waterOnStage(), s);
    const double depth = share <= 1 ? smooth(share) : 1 - smooth(share - 1);
    const Point tip = middle + Point{10, -120 + 150 * depth};
    const Node drawn = poleItem().rotated(-8).scaled(4.2);
    // The pole's far end, from the tip up and to the right.
    const Node placed = drawn.at(tip + Point{190, -170});
    // Below the surface it shows dark through the black water.
    const Path surface = ring(middle, {200, 30});
    return {placed, fill(surface, water)
                        .opacity(.75 * std::min(1.0, depth * 3))
                        .clipped(Path(Rect{tip.x - 40, middle.y - 40, 80, 80}))};
}

/// Rings round where the pole went in, and the turning of the water over the drain.
Node swirl(const Shot& s, double turn, double strength) {
    const Point water = enlarged(waterOnStage(), s);
    Node arms;
    for (int arm = 0; arm < 4; ++arm) {
        std::vector<Point> course;
        for (double t = 0; t <= 1; t += .05) {
            const double degrees = arm * 90 + turn + t * 300, radius = 10 + 170 * t;
            course.push_back(water + Point{radius * cosine(degrees), radius * .15 * sine(degrees)});
        }
        arms += line(polyline(course), "#c8d8d4", 2.2).opacity(.5 * strength);
    }
    return Node{arms, glow(water, {40, 8}, black, .6 * strength)}.clipped(ring(water, {196, 30}));
}

/// The jet from the spout, arcing out over the plinth into the runnel, `flow` from nothing to full and back.
Node gush(const Shot& s, double flow) {
    if (flow <= 0)
        return {};
    const Point spout = spoutAt(s);
    const double w = 7 * flow + 2, reach = 24 * flow;
    const Point land = enlarged(camera(spoutLanding()), s) + Point{reach * .4, 0};
    const double drop = land.y - spout.y;
    // It leaves the lip nearly level, then falls.
    const Point out = spout + Point{reach + 10, 2}, fall = land + Point{0, -drop * .55};
    const Path jet = Path(spout + Point{0, -w})
                         .curveTo(out + Point{w * .5, -w}, fall + Point{w, 0}, land + Point{w * 1.4, 0})
                         .lineTo(land + Point{-w * 1.4, 0})
                         .curveTo(fall + Point{-w, 0}, out + Point{-w * .5, w}, spout + Point{0, w})
                         .close();
    Random random("gush");
    Node streaks;
    for (int i = 0; i < 7; ++i) {
        const double x = random.spread(w * .8);
        streaks +=
            line(
                Path(spout + Point{0, x}).curveTo(out + Point{0, x}, fall + Point{x, 0}, land + Point{x, -4}),
                white, random.between(.8, 2))
                .opacity(.5);
    }
    // Where it lands the water breaks white and runs on down the channel.
    Node splash;
    for (int i = 0; i < 8; ++i)
        splash += glow(land + Point{random.spread(20), random.between(-5, 6)},
                       {random.between(5, 12), random.between(3, 5)}, "#f0f8f8", .8 * flow);
    const Point end = enlarged(camera(runnelEnd), s);
    const Point along = (end - land) * (1 / std::max(1.0, distance(land, end)));
    const Point side{-along.y * 10, along.x * 10};
    const Node running{fill(polygon({land + side, land - side, end - side * .7, end + side * .7}),
                            linear({{0, "#b8d4d8", .75 * flow}, {1, "#a8c8cc", .25 * flow}}))};
    return {running, fill(jet, linear({{0, "#e0ecec", .9}, {.5, "#7a9aa0", .75}, {1, "#c8dcdc", .85}})),
            Node{streaks}.clipped(jet), splash};
}

Node wetRunnel(const Shot& s, double wet) {
    return glow(enlarged(camera(spoutLanding()), s) + Point{20, 40}, {50, 60}, "#a8c8c8", .3 * wet);
}

Symbol basinCloseUp() {
    const Shot s = basinShot();
    const View view = closeUpView(s);
    const auto near = [&](const Node& drawing) { return enlarged(drawing, s); };
    Symbol stages(drained);
    stages.label("a1", 1).label("p1", rams).label("p2", gushes).label("a2", drained);
    stages.add(view.backdrop({courtBehind(s, 12), softGround(s), near(basinFoot())}, closeAir("basin air")));
    stages.add(view.sprite(near(basinBowl(1)))).frame(1);
    stages.flipbook(2, rams - 1, 5, [&](double share) {
        return view.sprite({near(basinBowl(1)), poleIn(s, share), swirl(s, 0, share * .3)});
    });
    stages.flipbook(rams, gushes - 1, 6, [&](double share) {
        return view.sprite(
            {near(basinBowl(1)), swirl(s, 200 * share, .3 + .7 * share), poleIn(s, 1 + share)});
    });
    stages.flipbook(gushes, drained - 1, 9, [&](double share) {
        const double flow = share < .8 ? std::min(1.0, share * 5) : (1 - share) * 5;
        return view.sprite({near(basinBowl(1 - smooth(share))), swirl(s, 200 + 500 * share, 1 - share),
                            gush(s, flow), wetRunnel(s, share)});
    });
    stages.add(view.sprite({near(basinBowl(0)), wetRunnel(s, 1)})).frame(drained);
    const Point bowl = enlarged(bowlOnStage(), s);
    stages.add("obj6", view.thing(near(bowlInBasin()), Rect{bowl.x - 80, bowl.y - 60, 160, 110}))
        .frame(drained);

    const Point water = enlarged(waterOnStage(), s);
    addLockedSpot(stages, 1, Rect{water.x - 200, water.y - 40, 400, 80}, water);
    Symbol panel;
    panel.add("mc5", stages);
    return panel;
}

const Export a5("VRN_3", "a5", basinCloseUp);

} // namespace
} // namespace level3::art::court

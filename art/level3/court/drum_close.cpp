// The cracked drum of the fallen column, close (a4): the bone shard slides into the crack between two
// rows of scales and levers; the carved beetle jerks loose, drops and tumbles onto the paving.
#include "art/level3/court/court.h"
#include "art/level_kit/movement.h"

#include <cmath>

namespace level3::art::court {
namespace {

// The shard bites on frame 9 ("p1"), the beetle lands on frame 23 ("p2").
constexpr int levers = 9, loose = 15, lands = 23, rests = 28;
constexpr double zoom = 3.2;

Shot drumShot() {
    return {crackOnStage() + Point{10, 22}, zoom};
}

Point landing(const Shot& s) {
    return enlarged(camera({drumLeft[crackedDrum] + drumLength * .7, 0, drumZ - drumRadius - 22}), s);
}

/// The split between two rows of scales, close to: it follows the scallops of the row above, widest in
/// the middle where the beetle sits, its edges chipped.
struct Split {
    std::vector<Point> upper, lower;
    Path outline;
};

Split split(const Shot& s) {
    Random random("drum split");
    const Point c = enlarged(crackOnStage(), s);
    Split out;
    for (double x = -190; x <= 190.01; x += 8) {
        const double scallop = 12 * (1 - std::abs(std::sin(x / 128 * 3.14159265))),
                     open = 38 * (1 - (x / 190) * (x / 190)) + 2;
        out.upper.push_back(c + Point{x, scallop - open * .45 + random.spread(1.4)});
        out.lower.push_back(c + Point{x, scallop + open * .55 + random.spread(1.4)});
    }
    std::vector<Point> outline = out.upper;
    outline.insert(outline.end(), out.lower.rbegin(), out.lower.rend());
    out.outline = polygon(outline);
    return out;
}

Node crackClose(const Shot& s, bool beetleInside) {
    Random random("drum split marks");
    const Split cut = split(s);
    // The broken face of the lower lip, which the eye looks down onto, lit from above; the void above it.
    std::vector<Point> face;
    for (Point p : cut.lower)
        face.push_back(p + Point{0, -7});
    for (auto p = cut.lower.rbegin(); p != cut.lower.rend(); ++p)
        face.push_back(*p);
    Node drawn{fill(cut.outline, linear({{0, "#000000"}, {.6, "#060a08"}, {1, "#1a2420"}}))};
    if (beetleInside) {
        // Far in, the carved beetle's back, with a glint on its scored wing cases.
        const Point c = enlarged(crackOnStage(), s);
        drawn += Node{beetleItem().rotated(90).scaled(1.3).at(c + Point{14, 10}),
                      rect(Rect{c.x - 80, c.y - 30, 170, 60}, black).opacity(.2),
                      glow(c + Point{24, 0}, {16, 4}, "#f8f0d0", .8), dot(c + Point{26, -1}, 1.6, white)}
                     .clipped(cut.outline);
    }
    drawn += fill(polygon(face), linear({{0, "#4a5650"}, {1, "#8a968a"}})).clipped(cut.outline);
    // The upper lip throws its shade down into the split; its edge catches the sun.
    drawn += line(polyline(cut.upper), "#000000", 6).opacity(.5).at(0, 4).clipped(cut.outline);
    drawn += line(polyline(cut.upper), "#e0e6d0", 1.6).at(0, -1.5).opacity(.75);
    drawn += line(polyline(cut.lower), "#1a2420", 1.2).opacity(.8);
    // Chips broken off its lips, and hairline cracks running on from its ends.
    for (int i = 0; i < 7; ++i) {
        const std::size_t k = std::size_t(random.whole(3, int(cut.upper.size()) - 4));
        const bool top = random.chance(.5);
        const Point at = (top ? cut.upper : cut.lower)[k];
        const double r = random.between(4, 9);
        drawn +=
            fill(polygon({at + Point{-r, 0}, at + Point{-r * .3, top ? -r * .8 : r * .8}, at + Point{r, 0}}),
                 top ? Paint("#8e9a8e") : Paint("#2a3430"));
    }
    for (const Point& end : {cut.upper.front(), cut.upper.back()}) {
        std::vector<Point> hair{end};
        const double way = end.x < cut.upper[cut.upper.size() / 2].x ? -1 : 1;
        for (int k = 0; k < 6; ++k)
            hair.push_back(hair.back() + Point{way * random.between(8, 16), random.spread(5)});
        drawn += line(polyline(hair), "#0a100c", 1.4);
        drawn += line(polyline(hair), "#c8d0c0", .6).at(.8, -1).opacity(.5);
    }
    return drawn;
}

/// The beetle, wedged in the crack (0), levered out (1), then falling and tumbling to the paving (2).
Node beetle(const Shot& s, double stage) {
    const Point crack = enlarged(crackOnStage(), s);
    const Node drawn = beetleItem().rotated(90).scaled(1);
    if (stage <= 0)
        return {};
    if (stage <= 1) {
        const Point at = crack + Point{8 + 20 * stage, 2 + 10 * stage};
        return Node{drawn.rotated(-20 * stage).scaled(1 + .1 * stage)}.at(at);
    }
    const double fall = std::min(stage - 1, 1.0);
    const Point from = crack + Point{28, 12}, to = landing(s) + Point{0, -12};
    const Point at = between(from, to, fall * fall) + Point{40 * fall, 0};
    return Node{drawn.rotated(-20 + 340 * fall).scaled(1.1)}
        .filtered(castShadow({.offset = {-6, 8}, .softness = 3, .strength = .6}))
        .at(at);
}

/// The shard: sliding in from the right (0 to 1), then levering down (1 to 2), then drawn away (past 2).
Node shard(const Shot& s, double share) {
    const Point crack = enlarged(crackOnStage(), s);
    const Node drawn = shardItem().rotated(180).scaled(2.4);
    if (share <= 1) {
        const Point at = between(crack + Point{420, -60}, crack + Point{124, 4}, smooth(share));
        return drawn.rotated(-6 * (1 - share)).at(at);
    }
    const double lever = std::min(share - 1, 1.0);
    // It pivots on the crack's lip: its outer end goes down, its point lifts inside.
    return Node{drawn.at(124, 4).rotated(14 * lever)}.at(crack);
}

/// Close to, the basalt shows its pits, chips and crusts of lichen, and moss packed between the scales.
Node wear(const Shot& s) {
    Random random("drum wear");
    const double foot = enlarged(camera({drumLeft[crackedDrum], 0, drumZ - drumRadius}), s).y - 40;
    const Rect drum{closeUp.x, closeUp.y, closeUp.width, foot - closeUp.y};
    Node marks;
    for (int i = 0; i < 260; ++i) {
        const Point at = random.within(drum);
        marks += oval(at, {random.between(.8, 2.6), random.between(.6, 1.8)}, "#1a2420").opacity(.55);
        marks += dot(at + Point{.8, -.8}, .6, "#c8d0c4").opacity(.4);
    }
    for (int i = 0; i < 18; ++i) {
        const Point at = random.within(drum);
        const double size = random.between(4, 10);
        marks += glow(at, {size, size * .7}, lichen, .7);
        marks +=
            glow(at + Point{random.spread(size), random.spread(size)}, {size * .5, size * .4}, "#e8a050", .6);
    }
    for (int i = 0; i < 10; ++i)
        marks += mossPatch(random, random.within(drum), {random.between(10, 24), random.between(3, 6)});
    return Node{marks}.clipped(Path(drum));
}

Node landedBeetle(const Shot& s, double bounce) {
    const Point at = landing(s) + Point{40, -12 - 14 * sine(bounce * 180)};
    return Node{contactShadow(Radii{40, 10}).at(0, 24), beetleItem().rotated(70 + 20 * bounce).scaled(1.1)}
        .at(at);
}

Symbol drumCloseUp() {
    const Shot s = drumShot();
    const View view = closeUpView(s);
    const auto near = [&](const Node& drawing) { return enlarged(drawing, s); };
    Symbol stages(rests);
    stages.label("a1", 1).label("p1", levers).label("p2", lands).label("a2", rests);
    stages.add(
        view.backdrop({courtBehind(s, 12), softGround(s), near(columnDrums()), wear(s), near(drumWeight())},
                      closeAir("drum air")));
    stages.add(view.sprite(crackClose(s, true))).frame(1);
    stages.flipbook(2, levers - 1, 5, [&](double share) {
        return view.sprite({crackClose(s, true), shard(s, share)});
    });
    stages.flipbook(levers, loose - 1, 4, [&](double share) {
        return view.sprite({crackClose(s, false), beetle(s, smooth(share)), shard(s, 1 + share)});
    });
    stages.flipbook(loose, lands - 1, 6, [&](double share) {
        return view.sprite({crackClose(s, false), beetle(s, 1 + share)});
    });
    stages.flipbook(lands, rests - 1, 3, [&](double share) {
        return view.sprite({crackClose(s, false), landedBeetle(s, 1 - share)});
    });
    stages.add(view.sprite(crackClose(s, false))).frame(rests);
    const Point at = landing(s) + Point{40, -12};
    stages.add("obj4", view.thing(landedBeetle(s, 0), Rect{at.x - 90, at.y - 70, 180, 140})).frame(rests);

    const Point crack = enlarged(crackOnStage(), s);
    addLockedSpot(stages, 1, Rect{crack.x - 140, crack.y - 70, 280, 140}, crack);
    Symbol panel;
    panel.add("mc4", stages);
    return panel;
}

const Export a4("VRN_3", "a4", drumCloseUp);

} // namespace
} // namespace level3::art::court

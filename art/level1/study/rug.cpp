// The study's rug, drawn flat in (x, z) and projected.
#include "art/level1/study/study.h"

namespace level1::art::study {
namespace {

constexpr Colour rugGold = "#b8935a";

Node rugFringe(Random& random, const Plane& floor) {
    Path threads;
    for (double z : steps(rugArea.y, rugArea.bottom() - 1, 2)) {
        const Point left{rugArea.x, z};
        const Point right{rugArea.right(), z};
        threads += segment(left, left - Point{random.between(5, 9), random.spread(2)});
        threads += segment(right, right + Point{random.between(5, 9), random.spread(2)});
    }
    return line(floor(threads), paper, 1).opacity(.6);
}

Node rugBorder(const Plane& floor) {
    Node border{
        fill(floor(rugArea), "#5c2229"),           fill(floor(rugArea.inset(3)), rugGold),
        fill(floor(rugArea.inset(5)), "#2c3850"),  fill(floor(rugArea.inset(21)), rugGold),
        fill(floor(rugArea.inset(23)), "#4c1c24"),
    };
    const Node motif = stamp(flourish(rugGold).scaled(.4, .6));
    const Rect track = rugArea.inset(13);
    for (double x : steps(track.x + 12, track.right(), 40))
        for (double z : {track.y, track.bottom()})
            border += motif.at(floor.at({x, z}));
    for (double x : {track.x, track.right()})
        for (double z : steps(track.y + 25, track.bottom() - 10, 38))
            border += motif.rotated(90).at(floor.at({x, z}));
    return border;
}

Node rosette(Colour petal, Colour heart) {
    Node petals = dot({}, .7, heart);
    for (double angle : steps(0, 300, 60))
        petals += oval({1.6, 0}, {.9, .6}, petal).rotated(angle);
    return petals;
}

Node rugField(const Plane& floor) {
    const Node sprig = stamp({leaf("#a9704a").scaled(.4, -.36), rosette("#b8935a", "#2c3850").at(11, 0),
                              mirrored(curl("#3c1820").scaled(.15).rotated(-38).at(1, -4)),
                              mirrored(curl("#3c1820").scaled(.15).rotated(142).at(10, 3))});
    Node field = fill(floor(rugArea.inset(26)), "#7a282c");
    for (double x : steps(rugArea.x + 15, rugArea.right() - 30, 22))
        for (int row = 0; row < 8; ++row)
            field += sprig.at(floor.at({x + row % 2 * 11, rugArea.y + 35 + row * 13}));
    return field.clipped(floor(rugArea.inset(26)));
}

Path scallopedOval(double scale) {
    std::vector<Point> points;
    for (double angle : steps(0, 359, 1.5))
        points.push_back(rugArea.centre() + polar({74, 40}, angle) * scale * (1 + .1 * cosine(12 * angle)));
    return polygon(points);
}

Node rugMedallion(const Plane& floor) {
    Node medallion{
        fill(floor(scallopedOval(1)), "#8d7050"),   fill(floor(scallopedOval(.98)), "#40181c"),
        fill(floor(scallopedOval(.95)), "#8d7050"), fill(floor(scallopedOval(.93)), "#2e3340"),
        fill(floor(scallopedOval(.55)), "#6a503c"), fill(floor(scallopedOval(.51)), "#40181c"),
    };
    for (double angle : steps(0, 330, 30))
        medallion += leaf("#8d7050")
                         .scaled(.42)
                         .rotated(angle + 90)
                         .at(floor.at(rugArea.centre() + polar({51, 27.5}, angle)));
    for (double angle : steps(0, 355, 10))
        medallion +=
            rosette("#9a5040", rugGold)
                .scaled(.8)
                .at(floor.at(rugArea.centre() + polar({63, 34}, angle) * (1 + .1 * cosine(12 * angle))));
    return medallion;
}

/// Dust and bald patches, which keep the pattern from swallowing props.
Node rugWear(Random& random, const Plane& floor) {
    constexpr Colour patchColours[] = {"#a08c74", ink};
    Node wear = fill(floor(rugArea), "#4a3a30").opacity(.34);
    for (int index = 0; index < 14; ++index) {
        const Point centre = random.within(rugArea.inset(40));
        const double length = random.between(20, 38);
        wear += glow({}, {length, 16}, random.pick(patchColours), .35).at(floor.at(centre));
    }
    return wear;
}

} // namespace

Node rug(const Plane& floor) {
    Random random("study rug");
    const Node shadow = fill(floor(rugArea.inset(-2)), black).opacity(.5);
    const Node weave{shadow,          rugFringe(random, floor), rugBorder(floor),
                     rugField(floor), rugMedallion(floor),      rugWear(random, floor)};
    return weave.filtered(grain({.frequency = {.4, .9}, .strength = .35, .octaves = 1}));
}

} // namespace level1::art::study

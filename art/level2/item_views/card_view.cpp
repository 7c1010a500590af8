// The almanac card, found in the court: it lies folded, and opens on five moons, the almanac box's dials.
#include "art/level2/item_views/staging.h"
#include "art/level2/items/draw.h"
#include "levels/level2/answers.h"

namespace level2::art::item_views {
namespace {

constexpr int open = 14;
constexpr double scale = 5.3;
constexpr Colour card = "#34467a", gilt = "#e8c878", leaf = "#efe4c8", night = "#1e2a50";
constexpr Rect front{-34, -28, 68, 56}, back{-102, -28, 68, 56};
/// Where the item's own origin lies, so that the hinge's middle stands a little left of the window's.
constexpr Point place = middle + Point{-30, 24} + Point{.9 * 34, -.28 * 34} * scale + Point{0, 6} * scale;
constexpr Placement table{Point{.9, -.28} * scale, Point{.42, .62} * scale, place + Point{0, -6} * scale};

/// Phases 1 to 6: new, waxing crescent, first quarter, full, last quarter, waning crescent.
Node moon(Point at, double radius, int phase) {
    const Node lit =
        oval(at, {radius}, radial({{0, "#fff6d8"}, {.8, gilt}, {1, "#b89850"}}, {.centre = {.4, .4}}));
    Node face{glow(at, {radius * 1.5}, gilt, .25), oval(at, {radius}, "#141a34"),
              ovalLine(at, {radius}, tone(gilt, -.2), .35)};
    const Path disc = ring(at, {radius});
    if (phase == 2 || phase == 6)
        face += Node{lit, oval(at + Point{radius * (phase == 2 ? -.5 : .5), 0}, {radius * 1.02}, "#141a34")}
                    .clipped(disc);
    else if (phase == 3 || phase == 5)
        face += lit.clipped(Rect{phase == 3 ? at.x : at.x - radius, at.y - radius, radius, 2 * radius});
    else if (phase == 4)
        face += lit;
    return face;
}

Node cover() {
    Random random("almanac cover");
    Node stars;
    for (int star = 0; star < 16; ++star)
        stars += dot(random.within({-28, -22, 56, 44}), random.between(.4, .9), gilt);
    return {fill(Path(front), linear({{0, tone(card, .25)}, {1, card}}, {1, 1}))
                .filtered(grain({.frequency = {.6}, .strength = .25})),
            rectLine(front.inset(4), gilt, .6),
            rectLine(front.inset(5.2), gilt, .25),
            fill("M5 -13 C-4 -13 -10 -6 -10 0 C-10 7 -4 13 5 13 C-1 10 -4 5 -4 0 C-4 -5 -1 -10 5 -13Z", gilt)
                .at(2, 0),
            stars,
            line(segment({-33.4, -28}, {-33.4, 28}), tone(card, .5), .6),
            scuffs(random, front.inset(4), {.count = 10, .length = 4, .width = .25}).opacity(.5)};
}

/// The inside of the cover: the stars of the season, joined as a sailor would join them.
Node inside() {
    Random random("almanac chart");
    Node chart{fill(Path(back), linear({{0, tone(leaf, -.1)}, {.9, leaf}, {1, tone(leaf, -.3)}}, {1, 0})),
               rectLine(back.inset(4), tone(gilt, -.35), .5)};
    std::vector<Point> stars;
    for (int star = 0; star < 9; ++star)
        stars.push_back(random.within(back.inset(10)));
    for (std::size_t index = 1; index < stars.size(); ++index)
        if (index % 3)
            chart += line(segment(stars[index - 1], stars[index]), night, .2).dashed({.6, .6});
    for (Point star : stars)
        chart += dot(star, random.between(.6, 1.2), night);
    return Node{chart}.filtered(grain({.frequency = {.5}, .strength = .12}));
}

/// The right leaf: a band of night with the five moons, their phases the box's dials left to right.
Node page() {
    Node sheet{fill(Path(front), linear({{0, tone(leaf, -.35)}, {.08, leaf}, {1, tone(leaf, -.12)}}, {1, 0})),
               rectLine(front.inset(4), tone(gilt, -.35), .5), rect({-30, -10, 60, 20}, night),
               line(segment({-30, -10.6}, {30, -10.6}), gilt, .3),
               line(segment({-30, 10.6}, {30, 10.6}), gilt, .3)};
    for (int dial = 0; dial < 5; ++dial)
        sheet += moon({-24.0 + dial * 12, 0}, 4.6, level2::almanacDials[dial]);
    return Node{sheet}.filtered(grain({.frequency = {.5}, .strength = .12}));
}

Symbol cardView() {
    const View view{duskLightMap()};
    Symbol clip(open);
    clip.label("a1", 1).label("a2", open);
    clip.add(courtBehind(view, {640, 430}, 2.6));
    const Fold fold{table, front, cover(), inside(), page(), {}, 3};
    addFolding(clip, view, fold,
               Node{underShadow(Plane::oblique(table)(Path(front)), 5),
                    items::almanacCard().scaled(scale).at(place)},
               open);
    clip.touch({place.x - 260, place.y - 190, 520, 380}).frame(1);
    return clip;
}

const Export exportView{"VRN_2", "iner5", cardView};

} // namespace
} // namespace level2::art::item_views

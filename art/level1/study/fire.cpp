// The fire that somebody has left burning: coals, logs and low flames. It shines by itself.
#include "art/level1/study/study.h"

namespace level1::art::study {
namespace {

constexpr Colour ember = "#ff6a1a", whiteHeat = "#ffd870", charcoal = "#1d1214";

/// A lump that is dark on top and glows beneath. Heat runs from 0 to 1.
Node coal(Random& random, double heat) {
    std::vector<Point> corners;
    for (double angle : steps(0, 300, 60))
        corners.push_back(polar({1.9, 1.35}, angle + random.spread(22)) * random.between(.7, 1.2));
    const Colour underside = mix("#7a1c0c", mix(ember, whiteHeat, heat * .6), heat);
    const Paint skin = linear({{0, mix("#3c3032", "#6a2412", heat)}, {.5, charcoal}, {1, underside}});
    return Node{fill(polygon(corners), skin),
                line(polyline({corners[0], corners[1], corners[2], corners[3]}), underside, .16)}
        .scaled(random.between(.6, 1.35));
}

/// One rank of coals across the firebox, which leaves a gap in the middle.
Node rankOfCoals(Random& random, double halfWidth, double gap) {
    Node rank;
    for (double x : steps(gap, halfWidth, 2.3)) {
        for (double side : {-1, 1}) {
            const double heat = random.between(.35, 1) * (1 - .6 * x / halfWidth);
            const Point place{side * (x + random.spread(1)), random.between(-1.8, -.2)};
            rank += coal(random, heat).at(place);
        }
    }
    return rank;
}

Node log(Random& random, double length) {
    const Rect trunk{-length / 2, -3.8, length, 7.6};
    Node wood = rect(trunk, linear({{0, "#4a3028"}, {.4, charcoal}, {.8, "#521a0e"}, {1, ember}}), 1.8);
    for (double x : steps(trunk.x + 3, trunk.right() - 4, 2.6)) {
        const Point start{x + random.spread(1), random.between(-2, 1)};
        const Path crack =
            polyline({start, start + Point{random.spread(.7), 1.3}, {x + random.spread(1), 3.3}});
        wood += line(crack, ember, random.between(.12, .36)).opacity(random.between(.4, 1));
    }
    for (double y : {-2.2, -.4, 1.5})
        wood += line(segment({trunk.x + 2, y}, {trunk.right() - 2, y + random.spread(.6)}),
                     y > 0 ? ember : black, .2)
                    .dashed({random.between(2, 6), 1.5, 1, 2});
    const Point end{trunk.right() - 1, 0};
    wood += oval(end, {2.2, 3.8}, radial({{0, whiteHeat}, {.4, "#c8400e"}, {1, charcoal}}));
    wood += ovalLine(end, {1.2, 2.1}, charcoal, .2);
    return wood;
}

Path tongue(Random& random, double height) {
    const double girth = height * random.between(.13, .2), lean = random.spread(height * .2);
    return Path(Point{-girth, 0})
        .curveTo({-girth * 1.7, -height * .35}, {lean * 2, -height * .55}, {lean * .4, -height})
        .curveTo({lean * 2 + girth, -height * .65}, {girth * 1.8, -height * .4}, {girth, 0})
        .curveTo({0, girth}, {-girth, 0});
}

Node flames(Random& random, double height, Colour root, Colour tip) {
    Node sheet;
    for (double x : steps(-19, 19, 3.2)) {
        const double reach = height * random.between(.45, 1) * (1 - x * x / 620);
        sheet +=
            fill(tongue(random, reach), linear({{0, tip, .25}, {.45, tip, .85}, {.85, root}, {1, root, .2}}))
                .at(x, 0);
    }
    return sheet;
}

} // namespace

Node fire(const Camera& camera, Position foot) {
    Random random("study fire");
    const auto atDepth = [&](double depth) { return camera.at({foot.x, foot.y, foot.z + depth}); };
    const Plane floor = camera.plane(foot, {.x = 1}, {.z = 1});
    const Node blaze{
        glow({0, -16}, {46, 36}, "#ff5a14", .55),
        flames(random, 40, ember, "#d8300a").filtered(blur(1.1, .2)).at(0, -7),
        flames(random, 30, whiteHeat, ember).filtered(blur(.3, .2)).at(0, -7),
        log(random, 40).rotated(-17).at(-7, -12),
        log(random, 38).scaled(-1, 1).rotated(21).at(9, -12),
        flames(random, 15, "#fff6c8", "#ffa028").filtered(blur(.25, .2)).at(0, -7),
        log(random, 54).rotated(2).at(0, -5),
        motes(random, {-20, -56, 40, 36}, {.count = 26, .colour = "#ffc860", .radius = .36}),
    };
    Node hearthful{glow({0, 0}, {44, 26}, ember, .8).at(floor.at({0, 26})), blaze.at(atDepth(35))};
    hearthful += glow({0, 0}, {19, 15}, "#171215").at(floor.at({0, 16}));
    hearthful += glow({0, 0}, {22, 13}, "#171215").at(floor.at({0, 17}));
    for (double depth : steps(0, 21, 3))
        hearthful += rankOfCoals(random, 31, depth < 5 ? 0 : 12 + depth * .35).at(atDepth(32 - depth));
    return hearthful;
}

} // namespace level1::art::study

// The fire that somebody has left burning: coals, logs and low flames. It shines by itself.
#include "art/level1/study/study.h"

#include <cmath>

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

/// Coals heaped round a bare patch of ash, from the back of the firebox to the front.
Node bedOfCoals(Random& random, const Camera& camera, Position foot) {
    Node bed;
    for (double depth : steps(-33, -4, .07)) {
        const Point place{random.spread(34), -depth};
        const double fromKey = distance({}, {place.x / 14, (place.y - 18) / 9.5});
        const double fromHeart = distance({}, {place.x / 34, (place.y - 30) / 27});
        if (fromKey < 1 || fromHeart > random.between(.7, 1.05))
            continue;
        const double heat = random.between(.45, 1) * (1 - .55 * fromHeart);
        bed += Node{glow({0, .6}, {4, 2}, ember, heat), coal(random, heat)}.at(
            camera.at({foot.x + place.x, foot.y + .8, foot.z + place.y}));
    }
    return bed;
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

/// A flame sways one way and then the other as it rises.
Path tongue(Random& random, double height) {
    const double girth = 1 + height * random.between(.05, .1), phase = random.between(0, 360);
    const double sway = height * random.between(.05, .12);
    std::vector<Point> outline;
    for (double along : steps(-1, 1, .05)) {
        const double up = 1 - std::abs(along),
                     width = girth * sine(180 * std::pow(up, .55)) * (1.2 - up * .6);
        outline.push_back({sway * up * sine(phase + 400 * up) + std::copysign(width, along), -height * up});
    }
    return polygon(outline);
}

Node flames(Random& random, double height, Colour root, Colour tip) {
    Node sheet;
    for (double x : steps(-20, 20, 2.5)) {
        const double reach = height * random.between(.3, 1) * (1 - x * x / 640);
        const Paint burning = linear({{0, tip, .3}, {.35, tip, .8}, {.75, root, .9}, {1, root, .3}});
        sheet += fill(tongue(random, reach), burning).at(x + random.spread(1), 0);
    }
    return sheet;
}

} // namespace

Node fire(const Camera& camera, Position foot) {
    Random random("study fire");
    const Plane floor = camera.plane(foot, {.x = 1}, {.z = 1});
    const Node blaze{
        glow({0, -18}, {46, 40}, "#ff5a14", .5),
        flames(random, 56, ember, "#b82808").filtered(blur(1.2, .2)).at(0, -4),
        flames(random, 50, "#ffb038", "#f05010").filtered(blur(.25, .2)).at(0, -5),
        flames(random, 36, "#fff0b0", "#ffa028").filtered(blur(.3, .2)).at(0, -5),
        log(random, 36).rotated(-15).at(-10, -10),
        log(random, 34).scaled(-1, 1).rotated(24).at(12, -11),
        flames(random, 27, whiteHeat, ember).filtered(blur(.25, .2)).at(0, -4),
        log(random, 50).rotated(3).at(-1, -4.4),
        flames(random, 11, whiteHeat, ember).filtered(blur(.3, .2)).at(0, 1),
        motes(random, {-20, -60, 40, 36}, {.count = 30, .colour = "#ffc860", .radius = .36}),
    };
    const Node ash = glow({0, 0}, {20, 14}, "#171215").at(floor.at({0, 18}));
    return {glow({0, 0}, {42, 24}, ember, .9).at(floor.at({0, 25})),
            blaze.at(camera.at({foot.x, foot.y, foot.z + 35})), ash, ash, bedOfCoals(random, camera, foot)};
}

} // namespace level1::art::study

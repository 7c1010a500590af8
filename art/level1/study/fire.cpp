// The fire that somebody has left burning: coals, logs and low flames. It shines by itself.
#include "art/level1/study/study.h"

#include <cmath>

namespace level1::art::study {
namespace {

constexpr Colour ember = "#ff6a1a", whiteHeat = "#ffd870", charcoal = "#1d1214";

/// A broken lump, dark and ashen on top, glowing beneath and in its cracks. Heat runs from 0 to 1.
Node coal(Random& random, double heat) {
    std::vector<Point> corners;
    for (double angle : steps(0, 320, 40))
        corners.push_back(polar({1.9, 1.25}, angle + random.spread(14)) * random.between(.65, 1.25));
    const Colour underside = mix("#7a1c0c", mix(ember, whiteHeat, heat * .7), heat);
    const Paint skin = linear({{0, mix("#4a4040", "#6a2412", heat * .5)},
                               {.3, charcoal},
                               {.7, underside},
                               {1, mix(underside, whiteHeat, .4)}});
    const Point split = corners[1] * .2;
    const Path crack = polyline({corners[5] * .7, split, corners[2] * .6});
    return Node{
        fill(polygon(corners), skin),
        fill(polygon({corners[2], corners[3], corners[4], split}), "#5a5050").opacity(.35 * (1 - heat)),
        line(crack, underside, .22).opacity(heat)}
        .rotated(random.spread(30))
        .scaled(random.between(1.1, 2));
}

/// Coals heaped round a bare patch of ash, from the back of the firebox to the front.
Node bedOfCoals(Random& random, const Camera& camera, Position foot) {
    Node bed;
    for (double depth : steps(-33, -4, .24)) {
        const Point place{random.spread(34), -depth};
        const double fromKey = distance({}, {place.x / 14, (place.y - 18) / 9.5});
        const double fromHeart = distance({}, {place.x / 34, (place.y - 30) / 27});
        if (fromKey < 1 || fromHeart > random.between(.7, 1.05))
            continue;
        const double heat = random.between(.6, 1) * (1 - .4 * fromHeart);
        bed += Node{glow({0, .6}, {6, 3}, ember, heat), coal(random, heat)}.at(
            camera.at({foot.x + place.x, foot.y + .8, foot.z + place.y}));
    }
    return bed;
}

/// Ridged bark along a log, split here and there into plates.
Node bark(Random& random, Rect trunk) {
    Node ridges;
    for (double y : steps(trunk.y + 1, trunk.bottom() - 1, 1.2)) {
        Path ridge(Point{trunk.x + 1, y});
        for (double x : steps(trunk.x + 4, trunk.right() - 1, 3))
            ridge.lineTo({x, y + random.spread(.35)});
        const double depth = 1 - std::abs(y) / 4;
        ridges += line(ridge, "#120c0c", .25 + .2 * depth).opacity(.8);
        ridges += line(ridge, "#6a5040", .12).at(0, -.3).opacity(.5 * depth);
    }
    for (int split = 0; split < int(trunk.width / 4); ++split) {
        const double x = random.between(trunk.x + 2, trunk.right() - 3), y = random.between(-3, 2);
        ridges += line(segment({x, y}, {x + random.spread(.5), y + random.between(.8, 1.6)}), "#0c0808", .3);
    }
    return ridges;
}

/// Where the wood has burnt through the bark: a few fissures glowing underneath.
Node charring(Random& random, Rect trunk) {
    Node glowing;
    for (int fissure = 0; fissure < 3; ++fissure) {
        const double x = random.between(trunk.x + 4, trunk.right() - 8), y = random.between(1, 2.8);
        const Path crack = Path(Point{x, y}).curveTo({x + 2, y - .6}, {x + 4, y + .5}, {x + 6, y - .2});
        glowing +=
            Node{line(crack, ember, .7).opacity(.5).filtered(blur(.4, .1)), line(crack, whiteHeat, .2)};
    }
    return glowing;
}

/// The sawn end: pale wood ringed by its years, inside dark bark, charred where the fire licks it.
Node endGrain(Random& random, Point end) {
    Node grainRings{oval(end, {2.3, 3.8}, "#1a1210"),
                    oval(end, {1.85, 3.2}, radial({{0, "#d8a878"}, {.7, "#a06a40"}, {1, "#5a3018"}}))};
    for (double ring : {.4, .75, 1.1, 1.45})
        grainRings += ovalLine(end + Point{random.spread(.08), 0}, {ring * .56, ring}, "#6a4024", .1);
    grainRings += line(segment(end, end + Point{.9, -2.6}), "#2a1810", .16);
    grainRings +=
        ovalLine(end, {2.1, 3.6}, linear({{0, ember, 0}, {.6, ember, 0}, {1, whiteHeat}}, downwards), .5);
    return grainRings;
}

Node log(Random& random, double length) {
    const Rect trunk{-length / 2, -3.8, length, 7.6};
    const Paint round =
        linear({{0, "#4e3a30"}, {.25, "#30221c"}, {.6, charcoal}, {.85, "#4a160c"}, {1, ember}}, downwards);
    return {rect(trunk, round, 1.8), bark(random, trunk), charring(random, trunk),
            endGrain(random, {trunk.right() - 1, 0})};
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

// The glass and the bronze: the mirror segments, the lens, the red filter, the round mirror and the five
// medallions.
#include "art/level2/court/court.h"
#include "art/level2/items/draw.h"

namespace level2::art::items {
namespace {

/// A square tile lying a little tilted towards the eye.
Plane tilted() {
    return Plane::oblique({.xAxis = {.86, -.3}, .yAxis = {.36, .78}, .origin = {0, 0}});
}

/// A round glass in a rim, lying tilted: the rim's thickness shows below, the glass takes the sky.
Node ringed(Colour rimColour, const Paint& glass, double radius) {
    const Radii top{radius, radius * .62};
    return {disc({}, top, 6, tube(tone(rimColour, -.2)), metal(rimColour, {1, 1})),
            oval({0, .6}, {radius * .82, radius * .62 * .82}, glass),
            line("M-24 -6 C-18 -14 -6 -18 6 -17", white, 2.4).scaled(radius / 36).opacity(.75),
            line("M10 12 C18 10 22 6 24 2", white, 1.2).scaled(radius / 36).opacity(.4)};
}

} // namespace

Path segmentOutline(int notch) {
    switch (notch) {
    case 1: // a square step out of the corner
        return "M-32 -32 L14 -32 L14 -14 L32 -14 L32 32 L-32 32Z";
    case 2: // a round bite out of the corner
        return "M-32 -32 L10 -32 C10 -18 18 -10 32 -10 L32 32 L-32 32Z";
    case 3: // the corner cut off straight
        return "M-32 -32 L8 -32 L32 -8 L32 32 L-32 32Z";
    default: // a V cut into the corner
        return "M-32 -32 L12 -32 L8 -8 L32 -12 L32 32 L-32 32Z";
    }
}

Node mirrorSegment(int notch) {
    const Plane face = tilted();
    const Path outline = face(Path(segmentOutline(notch)));
    const Paint silvered =
        linear({{0, "#e8f0f8"}, {.35, "#9ab0c8"}, {.55, "#dfe8f2"}, {1, "#5a6a80"}}, {1, 1});
    return {fill(outline, "#3a4250").at(2, 4), fill(outline, "#aab4c0").at(1, 2), fill(outline, silvered),
            // The bevel: a bright band round the edge, darker where it turns away from the light.
            line(outline, linear({{0, "#ffffff"}, {1, "#4a5870"}}, {1, 1}), 7).clipped(outline).opacity(.55),
            line(outline, "#f4f8ff", 1.4).opacity(.8),
            line(face(Path("M-20 16 L8 -20 M-8 22 L16 -6")), white, 2.6).opacity(.45),
            glow(face(Point{-18, 18}), {10, 5}, "#6a4a3a", .35)};
}

Node lens() {
    return ringed(brassy, radial({{0, "#e8f4f4", .7}, {.7, "#9ac0c8", .6}, {1, "#4a6a78", .8}}), 38);
}

Node redFilter() {
    return ringed(tone(brassy, -.1), radial({{0, "#ff6a50"}, {.6, "#c8202a"}, {1, "#6a0a14"}}), 34);
}

Node silverMirror() {
    const Node clip{rect({-6, -44, 12, 16}, metal("#8a8a90", downwards), 2), dot({0, -38}, 2, "#2a2a30"),
                    line("M-4 -28 V-22 M4 -28 V-22", "#6a6a72", 2)};
    return {ringed("#a8acb8",
                   linear({{0, "#f4f6ff"}, {.45, "#9aa4c0"}, {.6, "#e4e8f4"}, {1, "#5a6078"}}, {1, 1}), 36)
                .at(0, 4),
            clip};
}

Node medallion(int creature) {
    Random random("medallion " + std::to_string(creature));
    constexpr Radii top{38, 26};
    const Node body = disc({0, -3}, top, 6, tube(tone(bronzeCast, -.3)),
                           radial({{0, tone(bronzeCast, .35)}, {1, tone(bronzeCast, -.15)}},
                                  {.centre = {.35, .3}, .radius = .8}));
    const Node figure = court::creatureRelief(court::creatures[creature - 1], "#d8a868", 1.3)
                            .scaled(1, top.y / top.x)
                            .at(0, -3);
    // Verdigris and grime settle in the sunk field round the raised creature.
    const Node field{oval({0, -3}, {31, 21}, radial({{0, "#5a4024"}, {.8, "#6a4a28"}, {1, "#3a2814"}})),
                     glow({14, 6}, {10, 5}, "#4e8a70", .7), glow({-16, 8}, {8, 4}, "#4e8a70", .6)};
    return {body,
            field,
            ovalLine({0, -3}, {32, 21.6}, tone(bronzeCast, -.5), 1.4),
            ovalLine({0, -3.6}, {34, 23}, tone(bronzeCast, .5), .6).opacity(.6),
            figure,
            tarnish(random, {-30, -20, 60, 34}, 7, 4),
            glint({-22, -16}, 3)};
}

} // namespace level2::art::items

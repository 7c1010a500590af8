// After the shower the sun breaks through low on the left, behind the leaning tree: its leaves scatter it
// in warm patches over the wall, the gate and the flags, and under the crown the shade is deep and green.
// The wet stone out of the sun takes the sky's cool blue.
#include "art/level3/gate/gate.h"

namespace level3::art::gate {
namespace {

constexpr Colour sunPatch = "#ffd890", shade = "#1c2420";

/// Sun through gaps in the leaves: flattened ovals on the flags, rounder ones on the upright faces.
Node dapple() {
    Random random("gate dapple");
    Node patches;
    for (int i = 0; i < 60; ++i) {
        const double x = random.between(-600, 560), z = random.between(300, wallZ - 20);
        const double s = camera.focalLength / z;
        // Each patch a cluster of small spots, as the gaps in the leaves let it through.
        const Point centre = camera({x, 0, z});
        patches += glow(centre, {random.between(16, 44) * s, random.between(4, 10) * s}, sunPatch,
                        random.between(.7, 1));
        for (int k = 0; k < 4; ++k)
            patches += glow(centre + Point{random.spread(30) * s, random.spread(5) * s},
                            {random.between(5, 12) * s, random.between(2, 4) * s}, "#ffe0a0", .8);
    }
    for (int i = 0; i < 30; ++i) {
        const double x = random.between(-wallHalf, wallHalf), y = random.between(40, wallHeight);
        patches += glow(camera({x, y, wallZ}), {random.between(8, 24), random.between(6, 16)}, sunPatch,
                        random.between(.4, .8));
    }
    for (int i = 0; i < 10; ++i)
        patches +=
            glow(camera({random.between(armouryLeft, armouryRight), random.between(30, 250), armouryFront}),
                 {random.between(8, 20), random.between(6, 14)}, sunPatch, random.between(.4, .7));
    return patches.screened();
}

} // namespace

Node roomLight() {
    const Point gateFoot = camera({0, 0, wallZ});
    return {rect(stage, linear({{0, "#6e7a6c"}, {.45, "#5a665c"}, {1, "#465048"}})),
            // The low sun over the wall on the left, warming everything it reaches.
            glow({180, 120}, {760, 420}, "#c8a068", .8).screened(),
            glow({640, 300}, {380, 260}, "#b09060", .45).screened(),
            // Under the leaning tree's crown the light is green and dim; the right side lies in cool shade.
            glow({300, 320}, {360, 220}, shade, .65), glow({220, 560}, {320, 140}, shade, .55),
            glow({1260, 300}, {200, 360}, "#1a2630", .3),
            // The foot of the wall and the gate's threshold lie in the wall's own shade.
            rect({0, gateFoot.y - 40, 1280, 50}, linear({{0, "#22302a", 0}, {1, "#22302a", .4}})),
            // The armoury's side, away from the sun, and the ground in its lee.
            glow({1000, 420}, {110, 140}, "#1e2a2c", .4), dapple(),
            // The near flags fall into the shade of leaves over the eye.
            rect({0, 560, 1280, 160}, linear({{0, "#141c18", 0}, {1, "#141c18", .5}})), vignette(stage, .6)};
}

Node air() {
    Random random("gate drops");
    Node drops, shafts;
    // A few drops still falling from the leaves.
    for (int i = 0; i < 34; ++i) {
        const Point at{random.between(40, 620), random.between(140, 640)};
        const double length = random.between(6, 12);
        drops += line(segment(at, at + Point{0, length}), "#f6f2e4", 1.1).opacity(random.between(.25, .5));
    }
    // Thin streaks of sun slant down through the crown from the upper left.
    const Point along{.5, .87}, across{along.y, -along.x};
    for (int i = 0; i < 7; ++i) {
        const Point start{random.between(60, 520), random.between(60, 160)};
        const double width = random.between(6, 22), length = random.between(300, 520);
        const Point end = start + along * length;
        shafts += fill(
            polygon({start, end, end + across * width, start + across * width}),
            linear({{0, "#fff0c0", 0}, {.3, "#fff0c0", random.between(.3, .6)}, {1, "#fff0c0", 0}}, along));
    }
    return {Node{shafts}.filtered(blur(5)).opacity(.45).screened(), Node{drops},
            glow({600, 470}, {760, 50}, "#e8e8dc", .16)};
}

} // namespace level3::art::gate

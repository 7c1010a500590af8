// Early morning in the court: the sun is low behind the canopy on the right and comes through it in broken
// green-gold patches; the shade is cool and blue with mist, and the mist lies low over the paving.
#include "art/level3/court/court.h"

namespace level3::art::court {
namespace {

constexpr Colour ambient = "#2e3c4c", fillMist = "#5a6a70", patch = "#ffc860";

/// Sun through gaps in the leaves: bright ovals on the paving, flattened by the floor, along the rays.
Node dapple(Random& random) {
    Node patches;
    for (int i = 0; i < 46; ++i) {
        const double x = random.between(leftX + 40, rightX - 40),
                     z = random.between(nearZ + 40, backWallZ - 40);
        const double s = 640 / z;
        patches += glow(camera({x, 0, z}), {random.between(18, 46) * s, random.between(5, 12) * s}, patch,
                        random.between(.6, 1));
    }
    // Patches on the back wall, the column's top and the basin's rim.
    for (int i = 0; i < 14; ++i)
        patches += glow(camera({random.between(leftX, rightX), random.between(60, 300), backWallZ}),
                        {random.between(8, 22), random.between(6, 14)}, patch, random.between(.4, .8));
    patches += glow(camera({-200, 2 * drumRadius, drumZ}), {110, 14}, patch, .7);
    patches += glow(camera({basinMiddle.x + 30, rimHeight, basinMiddle.z}), {60, 10}, patch, .6);
    patches += glow(camera({stepsFoot + 150, 120, stepsNear}), {80, 60}, patch, .55);
    // One patch falls across the bones under the fig.
    patches += glow(legBoneOnStage() + Point{10, -10}, {110, 30}, patch, .75);
    return patches.screened();
}

/// Shadows cast down and to the left, away from the sun.
Node shadows() {
    constexpr Colour deep = "#141c28";
    return {
        glow(camera({-240, 0, drumZ + 10}) + Point{-60, 30}, {240, 40}, deep, .7),
        glow(camera({basinMiddle.x - 70, 0, basinMiddle.z}), {120, 22}, deep, .7),
        glow(camera({stepsFoot - 60, 0, stepsNear + 60}), {90, 20}, deep, .6),
        // The fig's crown shades the front right, over the bones.
        glow({1140, 520}, {220, 140}, deep, .4),
        // The foot of the walls, which the sky cannot reach.
        glow(camera({0, 0, backWallZ - 10}), {420, 30}, deep, .5),
        glow(camera({leftX, 40, 700}), {80, 220}, deep, .4),
    };
}

} // namespace

Node roomLight() {
    Random random("court light");
    return {
        rect(stage, ambient),
        glow({640, 360}, {760, 420}, fillMist, .9),
        // The low sun over the canopy on the right, warming the upper right of the court.
        glow({1080, 120}, {760, 460}, "#a8a060", 1).screened(),
        glow({860, 420}, {380, 200}, "#6a6040", .6).screened(),
        glow(camera({rightX - 60, 200, stepsFar}), {220, 200}, "#a89870", .6).screened(),
        shadows(),
        dapple(random),
        // The hall's own warmth beyond the archway.
        glow(camera({leftX - 40, 40, (archNear + archFar) / 2}), {80, 110}, "#b08868", .9).screened(),
        vignette(stage, .7),
    };
}

Node air() {
    Random random("court air");
    Node shafts;
    // Separate streaks of sun through the mist, slanting down to the left from the canopy's gaps.
    const Point along{-.55, .83};
    const Point across{along.y, -along.x};
    for (int i = 0; i < 9; ++i) {
        const Point start{random.between(600, 1250), random.between(-40, 60)};
        const double width = random.between(10, 40), length = random.between(500, 800);
        const Point end = start + along * length;
        shafts += fill(
            polygon({start, end, end + across * width, start + across * width}),
            linear({{0, "#fff4c8", 0}, {.25, "#fff4c8", random.between(.4, .8)}, {1, "#fff4c8", 0}}, along));
    }
    return {
        shafts.filtered(blur(6)).opacity(.6).screened(),
        // Mist lying low over the paving, thicker at the back.
        rect({0, 350, 1280, 120}, linear({{0, mist, 0}, {.5, mist, .18}, {1, mist, 0}})),
        glow({300, 470}, {420, 40}, mist, .25),
        glow({800, 430}, {500, 40}, mist, .22),
        motes(random, {600, 80, 600, 420}, {.count = 120, .colour = "#fff0c0", .radius = 1.2}),
    };
}

} // namespace level3::art::court

// The van draws up before the house, and the restorer walks to the porch with a lantern.
#include "art/level1/cut_scenes/cast.h"
#include "art/level1/cut_scenes/paving.h"
#include "art/level1/cut_scenes/shots.h"
#include "art/shell/manor.h"

namespace level1::art::cut_scenes {
namespace {

// Builds the outdoor shot in which the van brakes and the figure with the lantern walks up to the
// door. The still scenery is assembled into two pictures, houseFront at the back and gatepost in
// front, and arrive adds the moving figure and the van between them, in that order. Motion comes
// from functions of the frame number, and scaleAt turns a height on the stage into a size for both
// van and walker.
constexpr Point doorstep{730, 508}, moon{1010, 150};
constexpr double yardEdge = 526, horizon = 452;
constexpr int parks = 40, getsOut = 48;

/// Drawing units to a centimetre, for what stands at a height on the stage.
double scaleAt(double y) {
    // Size is 0 at the horizon and 1 at y = 692, 240 units below it; the van at y = 672 gets 220 /
    // 240, about .92.
    return (y - horizon) / 240;
}

// Two rows of firs, the paler one first. Trees gain .16 of height per unit away from x = 700, so
// one at x = 1200 is 80 taller and the wood dips behind the house.
Node woods(Random random) {
    Node trees{woodedRidge(random, {420, 18, 26, "#2b4a72"}), mist(random, {0, 450, 1280, 30}, 12, .3)};
    for (Colour depth : {Colour("#1c3458"), Colour("#0f1d3a")}) {
        Path firs;
        for (double x : steps(-10, 1290, 44))
            firs +=
                fir(random, {x + random.spread(16), 535}, random.between(90, 130) + std::abs(x - 700) * .16);
        trees += Node{fill(firs, depth).filtered(rimLight({1, -1}, .25)),
                      mist(random, {0, 490, 1280, 30}, 9, .16)};
    }
    return trees;
}

Node urn(Random& random) {
    const Paint roundness =
        linear({{0, "#141a38"}, {.6, "#46557e"}, {.9, "#8aa4c4"}, {1, "#46557e"}}, rightwards);
    return {block({-13, -34, 26, 34}, "#333e66"), moulding({-13, -38}, 26, {{4, 3}}, "#56688f"),
            turned({{8, 0}, {3, 5}, {4, 9}, {14, 15}, {12, 26}, {17, 30}}, roundness).at(0, -38),
            foliage(random, {0, -72}, {16, 9}, "#0b1c2e"), foliage(random, {-12, -58}, {5, 13}, "#0b1c2e")};
}

Node terrace(Random random) {
    const Node baluster = stamp(turned({{3, 0}, {1.6, 3}, {4, 8}, {1.6, 17}, {3, 21}}, tube("#4a5880")));
    Node wing;
    for (double x : steps(104, 740, 11))
        if (random.chance(.93))
            wing += baluster.at(x, -4);
    wing += Node{block({96, -30, 650, 5}, "#56688f"), block({96, -5, 650, 7}, "#2a3358")};
    for (double x : {100, 330, 560})
        wing += urn(random).at(x, 3);
    Node garden;
    for (double x : steps(20, 1280, 52))
        if (std::abs(x - doorstep.x) > 110)
            garden += foliage(random, {x, 510}, {38, random.between(16, 30)}, "#0b1c2e");
    // One wing is drawn, its ledges starting at x = 96; mirroring it about the doorstep leaves 192
    // units between the ledges. The garden is already in stage coordinates and isn't moved.
    return {garden, mirrored(wing).at(doorstep.x, yardEdge + 8)};
}

Node yard(Random random) {
    return {cobbles(random.fork("stones"), yardEdge, 3, "#1c2748", "#3c5078"),
            glow({doorstep.x - 90, 560}, {420, 60}, nightfall, .55),
            wetGleam(random, {doorstep.x, 538}, {56, 170}, lamplight),
            wetGleam(random, {moon.x - 30, 560}, {70, 160}, moonlight).opacity(.6),
            rect({0, 600, 1280, 120}, linear({{0, nightfall, 0}, {1, nightfall, .6}}))};
}

Node oldOak(Random random) {
    const Node limbs{fill(bareTree(random, {{170, 530}, -92, 130, 34}), nightfall),
                     fill(bareTree(random, {{168, 450}, -48, 74, 15}), nightfall),
                     fill(bareTree(random, {{168, 430}, -128, 70, 14}), nightfall)};
    return {glow({200, 340}, {330, 220}, haze, .3), limbs.filtered(rimLight({1, -1}, .35))};
}

Picture houseFront() {
    Random random("forecourt");
    // Each named fork gives its part a stream of its own, so changing how much one part draws does
    // not reshuffle the others.
    return Picture(Node{nightSky(moon, 96), woods(random.fork("woods")), oldOak(random.fork("oak")),
                        yard(random.fork("yard")), manor().scaled(1.06).at(doorstep),
                        terrace(random.fork("terrace")), mist(random, {0, 535, 1280, 40}, 20, .22),
                        fireflies(random.fork("fireflies"), {60, 440, 1160, 120}, 20), vignette(stage, .6)},
                   stage)
        .withDetail(1.15);
}

Picture gatepost() {
    Random random("near gate");
    const Node post = pier(random, 1).filtered(grain({.frequency = {.3, .3}, .strength = .4}));
    const Node lamp{lantern().scaled(1.2).at(0, -pierHeight), halo({0, -pierHeight - 22}, 110)};
    // Shifts the point (1170, 724) to the origin, enlarges about it, then sets it down at (1170,
    // 740): the end at x = 1040 lands at 1170 - 130 * 1.3 = 1001.
    const Node gate = railing({1170, 560}, {1040, 560}, 7, 36).at(-1170, -724).scaled(1.3).at(1170, 740);
    return {Node{gate.filtered(rimLight({1, -1}, .4)), Node{post, lamp}.scaled(1.7).at(1215, 740),
                 fill(grass(random, {980, 730, 320, 8}, 40, 64), "#04060f")},
            {950, 220, 400, 520}};
}

// The distance still to go shrinks with the square of left, so the van slows all the way to parks.
// Halfway through the ramp it has covered 520 * .75 = 390.
double braking(int frame) {
    const double left = 1 - ramp(frame, 0, parks);
    return 520 * (1 - left * left);
}

// Size follows the interpolated y, falling from about .81 to .56 on the way. The figure is
// invisible until getsOut, then fades in over six frames.
Key walker(int frame) {
    const Point place = between({470, 646}, {668, 586}, ramp(frame, getsOut, 104));
    return {
        .x = place.x, .y = place.y, .scale = scaleAt(place.y), .alpha = ramp(frame, getsOut, getsOut + 6)};
}

} // namespace

void arrive(Shot& shot) {
    shot.camera([](int frame) { return blend({}, {{700, 420}, 1.2}, glide(frame, 10, 130)); });
    shot.add(houseFront());
    // Goes in before the figure and follows the same walker key, so the light keeps to its feet.
    const Node lanternLight{glow({0, 0}, {60, 9}, black, .8), glow({40, 0}, {130, 26}, lamplight, .45),
                            halo(carriedLantern, 130, 1.2)};
    shot.add(Picture(lanternLight).withDetail(.5), walker);
    shot.addPoses(
        walkWithLantern(1.5), [](int frame) { return stride(frame - getsOut); }, walker);
    addVan(
        shot, [](int frame) { return Key{.x = braking(frame) - 200, .y = 672, .scale = scaleAt(672)}; },
        braking, [](int frame) { return 1 - ramp(frame, parks + 2, getsOut); });
    shot.add(gatepost(), standingAt({-50, 0}));
    shot.cue("t8", 1);
    shot.cue("ss5", getsOut + 4);
    shot.fade(7, 8);
}

} // namespace level1::art::cut_scenes

// Daylight drops through the grating's mouth in one dusty shaft and lies in a warm patch on the floor; the
// rest of the vault is lit only by what the damp brick gives back, cold and green.
#include "art/level2/store/store.h"

namespace level2::art::store {
namespace {

Path onFloor(double left, double right, double near, double far, double y = 0) {
    return polygon(
        {camera({left, y, near}), camera({right, y, near}), camera({right, y, far}), camera({left, y, far})});
}

/// The mouth in the crown, and where its light lands.
constexpr double mouthLeft = hatch.x - 34, mouthRight = hatch.x + 34, mouthNear = hatch.z - 26,
                 mouthFar = hatch.z + 26;
constexpr double patchLeft = sunPatch.x - 46, patchRight = sunPatch.x + 52, patchNear = sunPatch.z - 34,
                 patchFar = sunPatch.z + 30;

} // namespace

Node roomLight() {
    const Point patch = camera(sunPatch);
    return {
        rect(stage, "#202c2c"),
        glow({640, 330}, {560, 300}, "#3a4a48", .9),
        // The green that the wet brick gives back, strongest low on the walls.
        glow(camera({-halfWidth, 60, 300}), {300, 280}, damp, .85),
        glow(camera({halfWidth, 60, 300}), {300, 280}, damp, .8),
        glow(camera({0, 120, backWallZ}), {300, 170}, "#4a6258", .6),
        // Daylight spilling off the grating's lip onto the crown round the mouth.
        glow(camera({hatch.x, 285, hatch.z}), {260, 130}, "#8a7452", .7).screened(),
        // Warm light thrown up from the patch on the floor.
        glow(patch + Point{0, -40}, {280, 150}, "#a0845a", .6).screened(),
        fill(onFloor(patchLeft, patchRight, patchNear, patchFar), "#d8c498").filtered(blur(7)).screened(),
        glow(patch, {190, 50}, "#c8ac78", .7).screened(),
        // The shaft itself lights what stands in it.
        fill(polygon({camera({mouthLeft, 300, mouthNear}), camera({mouthRight, 300, mouthFar}),
                      camera({patchRight, 0, patchFar}), camera({patchLeft, 0, patchNear})}),
             "#6a5a40")
            .filtered(blur(14))
            .screened(),
        // The dark under the shelves and round the vault's crown.
        glow(camera({0, 20, backWallZ - 20}), {300, 50}, "#0a1010", .7),
        // The crown beyond the shaft's reach.
        rect(stage, linear({{0, "#000000", .55}, {.35, "#000000", 0}})),
        vignette(stage, .9),
    };
}

Node shaft() {
    Random random("store shaft");
    Node streaks;
    for (int i = 0; i < 9; ++i) {
        const double share = random.between(0, 1), width = random.between(5, 16);
        const double topX = mouthLeft + share * (mouthRight - mouthLeft);
        const double footX = patchLeft + share * (patchRight - patchLeft);
        const double topZ = mouthNear + random.between(0, 1) * (mouthFar - mouthNear);
        const double footZ = patchNear + random.between(0, 1) * (patchFar - patchNear);
        const Point top = camera({topX, 290, topZ}), foot = camera({footX, 0, footZ});
        streaks += fill(polygon({top, top + Point{width * 1.6, 0}, foot + Point{width, 0}, foot}),
                        linear({{0, daylight, .32}, {.7, daylight, .12}, {1, daylight, .03}}))
                       .filtered(blur(3));
    }
    const Node sky{
        // The mouth of the grating, bright with the afternoon beyond it.
        fill(polygon({camera({mouthLeft, 300, mouthNear}), camera({mouthRight, 300, mouthNear}),
                      camera({mouthRight, 300, mouthFar}), camera({mouthLeft, 300, mouthFar})}),
             linear({{0, "#fff6d8"}, {1, "#f0c880"}})),
        glow(camera({hatch.x, 300, hatch.z}), {150, 60}, daylight, .6),
        // The iron frame of the mouth, and grass hanging over its lip.
        line(polygon({camera({mouthLeft, 300, mouthNear}), camera({mouthRight, 300, mouthNear}),
                      camera({mouthRight, 300, mouthFar}), camera({mouthLeft, 300, mouthFar})}),
             "#2a2a2e", 7),
        line(Path("M0 0 C2 10 -2 18 1 30 M6 0 C9 12 5 20 8 26 M-6 0 C-8 8 -5 16 -9 22"), "#6a8a3a", 1.6)
            .at(camera({mouthLeft + 12, 300, mouthNear})),
    };
    // Glass and tin in the shaft catch it, and the dust stirred where it lands hangs low over the patch.
    Node glints;
    for (const Position at :
         {Position{-20, shelfBoards[2] + 12, shelfFront + 8},
          Position{-65, shelfBoards[1] + 13, shelfFront + 8},
          Position{lorryFoot.x + 14, 26, lorryFoot.z - 10}, Position{hatch.x + 24, 150, hatch.z + 2}})
        glints += Node{glow(camera(at), {9, 9}, "#fff4d0", .8), dot(camera(at), 1.3, "#fffaf0")};
    const Node haze = glow(camera(sunPatch) + Point{0, -18}, {150, 40}, "#f0d8a0", .22);
    return {sky, Node{streaks}.screened(), Node{haze, glints}.screened(),
            motes(random, {camera({mouthLeft, 260, mouthNear}).x, 40, 300, 420},
                  {.count = 70, .colour = "#fff0c8", .radius = 1.3})};
}

Node air() {
    Random random("store air");
    return {glow({640, 380}, {700, 200}, "#6a8a80", .1),
            motes(random, {300, 200, 700, 300}, {.count = 30, .colour = "#c0d8c8", .radius = 1})};
}

} // namespace level2::art::store

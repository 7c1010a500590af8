// Close-up a25: the copper still on its furnace. The eight ingredients go into the pan one after another,
// each turning the brew another colour; with the pearl it boils, and the elixir runs from the tap into the
// flask, which rises into view.
#include "art/level4/laboratory/laboratory.h"
#include "art/level_kit/movement.h"

#include <array>

namespace level4::art::laboratory {
namespace {

// Stage K waits at frame stageAt[K - 1]. The sounds keep the frames 6, 19, 23, 36, 45, 56, 70, 114, 131, 142,
// 198 to 244, 256, 309, 320, 361 and 368, so no label stands on them.
constexpr std::array<int, 9> stageAt{1, 28, 62, 100, 160, 250, 290, 335, 370};

Shot stillShot() {
    const Rect s = stillOnStage();
    return {s.centre() + Point{22, -34}, 1.6};
}

Node grains(std::string_view name, Colour colour) {
    Random random(name);
    return motes(random, {-9, 4, 18, 30}, {.count = 26, .colour = colour, .radius = 1.4});
}

/// What goes into the pan at each stage, drawn about 40 units across round the origin.
Node ingredient(int k) {
    switch (k) {
    case 1: // the curl of willow bark
        return line(Path("M-14 10 C-10 -14 8 -20 14 -6 C18 4 6 6 4 -2"), "#b07a42", 6);
    case 2: // dew poured from its vial
        return {rect({-6, -30, 12, 30}, linear({{0, "#c0e0f0", .8}, {1, "#80a0c0", .9}}), 4).rotated(-120),
                line(Path("M8 6 C10 14 8 24 8 40"), "#c8e8f8", 3).opacity(.8)};
    case 3: // the dried marigold
        return {blossom("#f08a20").scaled(1.8), dot({}, 5, "#8a4a10")};
    case 4: // the amber drop
        return {fill(Path("M0 -16 C8 -4 12 4 8 10 C4 16 -4 16 -8 10 C-12 4 -8 -4 0 -16 Z"),
                     radial({{0, "#ffe080"}, {1, "#c06a10"}}, {.centre = {.4, .6}})),
                dot({-3, 4}, 2.4, white).opacity(.6)};
    case 5: // the salt, crushed in the mortar and tipped in
        return {vessel(8, "#b0a898").scaled(1.4).rotated(-50), grains("salt grains", "#f8f8f0")};
    case 6: // silver dust shaken from its paper twist
        return {fill(Path("M-10 -20 L10 -20 L0 0 Z"), face("#e0d8c0")), grains("silver dust", "#e0e8f0")};
    case 7: // the knotted root, chopped
        return {line(Path("M-16 0 C-8 -8 -4 8 4 0 C10 -6 14 4 18 0"), tube("#7a5030", {0, 1}), 7),
                line(Path("M-2 -10 L-2 10"), "#2a1a0a", 1.4)};
    case 8: // the river pearl
        return {dot({}, 7, ball("#f4f0e8")), dot({-2, -2.4}, 2, white)};
    }
    return {};
}

Node pourFromTap(double share) {
    const Point tap = camera({tapX, tapHeight, stillFoot.z - furnaceHalf});
    const Point flask = flaskOnStage();
    const double s = camera.focalLength / (stillFoot.z - furnaceHalf);
    const Point end = between(tap, flask + Point{0, -22 * s}, std::min(1.0, share * 2));
    return line(segment(tap + Point{0, 2 * s}, end), brewColour(8), 2 * s).opacity(.9);
}

Node flaskAt(double rise) {
    const double s = camera.focalLength / (stillFoot.z - furnaceHalf - 10);
    return flask(rise).scaled(s).at(flaskOnStage() + Point{0, 30 * (1 - rise)});
}

Symbol stages(const Shot& shot, const View& view) {
    Symbol clip(stageAt.back());
    for (int k = 1; k <= 9; ++k)
        clip.label("a" + std::to_string(k), stageAt[k - 1]);
    const Point pan = enlarged(panOnStage(), shot);
    for (int k = 1; k <= 8; ++k) {
        const int from = stageAt[k - 1], to = stageAt[k];
        // The pan as it stands, the next colour spreading through it as the ingredient sinks.
        clip.add(view.sprite(enlarged(still(k - 1), shot))).frames(from, to - 1);
        clip.add(view.sprite(enlarged(still(k, k == 8 ? .5 : 0), shot)))
            .frames(to - 12, to - 1)
            .fadeIn(to - 12, to - 1);
        // It comes in from above and drops into the pan.
        const Point above = pan + Point{-30, -260};
        clip.add(view.sprite(ingredient(k).scaled(2.4).at(above), closeUp))
            .frames(from + 1, to - 10)
            .key(from + 1, {.alpha = 0})
            .key(from + 4, {})
            .key(to - 12,
                 {.x = pan.x - above.x, .y = pan.y - above.y - 10, .scale = .8, .ease = Ease::QuadIn})
            .key(to - 10, {.x = pan.x - above.x, .y = pan.y - above.y, .scale = .5, .alpha = 0});
        addLockedSpot(clip, from, {pan.x - 150, pan.y - 90, 300, 170}, pan);
    }
    // With the pearl it boils; the tap opens and the flask fills and rises.
    const int last = stageAt[7], done = stageAt[8];
    clip.flipbook(last + 1, done - 1, 6, [&](double share) {
        return view.sprite(
            enlarged(Node{still(8, share), pourFromTap(share), flaskAt(std::min(1.0, share * 1.3))}, shot));
    });
    clip.add(view.sprite(enlarged(still(8), shot))).frame(done);
    const Point flask = enlarged(flaskOnStage(), shot);
    clip.add("obj46", view.thing(enlarged(flaskAt(1), shot), {flask.x - 60, flask.y - 120, 120, 130}))
        .frame(done);
    return clip;
}

Symbol stillCloseUp() {
    const Shot shot = stillShot();
    const View view = closeUpView(shot);
    Symbol panel;
    panel.add(view.backdrop({roomBehind(shot, 6), enlarged(furnace(), shot)},
                            Node{enlarged(furnaceFire(), shot), closeAir("still air")}));
    panel.add("mc25", stages(shot, view));
    return panel;
}

const Export a25("VRN_4", "a25", stillCloseUp);

} // namespace
} // namespace level4::art::laboratory

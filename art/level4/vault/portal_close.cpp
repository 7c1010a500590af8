// The portal close (a32): the crank goes onto its boss, four counterweights are hooked on and their chains
// run up over the pulleys, then the feather of fire goes into the keystone, light pours round the ring and
// it opens onto bright air and turns.
#include "art/level4/vault/vault.h"
#include "art/level_kit/movement.h"

namespace level4::art::vault {
namespace {

// Sound frames: 12 and 177 swap; 30, 55, 84, 111 a weight hooked; 33, 60, 88, 116, 146 a chain runs; 151
// the light pours; 152 the ring opens. No stage label stands on any of them.
constexpr int crankHome = 12;
constexpr int stageFrames[] = {1, 20, 40, 68, 96, 124, 180};
constexpr int hooked[] = {30, 55, 84, 111};
constexpr int featherHome = 145, lightPours = 151, turning = 177;

constexpr Shot shot{{640, 362}, 1.38};

Symbol portalCloseUp() {
    const View view = closeUpView(shot);
    const auto seen = [&](const PortalState& state) { return view.sprite(enlarged(portal(state), shot)); };

    Symbol stages(stageFrames[6]);
    for (int i = 0; i < 7; ++i)
        stages.label("a" + std::to_string(i + 1), stageFrames[i]);
    stages.add(view.backdrop(
        {vaultBehind(shot, 8), enlarged(Node{backWall(), ceiling(), floorStones(), seepage()}, shot)},
        air("portal close air", closeUp)));

    // a1: the bare machine, then the crank is brought to its boss and pushed home.
    stages.add(seen({.stage = 0})).frame(1);
    stages.flipbook(2, crankHome, 6,
                    [&](double share) { return seen({.stage = 1, .crankIn = smooth(share)}); });
    stages.add(seen({.stage = 1})).frames(crankHome + 1, stageFrames[1]);

    // a2 to a5: each weight is lifted to its hook, hooked, and the chain draws it up.
    for (int weight = 0; weight < 4; ++weight) {
        const int from = stageFrames[weight + 1] + 1, hook = hooked[weight],
                  until = stageFrames[weight + 2] - 1;
        const int stage = weight + 2;
        stages.flipbook(from, hook - 1, 5, [&](double share) {
            return seen({.stage = stage, .approach = smooth(share), .weightRise = 0});
        });
        stages.flipbook(hook, until, 7, [&](double share) {
            return seen({.stage = stage, .weightRise = smooth(std::min(1.0, share * 1.3))});
        });
        stages.add(seen({.stage = stage})).frame(until + 1);
    }

    // a6: the feather rises into the keystone; the chains draw tight, light pours round and the ring turns.
    stages.flipbook(stageFrames[5] + 1, featherHome, 6,
                    [&](double share) { return seen({.stage = 5, .featherIn = smooth(share)}); });
    stages.flipbook(featherHome + 1, lightPours, 3,
                    [&](double share) { return seen({.stage = 6, .light = .15 * share}); });
    stages.flipbook(lightPours + 1, turning, 8, [&](double share) {
        return seen({.stage = 6, .turn = 10 * share * share, .light = .2 + .8 * smooth(share)});
    });
    stages.flipbook(turning + 1, stageFrames[6] - 1, 2,
                    [&](double share) { return seen({.stage = 6, .turn = 10 + 4 * share, .light = 1}); });
    stages.add(turningRing(seen)).frame(stageFrames[6]);

    const Point boss = enlarged(crankBoss, shot), key = enlarged(keystone, shot);
    level_kit::addLockedSpot(stages, stageFrames[0], {boss.x - 70, boss.y - 80, 140, 124}, boss);
    const Point left = enlarged(Point{chainX[0], pulleyY}, shot),
                right = enlarged(Point{chainX[3] + 30, 480}, shot);
    for (int stage = 1; stage <= 4; ++stage) {
        const Point chainTop = enlarged(Point{chainX[stage - 1] + 18, pulleyY + 160}, shot);
        level_kit::addLockedSpot(stages, stageFrames[stage],
                                 {left.x - 30, left.y, right.x - left.x + 60, right.y - left.y}, chainTop);
    }
    level_kit::addLockedSpot(stages, stageFrames[5], {key.x - 70, key.y - 52, 140, 124}, key);

    Symbol panel;
    panel.add("mc32", stages);
    return panel;
}

const Export a32("VRN_4", "a32", portalCloseUp);

} // namespace
} // namespace level4::art::vault

// Close-up a16: the orb's stand on the barrel head. The gems click into the cradle's six sockets one by one;
// with the sixth they light in turn round the rim, the cloud in the glass thins away and the orb shines.
#include "art/level4/store/store.h"
#include "art/level_kit/movement.h"

namespace level4::art::store {
namespace {

// The orb's hum starts on frame 12, where no label stands.
constexpr int waiting = 1, lightFrom = 2, lightTo = 11, clearFrom = 9, shining = 30;
constexpr double zoom = 5.2;

Shot orbShot() {
    return {orbOnStage() + Point{0, 10}, zoom};
}

Node gems(double lit) {
    // Lit one after another round the rim, from the left.
    Node drawn;
    for (int k = 0; k < 6; ++k)
        drawn += socketGem(k, std::clamp(lit * 6 - k, 0.0, 1.0));
    return enlarged(drawn, orbShot());
}

/// The orb's own white-violet light on the barrel head and all about it, growing with its shine.
Node orbGlow(double shine) {
    const Point at = enlarged(orbOnStage(), orbShot());
    return Node{glow(at, {760, 560}, "#7a68c0", .7 * shine), glow(at, {260, 240}, orbLight, .9 * shine),
                glow(at + Point{0, 260}, {460, 90}, orbLight, .55 * shine),
                // It reaches the shelves behind on the left.
                glow(at + Point{-380, -60}, {260, 300}, "#9a88e0", .35 * shine)};
}

Symbol stages(const View& view) {
    const Shot s = orbShot();
    Symbol clip(shining);
    clip.label("a1", waiting).label("a2", shining);
    clip.add(view.sprite(enlarged(orbStand(0), s))).frame(waiting);
    for (int k = 0; k < 6; ++k) {
        const std::string slot = std::to_string(k + 1);
        clip.add("i" + slot, faces({view.sprite(Node{}), view.sprite(enlarged(socketGem(k, 0), s))}))
            .frame(waiting);
        clip.holder("spark" + slot).at(enlarged(socketOnStage(k), s)).frame(waiting).passive();
    }
    const Point left = enlarged(socketOnStage(0), s), right = enlarged(socketOnStage(5), s),
                front = enlarged(socketOnStage(3), s);
    addLockedSpot(
        clip, waiting,
        {left.x - 60, std::min(left.y, right.y) - 120, right.x - left.x + 120, front.y - left.y + 200},
        enlarged(orbOnStage(), s));
    // The gems light round the rim; as the last catches, the cloud in the glass begins to thin.
    clip.flipbook(lightFrom, clearFrom - 1, 4, [&](double share) {
        return view.sprite({enlarged(orbStand(0), s), gems(share * .8)});
    });
    clip.flipbook(clearFrom, shining - 1, 9, [&](double share) {
        const double shine = smooth(share);
        return Picture(Node{lit(view.lightMap, Node{enlarged(orbStand(shine), s), gems(.8 + .2 * share * 4)}),
                            orbGlow(shine).screened()},
                       closeUp);
    });
    clip.add(view.sprite(enlarged(orbFoot(), s))).frame(shining);
    // The orb's light goes with it when it is lifted away.
    const Picture orb(
        Node{lit(view.lightMap, Node{enlarged(orbInCradle(1), s), gems(1)}), orbGlow(1).screened()}, closeUp);
    clip.add("obj24", pressable(orb, around(enlarged(orbOnStage(), s) + Point{0, 40}, 420, 420)))
        .frame(shining);
    return clip;
}

Symbol orbCloseUp() {
    const Shot s = orbShot();
    const View view = closeUpView(s);
    Symbol panel;
    panel.add(view.backdrop({roomBehind(s, 7), enlarged(barrel(s.zoom), s)},
                            Node{enlarged(shaft(), s), closeAir("orb air")}));
    panel.add("mc16", stages(view));
    return panel;
}

const Export a16("VRN_4", "a16", orbCloseUp);

} // namespace
} // namespace level4::art::store

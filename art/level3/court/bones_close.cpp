// The bones under the fig's roots, close (a3): the river stone comes down on the long leg bone, which
// splits lengthwise as the splinters jump; among them lies a long sharp shard.
#include "art/level3/court/court.h"
#include "art/level_kit/movement.h"

namespace level3::art::court {
namespace {

// The stone falls on frame 10, where the bone cracks ("p1").
constexpr int falls = 10, rests = 22;
constexpr double zoom = 2.6;

Shot bonesShot() {
    return {legBoneOnStage() + Point{20, -30}, zoom};
}

/// The stone in the hand's swing: 0 high on the right, 1 on the bone, past 1 rolled off to rest beside it.
Node stoneAt(const Shot& s, double share) {
    const Point bone = enlarged(legBoneOnStage(), s);
    Point at;
    double turn;
    if (share <= 1) {
        const double drop = share * share;
        at = between(bone + Point{220, -420}, bone + Point{30, -40}, drop);
        turn = 60 * share;
    } else {
        const double roll = std::min(share - 1, 1.0);
        at = bone + Point{30 + 150 * roll, -40 + 60 * roll - 50 * sine(roll * 180)};
        turn = 60 + 160 * roll;
    }
    return Node{stoneItem().rotated(turn).scaled(1.5)}
        .filtered(castShadow({.offset = {-10, 14}, .softness = 6, .strength = .55}))
        .at(at);
}

Node dust(const Shot& s, double share) {
    const Point bone = enlarged(legBoneOnStage(), s);
    return glow(bone + Point{0, -10}, {80 + 200 * share, 30 + 60 * share}, "#d8ccb0", .7 * (1 - share));
}

Symbol bonesCloseUp() {
    const Shot s = bonesShot();
    const View view = closeUpView(s);
    const auto near = [&](const Node& drawing) { return enlarged(drawing, s); };
    Symbol stages(rests);
    stages.label("a1", 1).label("p1", falls).label("a2", rests);
    stages.add(view.backdrop(
        {courtBehind(s, 12), softGround(s), near(figRoots()).filtered(blur(1.2)), near(bonesHeap())},
        closeAir("bones air")));
    stages.add(view.sprite(near(legBone(0)))).frame(1);
    stages.flipbook(2, falls - 1, 5, [&](double share) {
        return view.sprite({near(legBone(0)), stoneAt(s, share)});
    });
    stages.add(view.sprite({near(legBone(.12)), stoneAt(s, 1), dust(s, 0)})).frame(falls);
    stages.flipbook(falls + 1, rests - 1, 7, [&](double share) {
        return view.sprite({near(legBone(.12 + .88 * smooth(share))), stoneAt(s, 1 + share), dust(s, share)});
    });
    stages.add(view.sprite({near(legBone(1)), stoneAt(s, 2)})).frame(rests);
    const Point shard = enlarged(legBoneOnStage() + Point{-6, 20}, s);
    stages.add("obj3", view.thing(near(shardAmongSplinters()), Rect{shard.x - 90, shard.y - 50, 180, 100}))
        .frame(rests);

    const Point bone = enlarged(legBoneOnStage(), s);
    addLockedSpot(stages, 1, Rect{bone.x - 220, bone.y - 60, 440, 120}, bone);
    Symbol panel;
    panel.add("mc3", stages);
    return panel;
}

const Export a3("VRN_3", "a3", bonesCloseUp);

} // namespace
} // namespace level3::art::court

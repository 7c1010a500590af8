// The vault (main4): the painted shell, the scene clips of what the player changes, the hotspots and the way
// back up the stair.
#include "art/level4/vault/vault.h"
#include "art/level_kit/widgets.h"

#include <algorithm>

namespace level4::art::vault {
namespace {

// Takes a centre, while Rect itself holds the top left corner: a middle of {100, 50} with w 40 and
// h 20 gives {80, 40, 40, 20}.
Rect around(Point middle, double w, double h) {
    return {middle.x - w / 2, middle.y - h / 2, w, h};
}

// The order is the stacking order: seepage runs over the finished masonry, the shelves and stair
// cover it, and the webs hang over the shelf ends.
Node farPaint() {
    return {backWall(), ceiling(), floorStones(), seepage(), shelves(), stair(), webs()};
}

Symbol holding(const View& view, const std::string& name, const Node& drawing, Rect touch) {
    Symbol clip;
    clip.label("a1", 1);
    clip.add(name, view.thing(drawing, touch));
    return clip;
}

Symbol hamperClip(const View& view) {
    Symbol clip;
    clip.label("a1", 1);
    clip.add(view.sprite(hamper(false, false).at(hamperFoot)));
    // The two touch areas sit side by side: this one spans 5 to 75 right of hamperFoot, the
    // birdcage box's from 69 left to 1 right. Widening either by more than a few units makes them
    // overlap.
    clip.add("obj37", view.thing(knotRoot().scaled(.9).at(hamperFoot + Point{30, -98}),
                                 around(hamperFoot + Point{40, -104}, 70, 70)));
    clip.add("obj36", view.thing(birdcageBox().scaled(1.1).at(hamperFoot + Point{-30, -110}),
                                 around(hamperFoot + Point{-34, -110}, 70, 70)));
    // The front rim stands before both.
    clip.add(view.sprite(line(segment(hamperFoot + Point{-70, -86}, hamperFoot + Point{70, -86}),
                              tone(wicker, .2), 3)))
        .passive();
    return clip;
}

Symbol strongboxClip(const View& view) {
    Symbol clip(3);
    clip.label("a1", 1).label("a2", 2).label("a3", 3);
    clip.add(view.sprite(strongbox(0, 0, false))).frame(1);
    clip.add(view.sprite(strongbox(1, 0, false))).frame(2);
    clip.add(view.sprite(strongbox(1, 1, false))).frame(3);
    const Rect face = strongboxArea.inset(12);
    // The casket exists on frame 3 alone, and its touch area is the whole face of the box, not
    // just the casket's outline.
    clip.add("obj39", view.thing(casket().scaled(1.1).at(face.point(.5, .62)), face)).frame(3);
    return clip;
}

// Stage n sits on frame n + 1 under label "a" and n + 1, so stage 0 is a1 and stage 6 is a7.
Symbol portalClip(const View& view) {
    Symbol clip(7);
    for (int stage = 0; stage <= 6; ++stage) {
        clip.label("a" + std::to_string(stage + 1), stage + 1);
        const PortalState state{
            .stage = stage, .turn = stage == 6 ? 12.0 : 0.0, .light = stage == 6 ? 1.0 : 0.0};
        // Frame 7 is left to turningRing below; drawing stage 6 here too would put a still ring
        // under the turning one.
        if (stage < 6)
            clip.add(view.sprite(portal(state))).frame(stage + 1);
    }
    clip.add(turningRing([&](const PortalState& state) { return view.sprite(portal(state)); })).frame(7);
    return clip;
}

Symbol vault() {
    const View view{roomLight(), stage};
    Symbol room;
    room.add(Picture(lit(view.lightMap, farPaint()), stage));
    room.add("mc32", portalClip(view));
    room.add("mc31", strongboxClip(view));
    // shelves() starts no vessel on this shelf past eggAt.x - 44, so moving eggAt moves the
    // cleared space along with the egg.
    room.add("mc27", holding(view, "obj35", woodenEgg().at(eggAt), around(eggAt + Point{0, -28}, 80, 80)));
    room.add("mc28", hamperClip(view));
    room.add("mc26",
             holding(view, "obj34", sealedJar().at(jarFoot), around(jarFoot + Point{0, -40}, 96, 100)));
    room.add("mc29", holding(view, "obj38", pouch().at(pouchAt), around(pouchAt + Point{0, 44}, 80, 100)));
    // Added after the clips so that the lantern's glow and the air fall over the objects as well
    // as the walls.
    room.add(Picture(Node{lantern(), air("vault air", stage),
                          // Its warm pool on the wall and floor about it.
                          glow(lanternAt + Point{20, 40}, {260, 200}, lanternWarm, .34).screened(),
                          glow(lanternAt, {70, 80}, "#ffe0a0", .5).screened()},
                     stage))
        .passive();

    // Order matters, since the loop below numbers these from 26: the jar becomes mov26, the
    // ceiling frames mov30 and the ring mov32. Each number matches the mc clip of the same thing,
    // except mov30, whose frames are painted into the shell.
    const Rect hotspots[] = {
        around(jarFoot + Point{0, -40}, 120, 120),
        around(eggAt + Point{0, -28}, 110, 100),
        around(hamperFoot + Point{0, -90}, 170, 150),
        around(pouchAt + Point{0, 44}, 100, 120),
        ceilingFrames,
        strongboxArea.inset(-8),
        // The ring with its keystone, the right-hand chains and the crank's boss.
        Rect{ringMiddle.x - ringOuter - 20, pulleyY - 20, chainX[3] + 36 - (ringMiddle.x - ringOuter - 20),
             plinthArea.bottom() - pulleyY + 20},
    };
    for (int number = 26; const Rect& area : hotspots)
        room.add("mov" + std::to_string(number++), touchArea(area));
    Symbol way = touchArea({110, 520, 170, 180});
    way.add(wayOut(Direction::Left)).at(180, 610);
    room.add("main3", way);
    return room;
}

const Export main4("VRN_4", "main4", vault);

} // namespace
} // namespace level4::art::vault

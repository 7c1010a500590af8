// Close-up a5: the landing step at the river door, the water black and rising, fish turning under it. The
// rod is cast, the float bobs, and a fish comes up flapping onto the wet step.
#include "art/level4/hall/hall.h"
#include "art/level_kit/movement.h"

namespace level4::art::hall {
namespace {

// Sounds: the cast on frame 6 and the fish on frame 27.
constexpr int cast = 6, bite = 27, landed = 36;

Shot landingShot() {
    return {riverDoorOnStage().centre() + Point{0, 6}, 3.4};
}

Point onDoor(double across, double down) {
    return riverDoorOnStage().point(across, down);
}

Node fish(double bend) {
    // A silver river fish, in drawing units of the room, nose to the left.
    return Node{fill(Path("M-14 0 C-8 -6 6 -6 10 -1 L16 -6 L15 0 L16 6 L10 1 C6 6 -8 6 -14 0Z"),
                     linear({{0, "#d8e0e8"}, {.6, "#8a9aa8"}, {1, "#4a5a68"}})),
                line(Path("M-10 -1 C-4 -3 4 -3 9 -1"), "#5a6a78", .5), dot({-10, -1}, .9, ink)}
        .scaled(.8)
        .rotated(bend);
}

Node rodAndLine(double swing, Point floatAt, bool taut) {
    const Point butt = onDoor(-.05, 1.02), tip = butt + polar({95}, -20 - 40 * swing);
    Node drawn{line(segment(butt, tip), "#b89a58", 2.2),
               line(segment(butt, between(butt, tip, .25)), "#5a3a20", 3)};
    if (swing >= 1)
        drawn += line(taut ? segment(tip, floatAt)
                           : Path(tip).curveTo(between(tip, floatAt) + Point{0, 8}, floatAt),
                      "#e0e8f0", .3);
    return drawn;
}

Node water(double rings) {
    Node drawn;
    for (double share : {.3, .62}) {
        const Point p = onDoor(share, .56);
        drawn += ovalLine(p, {3 + 3 * rings, 1 + rings * .6}, "#a0b8c4", .4).opacity(.5 * (1 - rings * .5));
    }
    return drawn;
}

Symbol stages(const View& view, const Shot& shot) {
    Symbol clip(landed);
    clip.label("a1", 1).label("a2", landed);
    const Point floatAt = onDoor(.45, .58);
    const Node risen = riverDoorway(true);
    clip.add(view.sprite(enlarged(risen, shot))).frame(1);
    // The rod swings out from the door and the line drops the float in.
    clip.flipbook(2, cast, 3, [&](double share) {
        return view.sprite(enlarged(Node{risen, rodAndLine(smooth(share) * .99, floatAt, false)}, shot));
    });
    clip.flipbook(cast + 1, bite - 1, 8, [&](double share) {
        const Point bob = floatAt + Point{0, 1.2 * sine(share * 720) + (share > .8 ? 2 : 0)};
        return view.sprite(enlarged(
            Node{riverDoorway(false), water(share), rodAndLine(1, bob, false), dot(bob, .9, "#d04030")},
            shot));
    });
    // Struck: the rod bends up, the fish comes out flapping and drops on the step.
    clip.flipbook(bite, landed - 1, 6, [&](double share) {
        const Point from = floatAt, to = onDoor(.55, .78);
        const Point at = between(from, to, share) + Point{0, -22 * sine(share * 180)};
        return view.sprite(enlarged(Node{riverDoorway(false), water(1), rodAndLine(1 + share * .4, at, true),
                                         fish(25 * sine(share * 900)).at(at)},
                                    shot));
    });
    clip.add(view.sprite(enlarged(riverDoorway(false), shot))).frame(landed);
    const Point step = enlarged(onDoor(.55, .78), shot);
    clip.add("obj11",
             view.thing(enlarged(fish(-8).at(onDoor(.55, .78)), shot), {step.x - 90, step.y - 60, 180, 120}))
        .frame(landed);
    const Point pool = enlarged(onDoor(.45, .58), shot);
    addLockedSpot(clip, 1, {pool.x - 110, pool.y - 70, 220, 140}, pool);
    return clip;
}

Symbol landingCloseUp() {
    const Shot shot = landingShot();
    const View view = closeUpView(shot);
    Symbol panel;
    panel.add(view.backdrop({hallBehind(shot, 4)}, closeAir("landing air")));
    panel.add("mc5", stages(view, shot));
    return panel;
}

const Export a5("VRN_4", "a5", landingCloseUp);

} // namespace
} // namespace level4::art::hall

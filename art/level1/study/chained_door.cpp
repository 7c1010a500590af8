// Close-up a9: the iron key springs the padlock, the chain falls and the door swings inwards.
#include "art/level1/study/study.h"

namespace level1::art::study {
namespace {

// Plays the opening of a chained door as one clip of 72 frames: the key turns, the padlock drops,
// both chains swing aside and the leaf opens on the room beyond. The frame constants hand over
// from one drawing to the next, and the pieces share one camera and one door foot, so they stay in
// register. The clip goes over a still backdrop of wall, frame and lumber room.
constexpr double scale = 6.6;
constexpr Camera camera{.vanishingPoint = {630, 140}, .focalLength = 200 * scale, .eyeHeight = 150};
constexpr Position foot{.z = 200};
// These must keep rising. The lock is gone at falls + 11 = 35, before the door moves at 42; the
// chains are still settling until 57.
constexpr int unlocked = 15, springs = 18, falls = 24, swings = 42, opened = 72;

Point onDoor(Point point) {
    // Drawings count y downwards but the camera takes heights upwards, hence the sign change.
    return camera({point.x, -point.y, foot.z});
}

Node hanging(const Node& ironwork) {
    return ironwork.filtered(castShadow({.offset = {1, 1.6}, .softness = .7, .strength = .75}))
        .at(camera.at(foot));
}

/// Each half swings down from its staple and comes to rest.
void addChains(Symbol& clip, const View& view) {
    for (double side : {-1, 1}) {
        // The side factor mirrors both the drawing and its swing. The right half goes to 70
        // degrees, back to 51, out to 61 and rests at 58. With no end frame set, it stays hanging
        // there.
        clip.add(view.sprite(hanging(chain().scaled(side, 1))))
            .pivot(onDoor({side * staple.x, staple.y}))
            .key(falls, {})
            .key(falls + 9, {.rotation = side * -70, .ease = Ease::QuadIn})
            .key(falls + 17, {.rotation = side * -51})
            .key(falls + 25, {.rotation = side * -61})
            .key(falls + 33, {.rotation = side * -58});
    }
}

void addPadlock(Symbol& clip, const View& view) {
    const Point keyhole = onDoor(padlockKeyhole);
    constexpr double keySize = 2.5;
    // The closed lock and the turning key both end at frame 17, and the open lock takes over at
    // 18.
    clip.add(view.sprite(hanging(padlock(false)))).until(springs - 1);
    addKeyTurn(clip, view,
               {.key = prop(IronKey),
                .keyhole = keyhole,
                .scale = keySize,
                .appears = 2,
                .home = 6,
                .turned = unlocked,
                .until = springs - 1});
    // Key and open lock form one sprite so that they fall together. The key keeps the size used
    // while turning, which avoids a jump at the change.
    clip.add(view.sprite(
                 {hanging(padlock(true)), keyInLock(prop(IronKey), 1, 90).scaled(keySize).at(keyhole)}))
        .frames(springs, falls + 11)
        .pivot(keyhole)
        .key(springs, {})
        .key(springs + 3, {.y = 14, .rotation = 4, .ease = Ease::BackOut})
        .key(falls, {.y = 14, .rotation = 6})
        .key(falls + 11, {.x = 20, .y = 420, .rotation = 34, .ease = Ease::QuadIn});
}

Symbol closeUpOfDoor() {
    const View view{{rect(stage, "#262c48"), glow({760, 520}, {520, 420}, "#56688c", .9),
                     glow({280, 130}, {760, 620}, "#c07c34", .8).screened(),
                     glow({630, 450}, {300, 260}, "#686870", .8).screened(), vignette(closeUp, .75)}};
    const auto leaf = [&](double degrees) { return view.sprite(doorLeaf(camera, foot, degrees)); };
    const Wall wall{camera.front(foot.z + 3), -112, 112};
    const Node frame =
        doorFrame().filtered(castShadow({.offset = {1.5, 0}, .softness = 1.5})).at(camera.at(foot));
    Symbol clip(opened);
    clip.label("a1", 1).label("turn", 3).label("swing", swings).label("a2", opened);
    clip.add(leaf(0)).until(swings - 1);
    // The leaf is still up to frame 41, moves from 42 to 65 and is still again from 66. The easing
    // runs from .12 to .92, so neither end of the movement repeats the still drawings at 0 and 80
    // degrees.
    clip.flipbook(swings, opened - 7, 10,
                  [&](double share) { return leaf(80 * smooth(.12 + .8 * share)).withDetail(.7); });
    clip.add(leaf(80)).from(opened - 6);
    addChains(clip, view);
    addPadlock(clip, view);
    addLockedSpot(clip, 1, {400, 230, 460, 370}, onDoor(padlockKeyhole));

    Symbol panel;
    panel.add(view.backdrop(
        {wallpaper(wall, teal, damask(tone(teal, .2))), joinery(wall, walnut), frame},
        lumberGlimpse().at(0, 14).clipped(doorOpening).at(camera.at(foot)).filtered(blur(1.8, .01))));
    panel.add("mc9", clip);
    return panel;
}

const Export a9("VRN_1", "a9", closeUpOfDoor);

} // namespace
} // namespace level1::art::study

// Close-up a22: the iron door down to the vault. The long iron key goes into the serpent's lock plate,
// turns, and the door swings out on the stone stair going down into the dark.
#include "art/level4/laboratory/laboratory.h"
#include "art/level_kit/movement.h"

namespace level4::art::laboratory {
namespace {

// Sounds: the key goes in on frame 3, the door starts to swing on frame 14.
constexpr int keyAppears = 2, keyHome = 5, keyTurned = 10, swingFrom = 12, opened = 26;
constexpr double wideOpen = -100;

Shot doorShot() {
    const Rect d = vaultDoorOnStage();
    return {d.centre() + Point{0, -6}, 610.0 / (d.height + 40)};
}

Point keyholeOnStage() {
    return camera({vaultRight - 22, 95, backWallZ - 4});
}

Node ironKey() {
    // Lying level, its bow on the left, 100 long: a ring bow, a long shank and a toothed bit.
    return {ovalLine({12, 0}, {10}, metal("#5a5c60", downwards), 5),
            line(segment({22, 0}, {94, 0}), metal("#4a4c50", downwards), 5),
            fill(Path("M80 0 H96 V14 H91 V9 H86 V14 H80Z"), metal("#4a4c50", downwards)),
            line(segment({26, -1.4}, {92, -1.4}), white, .6).opacity(.4)};
}

Symbol stages(const Shot& shot, const View& view) {
    Symbol clip(opened);
    clip.label("a1", 1).label("a2", opened);
    clip.add(view.sprite(enlarged(vaultDoor(0), shot))).until(swingFrom - 1);
    const Point keyhole = enlarged(keyholeOnStage(), shot);
    addKeyTurn(clip, view,
               {.key = ironKey(),
                .keyhole = keyhole,
                .scale = 2.4,
                .appears = keyAppears,
                .home = keyHome,
                .turned = keyTurned,
                .until = swingFrom - 1});
    clip.flipbook(swingFrom, opened - 1, 9, [&](double share) {
        return view.sprite(enlarged(vaultDoor(wideOpen * smooth(share)), shot));
    });
    clip.add(view.sprite(enlarged(vaultDoor(wideOpen), shot))).frame(opened);
    addLockedSpot(clip, 1, {keyhole.x - 60, keyhole.y - 60, 120, 120}, keyhole);
    const Rect stair = enlarged(vaultDoorOnStage(), shot).inset(20);
    clip.add("main4", touchArea(stair)).frame(opened);
    return clip;
}

Symbol vaultDoorCloseUp() {
    const Shot shot = doorShot();
    const View view = closeUpView(shot);
    Symbol panel;
    panel.add(view.backdrop(roomBehind(shot, 5), closeAir("vault door air")));
    panel.add("mc22", stages(shot, view));
    return panel;
}

const Export a22("VRN_4", "a22", vaultDoorCloseUp);

} // namespace
} // namespace level4::art::laboratory

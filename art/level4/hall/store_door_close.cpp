// Close-up a7: the store room's plank door and its iron lock plate. The cat's key goes in, turns, and the
// door swings in on the store room's shelves.
#include "art/level4/hall/hall.h"
#include "art/level_kit/movement.h"

namespace level4::art::hall {
namespace {

// Sounds: the key goes in on frame 3 and the door swings on frame 16.
constexpr int keyAppears = 2, keyHome = 3, keyTurned = 10, swingFrom = 12, opened = 30;

Shot doorShot() {
    return {storeDoorOnStage().centre() + Point{0, 6}, 2.6};
}

Point keyholeOnStage() {
    return camera({storeLeft + 20, 100, backZ});
}

/// The cat's key standing in the lock: its bow and a stub of shaft, the ribbon hanging from the bow.
Node keyFromFront() {
    const Colour key = "#e0b050";
    return {line(Path("M0 -10 C-3 -6 2 -2 -1 4"), "#c03a30", 1.6).filtered(blur(.2)),
            rect({-1.2, -8, 2.4, 8}, metal(key, rightwards)),
            ovalLine({0, -12}, {4.2, 4.6}, metal(key, downwards), 2.2),
            dot({0, 0}, 1.8, "#2a1e10").opacity(.6)};
}

Symbol stages(const View& view, const Shot& shot) {
    Symbol clip(opened);
    clip.label("a1", 1).label("a2", opened);
    clip.add(view.sprite(enlarged(storeDoor(0), shot))).until(swingFrom - 1);
    const Point keyhole = enlarged(keyholeOnStage(), shot);
    // Seen from the front the key is its bow: it comes up to the plate, goes home and turns a quarter.
    clip.add(view.sprite(keyFromFront().scaled(1.7 * shot.zoom * camera.focalLength / backZ).at(keyhole)))
        .frames(keyAppears, swingFrom - 1)
        .pivot(keyhole)
        .key(keyAppears, {.y = 40, .scale = 1.5, .alpha = .3})
        .key(keyHome, {.ease = Ease::QuadOut})
        .key(keyHome + 1, {})
        .key(keyTurned, {.rotation = 90});
    clip.flipbook(swingFrom, opened - 1, 8,
                  [&](double share) { return view.sprite(enlarged(storeDoor(85 * smooth(share)), shot)); });
    clip.add(view.sprite(enlarged(storeDoor(85), shot))).frame(opened);
    const Rect doorway = enlarged(storeDoorOnStage(), shot).inset(30);
    clip.add("main2", touchArea(doorway)).frame(opened);
    addLockedSpot(clip, 1, {keyhole.x - 70, keyhole.y - 70, 140, 140}, keyhole);
    return clip;
}

Symbol storeDoorCloseUp() {
    const Shot shot = doorShot();
    const View view = closeUpView(shot);
    Symbol panel;
    panel.add(view.backdrop({hallBehind(shot, 4)}, closeAir("store door air")));
    panel.add("mc7", stages(view, shot));
    return panel;
}

const Export a7("VRN_4", "a7", storeDoorCloseUp);

} // namespace
} // namespace level4::art::hall

// Close-up a6: Sulphur curled on his cushion by the stove, the brass key just showing under his paws. The
// fish is set down; he uncurls, stretches and steps off to eat it, leaving the key on the empty cushion.
#include "art/level4/hall/hall.h"
#include "art/level_kit/movement.h"

namespace level4::art::hall {
namespace {

// Sounds: he meows on frame 6, as he stretches.
constexpr int fishDown = 5, meows = 6, stretched = 14, eating = 30;

Shot catShot() {
    return {cushionOnStage() + Point{-16, -6}, 5};
}

Node keyOnCushion() {
    return key().rotated(-15).at(camera.at(keyOnCushionAt));
}

Point fishPlace() {
    return camera({cushionMiddle.x - 60, 0, cushionMiddle.z - 20}) +
           Point{-24, -1} * (camera.focalLength / cushionMiddle.z);
}

Node fishOnBoards() {
    return Node{fill(Path("M-14 0 C-8 -6 6 -6 10 -1 L16 -6 L15 0 L16 6 L10 1 C6 6 -8 6 -14 0Z"),
                     linear({{0, "#d8e0e8"}, {1, "#5a6a78"}})),
                dot({-10, -1}, .9, ink)}
        .scaled(.75);
}

Symbol stages(const View& view, const Shot& shot) {
    Symbol clip(eating);
    clip.label("a1", 1).label("a2", eating);
    clip.add(view.sprite(enlarged(cushion(), shot)));
    clip.add(view.sprite(enlarged(keyOnCushion(), shot))).until(eating - 1);
    // The fish slides in over the boards from the left.
    clip.add(view.sprite(enlarged(fishOnBoards().at(fishPlace()), shot)))
        .from(2)
        .key(2, {.x = -160, .alpha = 0})
        .key(fishDown, {});
    // Curled, he lifts his head at the smell, stretches long and walks off the cushion.
    const Point c = enlarged(cushionOnStage(), shot);
    clip.add(view.sprite(enlarged(cat(false), shot)))
        .until(stretched + 4)
        .pivot(c)
        .key(meows - 1, {})
        .key(stretched, {.x = -30, .y = -14, .scaleX = 1.25, .scaleY = .8, .rotation = -6})
        .key(stretched + 4, {.x = -90, .y = 10, .alpha = 0});
    clip.add(view.sprite(enlarged(cat(true, false), shot)))
        .from(stretched + 2)
        .key(stretched + 2, {.x = 60, .y = -10, .alpha = 0})
        .key(stretched + 6, {.x = 40, .y = -6})
        .key(eating, {});
    const Point keyAt = enlarged(camera(keyOnCushionAt), shot);
    clip.add("obj12", view.thing(enlarged(keyOnCushion(), shot), {keyAt.x - 80, keyAt.y - 60, 160, 120}))
        .frame(eating);
    addLockedSpot(clip, 1, {c.x - 150, c.y - 110, 300, 180}, c + Point{-40, -20});
    return clip;
}

Symbol catCloseUp() {
    const Shot shot = catShot();
    const View view = closeUpView(shot);
    Symbol panel;
    panel.add(view.backdrop({hallBehind(shot, 4)}, closeAir("cat air")));
    panel.add("mc6", stages(view, shot));
    return panel;
}

const Export a6("VRN_4", "a6", catCloseUp);

} // namespace
} // namespace level4::art::hall

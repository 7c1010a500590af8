// Close-up a8: the laboratory's round-topped door, with no handle and no keyhole, only a round glass-smooth
// hollow and a green line of light round its edge. The orb is set in the hollow, light runs out from it along
// the door's seams, the green line fades and the door swings in on the laboratory's green lamps.
#include "art/level4/hall/hall.h"
#include "art/level_kit/movement.h"

namespace level4::art::hall {
namespace {

// Sounds: the seams light on frame 19 and the door swings on frame 45.
constexpr int orbIn = 10, seamsLit = 19, sealFades = 40, swings = 45, opened = 62;

Shot doorShot() {
    return {labDoorOnStage().centre() + Point{0, 4}, 2.3};
}

Point hollowOnStage() {
    return camera({(labLeft + labRight) / 2, 110, backZ});
}

Node orb(double glowing) {
    return {glow({0, 0}, {26 + 20 * glowing}, "#e8e0ff", .3 + .5 * glowing),
            dot({0, 0}, 13, radial({{0, "#ffffff"}, {.5, "#d8c8f0"}, {1, "#7a6a9a"}}, {.centre = {.35, .3}})),
            dot({-4, -4}, 3, white).opacity(.7)};
}

/// Light running out from the hollow along the door's board seams, grown by a share.
Node seamLight(double share) {
    const Point h = hollowOnStage();
    const double s = camera.focalLength / backZ;
    Node lines;
    for (double x = labLeft + 21; x < labRight; x += 21) {
        const Point top = camera({x, labHeight * (.5 + .5 * share), backZ}),
                    foot = camera({x, 110 * (1 - share), backZ});
        lines += line(segment(top, foot), "#d8c8ff", .7);
    }
    lines += line(segment(h + Point{-65 * s * share, 0}, h + Point{65 * s * share, 0}), "#d8c8ff", .7);
    return Node{lines.filtered(blur(2.5)), lines.opacity(.5)}.opacity(std::min(1.0, share * 1.5));
}

Symbol stages(const View& view, const Shot& shot) {
    Symbol clip(opened);
    clip.label("a1", 1).label("a2", opened);
    const Point hollow = enlarged(hollowOnStage(), shot);
    clip.add(view.sprite(enlarged(labDoorSealed(false), shot))).until(swings - 1);
    // The green line fades as the orb's light runs along the seams.
    clip.add(Picture(enlarged(labSeam(), shot))).until(sealFades).fadeOut(seamsLit, sealFades).passive();
    clip.flipbook(seamsLit, swings - 1, 8,
                  [&](double share) { return Picture(enlarged(seamLight(share), shot)); });
    clip.flipbook(swings, opened - 1, 8, [&](double share) {
        return view.sprite(enlarged(labDoorOpen(100 * smooth(share)), shot));
    });
    clip.add(view.sprite(enlarged(labDoorOpen(100), shot))).frame(opened);
    // The orb comes up from below and settles in the hollow, brightening.
    clip.add(Picture(orb(0).scaled(shot.zoom * .8)))
        .at(hollow)
        .from(2)
        .until(swings - 1)
        .key(2, {.y = 260, .alpha = 0})
        .key(orbIn, {});
    clip.add(Picture(orb(1).scaled(shot.zoom * .8)))
        .at(hollow)
        .from(orbIn)
        .until(swings - 1)
        .fadeIn(orbIn, seamsLit);
    clip.add("main3", touchArea(enlarged(labDoorOnStage(), shot).inset(40))).frame(opened);
    addLockedSpot(clip, 1, {hollow.x - 75, hollow.y - 75, 150, 150}, hollow);
    return clip;
}

Symbol labDoorCloseUp() {
    const Shot shot = doorShot();
    const View view = closeUpView(shot);
    Symbol panel;
    panel.add(view.backdrop({hallBehind(shot, 4)}, closeAir("lab door air")));
    panel.add("mc8", stages(view, shot));
    return panel;
}

const Export a8("VRN_4", "a8", labDoorCloseUp);

} // namespace
} // namespace level4::art::hall

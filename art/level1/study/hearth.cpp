// Close-up a2: a brass key lies among the coals, and the cane rakes it out on to the hearth.
#include "art/level1/study/study.h"

namespace level1::art::study {
namespace {

constexpr Camera camera{.vanishingPoint = {630, 20}, .focalLength = 1000, .eyeHeight = 76};
constexpr Position foot{.y = 4, .z = 134};
// Both points are given directly on the stage and don't pass through camera, so if camera or foot
// changes they must be moved by hand to stay over the coals and the hearthstone.
constexpr Point inCoals{630, 488}, onHearth{668, 618};
// The key's scale while it lies in the coals; it grows to full size by frame dragged, as it comes
// nearer.
constexpr double farSize = .66;

/// Frames of the raking.
constexpr int reaches = 16, hooks = 21, dragged = 43, withdrawn = 57, raked = 58;

Node lightMap() {
    return {rect(stage, "#242840"), glow({170, 300}, {330, 480}, "#5d7498", .9),
            glow({630, 400}, {560, 420}, "#e07028", .9).screened(),
            glow({650, 610}, {420, 130}, "#906038", .7).screened(), vignette(closeUp, .7)};
}

/// Spilt ash, and cinders gone cold.
Node ashes() {
    Random random("hearth ashes");
    Node spill;
    for (int drift = 0; drift < 16; ++drift) {
        const Point centre = random.within({420, 520, 420, 70});
        // A drift number divisible by 3 gives a dark cinder patch and the rest give pale ash, so 6
        // of the 16 are dark.
        spill += glow(centre, {random.between(40, 90), 14}, drift % 3 ? "#8a8484" : "#1c1618", .5);
    }
    spill += motes(random, {380, 530, 500, 90}, {.count = 90, .colour = ink, .radius = 3});
    spill += motes(random, {380, 520, 500, 110}, {.count = 120, .colour = "#c8c0b8", .radius = 1.6});
    return spill;
}

// The second scaling comes after the rotation, so it flattens the turned key vertically as if it
// lay on the ground, instead of thinning the key along its own axis.
Node key() {
    return prop(BrassKey).scaled(1.9).rotated(-12).scaled(1, .8).at(onHearth).filtered(
        castShadow({.offset = {2, 6}, .softness = 3, .strength = .85}));
}

void addSparks(Symbol& clip) {
    Random random("raked sparks");
    // Bursts start on frames 19, 24 and 29, at 0, .125 and .25 of the way from the coals to the
    // hearth. The point in 40. matters: whole-number division would leave all three at the coals.
    for (int first : {hooks - 2, hooks + 3, hooks + 8}) {
        const Point source = between(inCoals, onHearth, (first - hooks + 2) / 40.);
        const Node burst =
            motes(random, {-70, -40, 140, 60}, {.count = 26, .colour = "#ffd070", .radius = 3});
        clip.add(burst)
            .at(source)
            .frames(first, first + 18)
            .additive()
            .passive()
            .key(first, {.scale = .4})
            .key(first + 18, {.y = -130, .scale = 1.5, .alpha = 0, .ease = Ease::QuadOut});
    }
}

void addCane(Symbol& clip, const View& view) {
    const Point hook = inCoals + Point{-52, -48}, drag = onHearth - inCoals;
    // Shifting the drawing by 50 first puts the point to be turned about at the origin. Scaling
    // and rotation then leave it there, and the last step sets it on hook, which is also the pivot
    // of the keyed poses.
    const Node cane = prop(Cane).at(0, 50).scaled(5.6).rotated(-50).at(hook);
    clip.add(lit(view.lightMap, cane.filtered(castShadow({.offset = {4, 14}, .softness = 5}))))
        .frames(2, withdrawn)
        .pivot(hook)
        .key(2, {.x = 430, .y = 220, .scale = 1.2})
        .key(reaches, {.y = -26, .rotation = 3})
        .key(hooks, {})
        .key(dragged, {.x = drag.x - 22, .y = drag.y - 14, .scale = 1.2})
        .key(dragged + 4, {.x = drag.x, .y = drag.y - 60, .scale = 1.25})
        .key(withdrawn, {.x = 520, .y = 230, .scale = 1.3, .rotation = 6, .ease = Ease::QuadIn});
}

Symbol closeUpOfHearth() {
    const View view{lightMap()};
    // The key is drawn at onHearth, so its poses are offsets from there: {-38, -130} puts it back
    // among the coals, and the empty pose at dragged is its resting place. The cane's poses start
    // from the coals instead, which is why addCane uses the opposite difference.
    const Point back = inCoals - onHearth;
    const Node trail =
        line(Path(inCoals + Point{0, 30}).lineTo(onHearth), "#161214", 60).opacity(.3).filtered(blur(9, 1.5));
    Symbol clip(raked);
    clip.label("a1", 1).label("a2", raked);
    clip.add(trail).from(hooks + 6).fadeIn(hooks + 6, dragged).passive();
    clip.add(key())
        .until(raked - 1)
        .pivot(onHearth)
        .key(hooks + 1, {.x = back.x, .y = back.y, .scale = farSize, .rotation = 14})
        .key(dragged, {});
    addCane(clip, view);
    addSparks(clip);
    addLockedSpot(clip, 1, {380, 250, 500, 310}, inCoals);
    // Takes over from the moving key, which ends one frame earlier. Both come from key() and the
    // moving one has settled into the empty pose by then, so the change doesn't show. The
    // rectangle is centred on onHearth.
    clip.add("obj2", pressable(key(), {onHearth.x - 115, onHearth.y - 60, 230, 120})).frame(raked);

    Symbol panel;
    panel.add(view.backdrop({rect(closeUp, "#2a1c18"), fireplace(camera, foot), ashes()},
                            {fire(camera, foot), glow({630, 360}, {330, 240}, "#ff7a28", .14)}));
    panel.add("mc2", clip);
    return panel;
}

const Export a2("VRN_1", "a2", closeUpOfHearth);

} // namespace
} // namespace level1::art::study

// Close-up a4: the desk's middle drawer. The silver key opens it on the puzzle box.
#include "art/level1/study/study.h"

namespace level1::art::study {
namespace {

// The vanishing point lies at -452, far above the picture, so the view looks steeply down on the
// desk. Whatever is placed in this close-up goes through this camera, so a change here moves the
// desk, the drawer, the key and the box together.
constexpr Camera camera{.vanishingPoint = {630, -452}, .focalLength = 1200, .eyeHeight = 160};
constexpr Position foot{.z = 130};
// How far the drawer travels towards the viewer. Code that places a moving part takes `pulled`
// away from foot.z, so at 25 the drawer's front stands at a depth of 105 instead of 130.
constexpr double fullyOut = 25;
// Frame numbers, which must stay in this order. The closed drawer shows up to frame 16, the slide
// fills 17 to 33, and 34 is the open drawer at rest.
constexpr int unlocked = 13, slides = 17, opened = 34;

/// The boards far below the desk, and the edge of the rug.
Node floorBeneath() {
    Random random("under the desk");
    const Plane floor = camera.level(0);
    const Node litter{
        floorboards(random, camera, {-100, 150, 200, 80}, "#3c3a48"),
        writtenSheet(random).rotated(160).at(floor.at({-46, 172})),
        rug(camera.plane({.x = 140, .z = -100}, {.x = 1}, {.z = 1})),
        rect({170, 440, 920, 230}, linear({{0, black, .95}, {.5, black, .6}, {1, black, .15}}))};
    return outOfFocus(litter, ink, 3.5);
}

Node spectacles() {
    const Node half{dot({3.2, 0}, 2.4, "#cfe4ee").opacity(.25),
                    ovalLine({3.2, 0}, {2.4}, tone(brass, .2), .3),
                    line("M0 .8 Q.6 .8 .9 .2 M5.6 0 L-2 4.4 q-1.6 .6 -2 -.6", tone(brass, .1), .25),
                    line("M2 .8 q.5 .9 1.6 .9", white, .2).opacity(.7)};
    return mirrored(half).filtered(castShadow({.offset = {.5, -.3}, .softness = .2}));
}

Node onDesk() {
    Random random("desk letter");
    const Plane top = camera.plane({0, deskHeight, foot.z}, {.x = 1}, {.z = 1});
    // Sets a thing on the desk top over its own contact shadow; `z` counts from the desk's front
    // edge, not from the camera.
    const auto stood = [](const Node& thing, double x, double z, double radius) {
        return Node{contactShadow({radius, radius * .45}), thing}.at(camera.at({x, deskHeight, foot.z + z}));
    };
    return {writtenSheet(random).scaled(1, -1).rotated(-20).at(top.at({-12, 24})),
            spectacles().scaled(1.3).rotated(14).at(top.at({14, 16})), stood(oilLamp(.45), -49, 22, 10),
            stood(inkwellAndQuill(.45), 46, 17, 5.5)};
}

Node puzzleBox(double pulled) {
    const Node box{contactShadow({9, 3}).at(0, -.6), prop(PuzzleBox).scaled(.165).at(0, -8)};
    // The box rides with the drawer: 19.4 behind the front when shut, and at a depth of 130 + 19.4
    // - 25 = 124.4 when fully out.
    return box.at(camera.at({0, 58, foot.z + 19.4 - pulled}));
}

/// Papers, sealing wax and a pen, which stay in the drawer.
Node oddments(double pulled) {
    const Plane bed = camera.plane({0, 57, foot.z - pulled}, {.x = 1}, {.z = 1});
    const Node wax{rect({-.9, -5, 1.8, 10}, tube("#701820"), .2), oval({0, -5}, {1.2, .9}, ball("#501018")),
                   palmette(brass).scaled(.05, .1)};
    const Node pen{rect({-.5, -6, 1, 13}, burnished("#3a3038"), .5), rect({-.55, -4, 1.1, .7}, metal()),
                   fill("M-.55 -6 L0 -9 L.55 -6Z", brass)};
    // Seeded afresh on every call, because the slide draws this heap once for each of its
    // pictures. A generator kept between calls would deal out different papers as the drawer
    // moves.
    Random random("drawer papers");
    const auto sheet = [&](Point place, double turn) {
        return writtenSheet(random).scaled(.62, -.62).rotated(turn).at(bed.at(place));
    };
    const Node lying{sheet({-18, 29}, 8), sheet({-16, 26}, -10), sheet({18, 28}, 12),
                     wax.rotated(24).at(bed.at({-21, 23})), pen.rotated(-18).at(bed.at({21, 25}))};
    return lying.filtered(castShadow({}));
}

/// Whatever is still under the desk top does not show.
Node outOfDesk(const Node& contents) {
    // The cut runs along the desk's front at height 71 and does not depend on the pull. Contents
    // slide out from under a fixed edge, and whatever lies higher in the picture is hidden.
    return contents.clipped(Rect{closeUp.x, camera({0, 71, foot.z}).y, closeUp.width, 400});
}

Point keyholeAt(double pulled) {
    return camera({0, drawerLockHeight, foot.z - pulled});
}

Node pulledOut(double pulled, const Node& contents) {
    // Size grows as depth shrinks: the scale is 2 when shut and 260 / 105, about 2.48, when fully
    // out. That keeps the key in proportion to the drawer front that carries it.
    const Node key =
        keyInLock(prop(SilverKey), 1, 90).scaled(2 * foot.z / (foot.z - pulled)).at(keyholeAt(pulled));
    // The key comes last and outside the clip, since it sticks out of the front and must cover it.
    return {deskDrawer(camera, foot, pulled, outOfDesk({oddments(pulled), contents})), key};
}

Symbol closeUpOfDrawer() {
    const View view{{rect(stage, "#242a44"), glow({1080, 240}, {460, 420}, "#54689c", .9),
                     glow({290, 150}, {700, 520}, "#c07c34", .8).screened(),
                     glow({630, 460}, {440, 280}, "#78706c", .85).screened(), vignette(closeUp, .7),
                     glow({640, 630}, {330, 130}, "#585050", .8).screened()}};
    Symbol clip(opened);
    clip.label("a1", 1).label("turn", 4).label("slide", slides).label("a2", opened);
    // This sprite and the key turn below both end at frame 16. From 17 on, pulledOut draws the
    // drawer and its key as one picture, so a longer stay would show them twice.
    clip.add(view.sprite(deskDrawer(camera, foot, 0))).until(slides - 1);
    addKeyTurn(clip, view,
               {.key = prop(SilverKey),
                .keyhole = keyholeAt(0),
                .appears = 2,
                .home = 6,
                .turned = unlocked,
                .until = slides - 1});
    clip.flipbook(slides, opened - 1, 9, [&](double share) {
        // The argument runs from .14 to .88 as `share` goes from 0 to 1, so the slide skips both
        // ends: the shut drawer has just been shown, and frame 34 shows the fully open one.
        const double pulled = fullyOut * smooth(.14 + .74 * share);
        return view.sprite(pulledOut(pulled, puzzleBox(pulled))).withDetail(.7);
    });
    // Drawn with no contents, because the box is added below as a thing of its own. The oddments
    // stay in the drawer whether or not the box is there.
    clip.add(view.sprite(pulledOut(fullyOut, {}))).frame(opened);
    addLockedSpot(clip, 1, {350, 350, 560, 180}, keyholeAt(0));
    // Uses the same pull as the resting drawer, so the box appears exactly where the slide carried
    // it. It is not clipped by outOfDesk, as by now it lies clear of the desk top.
    clip.add("obj4", view.thing(puzzleBox(fullyOut), {525, 360, 210, 185})).frame(opened);

    const Node desk =
        deskBody(camera, foot).filtered(grain({.frequency = {.006, .3}, .strength = .25, .octaves = 2}));
    Symbol panel;
    panel.add(view.backdrop({floorBeneath(), desk, onDesk()}, {glow({230, 40}, {380, 240}, lampGlow, .28),
                                                               dust({190, 100, 360, 240}, lampGlow)}));
    panel.add("mc4", clip);
    return panel;
}

const Export a4("VRN_1", "a4", closeUpOfDrawer);

} // namespace
} // namespace level1::art::study

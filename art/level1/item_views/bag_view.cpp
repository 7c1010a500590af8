// The bag, on a stone sill between a lantern and the night. It falls open on a blank note.
#include "art/level1/house/decay.h"
#include "art/level1/item_views/staging.h"

namespace level1::art::item_views {
namespace {

// Frame numbers: the mouth is fully open at untied, and the note has finished rising at open,
// which is also the last frame.
constexpr int untied = 16, open = 28;
constexpr double bagScale = 4.5, sillBack = 490, sillFront = 664;
// Both are stage points. The bag's parts are scaled about bagPlace, and the lantern's metal, glass
// and shadow are all drawn round lanternFoot, so each group moves as one.
constexpr Point bagPlace{660, 418}, lanternFoot{300, 580};
constexpr Rect glazing{400, 40, 620, 420};

Node night(Random& random) {
    Node trees;
    for (double x : steps(380, 1040, 44))
        trees += oval({x, 470}, {50, random.between(60, 150)}, "#14203c");
    // Painted from far to near: sky, moon, clouds drifting across it, then the treetops that hide
    // the horizon.
    const Node sky{rect(glazing, linear({{0, "#1a2c5c"}, {1, "#5478a8"}})),
                   glow({850, 170}, {230}, "#a8c8f0", .7),
                   dot({850, 170}, 40, "#f0f4ff"),
                   glow({800, 222}, {170, 22}, "#344c80"),
                   glow({930, 250}, {150, 18}, "#344c80"),
                   trees};
    Node leads;
    for (double x : steps(-700, 700, 92))
        leads += mirrored({line(segment({x, 0}, {x + 340, 520}), "#10121c", 7),
                           line(segment({x + 2, 0}, {x + 342, 520}), "#6c80a8", 1.2)});
    // The view is blurred more than the leads, 5 against 1.6, so the window seems nearer than the
    // sky. The leads are drawn about x = 0 and moved to the middle of the glazing.
    return Node{level_kit::outOfFocus(sky, "#2c4470", 5, glazing),
                leads.at(glazing.centre().x, 0).filtered(blur(1.6, 0))}
        .clipped(glazing);
}

Node masonry(Random& random) {
    Node wall = rect(window, tone(stone, -.6));
    for (int course = 0; course < 5; ++course)
        for (double x : steps(100 - 90 * (course % 2), window.right(), 190))
            wall += block({x, 42. + course * 90, 186, 86}, tone(stone, random.between(-.3, -.05)), 3);
    // Negative insets grow the glazing outwards. The frame's stroke of 30, centred 16 outside,
    // covers from 1 to 31 beyond the glass, and the thinner lines over it pick out its mouldings.
    const Node casement{rectLine(glazing.inset(-32), ink, 10).opacity(.6),
                        rectLine(glazing.inset(-16), tone(walnut, -.35), 30),
                        rectLine(glazing.inset(-27), tone(walnut, .1), 5),
                        rectLine(glazing.inset(-11), ink, 3), rectLine(glazing.inset(-5), walnut, 7)};
    return Node{wall.clipped(window).filtered(grain({.frequency = {.07}, .strength = .35})), casement}
        .filtered(blur(1.4, 0));
}

// The front face starts 6 above sillFront and is painted over the top, so no seam shows between
// them.
Node sill(Random& random) {
    const Node slab{rect({window.x, sillBack, window.width, sillFront - sillBack},
                         linear({{0, tone(stone, -.45)}, {.25, stone}, {1, tone(stone, .15)}})),
                    rect({window.x, sillFront - 6, window.width, 50},
                         linear({{0, tone(stone, .4)}, {.25, tone(stone, -.3)}, {1, tone(stone, -.7)}}))};
    const Path cracks = "M930 490 L948 540 L940 556 L975 610 L970 630 L996 662 L994 700 M975 610 l34 6 l22 "
                        "-8 M420 664 l14 -22 l-8 -14 l18 -20";
    // A pale copy of the cracks, shifted right and down, goes under the dark one and looks like
    // the lit lip of each crack.
    return {slab.filtered(grain({.frequency = {.04, .14}, .strength = .35})),
            line(cracks, cream, 1.6).opacity(.4).at(1.6, 1), line(cracks, ink, 2).opacity(.7),
            motes(random, {window.x, 510, window.width, 150}, {.count = 120, .colour = ink, .radius = 1.8})};
}

// Just the metal, so that it can be lit with the room while the glass glows by itself. The spun
// profiles count height upwards from the foot, and the other shapes count it downwards as negative
// y.
Node lantern() {
    constexpr Colour tin = "#584430";
    const Node guard =
        line("M58 -52 C84 -100 84 -180 52 -236 M22 -50 C32 -100 32 -180 20 -236", tone(tin, -.45), 5);
    return Node{
        ovalLine({0, -338}, {30}, tin, 7).filtered(relief({})),
        oval({0, -2}, {77, 15}, metal(tin)),
        spun({{0, 0}, {76, 0}, {78, 10}, {66, 18}, {70, 40}, {58, 54}, {0, 54}}, tin, 72),
        spun({{0, 230}, {66, 230}, {68, 242}, {36, 272}, {26, 280}, {26, 296}, {36, 300}, {8, 314}, {0, 314}},
             tin, 72),
        oval({0, -52}, {58, 8}, metal(tone(tin, .3))),
        mirrored(guard),
        line("M-62 -234 Q0 -220 62 -234 M-70 -14 Q0 6 70 -14", tone(tin, -.6), 5).dotted(9)}
        .at(lanternFoot);
}

// Shares the lantern's origin. It has to be painted before the metal, so that the guard wires
// cross in front of the glass.
Node lanternGlass() {
    const Node globe = fill("M-52 -54 C-78 -100 -78 -180 -48 -230 H48 C78 -180 78 -100 52 -54Z",
                            radial({{0, "#ffd070"}, {.4, "#c87020", .92}, {1, "#48200c", .85}},
                                   {.centre = {.5, .56}, .radius = .62}));
    return Node{globe,
                rect({-13, -104, 26, 50}, tube("#fff0cc")),
                line("M0 -102 v-12", ink, 2),
                flame().scaled(3.2).at(0, -110),
                glow({0, -134}, {44, 62}, "#fff4d0", .85),
                line("M-50 -100 Q-60 -150 -42 -204", white, 5).opacity(.4)}
        .at(lanternFoot);
}

// Starts from a dark blue night. The screened glows can only lighten what lies below them, so the
// lamp's warmth adds to the moonlight, and the vignette comes last to darken the corners of the
// result.
Node lightMap() {
    return {rect(stage, "#242a46"),
            glow({960, 420}, {460, 400}, "#506ca8", .9),
            glow({320, 450}, {680, 500}, "#d08c3c", .9).screened(),
            glow({630, 400}, {380, 360}, "#585040", .7).screened(),
            glow({650, 240}, {260, 220}, "#907850", .8).screened(),
            level_kit::vignette(window, .65)};
}

Picture windowSill(const View& view) {
    // One generator serves the masonry, sill, vines, night and motes in turn. Braced lists are
    // evaluated from left to right, so a new draw anywhere changes the details of all that follow.
    Random random("sill");
    const Node room{masonry(random), sill(random), contactShadow({84, 26}).at(lanternFoot),
                    glow({800, 604}, {300, 46}, black, .7), contactShadow({170, 30}).at(bagPlace.x, 618)};
    // The last joint of the long vine is 14 * 9 * 3.2, about 403, below its root at y = 70. That
    // is near 473, just above the back of the sill at 490.
    const Node ivy{house::vine(random, {.root = {0, 0}, .leaves = 15}),
                   house::vine(random, {.root = {-16, -4}, .leaves = 7, .heading = 105})};
    // The second group lies on top, outside the view's light. The lantern and ivy must be there to
    // stand in front of the night and the glass, so they are given the light map explicitly.
    return view.backdrop(
        room, {night(random), lanternGlass(),
               lit(view.lightMap, {lantern(), lying(ivy.scaled(3.2).at(1050, 70), 5)}),
               glow(lanternFoot - Point{0, 140}, {260}, "#ffb050", .2),
               motes(random, {190, 200, 330, 330}, {.count = 24, .colour = "#ffdca0", .radius = 2})});
}

// Every part of the bag goes through this one placement, so the mouth and body stay joined from
// the still to the movement and the open stage.
Node onSill(const Node& part) {
    return part.scaled(bagScale).at(bagPlace);
}

Symbol bagView() {
    const View view{lightMap()};
    constexpr Rect reach{450, 200, 420, 440}, noteShowing{560, 160, 200, 200};
    Symbol clip(open);
    clip.label("a1", 1).label("a2", open);
    clip.add(windowSill(view));
    clip.add(view.sprite(onSill(things::bag()))).frame(1);
    clip.touch(reach).frame(1);
    // The mouth and body are drawn for each share of the opening. The stills added below take over
    // at untied with a share of 1.
    addMovement(clip, view, 1, untied, reach, [](double share) {
        return onSill({things::bagMouth(share), things::bagBody(share)});
    });

    const Node note = things::blankNote().scaled(2.3).rotated(7).at(bagPlace.x, 278);
    // The order of the next layers matters: mouth, then note, then body, so the note rises from
    // inside the bag with its lower part hidden.
    clip.add(view.sprite(onSill(things::bagMouth(1)))).from(untied);
    // The note starts 196 lower and slows as it rises. The movement is keyed to end at open, one
    // frame after this sprite's last, where the note that can be picked up appears in the same
    // place without a jump.
    clip.add(view.sprite(note))
        .frames(untied, open - 1)
        .key(untied, {.y = 196})
        .key(open, {.ease = Ease::QuadOut});
    clip.add("iobj5", view.thing(note, noteShowing)).frame(open);
    clip.add(view.sprite(onSill(things::bagBody(1)))).from(untied).passive();
    return clip;
}

const Export exportView{"VRN_1", "iner5", bagView};

} // namespace
} // namespace level1::art::item_views

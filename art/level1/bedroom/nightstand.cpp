// The bedside table with its lamp, and its close-up (a10): the diary on a little easel.
#include "art/level1/bedroom/plan.h"
#include "art/level1/props.h"

namespace level1::art::bedroom {
namespace {

// The table's height comes from lampFoot in plan.h, so raising that foot moves the top, drawers,
// easel and diary with it. A Position counts height upwards but the front plane counts y
// downwards, hence the "- top" terms.
constexpr double halfWidth = 34, depth = 42, top = lampFoot.y;
constexpr Position easelFoot{.x = 15, .y = top, .z = 17};
constexpr double diaryHeight = 27;

Node carcass(Random& random, const Sight& sight) {
    const Plane front = sight.front(1);
    // Each pair in the profile is a radius and a height. The leg ends at 24, one above the
    // carcass's underside at 23, so the carcass painted after it hides the joint.
    const Node leg = turned({{1.4, 0}, {2.6, 2}, {1.4, 4}, {3.6, 17}, {1.8, 20}, {3.4, 24}}, tube(mahogany));
    Node table = contactShadow({38, 7}).at(sight.at({.z = 16}));
    for (double z : {depth - 4, 3.})
        table += mirrored(leg.at(halfWidth - 6, 0)).at(sight.at({.z = z}));
    table += sight.faces({2 - halfWidth, halfWidth - 2, 23, top - 3, 1, depth}, mahogany);
    // The box's heights 23 to 67 become y -67 to -23 on the front plane, so this board lies
    // exactly over its front face.
    table += board(random, front, {2 - halfWidth, 3 - top, 2 * halfWidth - 4, 44}, mahogany);
    // Drawers 12 high start at y -65, -51.5 and -38, leaving 1.5 between them. The knobs are
    // placed at z 0, one nearer than the drawer fronts at z 1.
    for (double y : {5 - top, 18.5 - top, 32 - top}) {
        const Rect drawer{-28, y, 56, 12};
        table += Node{panel(drawer, tone(mahogany, .1), .8, front), figuring(random, front, drawer),
                      mirrored(knob(1.5).at(14, y + 6)).at(sight.at({}))};
    }
    return table;
}

Node tableTop(Random& random, const Sight& sight) {
    const Plane surface = sight.level(top);
    const Rect area{-halfWidth, 0, 2 * halfWidth, depth};
    return {board(random, surface, area, tone(mahogany, .14)),
            line(surface(area.inset(2.2)), gold, 1.2).opacity(.6),
            Node{moulding({-halfWidth, -top}, 2 * halfWidth, {{1.8, .5}, {1.4, -.6}}, tone(mahogany, .1))}.at(
                sight.at({}))};
}

Node doily(const Sight& sight) {
    const Node mat{dot({.3, -.6}, 15.6, black).opacity(.3), dot({}, 13.4, tone(linen, -.12)),
                   lace(ring({}, {13.6}), 3.6), lace(ring({}, {10.2}), 2.4)};
    return mat.at(sight.level(top).at({lampFoot.x, lampFoot.z}));
}

Node lampBase() {
    const Path belly = "M-3.4 -5 C-12 -10 -12 -21 -3 -25 H3 C12 -21 12 -10 3.4 -5Z";
    const Paint roundness =
        radial({{0, white, .3}, {.45, plum, 0}, {1, plum, .75}}, {.centre = {.45, .25}, .radius = .75});
    // The shading repeats the belly's outline over the posy, so that the painted flowers darken
    // with the china towards its rim.
    const Node china{fill(belly, "#6c9ca4"), posy(blush).scaled(.55).at(0, -14.5), fill(belly, roundness),
                     oval({-3.6, -21.4}, {1.8, .7}, white).opacity(.8)};
    return {contactShadow({8, 3}),
            oval({}, {8, 2.6}, metal(gold)),
            oval({0, -.7}, {7.7, 2.3}, tone(gold, .1)),
            spun({{0, -1}, {6.6, -.6}, {6, 1.4}, {2, 3}, {4.6, 5}, {3, 6}}, gold, 48).at(0, -.5),
            china,
            spun({{0, 24}, {4.4, 24.4}, {4, 26}, {1, 27}, {3, 29}, {1, 31}, {1.4, 38}}, gold, 32)};
}

Node easel() {
    const Node half{
        line("M9 0 Q6 -1 6.4 -4 L3 -19 C2 -25 8 -25 6.4 -21.6 M0 -4 H8.6 Q10.6 -4 10 -6.2 M0 -15 H3.8", gold,
             .9),
        curl(gold).scaled(.14).at(0, -9)};
    return {contactShadow({10, 2.2}).at(1, -1), line("M0 -19 L2 -3", tone(gold, -.5), .8),
            raised({mirrored(half), scallop(gold).scaled(.28).at(0, -18)})};
}

Node spectacles(const Sight& sight) {
    const Node half{dot({3.3, 0}, 2.6, "#cfe4f0").opacity(.25), ovalLine({3.3, 0}, {2.6}, gold, .35),
                    line("M0 .9 L.8 .4 M5.9 .3 L6.6 1 L-3 7", gold, .3), line("M2 1 q1 1 2.4 .6", white, .2)};
    // The shadow is added before the placement, so its offset is in centimetres of (x, z): -.5
    // falls towards the viewer.
    return mirrored(half)
        .rotated(14)
        .filtered(castShadow({.offset = {.4, -.5}, .softness = .2}))
        .at(sight.level(top).at({-1, 5}));
}

Symbol closeUp() {
    constexpr Sight sight = closeOn({.subject = easelFoot,
                                     .onStage = {748, 545},
                                     .scale = 10.4,
                                     .aside = -11,
                                     .above = 40,
                                     .distance = 125});
    constexpr Lighting lighting{.lamp = {440, 230},
                                .lampStrength = .85,
                                .moon = {1120, 260},
                                .moonStrength = .8,
                                .focus = {660, 500},
                                .focusColour = "#705c44"};
    const level_kit::View view = closeUpView(lighting);
    const Drape bedCurtain{peacock, 5, {-236, 42, 90}, {-92, 46, 72}, {-4, 42, 76}};
    const Node bedside =
        Node{drape(Random("bedside"), bedCurtain), tieBack(bedCurtain.waist)}.at(sight.at({.z = 34}));
    const Node distance{wallBehind(roomFrom(sight, nightstandFoot)),
                        contactShadow({36, 30}).at(sight.at({0, 50, depth})),
                        bedside.filtered(castShadow({.offset = {-8, 0}, .softness = 16}))};
    Symbol panel;
    // nightstand() draws neither the shade nor the diary: the shade joins the air in the second
    // argument, and the diary follows as a thing of its own.
    panel.add(
        view.backdrop({setBack(distance, 2), nightstand(sight)}, {lampShade(sight), closeUpAir(lighting)}));
    // At 10.4 to the centimetre the diary spans about 229 to 510 down the stage, inside this
    // area's 220 to 520. Changing the sight, easelFoot or diaryHeight calls for a new area.
    panel.add("obj10", view.thing(diaryOnStand(sight), {630, 220, 240, 300}));
    return panel;
}

const Export a10("VRN_1", "a10", closeUp);

} // namespace

// A generator made from the same name in each call repeats the same wood in each view. Carcass and
// top share it, so adding a board changes the figure of those after it. The pores cover the
// woodwork alone; lamp, easel and spectacles follow from back to front.
Node nightstand(const Sight& sight) {
    Random random("nightstand");
    return {Node{carcass(random, sight), tableTop(random, sight)}.filtered(pores()), doily(sight),
            lampBase().at(sight.at(lampFoot)), easel().at(sight.at(easelFoot)), spectacles(sight)};
}

/// Pleated silk with a beaded fringe. It shines by itself.
Node lampShade(const Sight& sight) {
    const Paint litSilk =
        radial({{0, "#fff8dc"}, {.45, "#ffd088"}, {1, "#d86a38"}}, {.centre = {.5, .72}, .radius = .68});
    const auto rim = [](double angle) { return Point{20 * sine(angle), -36 + 2.6 * cosine(angle)}; };
    Path outline = "M7 -58 H-7 C-8 -48 -14 -41 -20 -36", ribs, hem(rim(-90));
    Node beads;
    // Nine panels of 20 degrees run along the rim from -90 to 90. The outline has already come
    // down the left side, so the curve after the loops must take it back up the right.
    for (double angle : steps(-90, 70, 20)) {
        const Point dip = rim(angle + 10) + Point{0, 1.7};
        outline.curveTo(dip, rim(angle + 20));
        hem.curveTo(dip, rim(angle + 20));
        ribs.moveTo({7 * sine(angle), -58}).curveTo({9 * sine(angle), -45}, rim(angle));
    }
    // The cosine repeats every 20 degrees, once a panel: strands are 5.6 long at a panel's middle,
    // such as -80, and shrink towards 3.6 at its seams.
    for (double angle : steps(-88, 88, 4))
        beads +=
            line(segment(rim(angle), rim(angle) + Point{0, 4.6 + cosine(18 * (angle + 80))}), "#ffc878", .55)
                .dotted(.75);
    outline.curveTo({14, -41}, {8, -48}, {7, -58});
    return Node{beads, fill(outline, litSilk), line(ribs, "#b8581e", .25).opacity(.55),
                line(hem, "#a85a24", .8), line("M-7 -58 H7", "#a85a24", 1)}
        .at(sight.at(lampFoot));
}

Node diaryOnStand(const Sight& sight) {
    // Dividing by 100 takes the prop as 100 high and centred on its origin. Lifting it by 3.4 plus
    // half its height, 16.9 in all, sets its lower edge near the easel's ledge at 4.
    return prop(Diary)
        .scaled(diaryHeight / 100)
        .at(0, -3.4 - diaryHeight / 2)
        .filtered(castShadow({.offset = {1.6, .5}, .softness = .9, .strength = .55}))
        .at(sight.at(easelFoot));
}

} // namespace level1::art::bedroom

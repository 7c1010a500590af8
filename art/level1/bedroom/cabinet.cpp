// The lacquered cabinet on the wall above the lamp.
#include "art/level1/bedroom/cabinet.h"

#include "art/level1/bedroom/signs.h"
#include "art/level1/house/craft.h"
#include "art/level1/props.h"
#include "art/level_kit/movement.h"

namespace level1::art::bedroom {
namespace {

// Paints a lacquered wall cabinet: the case with its frame, a pleated inside holding a few
// keepsakes, and two painted doors that swing by a given angle. cabinetCase() works from the wall
// outwards, cabinetDoors() makes both leaves from door(), and cabinet() lays the doors over the
// case. The Sight handed down turns places in the cabinet into places in the picture. Flat
// drawings count y downwards while heights count upwards, so a value changes sign when it passes
// from one to the other. Within a Node, later parts cover earlier ones.
constexpr double depth = 22, shelfHeight = -14;
constexpr Rect outside = cabinetOpening.inset(-4);
constexpr Colour silk = "#702c3c";

// Both profiles pair a radius with a height. The lid starts at height 11.2, where the body ends,
// but is wider there (3.6 against 2.8), so it overhangs the neck. The posy's y of -5.4 is a height
// of 5.4, near the widest part of the body.
Node roseJar() {
    const Profile body = {{3, 0}, {3.2, .8}, {5.6, 4.6}, {5.4, 8}, {2.8, 10.4}, {2.8, 11.2}};
    const Profile lid = {{3.6, 11.2}, {3, 12.4}, {.6, 13.4}, {1.1, 14.4}, {0, 15.2}};
    return {contactShadow(5), house::lathed(body, "#b8ccd0", .12, tube), posy(blush).scaled(.3).at(0, -5.4),
            house::lathed(lid, gold, .12)};
}

/// Envelopes that lean together under one ribbon.
Node loveLetters() {
    Node bundle = contactShadow({11, 1.6});
    // The lean also sets shade and place: -9 gives a tone of -.23, 5 gives .05 and -2 gives -.09,
    // which keeps the envelopes apart.
    for (double lean : {-9, 5, -2}) {
        const Node envelope{
            shape(Rect{-9, -11.4, 18, 11.4}, face(tone(paper, lean / 50 - .05)), .12),
            line("M-9 -11.4 L0 -4.6 L9 -11.4 M-9 0 L-2.4 -6.4 M9 0 L2.4 -6.4", "#8c7448", .16)};
        // An envelope's foot is at y 0, so it turns about the middle of its lower edge before it
        // is moved. The one leaning -2 comes last and stands on the ground line; the other two sit
        // 1.2 higher and so look farther back.
        bundle += envelope.rotated(lean).at(lean * .12, lean == -2 ? 0 : -1.2);
    }
    const Path bow = "M0 0 C-5 -4.6 -6 1.6 0 0 C5 -4.6 6 1.6 0 0 L-2.4 4 M0 0 L2.8 3.6";
    return {bundle, rect({3, -11.5, 1.3, 11.4}, tube(peacock)), line(bow, peacock, .7).at(3.6, -7.4),
            dot({-.2, -4.8}, 1.3, ball(wine))};
}

/// The lady of the house, cut in black paper.
Node miniature() {
    const Path profile =
        "M-3.2 5 Q-2.6 2.8 -.8 2.2 V1.2 Q-2 1.2 -2 0 L-2.6 -.5 L-2 -1.5 Q-2 -4 .4 -3.9 "
        "Q1.6 -3.8 1.9 -3 A1.2 1.2 0 1 1 2.1 -1 Q1.8 .2 1 .8 V2 Q2.8 2.8 3.2 5 Q0 7.4 -3.2 5Z";
    const Node portrait{
        oval({}, {5, 6.6}, ball(linen)), fill(profile, ink),
        raised({ovalLine({}, {5.2, 6.8}, gold, 1.1), acanthusScroll(gold).scaled(.09).at(0, -8),
                line("M-2 6.6 L-3.6 8.6 M2 6.6 L3.6 8.6", gold, .7)})};
    // The portrait is drawn round its centre and its props reach down to 8.6, so lifting it by 9
    // stands it on the shelf.
    return {contactShadow(5), portrait.at(0, -9)};
}

Node keepsakes(const Sight& sight) {
    // bottom() is 36.5 counted downwards, so the cabinet's floor is at height -36.5.
    const double bottom = -cabinetOpening.bottom();
    const Profile flask = {{2, 0}, {3.4, 2.4}, {2.6, 6}, {.7, 8}, {.7, 10}, {1.3, 10.4}};
    // The flask comes last so that its neck, 10.4 high, hides the foot of the stem at y -10.
    const Node budVase{contactShadow(3), line("M0 -10 Q-1 -16 1.4 -21", tone(sage, -.2), .45),
                       palmette(sage).scaled(.16).rotated(-55).at(-1.8, -15.6),
                       rose(blush).scaled(.62).at(1.6, -22), house::lathed(flask, "#3c7868", .08)};
    // The third number of a place is its distance behind the front. The shelf stays empty between
    // x -22 and x 23, because walletInCabinet() stands at x 2.
    return {roseJar().at(sight.at({18, bottom, 9})), loveLetters().at(sight.at({-14, bottom, 8})),
            budVase.at(sight.at({-22, shelfHeight, 12})), miniature().at(sight.at({23, shelfHeight, 12}))};
}

Node interior(const Sight& sight) {
    Random random("cabinet inside");
    const Rect area = cabinetOpening;
    const Drape pleats{silk,
                       14,
                       {area.y, area.x, area.right()},
                       {0, area.x, area.right()},
                       {area.bottom(), area.x, area.right()},
                       false};
    // Seen from above, the shelf runs from 2 to 20 behind the front, as depth - 4 is 18. Its edge
    // is therefore painted on front(2), and the pleats hang at 20, just behind it.
    const Rect shelf{area.x, 2, area.width, depth - 4};
    // The order runs from back to front. The shade under the shelf goes down before the shelf's
    // edge, which then covers its top 2 units; the last overhang lies over the keepsakes too. The
    // clip at the end keeps whatever spills past the opening off the frame.
    return Node{fill(sight.front(0)(area.inset(-1)), tone(mahogany, -.45)),
                drape(random.fork("pleats"), pleats).at(sight.at({.z = depth - 2})),
                board(random, sight.level(-area.bottom()), {area.x, 0, area.width, depth - 2}, mahogany),
                overhang(sight.front(2), {area.x, -shelfHeight, area.width, 14}),
                board(random, sight.level(shelfHeight), shelf, tone(mahogany, .15)),
                board(random, sight.front(2), {area.x, -shelfHeight, area.width, 2}, mahogany),
                lace("M-32 0 H32", 2.4).at(sight.at({0, shelfHeight - 2, 2})),
                keepsakes(sight),
                overhang(sight.front(0), {area.x, area.y, area.width, 26}, .8)}
        .clipped(sight.front(0)(area));
}

/// A moth among climbing stems, drawn round the middle of a door.
Node doorPainting() {
    Node stems;
    // The second pass flips the group top to bottom. Together with mirrored(), one curl serves for
    // four and one palmette for two.
    for (double way : {-1, 1})
        stems += Node{mirrored(curl(gold).scaled(.36).rotated(-62).at(0, -12)),
                      palmette(gold).scaled(.36).at(0, -22)}
                     .scaled(1, way);
    const Paint pearl = linear({{0, "#f8f0dc"}, {.35, "#e0c0cc"}, {.6, "#b0d8d4"}, {1, "#e8d8b0"}}, {1, 1});
    const Node veins = mirrored(
        line("M1 -4 Q10 -14 20 -15 M1 -2 Q12 -4 19 -6 M2 2 Q10 6 14 14 M2 4 Q6 10 8 16 M1 -9 Q2 -18 7 -21",
             "#8c6c38", .7));
    const Node moth{level_kit::emblem(Emblem::Moth, pearl).stroked(gold, 1), veins,
                    oval({0, 3}, {2.2, 13}, ball(gold))};
    // The mounts keep 4.5 from the edges of the leaf (16 - 11.5 and 36.5 - 32). These numbers are
    // written out, so they have to change along with cabinetOpening.
    const Node gilding{stems, ovalLine({}, {9.6}, gold, .6), ovalLine({}, {8.5}, gold, .55).dotted(1),
                       cornerMounts({-11.5, -32, 23, 64}, gold, .16)};
    return {dot({}, 9.6, tone(lacquer, -.5)), raised(gilding), moth.scaled(.27)};
}

/// A climbing rose on a trellis.
Node doorLining(Rect leaf) {
    constexpr Colour ground = "#b8a078";
    const Rect field = leaf.inset(3.4);
    Path trellis;
    // A chevron reaches x 13, just past the field's half width of 12.6, and its mirror image
    // completes the lattice. The rows start and end beyond the field so that the clip leaves no
    // bare corner.
    for (double y : steps(-60, 36, 8))
        trellis += polyline({{13, y - 13}, {0, y}, {13, y + 13}});
    Node painting{rect(field, ground), mirrored(line(trellis, tone(ground, -.25), .4)),
                  line("M0 34 C-9 22 9 12 1 0 S-6 -18 2 -28", tone(sage, -.4), .7)};
    const Node bunch = stamp(posy(tone(blush, -.1), tone(sage, -.15)));
    // One number drives height, tilt and sideways shift: y -22 gives a turn of -26.4 degrees and a
    // shift of -2.
    for (double y : {-22, 0, 22})
        painting += bunch.scaled(.68).rotated(y * 1.2).at(y / 11, y);
    return {block(leaf, lacquer, .2), painting.clipped(field), rectLine(field, gold, .7),
            rectLine(leaf.inset(1.6), gold, .25)};
}

/// `side` is 1 for the door that hangs on the left and so reaches rightwards.
level_kit::Leaf door(double side) {
    // Half the width of the opening, drawn round its own middle, so that two shut leaves meet at x
    // 0.
    const Rect leaf{-16, cabinetOpening.y, 32, cabinetOpening.height};
    const Node ground{block(leaf, lacquer, .2), panel(leaf.inset(2.2), lacquer, .7),
                      rectLine(leaf.inset(1.2), gold, .3)};
    const Node gloss = fill("M-16 -10 L16 -34 V-22 L-16 2Z", white).opacity(.05);
    const Node outer{ground, doorPainting(), gloss, knob(1.3).at(side * 14, 2)};
    const Node inner = doorLining(leaf);
    // Puts the hinge at x 0: side 1 fills 0 to 32, side -1 fills -32 to 0. The knob thus ends up
    // 30 from the hinge on either leaf, 2 short of the free edge.
    const Point middle{side * 16, 0};
    return {.area = {middle.x - 16, leaf.y, leaf.width, leaf.height},
            .thickness = 1.6,
            .outside = outer.at(middle),
            .inside = inner.at(middle),
            .edge = tone(lacquer, -.2)};
}

} // namespace

Node cabinetCase(const Sight& sight) {
    const Node crest{shape("M-37 0 C-20 0 -16 -12 0 -12 C16 -12 20 0 37 0Z", face(lacquer), .3),
                     raised(acanthusScroll(gold).scaled(.42).at(0, -4.6))};
    const Node apron{shape("M-36 0 Q-30 9 -20 4 Q-8 3 0 11 Q8 3 20 4 Q30 9 36 0Z", face(lacquer), .3),
                     raised(scallop(gold).scaled(.28, -.28).at(0, 4.2))};
    // The block covers the whole face. interior() is painted over it later and leaves a rim 4
    // wide, and the dotted gold line, inset by 2, runs along the middle of that rim.
    const Node frame{crest.at(0, outside.y - 3), apron.at(0, outside.bottom()), block(outside, lacquer, .2),
                     moulding({outside.x, outside.y - 3}, outside.width, {{1.6, 3}, {1.8, 1.4}}, lacquer),
                     raised(rectLine(outside.inset(2), gold, 1.1).dotted(1.5))};
    // Cast on the wall at the cabinet's back, moved 1 to the right and 3 up.
    const Node wallShadow =
        rect(outside, black).opacity(.6).filtered(blur(3, .2)).at(sight.at({1, 3, depth}));
    return {wallShadow,
            sight.faces({outside.x, outside.right(), outside.y, outside.bottom(), 0, depth}, lacquer),
            frame.at(sight.at({})), interior(sight)};
}

Node cabinetDoors(const Sight& sight, double degrees) {
    Node doors;
    // cabinetOpening.x is -32, so side 1 hinges at -32 and side -1 at 32, both 1 in front of the
    // case.
    for (double side : {-1, 1})
        doors += level_kit::swungDoor(sight.camera, door(side), sight.place({side * cabinetOpening.x, 0, -1}),
                                      degrees);
    return doors;
}

Node cabinet(const Sight& sight, bool open) {
    return {cabinetCase(sight), cabinetDoors(sight, open ? 122 : 0)};
}

// Kept apart from cabinetCase() so that a caller decides when the wallet is there. It has to be
// drawn after the case, whose shelf and pleats would cover it.
Node walletInCabinet(const Sight& sight) {
    return Node{contactShadow({11, 1.4}), prop(Wallet).scaled(.28).at(0, -13).filtered(
                                              castShadow({.offset = {1.4, -.4}, .softness = 1}))}
        .at(sight.at({2, shelfHeight, 10}));
}

} // namespace level1::art::bedroom

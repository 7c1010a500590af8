// The lacquered casket with its four wheels, and the antique box.
#include "art/level1/props/things.h"

#include "art/level_kit/wheels.h"

using namespace kit;

namespace level1::art::things {
namespace {

// Builds two boxes as Coffers, whose faces are flat drawings that the coffer code later lays on
// planes. Both start a wall with rimmed(), which fills ground, mounts and details, and then add to
// the mounts and details. The casket's front also depends on the four wheel frames it is given,
// and its wheel and button positions come from shared functions and constants. Dimensions must be
// set before the faces, since the face areas are computed from them.
constexpr Colour groove = "#2a160c", ebony = "#2e2836";

/// A polished panel with a bright edge and a slanting sheen.
Node polished(Rect area, Colour colour) {
    return {
        rect(area, face(colour)),
        rect(area,
             linear({{.12, white, 0}, {.24, white, .16}, {.3, white, .03}, {.36, white, .1}, {.5, white, 0}},
                    {1, .6})),
        rectLine(area.inset(.4), tone(colour, .5), .5).opacity(.8),
    };
}

/// The rims of lid and base, and the seam between them.
Facing rimmed(Rect area, double lid, Colour colour, Colour metalwork) {
    // The seam is measured down from the top edge. With a height of 42 and a lid of 12 it lies at
    // -9, and the strips end at -9.3 and begin again at -8.7. The ink line of .6 fills exactly
    // that gap.
    const double seam = area.y + lid;
    Node mounts{rect({area.x, area.y, area.width, 1.5}, metalwork),
                rect({area.x, seam - 1.5, area.width, 1.2}, metalwork),
                rect({area.x, seam + .3, area.width, 1.2}, metalwork),
                rect({area.x, area.bottom() - 3, area.width, 3}, metalwork)};
    for (double x : {area.x, area.right() - 1.6})
        mounts += rect({x, area.y, 1.6, area.height}, metalwork);
    return {polished(area, colour), mounts, line(segment({area.x, seam}, {area.right(), seam}), ink, .6)};
}

Facing casketWall(Rect area) {
    Facing wall = rimmed(area, casketLid, casketLacquer, gold);
    // Starting at half the pitch makes the mirrored row run on evenly across the middle, from -3.5
    // to 3.5. A front 100 wide takes scallops out to 45.5.
    for (double x : steps(3.5, area.right() - 4, 7))
        wall.mounts += mirrored(scallop(gold).scaled(.2).at(x, area.y + 7));
    return wall;
}

Facing casketFront(Rect area, const std::array<int, 4>& wheelFrames) {
    Facing front = casketWall(area);
    front.mounts +=
        fill("M-35 -3.4 H35 Q35 0 39 0 V8 Q44 12.6 39 17 V25 Q35 25 35 28.4 H-35 Q-35 25 -39 25 V17 "
             "Q-44 12.6 -39 8 V0 Q-35 0 -35 -3.4Z",
             tone(gold, -.12));
    front.mounts += mirrored(
        {acanthusScroll(gold).scaled(.36).rotated(90).at(45, 10), curl(gold).scaled(.72).at(9, -11.6)});
    // The dark opening, the wheels and the button are details, because mounts would be cast as
    // metal along with the plate. The opening comes first, so the wheels lie over it.
    front.details += rect({-32.6, -1.2, 65.2, 27.6}, "#120a08", 1);
    front.details += mirrored(fill("M34.4 12.6 L39 10.2 V15Z", groove));
    for (int wheel = 1; const int frame : wheelFrames)
        front.details += level_kit::wheelAt(casketSigns(), frame, gold)
                             .scaled(casketWheelScale)
                             .at(casketWheelPlace(wheel++));
    front.details += casketButton(false).at(casketButtonPlace);
    return front;
}

Node eyeAmongMoons() {
    Node emblem{line("M-12 0 Q0 -12 12 0 Q0 12 -12 0Z", silver, 1.8), ovalLine({0, 0}, {17}, silver, .8)};
    for (double angle : steps(0, 359, 45))
        emblem += crescent(silver).scaled(.43).rotated(115).at(0, -23.4).rotated(angle);
    for (double angle : steps(-50, 50, 25))
        emblem += line("M0 -9.6 v-3.6", silver, .9).rotated(angle);
    return emblem;
}

Node iris() {
    return {fill("M-10 0 Q0 -10 10 0 Q0 10 -10 0Z", "#d8d4e4"), dot({0, 0}, 4.9, ball("#8a48e0")),
            oval({0, 0}, {1.3, 3.6}, ink), dot({-1.8, -1.8}, .9, white)};
}

Facing antiqueWall(Rect area) {
    Facing wall = rimmed(area, 12, ebony, silver);
    // The corner mounts keep to the base: they begin 2 below the seam and end where the bottom rim
    // of 3 units starts.
    wall.mounts += cornerMounts({area.x + 2, area.y + 14, area.width - 4, area.height - 17}, silver, .32);
    // Starting at 12 leaves the middle free for the clasp of the front, which reaches 7 to each
    // side.
    for (double x : steps(12, area.right() - 4, 8))
        wall.mounts += mirrored(fill(star(4), silver).scaled(.24).at(x, area.y + 6));
    return wall;
}

} // namespace

std::span<const level_kit::Emblem> casketSigns() {
    using enum level_kit::Emblem;
    // The array is static because the returned span points into it. Its order gives the frames
    // their meaning, as casketClue() looks up frame 1 as Diamond and frame 9 as Anchor.
    static constexpr std::array signs{Diamond, Drop, Bell, Star, Crown, Heart, Key, Clover, Anchor};
    return signs;
}

Point casketWheelPlace(int wheel) {
    // Wheels count from 1, and 2.5 is the middle of four: their centres fall at -24.6, -8.2, 8.2
    // and 24.6. The height 12.6 is the middle of the dark opening.
    return {16.4 * (wheel - 2.5), 12.6};
}

Node casketButton(bool pressed) {
    // Pressed, the shackle swings to the right and its free end stops at -2.2, above the body of
    // the lock. Otherwise both ends reach the body.
    const Path shackle =
        pressed ? "M1.7 -.6 V-2.8 a1.6 1.6 0 0 1 3.2 0 v.6" : "M-1.7 -.6 V-1.9 a1.7 1.7 0 0 1 3.4 0 V-.6";
    const Node padlock{line(shackle, cream, .8), rect({-2.7, -.7, 5.4, 4.1}, cream, .6),
                       keyhole().scaled(.3).at(0, 1)};
    // The coloured cap of 5.6 lies in a groove of 6. Pressed, it shrinks to 5.04, so more of the
    // dark ring shows and it seems to sink.
    return {dot({.3, .6}, 8.4, ink).opacity(.55), dot({0, 0}, 8, ball(gold)),
            ovalLine({0, 0}, {7}, tone(gold, -.6), .7).dotted(1.42), dot({0, 0}, 6, groove),
            Node{dot({0, 0}, 5.6, ball(pressed ? "#2f8a4c" : Colour("#b01828"))), padlock}.scaled(
                pressed ? .9 : 1)};
}

Coffer casket(const std::array<int, 4>& wheelFrames) {
    Coffer box{100, 64, 54, {}, {}, {}};
    box.front = casketFront(box.frontArea(), wheelFrames);
    box.side = casketWall(box.sideArea());
    // walls() uses this one drawing for both ends of the box, so the handle appears on each.
    box.side.mounts += Node{ovalLine({0, 10}, {8}, gold, 1.8), dot({0, 2}, 3.4, gold)};
    box.top = {{polished(box.topArea(), tone(casketLacquer, .12)), oval({0, 0}, {13, 15}, face(ivory)),
                paintedTulip()},
               {rectLine(box.topArea(), gold, 3.4), cornerMounts(box.topArea().inset(3), gold, .42),
                ovalLine({0, 0}, {13, 15}, gold, 1.8), mirrored(curl(gold).scaled(.55, .8).at(14, 0))}};
    return box;
}

Coffer antiqueBox() {
    Coffer box{100, 42, 68, {}, {}, {}};
    box.front = antiqueWall(box.frontArea());
    // The clasp runs from -16 to 10 and so bridges the seam at -9.
    box.front.mounts +=
        Node{fill("M-7 -16 H7 V0 Q5 7 0 10 Q-5 7 -7 0Z", silver), mirrored(curl(silver).scaled(.5).at(7, 5))};
    box.front.details += Node{crescent(ink).scaled(.36).at(0, 0), dot({0, -10}, 2.6, ball("#8a48e0"))};
    box.side = antiqueWall(box.sideArea());
    // The silver eye is cast as a mount, and iris() goes in as a detail so that its violet ball
    // and highlight stay as painted.
    box.top = {{polished(box.topArea(), tone(ebony, .06)), glow({0, 0}, {36}, "#6a3cb0", .6)},
               {rectLine(box.topArea(), silver, 3.4), cornerMounts(box.topArea().inset(3), silver, .46),
                eyeAmongMoons()},
               iris()};
    return box;
}

} // namespace level1::art::things

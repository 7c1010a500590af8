// The seat under the window, and its close-up (a11): the casket in the moonlight.
#include "art/level1/bedroom/plan.h"
#include "art/level1/props.h"

namespace level1::art::bedroom {
namespace {

// Draws the window seat with its cushion, vase and petals, and separately the casket that stands
// on it. windowSeat() and casketOnSeat() take a Sight, so the bedroom and the close-up share them.
// The measurements below hold the parts together: the top, the front, the shadow and the casket's
// place all derive from them. The casket stays out of windowSeat() because callers add it as an
// object of its own.
constexpr Colour velvet = "#7c3c48";
constexpr double seatTop = 50, seatDepth = 44, halfWidth = 62;
// Shares the seat's height, so the casket moves with it; a negative z is towards the room.
constexpr Position casketFoot{.x = 3, .y = seatTop, .z = -24};
constexpr double casketWidth = 36;

/// Buttons pull the velvet into diamonds.
Node buttonedTop(const Sight& sight) {
    const Plane top = sight.level(seatTop);
    const Path outline = top(Rect{-halfWidth, -seatDepth, 2 * halfWidth, seatDepth});
    const Paint plump = radial({{0, tone(velvet, .22)}, {.6, velvet}, {1, tone(velvet, -.5)}},
                               {.centre = {.5, .36}, .radius = .62});
    Node diamonds, buttons;
    // A diamond is 20 wide and 22 deep, which is one step across and two rows, and odd rows shift
    // by 10, so the diamonds interlock. Rows run from 10 to -56 although the seat covers 0 to -44;
    // the clip trims the surplus.
    for (int row = 0; row < 7; ++row) {
        for (double x : steps(-70 + row % 2 * 10, 70, 20)) {
            const Placement button = top.at({x, 10.0 - row * 11});
            diamonds +=
                fill("M0 0 Q7 -3.5 10 -11 Q7 -18.5 0 -22 Q-7 -18.5 -10 -11 Q-7 -3.5 0 0Z", plump).at(button);
            buttons += Node{glow({}, {4}, plum, .9), oval({}, {1.1, 1.6}, ball(gold))}.at(button);
        }
    }
    // The dark base shows through between the curved sides of the diamonds as creases. Buttons
    // come after the diamonds, since they sit at the corners, where four of them meet.
    return Node{fill(outline, tone(velvet, -.5)), diamonds, buttons}.clipped(outline);
}

Node seatFront(const Sight& sight) {
    constexpr Colour paint = "#958474";
    const Plane front = sight.front(-seatDepth);
    Node boxing = shape(front(Rect{-halfWidth, -42, 2 * halfWidth, 42}), face(paint));
    // Panels 37 wide at these positions leave gaps of 2.5 and end at 58, matching the margin on
    // the left.
    for (double x : {-58., -18.5, 21.})
        boxing += panel({x, -36, 37, 28}, paint, 1.6, front);
    // The velvet roll covers heights from 50.5 down to 42, exactly where the painted box begins,
    // and the fringe hides the joint.
    const Node edge{rect({-halfWidth - 1, -seatTop - .5, 2 * halfWidth + 2, 8.5}, tube(velvet, downwards), 3),
                    line("M-61 -50 H61", gold, .9).dotted(.8),
                    line("M-62 -40 H62", gold, 4).dashed({.35, .25}).squareEnded(),
                    line("M-62 -42 H62", gold, .9)};
    return {boxing, overhang(front, {-halfWidth, -42, 2 * halfWidth, 12}),
            edge.at(sight.at({.z = -seatDepth}))};
}

Node wiltingRoses() {
    const Node stems = line("M0 -14 Q-1 -30 -9 -31 M0 -14 Q0 -28 2 -35 M0 -14 Q4 -28 10 -24", "#4a5a38", .55);
    const Node blades = fill("M-2 -24 q-5 0 -7 5 q6 0 7 -5Z M1 -27 q4 -4 8 -3 q-3 4 -8 3Z", face(sage));
    const Node vase =
        spun({{0, 0}, {4.6, 0}, {2.4, 2}, {7, 8}, {5, 13}, {1.4, 15}, {2, 18}, {3.4, 19}}, "#9aa8b8", 40);
    // The stems start inside the vase, so it is drawn over their lower ends, and the roses then
    // cover the tips.
    return {contactShadow({5, 1.6}),
            stems,
            blades,
            vase,
            rose(wine).scaled(.7, .6).at(-10, -30),
            rose("#b04450").scaled(.8, .7).at(2, -36),
            rose(wine).scaled(.55, .65).at(11, -22)};
}

Node fallenPetals(const Sight& sight) {
    Random random("petals");
    Node petals;
    for (int index = 0; index < 7; ++index) {
        // The petals lie between 23 and 41 in front of the window, nearer the viewer than the vase
        // at 12, and still on the seat.
        const Placement spot = sight.level(seatTop).at(random.within({24, -41, 30, 18}));
        const Node petal = fill("M0 2 C-3 0 -2 -3 0 -2 C2 -3 3 0 0 2Z", face("#e07078"));
        // The shadow is left out of the rotation, so it stays on the same side of every petal.
        petals += Node{glow({0, -1}, {3.4}, black, .7), petal.rotated(random.spread(180))}.at(spot);
    }
    return petals;
}

Symbol closeUp() {
    constexpr Sight sight = closeOn({.subject = casketFoot,
                                     .onStage = {640, 548},
                                     .scale = 8,
                                     .aside = -3,
                                     .above = 62,
                                     .distance = 150});
    constexpr Lighting lighting{.lamp = {120, 600},
                                .lampStrength = .5,
                                .moon = {640, 300},
                                .moonStrength = 1,
                                .focus = {640, 500},
                                .focusColour = "#70747c"};
    const level_kit::View view = closeUpView(lighting);
    const Node behind{wallBehind(roomFrom(sight, windowFoot)), windowFrame(sight)};
    const Node inFront{windowCurtains(sight), windowSeat(sight)};
    Symbol panel;
    // The night view follows the frame, whose inner half it covers, and precedes the curtains and
    // the seat. Those two stand in the second list and are therefore lit here. At .31 the
    // landscape is smaller than in the bedroom, with its horizon at 79, just 11 above the sill.
    panel.add(view.backdrop(behind, {nightView(sight, 79, .31), lit(view.lightMap, inFront.filtered(weave())),
                                     closeUpAir(lighting)}));
    panel.add("obj11", view.thing(casketOnSeat(sight), {490, 315, 300, 255}));
    return panel;
}

const Export a11("VRN_1", "a11", closeUp);

} // namespace

Node windowSeat(const Sight& sight) {
    const Node shadow =
        fill(sight.level(0)(Rect{-halfWidth - 6, -seatDepth - 12, 2 * halfWidth + 12, 50}), black);
    const Node embroidered = cushion({15, 13}, "#d8b0a0", posy(wine).scaled(.8)).rotated(-9);
    // Shadow and box come first, then the velvet and the front that cover the box, and last the
    // things that stand on the seat.
    return {shadow.opacity(.6).filtered(blur(5)),
            sight.faces({-halfWidth, halfWidth, 0, seatTop, -seatDepth, 0}, "#75665c"),
            buttonedTop(sight),
            seatFront(sight),
            embroidered.at(sight.at({-40, seatTop + 12, -14})),
            wiltingRoses().at(sight.at({43, seatTop, -12})),
            fallenPetals(sight)};
}

Node casketOnSeat(const Sight& sight) {
    // The scale divides by 100, so a prop 100 wide comes out at 36. The wide soft shadow and the
    // narrow dark one lie beneath it and keep it from seeming to float.
    return Node{contactShadow({casketWidth * .62, 5.5}).at(0, 1.6),
                rect({-17.5, -6, 35, 9}, black).filtered(blur(1)),
                prop(Casket).scaled(casketWidth / 100).at(0, -12.6)}
        .at(sight.at(casketFoot));
}

} // namespace level1::art::bedroom

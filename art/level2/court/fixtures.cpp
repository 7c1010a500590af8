// The beam projector on its post and the almanac box on the steps, as the room shows them.
#include "art/level2/court/court.h"

namespace level2::art::court {
namespace {

constexpr Colour iron = "#3a3438";
constexpr double postHalf = 16;
constexpr Position headFoot{projectorFoot.x, postHeight, projectorFoot.z};

Node stonePost() {
    const Box box{projectorFoot.x - postHalf, projectorFoot.x + postHalf, 0, postHeight,
                  projectorFoot.z - postHalf, projectorFoot.z + postHalf};
    const Point a = camera({box.left, box.top, box.front}), b = camera({box.right, 0, box.front});
    const Rect front{a.x, a.y, b.x - a.x, b.y - a.y};
    return {
        contactShadow(Radii{front.width * .9, 8}).at(front.centre().x, front.bottom()),
        camera.recedingFaces(box, tone(lavenderStone, -.1)),
        block(front, tone(lavenderStone, -.02), .6).filtered(grain({.frequency = {.08, .1}, .strength = .3})),
        rope({front.point(0, .08), front.point(1, .08)}, 5, lavenderStone),
        creatureRelief(Creature::Dragonfly, tone(lavenderStone, .1), .8).at(front.point(.5, .45))};
}

/// The lamp housing, drawn face-on from its foot in centimetres: its lens ring looks to the left.
Node housing(Projector state) {
    Node head{
        rect({-14, -6, 28, 6}, metal(iron, downwards)),                   // the saddle
        rect({-24, -30, 44, 24}, tube("#4a4248", {0, 1}), 5),             // the barrel
        line("M-16 -30 V-6 M-4 -30 V-6 M8 -30 V-6", tone(iron, -.3), .8), // its bands
        dot({16, -18}, 2, ball("#7a5a40")),
        dot({-8, -32}, 1.6, ball("#7a5a40")),               // rivets
        oval({-25, -18}, {5, 13}, metal(brass, downwards)), // the lens ring
        oval({-25, -18}, {3.4, 10},
             state == Projector::Lens ? Paint(radial({{0, "#e8f0ff"}, {1, "#6a80a8"}})) : Paint("#100c12")),
        // The mirror bracket behind and above the barrel.
        line("M10 -30 L14 -44 M22 -30 L18 -44", metal(iron), 1.6),
        line("M12 -44 H20", metal(iron), 1.6),
    };
    if (state != Projector::Bare)
        head += {oval({16, -50}, {6, 7}, metal("#c0c4d0", downwards)), oval({15, -51}, {4, 5}, "#e8e4f4")};
    return head.filtered(castShadow({.offset = {2, 2}, .softness = 1.5, .strength = .6}));
}

} // namespace

Node projector(Projector state) {
    return {stonePost(), housing(state).scaled(675 / projectorFoot.z).at(camera(headFoot))};
}

Rect projectorOnStage() {
    const Point top = camera({projectorFoot.x - 28, postHeight + 56, projectorFoot.z});
    const Point foot = camera({projectorFoot.x + 24, postHeight - 30, projectorFoot.z});
    return {top.x, top.y, foot.x - top.x, foot.y - top.y};
}

Node almanacBox(int stage) {
    const double scale = 675 / boxFoot.z * 1.3;
    const Rect body{-22, -16, 44, 16};
    Node box{contactShadow(Radii{26, 4}), rect(body, metal(bronze, downwards), 1.5),
             line("M-22 -8 H22", tone(bronze, -.4), .6)};
    if (stage < 3) {
        box += rect({-23, -22, 46, 6}, metal(tone(bronze, .15), downwards), 1.5);
        // The lid's shutter covers the dials until it slides back.
        if (stage == 1)
            box += rect({-18, -22, 36, 3}, metal(tone(verdigris, -.1)), .5);
        else
            for (int i = 0; i < 5; ++i)
                box += dot({-14 + i * 7.0, -20.5}, 2.2, ball("#e8e0c0"));
    } else {
        // The lid stands up on its hinge; the velvet shows inside.
        box += {rect({-21, -20, 42, 4}, "#5a1428"),
                rect({-23, -44, 46, 24}, metal(tone(bronze, .1), rightwards), 1.5)};
    }
    box += rect({-3, -12, 6, 6}, metal(brass), 1);
    return box.scaled(scale).at(camera(boxFoot));
}

Rect boxOnStage() {
    const Point at = camera({boxFoot.x, boxFoot.y + 10, boxFoot.z});
    return {at.x - 50, at.y - 50, 100, 100};
}

} // namespace level2::art::court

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

/// The signal lamp, drawn face-on from its foot in centimetres: an upright lamp drum under a vented chimney,
/// its lens ring and hood looking to the left, the mirror's bracket behind, the tilt wheel on its side.
Node housing(Projector state) {
    constexpr Colour paintwork = "#3c5048";
    Node head{
        // The fork it tilts in, bolted to the post's cap.
        rect({-16, -5, 32, 5}, metal(iron, downwards), 1),
        line("M-12 -4 L-14 -30 M12 -4 L14 -30", metal(iron), 3.2),
        // The drum, with its seams and rivets.
        rect({-15, -50, 30, 36}, tube(paintwork, rightwards), 3),
        line("M-15 -42 H15 M-15 -22 H15", tone(paintwork, -.5), .9),
        line("M-15 -42.8 H15 M-15 -22.8 H15", tone(paintwork, .5), .5).opacity(.6),
        dot({-11, -46}, 1, ball("#b08a50")),
        dot({-3, -46}, 1, ball("#b08a50")),
        dot({5, -46}, 1, ball("#b08a50")),
        dot({-11, -18}, 1, ball("#b08a50")),
        dot({-3, -18}, 1, ball("#b08a50")),
        dot({5, -18}, 1, ball("#b08a50")),
        // The chimney and its cap, with the vent slots dark under it.
        fill("M-10 -50 L-7 -60 L7 -60 L10 -50 Z", tube(tone(paintwork, -.1))),
        rect({-6, -63, 12, 3}, "#141012"),
        fill("M-12 -63 C-8 -70 8 -70 12 -63 Z", metal(tone(paintwork, .1), downwards)),
        // The hood, widening to the lens ring.
        fill("M-15 -46 L-24 -50 L-24 -14 L-15 -18 Z", tube(tone(paintwork, -.15), downwards)),
        oval({-25, -32}, {5, 19}, metal(brass, downwards)),
        oval({-25, -32}, {3.4, 15.5},
             state == Projector::Lens ? Paint(radial({{0, "#f4f8ff"}, {.6, "#9ab0d0"}, {1, "#4a5a80"}}))
                                      : Paint("#0c0a10")),
        // The tilt wheel, its spokes catching the light.
        ovalLine({9, -32}, {7}, metal(brass), 1.6),
        line("M2 -32 H16 M9 -39 V-25 M4 -37 L14 -27 M4 -27 L14 -37", metal(brass), .8),
        dot({9, -32}, 1.6, ball(brass)),
        // The mirror's bracket, standing up behind.
        line("M13 -48 L20 -70 M17 -44 L24 -66", metal(iron), 1.8),
        ovalLine({22, -76}, {7, 8}, metal(brass), 1.8),
    };
    if (state == Projector::Bare)
        head += oval({22, -76}, {5.5, 6.5}, "#201a26");
    else
        head += {oval({22, -76}, {5.5, 6.5}, linear({{0, "#f0ecff"}, {.5, "#a8a8c8"}, {1, "#6a6a90"}})),
                 line("M19 -80 L23 -73", white, 1).opacity(.8)};
    return head.filtered(castShadow({.offset = {2, 2}, .softness = 1.5, .strength = .6}));
}

} // namespace

Node projector(Projector state) {
    return {stonePost(), housing(state).scaled(675 / projectorFoot.z).at(camera(headFoot))};
}

Rect projectorOnStage() {
    const Point top = camera({projectorFoot.x - 30, postHeight + 84, projectorFoot.z});
    const Point foot = camera({projectorFoot.x + 24, postHeight - 30, projectorFoot.z});
    return {top.x, top.y, foot.x - top.x, foot.y - top.y};
}

Node almanacBox(int stage) {
    const double scale = 675 / boxFoot.z * 1.8;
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
    return {at.x - 60, at.y - 60, 120, 110};
}

} // namespace level2::art::court

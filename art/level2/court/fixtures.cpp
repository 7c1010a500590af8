// The beam projector on its post and the almanac box on the steps, as the room shows them.
#include "art/level2/court/court.h"

namespace level2::art::court {
namespace {

constexpr Colour iron = "#5a5250", rust = "#9a4a24";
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

/// Years out in the weather: the green paint chipped to bare iron at the edges, rust bleeding down from
/// every rivet and seam, and the last light along the west edge.
Node weathering() {
    Random random("lamp rust");
    Node wear;
    for (double x : {-11.0, -3.0, 5.0})
        for (double y : {-46.0, -18.0})
            wear += rect({x - .6, y + 1, 1.2, random.between(4, 9)},
                         linear({{0, rust, .8}, {1, rust, 0}}, downwards));
    for (int i = 0; i < 14; ++i) {
        const Point at{random.between(-14, 14), random.between(-49, -15)};
        wear += oval(at, {random.between(.6, 1.8), random.between(.5, 1.2)},
                     random.chance(.5) ? Colour("#8a8078") : Colour(rust));
    }
    wear += rect({-15, -24, 30, 10}, linear({{0, rust, 0}, {1, rust, .45}}, downwards));
    wear += line("M-15 -49 V-15", "#f0a870", 1.2).opacity(.6);
    wear += line("M-24 -49 V-15", "#f0a870", .9).opacity(.5);
    return Node{wear}.clipped(Path(Rect{-26, -52, 42, 40}));
}

/// The signal lamp, drawn face-on from its foot in centimetres: an upright lamp drum under a vented chimney,
/// its lens ring and hood looking to the left, the mirror's bracket behind, the tilt wheel on its side.
Node housing(Projector state) {
    constexpr Colour paintwork = "#5e786a";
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
    head += weathering();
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

/// A moon dial seen from above: a dark disc with its lit part, from new (0) to full (4).
Node moonDial(Point at, int phase) {
    const Radii size{3, 1.7};
    Node dial{oval(at, {size.x + .7, size.y + .5}, metal(tone(bronze, -.3), downwards)),
              oval(at, size, "#1a1c2a")};
    if (phase == 4)
        dial += oval(at, size, radial({{0, "#fff8e0"}, {1, "#d8c890"}}));
    else if (phase > 0)
        dial += Node{oval(at, size, radial({{0, "#fff8e0"}, {1, "#d8c890"}})),
                     oval(at + Point{-size.x * (1.6 - phase * .45), 0}, size, "#1a1c2a")}
                    .clipped(ring(at, size));
    return dial;
}

Node almanacBox(int stage) {
    const double scale = 675 / boxFoot.z * 1.8;
    const Rect body{-22, -16, 44, 16};
    // We look down on it from the court, so the lid's top shows, narrowing away from us.
    const Path top = polygon({{-23, -18}, {23, -18}, {20.5, -27}, {-20.5, -27}});
    Node box{contactShadow(Radii{26, 4}), rect(body, metal(bronze, downwards), 1.5),
             line("M-22 -8 H22", tone(bronze, -.4), .6),
             // Green where rain pooled along the foot, and worn bright along the front edge.
             rect({-22, -6, 44, 6}, linear({{0, verdigris, 0}, {1, verdigris, .7}}, downwards)),
             line("M-22 -15.5 H22", "#f0c890", .8).opacity(.6)};
    if (stage < 3) {
        box += {rect({-23, -18, 46, 3}, metal(tone(bronze, .1), downwards), 1),
                fill(top, linear({{0, tone(bronze, -.2)}, {1, tone(bronze, .25)}}, downwards)),
                line(top, tone(bronze, -.5), .7)};
        if (stage == 1) {
            // The shutter lies over the dials, its catch at the front.
            box +=
                {fill(polygon({{-19, -19}, {19, -19}, {17.2, -26}, {-17.2, -26}}),
                      metal(tone(verdigris, -.05), downwards)),
                 line("M-13 -22.5 H13", tone(verdigris, -.5), .5), rect({-2, -20, 4, 2}, metal(brass), .5)};
        } else {
            // The shutter slid back into the lid; five dials show their phases.
            box += rect({-17, -27.5, 34, 2.2}, metal(tone(verdigris, -.1)), .5);
            for (int i = 0; i < 5; ++i)
                box += moonDial({-13.6 + i * 6.8, -21.5}, i);
        }
    } else {
        // The lid stands up on its hinge; the velvet shows inside.
        box += {fill(top, "#5a1428"),
                fill(polygon({{-21, -20}, {21, -20}, {19, -25.5}, {-19, -25.5}}), "#3a0c1a"),
                rect({-21, -52, 42, 25}, metal(tone(bronze, .1), rightwards), 1.5),
                line("M-21 -52 V-27", "#f0c890", .8).opacity(.6)};
    }
    box += rect({-3, -12, 6, 6}, metal(brass), 1);
    return box.scaled(scale).at(camera(boxFoot));
}

Rect boxOnStage() {
    const Point at = camera({boxFoot.x, boxFoot.y + 10, boxFoot.z});
    return {at.x - 60, at.y - 60, 120, 110};
}

} // namespace level2::art::court

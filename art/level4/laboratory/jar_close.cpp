// Close-up a18: the stoneware jar of willow bark on the shelf, seen close over its mouth: quills of bark
// packed inside, rough outside and pale within; one curl sticks up out of them and is drawn out.
#include "art/level4/laboratory/laboratory.h"

namespace level4::art::laboratory {
namespace {

// Where the curl is pressed, kept as the room's first close-up of the jar placed it.
constexpr double touchWidth = 30;

Shot roomShot(Point at) {
    return {at + Point{2, -26}, 6.4};
}

Shot jarShot(Point at) {
    return {at + Point{1, -39}, 12};
}

/// A quill of bark rolled on itself, standing up the local y axis from its foot, `length` cm long and
/// `radius` across: lenticels and cracks on the grey-brown outside, its top cut showing the pale inner
/// bark rolled round in a spiral.
Node quill(Random random, double length, double radius) {
    const Colour outside = mix("#8a5430", "#a06a3c", random.between(0, 1));
    Node q{rect({-radius, -length, 2 * radius, length}, tube(outside, {1, 0}), radius * .2)};
    for (int i = 0; i < 6; ++i) {
        const double y = -random.between(.1, .95) * length;
        q += line(segment({-radius * .8, y}, {random.between(-.2, .8) * radius, y + random.spread(.4)}),
                  "#3a2818", random.between(.12, .22))
                 .opacity(.8);
        q += oval({random.spread(.6) * radius, y - .6}, {random.between(.2, .4), .1}, "#c8b090").opacity(.7);
    }
    // The inner bark's grain runs along the quill where its edge has split open.
    const double seam = random.between(-.4, .4) * radius;
    q += rect({seam, -length, radius * .35, length * random.between(.5, .9)}, tube("#f0b878", {1, 0}));
    for (double x : {.08, .18, .28})
        q += line(segment({seam + x * radius, -length}, {seam + x * radius, -length * .4}), "#a88660", .08);
    const Point top{0, -length};
    q += oval(top, {radius, radius * .42}, "#f8cc88");
    q += line(Path(top + Point{radius * .6, 0})
                  .curveTo(top + Point{radius * .5, -radius * .34}, top + Point{-radius * .5, -radius * .3})
                  .curveTo(top + Point{-radius * .8, 0}, top + Point{-radius * .1, radius * .26})
                  .curveTo(top + Point{radius * .4, radius * .12}, top + Point{radius * .2, -radius * .1}),
              "#7a5a38", .18);
    q += ovalLine(top, {radius, radius * .42}, "#4a3420", .2);
    return q;
}

struct Quill {
    double x, lean, length, radius;
};

/// The packed quills, back row first, their feet hidden in the jar.
constexpr Quill packed[] = {{-4.2, -14, 6.4, 1.1}, {-1.6, -4, 7.2, 1.3}, {1.4, 8, 6.2, 1.0},
                            {3.8, 16, 5.6, 1.2},   {-5.4, -22, 4.4, .9}, {-2.8, -9, 5.0, 1.2},
                            {.2, 2, 4.8, 1.4},     {2.8, 11, 4.2, 1.0},  {5.0, 24, 3.6, .9}};

/// The jar in centimetres, foot on the origin: salt-glazed stoneware, the glaze pooled and run in drips
/// over the bare clay at its foot, a chipped lip, a paper label and a cord under the rim.
Node closeJar() {
    Random random("close bark jar");
    const Node body = turned({{8, 0}, {9, 6}, {9, 18}, {7, 22}, {7.5, 24}}, tube("#b08a62"));
    Node glaze{fill(Path("M-9 -9 C-6 -7 -4 -10 -2 -8 C0 -6 3 -9 5 -7 C7 -6 8 -9 9 -8 L9 -24 L-9 -24 Z"),
                    tube("#7a4a22"))};
    for (int i = 0; i < 7; ++i) {
        const double x = random.between(-8, 8), drop = random.between(-8, -4.6);
        glaze += line(segment({x, -9}, {x + random.spread(.2), drop}), "#7a4a22", random.between(.4, .9));
        glaze += dot({x, drop}, random.between(.3, .55), "#5a3c20");
    }
    for (int i = 0; i < 40; ++i)
        glaze += dot({random.between(-8.5, 8.5), -random.between(9.5, 21)}, random.between(.08, .22),
                     random.pick({Colour("#a07a4a"), Colour("#3a2410")}))
                     .opacity(.7);
    Node jar{contactShadow({10, 2}), body, Node{glaze}.clipped(Path("M-9.2 0 V-24 H9.2 V0 Z")).opacity(.9)};
    // The lamps' green caught down the glaze's shoulder and the fire's orange low on its belly.
    jar += line(Path("M-6.4 -21 C-7.6 -17 -7.8 -12 -7.4 -9"), "#c8f0d0", .5).opacity(.45);
    jar += line(Path("M5.6 -3 C7.8 -5 8.4 -8 8.4 -11"), "#ffb070", .5).opacity(.35);
    // The label, its corner lifting, and the cord tied under the rim.
    jar += fill(Path("M-5 -15 L4.6 -15.4 L5 -9.6 L-4.6 -9 Z"), face("#e4d4a8"));
    jar += line(
        Path("M-3.6 -13.4 C-3 -14.2 -2.4 -13 -1.6 -13.8 C-1 -14.4 -.2 -13.2 .8 -13.9 M-3.4 -11.8 C-2.6 "
             "-12.4 -1.8 -11.4 -.6 -12.2 C.2 -12.6 1 -11.8 2.2 -12.4 M-3.2 -10.4 C-2 -10.8 -1 -10.2 0 -10.8"),
        "#4a3018", .22);
    jar += fill(Path("M4.6 -15.4 L5.6 -16 L5 -14.6 Z"), "#c8b888");
    jar += line(Path("M-7.2 -21.6 C-3 -20.6 3 -20.6 7.2 -21.6"), "#8a7048", .6);
    jar += line(Path("M2 -21 C2.4 -19 1.6 -17.6 2.6 -16.4 M2.4 -21 C3.4 -19.4 3.6 -18.4 3.4 -17"), "#8a7048",
                .35);
    // A chip out of the lip, showing the pale clay.
    jar += fill(Path("M3 -24.4 L4.6 -24.2 L4 -23.4 Z"), "#c8b090");
    return jar;
}

Node mouthBack() {
    return {oval({0, -24}, {7.5, 2}, "#5a4430"), oval({0, -24}, {6.6, 1.6}, "#140c06")};
}

Node mouthFront() {
    return line(Path("M-7.5 -24 C-6 -22.2 6 -22.2 7.5 -24"), tube("#8a7458", {0, 1}), .9);
}

Node packedBark() {
    Random random("packed bark");
    Node drawn;
    for (const Quill& q : packed)
        drawn += quill(random.fork(std::to_string(q.x)), q.length, q.radius).rotated(q.lean).at(q.x, -22.6);
    return Node{drawn}.clipped(Path("M-6.8 -23.6 V-40 H6.8 V-23.6 C4 -22 -4 -22 -6.8 -23.6 Z"));
}

/// The loose curl, standing up out of the bundle into the place where it is pressed.
Node looseCurl() {
    return quill(Random("loose curl"), 9, 1.5).rotated(-6).at(-.4, -25.6);
}

Symbol jarCloseUp() {
    const Point at = jarOnStage();
    const double s = camera.focalLength / shelfFoot.z;
    const Shot shot = jarShot(at);
    const Rect touch =
        inRoom(enlarged(Rect{at.x - 14, at.y - 58, touchWidth, touchWidth}, roomShot(at)), shot);
    const View view = closeUpViewLow(shot);
    const Node jar{closeJar(), mouthBack(), packedBark()};
    Symbol stages;
    stages.add(view.backdrop(
        {roomBehind(shot, 8), enlarged(shelves(), shot), enlarged(Node{jar}.scaled(s).at(at), shot)},
        closeAir("close 18")));
    stages.add("obj27", view.thing(enlarged(looseCurl().scaled(s).at(at), shot), enlarged(touch, shot)));
    stages.add(view.sprite(enlarged(mouthFront().scaled(s).at(at), shot))).passive();
    Symbol panel;
    panel.add("mc18", stages);
    return panel;
}

const Export a18("VRN_4", "a18", jarCloseUp);

} // namespace
} // namespace level4::art::laboratory

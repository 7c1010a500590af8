// The orb's stand on the barrel head: a clouded glass ball in a brass cradle whose rim carries six sockets
// along its front. Filled and lit, the gems clear the glass and it shines white-violet.
#include "art/level4/store/store.h"

namespace level4::art::store {
namespace {

constexpr double ballRadius = 14, cradleHeight = 10, rimRadius = 19, rimTilt = .34;

double unit() {
    return camera.focalLength / barrelFoot.z;
}

/// The middle of the rim, above the stand's foot, in centimetres face-on.
constexpr Point rimMiddle{0, -cradleHeight - 4};

Point socketFaceOn(int index) {
    // Along the front of the rim, from the left round to the right.
    const double degrees = 166 - index * 30.4;
    return rimMiddle + Point{cosine(degrees) * rimRadius, sine(degrees) * rimRadius * rimTilt};
}

Node foot() {
    return {contactShadow({14, 3}),
            turned({{9, 0}, {9.4, 1.6}, {5, 3}, {3, 6}, {3.4, cradleHeight - 1}, {6, cradleHeight}},
                   metal(tone(brass, -.1), rightwards))};
}

Node ball(double shine) {
    const double r = ballRadius;
    const Point middle = rimMiddle + Point{0, -r * .55};
    Random random("orb clouds");
    Node clouds;
    for (int i = 0; i < 9; ++i)
        clouds += glow(middle + Point{random.spread(r * .6), random.spread(r * .6)},
                       {r * random.between(.3, .6), r * random.between(.2, .4)}, "#8a8494", .6);
    // Milky veils drift in the clouded glass.
    Node veils;
    for (int i = 0; i < 8; ++i) {
        const Point from = middle + Point{random.spread(r * .75), random.spread(r * .6)};
        const double heading = random.between(0, 360), length = r * random.between(.3, .7);
        veils += line(
            Path(from).curveTo(from + polar({length * .5}, heading + 40), from + polar({length}, heading)),
            "#f0ecf8", r * random.between(.03, .08));
    }
    const Colour inner = mix("#9a96a4", orbLight, shine);
    return {
        dot(middle, r,
            radial({{0, mix("#c8c4d0", white, shine)}, {.55, inner}, {1, mix("#4a4656", "#8a70c8", shine)}},
                   {.centre = {.6, .35}, .radius = .75})),
        Node{clouds}.clipped(ring(middle, {r * .95})).opacity(1 - shine),
        Node{veils}.filtered(blur(.5)).clipped(ring(middle, {r * .95})).opacity(.4 * (1 - shine)),
        glow(middle, {r * .6, r * .6}, white, shine),
        // Depth: the glass darkens a little towards its edge; the barrel's warm head shows through it upside
        // down at the top, and the light it gathers pools low on the left.
        ovalLine(middle, {r * .93}, "#1a1424", r * .1).opacity(.25 * (1 - shine)).filtered(blur(.8)),
        glow(middle + Point{0, -r * .55}, {r * .62, r * .2}, "#b08458", .3 * (1 - shine)),
        glow(middle + Point{-r * .35, r * .45}, {r * .4, r * .22}, mix("#d8d0e8", white, shine), .55),
        // The window mirrored high on the right, a soft pane of light crossed by its bars.
        Node{rect({-2.2, -1.8, 4.4, 3.6}, white, .8),
             line(Path("M-2.2 0 L2.2 0 M0 -1.8 L0 1.8"), "#8a80a0", .4)}
            .opacity(.4 * (1 - shine))
            .rotated(-20)
            .at(middle + Point{r * .42, -r * .46})
            .filtered(blur(.35)),
        // The rim of the glass catches the window along its upper right.
        line(Path(middle + polar({r * .97}, -100))
                 .curveTo(middle + polar({r * 1.1}, -55), middle + polar({r * .97}, 0)),
             white, r * .035)
            .opacity(.55),
        ovalLine(middle, {r * .98}, "#2a2636", .4).opacity(.5)};
}

/// The rim: a flat brass ring round the ball's lower half, its back behind the glass.
Node rimBack() {
    return ovalLine(rimMiddle, {rimRadius, rimRadius * rimTilt}, metal(tone(brass, -.35), downwards), 3)
        .clipped(Path(Rect{-30, -40, 60, 40 + rimMiddle.y}));
}

Node rimFront() {
    Node drawn{ovalLine(rimMiddle, {rimRadius, rimRadius * rimTilt}, metal(brass, downwards), 3.2)
                   .clipped(Path(Rect{-30, rimMiddle.y, 60, 30}))};
    // Claws rise from the rim and curl in round the ball to hold it.
    for (double side : {-1.0, 1.0}) {
        const Point foot = rimMiddle + Point{side * 11, 1.5};
        const Path claw = Path(foot)
                              .curveTo(foot + Point{side * 2.4, -2.6}, foot + Point{side * 1.6, -5.4})
                              .curveTo(foot + Point{side * 1, -6.2}, foot + Point{side * .3, -5.6})
                              .curveTo(foot + Point{side * .6, -3}, foot + Point{-side * 1.6, -.6})
                              .close();
        drawn += Node{fill(claw, metal(tone(brass, .1), {1, -1})), line(claw, "#4a3010", .25)};
    }
    // The rim's front is chased with a row of small lozenges between the sockets, and beaded at its edge.
    for (int k = 0; k < 36; ++k) {
        const double degrees = 180 - k * 5 - 2.5;
        const Point at = rimMiddle + Point{cosine(degrees) * rimRadius, sine(degrees) * rimRadius * rimTilt};
        drawn +=
            fill(polygon({at + Point{0, -.7}, at + Point{.45, 0}, at + Point{0, .7}, at + Point{-.45, 0}}),
                 "#6a4414")
                .opacity(.55);
        drawn += dot(at + Point{0, 1.3}, .22, tone(brass, .45)).opacity(.7);
    }
    // The sockets: brass cups standing on the rim, each with a rolled lip and a hollow that the window
    // lights on its near wall.
    for (int k = 0; k < 6; ++k) {
        const Point at = socketFaceOn(k);
        drawn +=
            Node{oval(at + Point{.3, 1.4}, {3.2, 1.6}, black).opacity(.4),
                 rect({-2.6, 0, 5.2, 1.5}, metal(tone(brass, -.1), rightwards)).at(at),
                 oval(at, {3, 1.9}, metal(tone(brass, .15), {1, -1})),
                 oval(at, {2.3, 1.35}, linear({{0, "#3a240c"}, {.55, "#7a5218"}, {1, "#d8a850"}}, {-1, 1})),
                 ovalLine(at, {2.65, 1.62}, tone(brass, .5), .3),
                 dot(at + Point{1.6, -1.1}, .35, white).opacity(.7)};
    }
    return drawn;
}

} // namespace

Point socketOnStage(int index) {
    return onBarrelHead(standOnHead).origin + socketFaceOn(index) * unit();
}

Point orbOnStage() {
    return onBarrelHead(standOnHead).origin + (rimMiddle + Point{0, -ballRadius * .55}) * unit();
}

Node orbStand(double shine) {
    return Node{orbFoot(), orbInCradle(shine)};
}

Node orbFoot() {
    return foot().at(onBarrelHead(standOnHead));
}

Node orbInCradle(double shine) {
    return Node{rimBack(), ball(shine), rimFront()}.at(onBarrelHead(standOnHead));
}

Node socketGem(int index, double lit) {
    const Point at = socketFaceOn(index) + Point{0, -.6};
    return Node{cutGem(2.5).at(at), glow(at, {4.4, 3.4}, "#a8d8ff", lit * .9),
                dot(at + Point{.6, -.9}, .45 * lit, white)}
        .at(onBarrelHead(standOnHead));
}

Node orbLightMap(double strength) {
    const Point at = orbOnStage();
    return Node{glow(at, {380, 260}, "#8a78c8", .8 * strength), glow(at, {140, 110}, orbLight, strength),
                // It reaches the shelves on the left most of all.
                glow(camera({-140, 100, shelfFront}), {220, 160}, "#7a6ab0", .5 * strength)}
        .screened();
}

} // namespace level4::art::store

// The safe: green enamel and gilt lines outside, a second door within, and behind that the antique box.
#include "art/level1/lumber_room/safe.h"

#include "art/level1/props/things.h"
#include "art/level1/puzzles/lamp_dial.h"

namespace level1::art::attic {
namespace {

constexpr Colour enamel = "#2c5446", steel = "#8c9098", velvet = "#5c2048";
constexpr Rect front{-47, -49, 94, 98};
// A Position counts y upwards while a drawing counts it downwards. The shelf at height -24 is
// therefore drawn at y 24, which is why -shelf appears below.
constexpr double depth = 58, shelf = -24;
constexpr Position cushionFoot{0, shelf, 6};

/// Where the enamel has flaked from the edges, and rust has crept in.
Node chips(Random& random, Rect area) {
    Node flakes;
    for (int chip = 0; chip < 22; ++chip) {
        const double along = random.between(0, 1), size = random.between(.5, 1.7);
        // Chips take the left, top, right and bottom edge in turn: chip 0 lands at point(0,
        // along), chip 1 at point(along, 0), chip 2 at point(1, along), chip 3 at point(along, 1).
        // They are centred on the edge itself, so the overhanging part has to be clipped.
        const Point place = chip % 2 ? area.point(along, chip / 2 % 2) : area.point(chip / 2 % 2, along);
        const Path flake = ragged(random, {{-size, 0}, {0, -size}, {1.4 * size, 0}, {0, size}});
        flakes +=
            Node{glow({0, 2}, {3, 6}, "#6c3818", .5), fill(flake, "#302420").stroked("#8c6444", .15)}.at(
                place);
    }
    return flakes.clipped(area);
}

Node enamelled(Rect area, Colour colour) {
    // The fixed seed repeats the same wear whenever an area is redrawn, so the safe matches itself
    // from picture to picture. Scuffs draw before chips, an order the braces guarantee.
    Random random("enamel");
    return {
        rect(area, face(colour), 1.4).stroked(ink, .3),
        rect(area,
             linear({{.1, white, 0}, {.2, white, .12}, {.27, white, .02}, {.33, white, .07}, {.5, white, 0}},
                    {1, .6})),
        scuffs(random, area.inset(3), {.count = 70, .length = 2.6, .width = .2}),
        chips(random, area),
        rect(area, linear({{.6, "#20140c", 0}, {1, "#20140c", .45}})),
        line(polyline({area.inset(.5).point(0, 1), area.inset(.5).point(0, 0), area.inset(.5).point(1, 0)}),
             tone(colour, .6), .4)
            .opacity(.6)};
}

// Shadow, rivet and highlight are three dotted strokes along one course. They need the same
// spacing, or the dots would drift apart along the line.
Node rivets(const Path& course, Colour colour, double spacing) {
    return {line(course, black, 1.9).dotted(spacing).opacity(.6).at(.25, .35),
            line(course, colour, 1.6).dotted(spacing),
            line(course, tone(colour, .8), .6).dotted(spacing).at(-.25, -.3)};
}

Node casing() {
    // The paw is 10 high and hangs from the front's lower edge at 49, so it ends at 59, the height
    // of safeMiddle above the floor. Change one of these figures alone and the safe floats or
    // sinks.
    const Node paw{
        shape("M-7 0 H7 Q8 4 5.6 6 Q8 8 7 10 H-7 Q-8 8 -5.6 6 Q-8 4 -7 0Z", metal(tone(gilt, -.2)), .3),
        line("M-2.4 6.4 V10 M2.4 6.4 V10", ink, .4)};
    Node body{mirrored(paw.at(38, front.bottom())), enamelled(front, tone(enamel, -.25)),
              rivets(front.inset(4), tone(gilt, -.25), 6.15),
              moulding(front.point(0, 0) - Point{0, 3}, front.width, {{2.2, 2.4}, {1.6, 1}}, enamel),
              panel(safeDoorArea, steel, 1.2)};
    for (double y : {-26, 26})
        body +=
            turned({{.4, 0}, {2, 2}, {1, 3}, {2.2, 4}, {2.2, 14}, {1, 15}, {2, 16}, {.4, 18}}, metal(gilt))
                .at(safeDoorArea.right() + 1.6, y + 9);
    return body;
}

Node cushion() {
    constexpr Colour silk = "#a83848";
    const Path top = "M-31 -5 Q0 0 31 -5 Q28 -10 23 -16 H-23 Q-28 -10 -31 -5Z";
    const Node tassel{dot({}, 1.1, ball(gilt)), shape("M-.7 .6 L-1.6 5 H1.6 L.7 .6Z", tube(gilt), .1)};
    return {contactShadow({26, 4}), shape("M-31 -5 Q-26 2 0 2 Q26 2 31 -5Z", face(tone(silk, -.3)), .2),
            shape(top,
                  radial({{0, tone(silk, -.5)}, {.6, tone(silk, -.2)}, {.85, tone(silk, .15)}, {1, silk}}),
                  .2),
            line("M-31 -5 Q0 0 31 -5", gilt, .9).dotted(.8), mirrored(tassel.at(31, -5))};
}

Node lining(const Sight& safe) {
    constexpr double back = 44;
    Node folds;
    // The folds hang on the back wall and are made larger than the vault, 88 high against 76. The
    // sides and the shelf are painted over their margins, and strips 6.2 wide at intervals of 6
    // overlap so that no gap opens.
    for (double x : steps(-42, 40, 6))
        folds += rect({x, -44, 6.2, 88}, tube(velvet));
    Node inside{rect(safe.onStage(vault, 0), tone(velvet, -.6)), folds.at(safe.at({.z = back}))};
    for (double x : {vault.x, vault.right()})
        inside += fill(safe.side(x)(Rect{0, vault.y, back, vault.height}), face(tone(velvet, -.4)));
    inside += fill(safe.level(shelf)(Rect{vault.x, 0, vault.width, back}),
                   linear({{0, tone(velvet, -.4)}, {1, tone(velvet, .15)}}));
    Node drawers;
    // Three fronts of 23.2 with gaps of .2 between them fill the vault's width of 70. They start
    // at the shelf, y 24, and their height of 14 brings them to the vault's floor at 38.
    for (double x : {-35., -11.6, 11.8})
        drawers += {panel({x, -shelf, 23.2, 14}, enamel, .8), dot({x + 11.6, 7 - shelf}, 1.4, ball(gilt))};
    drawers += {line(segment({vault.x, -shelf}, {vault.right(), -shelf}), gilt, 1.2),
                rect({vault.x, vault.y, vault.width, 30}, linear({{0, black, .85}, {1, black, 0}}))};
    return Node{inside, drawers.at(safe.at({})), cushion().at(safe.at(cushionFoot))}.clipped(
        safe.onStage(vault, 0));
}

Node boltwork() {
    Node works{enamelled(safeDoorArea, steel), panel(safeDoorArea.inset(6), "#a04438", 1.2),
               rivets(safeDoorArea.inset(3), steel, 6)};
    // The bars begin at -39, the door's free edge, opposite the hinge.
    for (double y : {-24, 0, 24})
        works += {rect({-39, y, 57, 4.4}, black).opacity(.5),
                  shape(Rect{-39, y - 2.6, 56, 5.2}, metal("#b8bcc4", downwards), .3),
                  line(segment({-38, y - 1.2}, {16, y - 1.2}), white, .6).opacity(.7),
                  block({-28, y - 4.4, 5, 8.8}, gilt, .3)};
    works += {shape(Rect{10, -30, 5, 60}, metal(gilt), .3),
              glow({13, 1.4}, {17}, black),
              ovalLine({12.5, 0}, {10.6}, gilt, 2).dashed({1.6, 1.7}).squareEnded(),
              dot({12.5, 0}, 10, metal(gilt, {.7, 1})).stroked(ink, .3),
              ovalLine({12.5, 0}, {6.4}, ink, 3).dotted(6.7),
              dot({12.5, 0}, 3, ball(steel))};
    return works;
}

// Draws the shut or swinging door in one piece. Uncovered, it shows the accepted code, because the
// door swings only after the keypad has been solved.
Node wholeDoor(bool covered) {
    return {safeDoorFace(), covered ? keypadCover() : Node{restingKeys(), codeAccepted()},
            safeWheel().at(wheelPlace)};
}

} // namespace

Node safeBody(const Sight& safe) {
    Random random("safe top");
    // The front's upper edge is 49 above the middle and the moulding starts 3 higher, which puts
    // the top at 52.
    const double top = 3 - front.y;
    const Node ledgers{bookSpine(random, {5, 30, wine}).rotated(-90).at(15, 0),
                       bookSpine(random, {4, 25, "#3c5478"}).rotated(-90).at(11, -5)};
    const Node jug{line("M5 -18 C14 -20 13 -8 6 -6", "#c8d0d8", 1.6),
                   lathed({{4, 0}, {8, 7}, {6.4, 13}, {3.4, 17}, {5, 22}}, "#c8d0d8", .15, tube),
                   palmette("#385c98").scaled(.32).at(0, -8)};
    return {shadowUnder(safe.from({.y = -safeMiddle.y}), front.width, depth),
            safe.faces({front.x, front.right(), -front.bottom(), top, 0, depth}, tone(enamel, -.1)),
            standing(safe, ledgers, {-18, top, 24}, 15),
            standing(safe, jug, {22, top, 28}, 7),
            casing().at(safe.at({})),
            lining(safe)};
}

// The wheel is missing but its shadow is painted, since the close-up turns the wheel as a separate
// sprite. The gilding is a function of its colour, so embossed can draw the same lines in another
// tone.
Node safeDoorFace() {
    const auto gilding = [](Colour colour) {
        return Node{rectLine(safeDoorArea.inset(2), colour, .5, 2),
                    cornerMounts(safeDoorArea.inset(3.4), colour, .3),
                    acanthusScroll(colour).scaled(.4).rotated(90).at(29, 0)};
    };
    return {enamelled(safeDoorArea, enamel), embossed(gilding, gilt, .12), keypadBed(),
            glow(wheelPlace + Point{.8, 1.4}, {11}, black, .8)};
}

Node safeWheel() {
    Node wheel;
    // Ending at 359 gives six spokes, from 0 to 300 degrees; 360 would draw the first one twice.
    for (double angle : steps(0, 359, 60))
        wheel +=
            Node{rect({-.6, -7.4, 1.2, 7.4}, metal(gilt)), dot({0, -7.4}, 1.2, ball(gilt))}.rotated(angle);
    return {wheel, ovalLine({}, {5.2}, tone(gilt, -.6), 1.7), ovalLine({}, {5.2}, gilt, 1.2),
            ovalLine({}, {5.2}, tone(gilt, .7), .3), dot({}, 2.2, ball(gilt))};
}

Node swungSafeDoor(const Sight& safe, double degrees) {
    // The leaf is drawn with its hinge at x 0 and its free edge at -78. Front and back are shifted
    // by the same 39 to match, and place then puts the hinge back at the door's right edge.
    const Point hinge{safeDoorArea.right(), 0};
    const Rect area{-safeDoorArea.width, safeDoorArea.y, safeDoorArea.width, safeDoorArea.height};
    const Leaf door{area, degrees < 30 ? 1. : 5., wholeDoor(false).at(hinge * -1), boltwork().at(hinge * -1),
                    steel};
    return swungDoor(safe.camera, door, safe.place({.x = hinge.x}), degrees);
}

// One factor serves both directions: the width becomes the vault's 70, and the height fits only as
// far as the puzzle's door shares the vault's proportions.
Node innerDoor(bool lampsLit) {
    return puzzles::lampDoor(lampsLit).scaled(vault.width / puzzles::lampDoorArea.width);
}

// The cushion belongs to the lining, so this must be painted after safeBody. Clipping to the
// opening keeps the wide glow from spilling over the casing.
Node boxInVault(const Sight& safe) {
    const Node box{glow({0, -24}, {48, 42}, boxGlow, .9),
                   rect({-25, -12, 51, 7.4}, black, 3).opacity(.7).filtered(blur(1.1, .6)),
                   portrait(things::antiqueBox(), 0, .46).scaled(.49).at(0, -22.4)};
    return box.at(safe.at(cushionFoot)).clipped(safe.onStage(vault, 0));
}

Node safeFromAfar(State state) {
    const Sight safe = roomSight.from(safeMiddle);
    if (state == State::Shut)
        return {safeBody(safe), wholeDoor(true).at(safe.at({}))};
    // The heavy door stands at the same 116 degrees in the three states that remain; what differs
    // is behind it. Ajar shows the unlit inner door, Open the box, Emptied the bare vault. It is
    // painted after the body, whose lining would otherwise cover it.
    const Node within = state == State::Ajar   ? innerDoor(false).at(safe.at({}))
                        : state == State::Open ? boxInVault(safe)
                                               : Node{};
    return {safeBody(safe), within, swungSafeDoor(safe, safeOpen)};
}

} // namespace level1::art::attic

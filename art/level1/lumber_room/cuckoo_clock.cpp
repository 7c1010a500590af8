// The cuckoo clock: a carved chalet with barred shutters, four dials and a bird that keeps the copper key.
#include "art/level1/lumber_room/cuckoo_clock.h"

#include "art/level1/clues.h"
#include "levels/level1/answers.h"

namespace level1::art::attic {
namespace {

// Draws the cuckoo clock's parts for both the room view and the close-up. clockCase holds what
// stays still; dials, shutters, bar, hatch doors, bird and key have functions of their own, so a
// caller can pose them or leave them out. Shared places such as dialBay, barPlace and cuckooHatch
// line the parts up in flat drawings where y is negative upwards. clockFromAfar shows the stacking
// order: case, dials, shutters, doors, then whatever is in front.
constexpr Colour limewood = "#6c4830", carving = "#5c341e", shutterPaint = "#3c7068", enamel = "#f0e4c4";
// Makes the case reach back exactly to the chimney's front, so that no gap shows behind it.
constexpr double depth = chimney.front - clockFoot.z;

Node oakLeaf(Colour colour) {
    const Path half = "M0 0 Q3.4 -.6 2 -3 Q5.6 -3.6 3 -6.4 Q5.6 -8.4 2.2 -9.6 Q2.6 -12.6 0 -13.4Z";
    return {fill(half, black).opacity(.5).at(.5, .6), shape(half, face(tone(colour, -.15)), .2),
            shape(half, face(tone(colour, .2)), .2).scaled(-1, 1),
            mirrored(line("M0 -2 L2 -4.6 M0 -5.4 L2.2 -7.8", ink, .2).opacity(.6))};
}

Node oakSpray() {
    const Node acorn{oval({0, -1}, {1.3, 1.9}, ball("#c89848")),
                     shape("M-1.6 0 Q0 -1 1.6 0 Q1.4 2 0 2 Q-1.4 2 -1.6 0Z", carving, .15)};
    Node spray;
    // The outer leaves come first, so that the upright middle one ends up on top.
    for (double angle : {-85, 85, -42, 42, 0})
        spray += oakLeaf("#7c7a3c").scaled(.8).rotated(angle);
    return {spray, mirrored(acorn.rotated(40).at(1.6, -1.2))};
}

Node chaletFront(Random& random) {
    const Path outline = "M-42 0 V-42 L0 -70 L42 -42 V0Z";
    Node wall;
    for (double x : steps(-42, 36, 6))
        wall += plank(random, {x, -70, 6, 70}, tone(limewood, random.whole(-2, 1) * .06));
    wall += line("M-44 -39 L0 -68 L44 -39", black, 9).opacity(.55).filtered(blur(1.4, .2));
    const Node window{rect({-4, -5, 8, 9}, linear({{0, "#28303c"}, {1, "#c88838"}})),
                      line("M-4 -5 H4 V4 H-4Z M0 -5 V4 M-4 -.6 H4", enamel, .6),
                      mirrored(block({4.4, -5.2, 3, 9.4}, shutterPaint, .2)),
                      block({-6, 4, 12, 1.6}, carving, .2)};
    return {wall.clipped(outline), mirrored(window.at(21, -38))};
}

Node roof(Random& random) {
    Node slope;
    for (double x : steps(2, 58, 3.6))
        slope += {dot({x, 2.6}, 1.9, face(enamel)).stroked(ink, .15), dot({x, 3.2}, .5, carving)};
    slope += plank(random, {-1, -2.6, 62, 5}, carving);
    // Tiles are laid from the eaves up to the ridge at x = 0. Each is 6 long at a spacing of 4, so
    // it covers the upper 2 units of the tile below.
    for (double x : steps(56, 0, -4))
        slope += shape(polygon({{x, -2.4}, {x, -4.6}, {x + 6, -3.8}, {x + 6, -2.4}}), face("#8a4c34"), .2);
    for (double x : {16, 31, 46})
        slope += oakLeaf("#7c7a3c").scaled(.7).rotated(98).at(x - 4, -.8);
    // The slope is drawn level and then turned. The gable in chaletFront falls 28 over a width of
    // 42, and atan(28 / 42) is about 33.7 degrees, so a change to that outline needs a new angle
    // here.
    return {mirrored(slope.rotated(33.7).at(0, -70)), oakSpray().scaled(.9).at(0, -68.6)};
}

Node timeFace() {
    Node hours;
    // Ending at 359 leaves out 360, which would draw the top mark twice. Marks at multiples of 90
    // are the thick ones.
    for (double angle : steps(0, 359, 30))
        hours += line("M0 -5.9 V-4.5", enamel, int(angle) % 90 ? .4 : .9).rotated(angle);
    return {dot({.4, .7}, 8, black).opacity(.5),
            dot({}, 7.8, face(carving)).stroked(ink, .2),
            ovalLine({}, {7}, gilt, .6).dotted(1.1),
            dot({}, 6.4, "#2c1c14"),
            hours,
            line("M-.9 -5 L0 0 L.2 -3.4", enamel, .6),
            dot({}, .8, ball(gilt))};
}

Node bay() {
    Node plate = rect(dialBay, face("#30403c"));
    for (int dial = 0; dial < 4; ++dial) {
        const Point centre = dialCentre(dial);
        plate += {glow(centre + Point{.5, 1}, {dialRadius * 1.5}, black, .9),
                  fill("M-1.5 -11.4 H1.5 L0 -8.6Z", gilt).at(centre)};
        // Each dial has one pip more than its index, centred below it. Dividing by 2. keeps the
        // half steps: for dial 1 the pips stand at -1.05 and 1.05, where whole-number division
        // would put them at 0 and 2.1.
        for (int pip = 0; pip <= dial; ++pip)
            plate += dot(centre + Point{2.1 * (pip - dial / 2.), 10.6}, .8, ball(tone(gilt, .3)));
    }
    return {block(dialBay.inset(-2), carving, .3), plate, rectLine(dialBay, tone(gilt, -.3), .5)};
}

Node weights() {
    Node cone = turned({{.3, 0}, {3, 5}, {3.4, 11}, {1.6, 16}}, tube("#7a6038"));
    for (double y : steps(-14, -3, 1.8))
        cone += line(segment({-2, y}, {2.6, y}), ink, .9).dotted(1.4).opacity(.5);
    const auto hung = [&](double x, double drop) {
        // The cone is 16 high and drawn upwards from its tip, so a tip at drop + 16 brings its top
        // to the chain's end. The tips hang at 36 and 27.
        return Node{line(segment({x, 0}, {x, drop}), tone(gilt, -.2), .8).dashed({.9, .9}),
                    cone.at(x, drop + 16)};
    };
    return {hung(-16, 20), hung(14, 11), line("M0 0 V20", carving, 1.2),
            oakLeaf("#7c7a3c").rotated(180).at(0, 15)};
}

Node apron(Random& random) {
    const Node scroll =
        embossed([](Colour colour) { return acanthusScroll(colour).scaled(.42, .26); }, tone(gilt, -.1), .2);
    return {shape("M-40 2 Q-32 8 -24 4 Q-12 12 0 9 Q12 12 24 4 Q32 8 40 2Z", face(carving), .25),
            scroll.at(0, 5.6), plank(random, {-45, -.4, 90, 2.8}, tone(carving, .15)),
            plank(random, {-44, -31.4, 88, 2.4}, tone(carving, .15))};
}

/// The left-hand shutter, hinged on x = 0.
Node shutterFace(Rect area, bool outside) {
    // The seed is fixed, so both leaves keep the same grain in each picture of the swing.
    Random random("clock shutter");
    const Colour paint = outside ? shutterPaint : tone(shutterPaint, .25);
    const Node ground{plank(random, area, paint), fieldedPanel(random, area.inset(2.4), paint, .8)};
    if (!outside) {
        // Painted inside too, so that the open shutters still read as the same pair: a heart between leaves.
        const Node heart = fill("M0 2.4 C-4 -.4 -2.6 -3.6 0 -1.8 C2.6 -3.6 4 -.4 0 2.4Z", face("#c84840"));
        const Node sprig{line("M0 2.4 Q0 5 -3 6.4 M0 2.4 Q0 5 3 6.4", "#8aa860", .5),
                         mirrored(fill("M3 6.4 C5 5.4 6.4 6 6.6 7.4 C5 8 3.6 7.6 3 6.4Z", "#8aa860"))};
        return {ground, rectLine(area.inset(3.6), "#c84840", .35).opacity(.8),
                Node{sprig, heart}.at(area.centre() - Point{0, 2})};
    }
    const Node tulip{line("M0 5 V-1 M0 4 Q4 3 4.6 -.6 M0 4 Q-4 3 -4.6 -.6", "#a8c070", .7),
                     fill("M0 0 C-4 0 -3.4 -4 -3 -5.6 L-1.2 -3.8 L0 -6.2 L1.2 -3.8 L3 -5.6 C3.4 -4 4 0 0 0Z",
                          face("#d85848"))};
    return {ground,
            Node{tulip, mirrored(curl(enamel).scaled(.2).at(4.6, 2))}.at(area.centre() - Point{0, 1})};
}

} // namespace

Node clockCase(const Sight& clock) {
    Random random("cuckoo clock");
    const Node hatch =
        fill("M-6.4 0 V-12 H6.4 V0Z", "#140c0a").stroked(carving, 1.6).at(cuckooHatch + Point{0, 2.4});
    // The weights come first, so that the apron hides where their chains begin, and the roof last,
    // over the gable's edges. A braced list is evaluated from left to right, which also fixes the
    // order in which the parts draw from random.
    const Node front{weights(), chaletFront(random),     bay(),       barRests(), apron(random),
                     hatch,     timeFace().at(0, -39.8), roof(random)};
    const double size = clock.scale(0);
    return Node{clock.faces({-42, 42, 0, 42, 0, depth}, carving), front.at(clock.at({}))}.filtered(
        castShadow({.offset = Point{2.4, 3} * size, .softness = 1.6 * size, .strength = .75}));
}

Node dialBezel() {
    return {dot({}, dialRadius, linear({{0, tone(gilt, .6)}, {.5, gilt}, {1, tone(gilt, -.6)}}, {.6, 1}))
                .stroked(ink, .2),
            ovalLine({}, {dialRadius - .6}, tone(gilt, -.65), 1).dashed({.22, .6}).squareEnded()};
}

Node dialFace(int number) {
    const Paint glaze =
        radial({{0, "#fff6dc"}, {.75, "#e8d4a4"}, {1, "#a88c5c"}}, {.centre = {.45, .42}, .radius = .6});
    // Numerals of three or more letters, such as VII, are squeezed to .078 in width to fit the
    // face; their height stays at .115.
    const std::string numeral = roman(number);
    // The dashes make twelve marks: a circle of radius 6.2 is about 38.96 round, and twelve times
    // .2 + 3.046 comes to nearly the same. The wine dot starts at the top and turns 30 degrees per
    // number, so 3 puts it on the right and 12 back at the top.
    return {
        dot({}, 7, glaze).stroked(tone(gilt, -.7), .3),
        Node{ovalLine({}, {6.2}, "#5a3c20", .7).dashed({.2, 3.046}).squareEnded(), dot({0, -6.2}, .55, wine)}
            .rotated(30 * number),
        fill(lettering(numeral, 60), "#2c180e").scaled(numeral.size() > 2 ? .078 : .1, .115)};
}

Node shutters(const Sight& clock, double degrees) {
    Node pair;
    for (double side : {-1, 1}) {
        // Both leaves have their hinge on x = 0: the left one extends to the right of it, the
        // right one to the left. They meet in the middle only while dialBay is centred on x = 0.
        // The hinges stand .2 in front of the case.
        const Rect area{side < 0 ? 0 : -dialBay.width / 2, 0, dialBay.width / 2, dialBay.height};
        const Leaf shutter{area, 1, shutterFace(area, true), shutterFace(area, false), carving};
        pair +=
            swungDoor(clock.camera, shutter, clock.place({side * dialBay.right(), -dialBay.y, -.2}), degrees);
    }
    return pair;
}

Node shutterBar() {
    // Drawn about its own middle and then moved, so that barPlace can serve as the pivot when the
    // bar falls.
    const Path bar = "M-43 -1.5 H-8 Q-5 -4.6 0 -4.6 Q5 -4.6 8 -1.5 H43 Q45 0 43 1.5 H8 Q5 4.6 0 4.6 Q-5 4.6 "
                     "-8 1.5 H-43 Q-45 0 -43 -1.5Z";
    return Node{fill(bar, black).opacity(.5).at(.5, 1), shape(bar, metal(gilt, downwards), .2),
                dot({}, 3.2, tone(gilt, -.6)), dot({}, 2.7, ball(gilt)),
                mirrored(line("M12 0 H42", tone(gilt, -.6), .9).dotted(7))}
        .at(barPlace);
}

Node barRests() {
    const Node rest{rect({-1.1, -.4, 3, 5}, black, .8).opacity(.5),
                    shape("M-1.5 -1.6 Q0 -3 1.5 -1.6 V3 Q0 5 -1.5 3Z", metal("#a0a0a8"), .2),
                    dot({0, 2.6}, .5, ink)};
    return mirrored(rest.at(40.4, 0)).at(barPlace);
}

Node hatchDoors(const Sight& clock, double degrees) {
    Node pair;
    for (double side : {-1, 1}) {
        const Rect area{side < 0 ? 0 : -5.6, 0, 5.6, 10.6};
        const Node leaf{block(area, "#a83c30", .2),
                        fill("M0 1.6 C-3 -.6 -1 -2.4 0 -.8 C1 -2.4 3 -.6 0 1.6Z", enamel).at(area.centre())};
        // The leaf's y grows downwards from its top edge, so the doors reach from 8.9 above the
        // hatch point to 1.7 below it. The opening in clockCase runs from 9.6 above to 2.4 below,
        // leaving .7 at either end.
        pair += swungDoor(clock.camera, {area, .4, leaf, leaf, carving},
                          clock.place({side * 5.6, 8.9 - cuckooHatch.y, -.2}), degrees);
    }
    return pair;
}

Node cuckoo() {
    constexpr Colour slate = "#5884b0";
    const Path body = "M-6 -7.6 C-6 -11.6 -.6 -12 .4 -8 C4 -7 7 -5.6 13 -8 L11.6 -4.6 C8 -3.4 6 .6 .6 .6 C-4 "
                      ".6 -6 -3.4 -6 -7.6Z";
    const Node breast{oval({-2.6, -1.6}, {5, 4.2}, face(enamel)),
                      line("M-6 -4 q3 1 6 0 M-5 -2.4 q3 1 6 0 M-4 -.8 q3 1 6 0", slate, .35)};
    return Node{fill(body, black).opacity(.45).at(1, 2),
                shape(Rect{-4.6, 1.8, 10, 1.5}, tube(limewood, downwards), .2),
                line("M-.6 0 V2 M1.8 0 V2", gilt, .6),
                shape(body, ball(slate), .25),
                breast.clipped(body),
                shape("M-1 -6 C3 -12 7 -13 10 -12.4 L8 -10.6 L9 -10 L6.6 -8.4 L7.4 -7.6 C5 -4 1 -2.6 -1 -6Z",
                      face(tone(slate, -.2)), .2),
                line("M1 -6 L8 -11.4 M2 -5.4 L6.6 -8.4", enamel, .25),
                shape("M-5.6 -9.2 L-9.8 -8.2 L-5.8 -7.8 L-9 -6.6 L-5.6 -6.6Z", face(gilt), .15),
                dot({-3.6, -8.8}, .95, enamel),
                dot({-3.7, -8.8}, .6, ink)}
        .at(cuckooHatch);
}

/// Held by its bow in the bird's beak, the shaft dipping away to the left under its weight.
Node hangingKey() {
    constexpr double size = .18, droop = 158;
    // The key is placed by its middle but hangs by its bow, so the middle has to lie 50 * .18 = 9
    // units along the shaft. At 158 degrees that is about 8.3 to the left and 3.4 down.
    const Point bowToMiddle = polar({50 * size}, droop);
    const Node key = prop(CopperKey).scaled(size).rotated(droop).at(keyInBeak + bowToMiddle);
    return key.filtered(castShadow({.offset = {1.2, 1.6}, .softness = .6, .strength = .8}));
}

Node clockFromAfar(State state) {
    const Sight clock = roomSight.from(clockFoot);
    const bool solved = state >= State::Open;
    Node dials;
    for (int dial = 0; dial < 4; ++dial)
        dials += Node{dialBezel(), dialFace(solved ? dialAnswer[dial] : dial + 1)}.at(dialCentre(dial));
    // The bar belongs to Shut alone, and the bird is out from Open onwards; a state between them
    // has neither. The key hangs only in Open itself, so it is gone in later states while the bird
    // stays.
    Node near = state == State::Shut ? Node{shutterBar(), barRests()} : solved ? cuckoo() : Node{};
    if (state == State::Open)
        near += hangingKey();
    return {clockCase(clock), dials.at(clock.at({})),
            shutters(clock, state == State::Shut ? 0 : shuttersOpen),
            hatchDoors(clock, solved ? shuttersOpen : 0), near.at(clock.at({}))};
}

} // namespace level1::art::attic

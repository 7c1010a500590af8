// The safe's inner dial (zoom52): a pointer that moves by a chosen step, and seven lamps to stop at in turn.
#include "art/level1/puzzles/lamp_dial.h"

#include "art/level1/clues.h"
#include "art/level1/house/craft.h"
#include "art/level1/house/things.h"
#include "art/level_kit/emblems.h"
#include "art/level_kit/view.h"
#include "levels/level1/answers.h"

namespace level1::art::puzzles {
namespace {

using namespace house;
using namespace level_kit;

constexpr Colour gilt = "#dcab48", bluedSteel = "#3c4458", engraving = "#2c1a0e";
// The dial, its lamps and its buttons are all drawn about (0, 0). Backdrop and controls are each
// moved here at the end, and have to move together.
constexpr Point middle{640, 392};
constexpr double dialRadius = 212, lampOrbit = 262, buttonRadius = 52;

/// Clockwise from the top, where position 1 is.
double bearing(int position) {
    // The decimal point keeps the division from dropping fractions of a degree. The last position
    // is one step short of a full turn.
    return 360. * (position - 1) / dialPositions;
}

Point placeOf(int position, double radius) {
    // An angle of 0 points to the right, so a quarter turn is taken off to put position 1 at the
    // top, at (0, -radius).
    return polar({radius}, bearing(position) - 90);
}

Point stepPlace(int button) {
    // Buttons are counted from 0 here, so the first three stand at y = -136, 0 and 136, centred in
    // the left well that plate() draws.
    return {-402, 136. * (button - 1)};
}

/// Forwards is 1 and backwards -1.
Point turnPlace(double direction) {
    // The sign turns the y round: forwards stands above the middle at -78, backwards below it at
    // 78.
    return {402, -78 * direction};
}

// `radius` is the middle of the band, not its rim. The last stroke hugs the inner edge with its
// shading reversed, like a bevel: for a radius of 212 and a width of 14 it covers 205 to about
// 209.
Node brassRing(double radius, double width) {
    return {ovalLine({}, {radius}, ink, width + 3).opacity(.7),
            ovalLine({}, {radius}, linear({{0, tone(gilt, .7)}, {.4, gilt}, {1, tone(gilt, -.6)}}, {.7, 1}),
                     width),
            ovalLine({}, {radius - width * .36}, linear({{0, tone(gilt, -.6)}, {1, tone(gilt, .6)}}, {.7, 1}),
                     width * .28)};
}

Node plate() {
    Random random("inner door");
    Node steel = rect(lampDoorArea, face(bluedSteel));
    // Circles of radius 230, centred 250 from the middle, cross into a rosette. Stopping short of
    // 360 keeps the first circle from being drawn twice, which would make it stronger than the
    // rest.
    for (double angle : steps(0, 359, 5))
        steel += ovalLine(polar({250}, angle), {230}, tone(bluedSteel, .45), .9).opacity(.22);
    steel += scuffs(random, lampDoorArea, {.count = 120, .length = 26, .width = 1});
    const auto scrolls = [](Colour colour) {
        return Node{rectLine(lampDoorArea.inset(16), colour, 4),
                    cornerMounts(lampDoorArea.inset(30), colour, 2.3),
                    acanthusScroll(colour).scaled(3.4).at(0, -322),
                    acanthusScroll(colour).scaled(4.4, -4.4).at(0, 420),
                    mirrored(acanthusScroll(colour).scaled(2.6).at(190, -470)),
                    mirrored({acanthusScroll(colour).scaled(1.6).at(402, -246),
                              acanthusScroll(colour).scaled(1.6, -1.6).at(402, 246)})};
    };
    steel += embossed(scrolls, "#d89840", 1.8);
    steel += line(lampDoorArea, black, 26).opacity(.45);
    // The wells have to stay centred on x = -402 and x = 402, where stepPlace() and turnPlace()
    // put the buttons.
    for (Rect well : {Rect{-472, -208, 140, 416}, {332, -150, 140, 300}})
        steel += {rect(well, "#161c28", 70),
                  rectLine(well, linear({{0, tone(gilt, -.5)}, {1, tone(gilt, .3)}}), 4, 70)};
    // Cuts off the outer half of the dark edge line, so nothing spills over the door's outline.
    return steel.clipped(lampDoorArea);
}

Node chapterRing() {
    const Paint silvered =
        linear({{0, "#fbf0d4"}, {.45, "#e0d0a8"}, {.55, "#f0e2c0"}, {1, "#b4a078"}}, {.7, 1});
    Node dial{glow({8, 14}, {dialRadius * 1.5}, black, .9), ovalLine({}, {lampOrbit}, ink, 8).opacity(.6),
              ovalLine({}, {lampOrbit}, tone(gilt, -.2), 3)};
    // These arms start at the very middle and come before the dial's disc, which hides all but the
    // stretch from its rim to the lamps.
    for (int position : lampPositions)
        dial += {line(segment({}, placeOf(position, lampOrbit)), ink, 15),
                 line(segment({}, placeOf(position, lampOrbit)), gilt, 11)};
    dial += {dot({}, dialRadius, silvered), brassRing(dialRadius, 14)};
    // Half a step more turns each line to the gap between two numbers. The numerals are moved into
    // place but not rotated, so they all stay upright.
    for (int position = 1; position <= dialPositions; ++position) {
        dial += {dot(placeOf(position, lampOrbit), 6, ball(gilt)).stroked(ink, 1),
                 line("M0 -140 V-204", engraving, 1.2)
                     .opacity(.55)
                     .rotated(bearing(position) + 180. / dialPositions),
                 fill(lettering(std::to_string(position), 29), engraving).at(placeOf(position, 178))};
    }
    return dial;
}

/// The night sky at the heart of the dial.
Node heart() {
    Random random("dial stars");
    Node sky{dot({}, 140, radial({{0, "#543484"}, {1, "#1c1430"}})),
             motes(random, Rect{}.inset(-96), {.count = 70, .colour = cream, .radius = 1.8})};
    // Eight moons, from 22.5 to 337.5 degrees. Each is turned on the spot, moved out by 104 and
    // only then swung round the middle; in another order they would not form a ring.
    for (double angle : steps(22.5, 359, 45))
        sky += level_kit::emblem(level_kit::Emblem::Moon, "#c5ccd8")
                   .scaled(.62)
                   .rotated(90)
                   .at(0, -104)
                   .rotated(angle);
    return {sky, ovalLine({}, {76}, gilt, 1.2).dashed({1, 6}), ovalLine({}, {132}, black, 12).opacity(.35),
            brassRing(140, 8)};
}

// Drawn pointing at position 1, with the origin as its axle. The tip reaches 162, short of the
// numerals' middles at 178.
const Path hand =
    "M0 -162 L17 -118 L6 -122 L11 -30 L8 52 L20 70 L0 96 L-20 70 L-8 52 L-11 -30 L-6 -122 L-17 -118Z";

Node pointer() {
    return {fill(hand, tone(gilt, .45)).stroked(ink, 2),
            fill(hand, tone(gilt, -.2)).clipped(Rect{0, -170, 30, 280}),
            fill("M0 -162 L17 -118 L0 -124 L-17 -118Z", "#d83830").stroked(ink, 1.6)};
}

Node boss() {
    return {glow({4, 8}, {70}, black, .8),
            dot({}, 44, ball("#3c3450")),
            brassRing(44, 9),
            fill("M-31 0 Q0 -30 31 0 Q0 30 -31 0Z", "#e0dce8").stroked(gilt, 2.4),
            dot({}, 14, ball("#8a48e0")),
            oval({}, {3.6, 10}, ink),
            dot({-5, -5}, 2.6, white)};
}

/// Lamps are counted from 1.
Node lamp(int number, bool lit) {
    const Paint glass = lit ? radial({{0, "#fffce8"}, {.55, "#ffd868"}, {1, "#e88820"}}) : ball("#6c2c30");
    const std::string numeral = roman(number);
    // Numerals of three or more letters, such as VII, are narrowed to four fifths so that they fit
    // the glass.
    return {lit ? glow({}, {84}, "#ffb848", .8) : glow({3, 6}, {52}, black, .8), dot({}, 32, glass),
            brassRing(33, 7),
            fill(lettering(numeral, 32), lit ? engraving : cream).scaled(numeral.size() > 2 ? .8 : 1, 1),
            line("M-21 -12 Q-16 -21 -7 -23", white, 2.4).opacity(.5)};
}

Node button(Colour cap, const Node& sign) {
    // The dark disc, set 5 units lower and slightly larger, shows below the cap as the button's
    // thickness.
    return {dot({0, 5}, buttonRadius + 4, tone(gilt, -.75)),
            dot({}, buttonRadius,
                radial({{0, tone(cap, .25)}, {.7, cap}, {1, tone(cap, -.45)}},
                       {.centre = {.42, .38}, .radius = .62})),
            brassRing(buttonRadius, 9), sign};
}

Node stepButton(int step) {
    Node sign = fill(lettering(std::to_string(step), 58), engraving).at(0, 7);
    // Pips are 19 degrees apart and centred on the top: three stand at -19, 0 and 19 degrees, two
    // at -9.5 and 9.5. The decimal point in `2.` is what allows the half steps.
    for (int pip = 0; pip < step; ++pip)
        sign += dot(polar({36}, 19 * (pip - (step - 1) / 2.) - 90), 4, wine);
    return button("#ecdcb4", sign);
}

Node turnButton(double direction) {
    const auto arrow = [](Colour colour) {
        return Node{line("M-20 17 A26 26 0 1 1 24 -8", colour, 9), fill("M8 -6 L39 -13 L28 17Z", colour)};
    };
    // The arrow is drawn clockwise, the way position numbers rise. A direction of -1 makes the x
    // scale negative and so mirrors it.
    return button("#2f6450", embossed(arrow, cream, 1.4).scaled(.92 * direction, .92).at(0, 2));
}

/// Plain enamel where the buttons stand.
Node safeAround() {
    constexpr Colour enamel = "#2a5444";
    Node wall{rect({-700, -400, 1400, 800}, face(enamel)),
              mirrored({rect({lampDoorArea.right(), -400, 12, 800}, metal("#8c9098")),
                        rect({lampDoorArea.right() + 12, -400, 3, 800}, metal(gilt))})};
    for (double y : {-240, -150})
        wall += mirrored({glow({582, y + 5}, {22}, black, .8), dot({578, y}, 12, ball(tone(gilt, -.2)))});
    return wall;
}

Symbol dial() {
    // One frame for each position. With linear easing up to the last bearing, every frame adds one
    // equal step, so frame n points at position n. The loop gives the shadow the same keys, so it
    // turns with the hand.
    Symbol turning(dialPositions);
    const Layer shadow = turning.add(fill(hand, black).opacity(.5).filtered(blur(3))).at(5, 8);
    const Layer needle = turning.add(pointer());
    for (const Layer& layer : {shadow, needle})
        layer.key(1, {}).key(dialPositions, {.rotation = bearing(dialPositions), .ease = Ease::Linear});
    return turning;
}

Symbol lampPuzzle() {
    const View view{Node{rect(stage, "#2c3444"), glow({260, 40}, {900, 700}, "#587898", .8),
                         glow(middle, {800, 600}, "#a07c4c", .95).screened(), vignette(stage, .7)},
                    stage};
    // Ten units more than a button's radius on each side. The areas are 124 across and the closest
    // buttons 136 apart, so no two overlap.
    constexpr Rect touch = Rect{}.inset(-62);
    Symbol controls;
    controls.add("n1", dial()).passive();
    // Kept out of the turning symbol, so that the eye stays upright while the hand moves beneath
    // it.
    controls.add(boss()).passive();
    // Lamps are named by their place in `lampPositions`, not by the dial number they stand at. The
    // unlit face is the first of the two.
    for (int number = 1; const int position : lampPositions) {
        controls.add("r" + std::to_string(number), faces({lamp(number, false), lamp(number, true)}))
            .at(placeOf(position, lampOrbit))
            .passive();
        ++number;
    }
    for (int index = 0; index < int(dialSteps.size()); ++index)
        controls.add("a" + std::to_string(index + 1), pressable(stepButton(dialSteps[index]), touch))
            .at(stepPlace(index));
    controls.add("q1", pressable(turnButton(1), touch)).at(turnPlace(1));
    controls.add("q2", pressable(turnButton(-1), touch)).at(turnPlace(-1));

    // Put together first and grained as a whole, so that the brushed texture runs on across wall,
    // door and dial.
    const Node metalwork = Node{safeAround(), plate(), chapterRing(), heart()}.at(middle);
    Symbol screen;
    screen.add(
        view.backdrop(metalwork.filtered(grain({.frequency = {.02, .7}, .strength = .12, .octaves = 2}))));
    screen.add("puz42", controls).at(middle);
    return screen;
}

const Export zoom52("VRN_1", "zoom52", lampPuzzle);

} // namespace

Node lampDoor(bool solved) {
    // A still picture built from the same parts and placing functions as lampPuzzle(), so a button
    // or lamp added there has to be added here too. Solved, the hand rests on the last lamp's
    // position; otherwise it points at position 1.
    Node door{plate(), chapterRing(), heart(), pointer().rotated(solved ? bearing(lampPositions.back()) : 0),
              boss()};
    // Here the lamps are either all lit or all dark; stages in between exist only in the puzzle.
    for (int number = 1; const int position : lampPositions)
        door += lamp(number++, solved).at(placeOf(position, lampOrbit));
    for (int index = 0; index < int(dialSteps.size()); ++index)
        door += stepButton(dialSteps[index]).at(stepPlace(index));
    for (double direction : {1, -1})
        door += turnButton(direction).at(turnPlace(direction));
    return door;
}

} // namespace level1::art::puzzles

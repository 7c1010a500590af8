// The safe's keypad: twelve typewriter keys under a display, behind a painted cover.
#include "art/level1/lumber_room/safe.h"
#include "art/level_kit/emblems.h"

namespace level1::art::attic {
namespace {

// Draws the keypad in layers that share one set of coordinates: the bed with its display, the keys
// at rest, a single key up or down, the green display for an accepted code, and the cover. Keys
// are counted from 0 to 11, three to a row, and the last row holds clear, zero and enter. Place,
// name, legend and colour are all worked out from that number, so these three constants have to
// agree with the layout in keyPlace().
constexpr int clearKey = 9, zeroKey = 10, enterKey = 11;

Node legend(int key) {
    if (key == clearKey)
        return line("M-1.7 -1.7 L1.7 1.7 M1.7 -1.7 L-1.7 1.7", cream, 1);
    if (key == enterKey)
        return line("M-2.2 .2 L-.7 1.8 L2.2 -1.8", cream, 1);
    // Keys 0 to 8 show 1 to 9, and key 10 shows 0.
    return fill(lettering(std::to_string(key == zeroKey ? 0 : key + 1), 60), "#24140c").scaled(.105);
}

} // namespace

Point keyPlace(int key) {
    // The remainder picks the column and the whole division picks the row: key 10 is in column 1
    // and row 3, at (0, 24.8).
    return {12.2 * (key % 3 - 1), -11.2 + 12 * (key / 3)};
}

std::string keyName(int key) {
    // The zero key is named q10 and not q0, unlike its legend. Without its own case it would be
    // q11, as the other digits use the key number plus 1.
    return key == clearKey   ? "clr"
           : key == enterKey ? "entr"
                             : "q" + std::to_string(key == zeroKey ? 10 : key + 1);
}

Node typewriterKey(int key, bool pressed) {
    // The last colour is written out as a Colour so that the whole choice has that type.
    const Colour cap = key == clearKey ? "#a83028" : key == enterKey ? "#2c7c48" : Colour("#f0e0b8");
    const Node head{
        dot({0, .7}, 5, tone(gilt, -.65)),
        dot({}, 5, linear({{0, tone(gilt, .75)}, {.45, gilt}, {1, tone(gilt, -.45)}}, {.5, 1})),
        dot({}, 4.1, linear({{0, tone(cap, -.3)}, {.5, cap}, {1, tone(cap, .2)}}, {.5, 1})).stroked(ink, .2),
        legend(key), line("M-3.2 -1.2 Q-2.6 -3 -.8 -3.3", white, .35).opacity(.7)};
    // A pressed key loses its shadow, shrinks and darkens, and moves from .4 above its place to .9
    // below it.
    if (pressed)
        return Node{head, dot({}, 5, plum).opacity(.3)}.scaled(.92).at(0, .9);
    return {glow({.8, 2.2}, {6.6}, black, .9), head.at(0, -.4)};
}

Node keypadBed() {
    Node bed{rect(keypadArea.inset(-1.6), black, 2).opacity(.5).at(.4, .7),
             rect(keypadArea.inset(-1.6), face(gilt), 2).stroked(ink, .2),
             rectLine(keypadArea.inset(-.8), tone(gilt, -.55), .5, 1).dotted(1.1),
             rect(keypadArea, face("#4c3820"), .6),
             rect(display.inset(-1), face(gilt), 1.4),
             rect(display, linear({{0, "#8c7c58"}, {.25, "#f0e4c0"}, {.8, "#f0e4c0"}, {1, "#b8a47c"}}), .8)
                 .stroked(ink, .25)};
    // Each key gets a slot and a metal lever that run down from its middle, so the part below the
    // cap stays in sight when the keys are drawn on top.
    for (int key = 0; key < keyCount; ++key)
        bed += Node{rect({-1, 0, 2, 6.8}, "#120a08", .6), rect({-.45, 0, .9, 6.4}, metal("#b0b0b8"))}.at(
            keyPlace(key));
    return bed;
}

Node restingKeys() {
    Node keys;
    for (int key = 0; key < keyCount; ++key)
        keys += typewriterKey(key, false).at(keyPlace(key));
    return keys;
}

Node codeAccepted() {
    const Node padlock{line("M1.4 -.6 V-2 a2 2 0 0 1 4 0 v.8", cream, .9),
                       rect({-3.4, -.8, 6.2, 4.6}, cream, .6), keyhole().scaled(.3).at(-.3, 1)};
    // The green fills the whole display, so this layer can be laid over the bed without redrawing
    // it.
    return {rect(display, tube("#2c7c48", downwards), .8),
            Node{padlock, mirrored(curl(cream).scaled(.16).at(6.6, .6))}.at(display.centre())};
}

/// It bears the sign of the box that it guards.
Node keypadCover() {
    using level_kit::Emblem;
    // The ornament is a function of its colour and not a finished drawing, because embossed() is
    // the one to choose the colours.
    const auto device = [](Colour colour) {
        Node signs{level_kit::emblem(Emblem::Eye, colour).scaled(.3), ovalLine({}, {9}, colour, .5),
                   acanthusScroll(colour).scaled(.28).at(0, -21.4),
                   acanthusScroll(colour).scaled(.28, -.28).at(0, 21.4)};
        // Eight moons, 45 degrees apart. Each is first moved 12.8 up and then turned about the
        // middle, which carries it round the eye; the other order would pile them all on one spot.
        for (double angle : steps(0, 359, 45))
            signs +=
                level_kit::emblem(Emblem::Moon, colour).scaled(.095).rotated(90).at(0, -12.8).rotated(angle);
        return Node{signs.at(0, -4), cornerMounts(keypadArea.inset(1.6), colour, .17)};
    };
    return {rect(keypadArea,
                 linear({{0, "#4c3458"}, {.3, "#5c4068"}, {.36, "#402c4c"}, {1, "#281c34"}}, {.6, 1})),
            rectLine(keypadArea.inset(1), gilt, .3), embossed(device, gilt, .18),
            rect({-7, 27.4, 14, 3.4}, black, 1.6).opacity(.5).at(.3, .7),
            rect({-7, 27, 14, 3.4}, metal(gilt, downwards), 1.6).stroked(ink, .15)};
}

} // namespace level1::art::attic

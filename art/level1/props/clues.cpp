// The answers that the player finds on things they carry, drawn in ink beside a sketch of their lock.
#include "art/level1/clues.h"

#include "art/level1/props/things.h"
#include "levels/level1/answers.h"

using namespace kit;

namespace level1::art {
namespace {

// Draws each clue as a sketch of the lock above or around its answer, reading the figures from the
// same constants that hold the solutions, so picture and puzzle can't drift apart. The row layouts
// centre four places 100 units apart, and the ring spaces its places 72 degrees apart. Helpers
// draw one part each round the origin, and the clue functions move them into place.
constexpr Colour sepia = "#3a2012", redInk = "#8e2420";

/// Points right, from one figure of a row to the next.
Node onwards() {
    return fill("M-5 -7 L6 0 L-5 7 L-2 0Z", redInk);
}

Node dialSketch(int number) {
    Node dial{ovalLine({0, 0}, {43}, sepia, 2.8),
              ovalLine({0, 0}, {38}, sepia, 4).dashed({1.4, 8.55}).squareEnded(),
              fill("M-7 -58 H7 L0 -46Z", sepia)};
    dial += fill(lettering(roman(number), 38), sepia).scaled(.92, 1.1);
    return dial;
}

/// As many dots as the place in the row.
Node pips(int count) {
    Node row;
    for (int pip = 0; pip < count; ++pip)
        row += dot({14 * (pip - (count - 1) / 2.), 0}, 4.6, redInk);
    return row;
}

Node keypadSketch() {
    Node sketch{rectLine({-48, -66, 96, 132}, sepia, 2.8, 8), rectLine({-36, -55, 72, 20}, sepia, 2, 2),
                line("M-21 -45 H22", redInk, 7).dotted(14)};
    for (double y : steps(-26, 40, 22))
        for (double x : {-35, -10, 15})
            sketch += rect({x, y, 20, 16}, sepia, 4);
    return sketch;
}

Node casketSketch() {
    Node sketch{line("M-70 46 V-22 L-56 -48 H56 L70 -22 V46Z M-70 -22 H70 M-70 -8 H70", sepia, 2.6),
                ovalLine({0, 3}, {6.5}, sepia, 2.4), things::tileEmblem(things::tulipTile, redInk).at(0, -35),
                mirrored(curl(sepia).scaled(.8).at(13, -35))};
    for (double x : steps(-44, 25, 23))
        sketch += rect({x, 14, 19, 26}, sepia, 2);
    return sketch;
}

} // namespace

std::string roman(int number) {
    constexpr const char* units[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    // Tens become a run of X and the rest comes from the table: 24 gives XX and IV. The number
    // must not be negative, and from 40 on the tens no longer follow the usual numerals.
    return std::string(number / 10, 'X') + units[number % 10];
}

Node dialsClue() {
    constexpr double pitch = 100;
    Node clue{acanthusScroll(sepia).scaled(2.4).at(0, -102), line("M-170 108 H164", redInk, 2.4),
              onwards().scaled(1.4).at(166, 108)};
    for (int place = 1; const int number : dialAnswer) {
        // Places 1 to 4 land at -150, -50, 50 and 150. The dots repeat the place, so the order can
        // be read without the arrow below.
        clue += Node{dialSketch(number), pips(place).at(0, 66)}.at((place - 2.5) * pitch, 8);
        ++place;
    }
    return clue;
}

Node keypadClue() {
    constexpr double pitch = 100;
    Node clue{keypadSketch().at(0, -68), mirrored(curl(sepia).scaled(2.2).at(64, -64))};
    double x = -1.5 * pitch;
    for (const char digit : keypadCode) {
        clue +=
            Node{rectLine({-37, -46, 74, 92}, sepia, 2.8, 12), fill(lettering({digit}, 74), sepia)}.at(x, 76);
        // An arrow follows the figures at -150, -50 and 50, halfway to the next; the one at 150
        // ends the row and has none.
        if (x < pitch)
            clue += onwards().at(x + pitch / 2, 76);
        x += pitch;
    }
    return clue;
}

Node ringClue() {
    constexpr double radius = 88, tile = 39;
    Node clue{rectLine({-137, -137, 274, 274}, sepia, 2.8, 3),
              cornerMounts({-133, -133, 266, 266}, sepia, .9),
              mirrored(acanthusScroll(sepia).scaled(2).rotated(90).at(168, 0))};
    Node ring;
    for (int place = 1; const int picture : puz_final) {
        // The link is moved out to the ring first and then turned about the centre. Subtracting 36
        // puts it midway between two tiles, at 36 degrees for the first place and 108 for the
        // second.
        ring += line("M-10 0 Q0 -1.4 10 0", sepia, 2.6).at(0, -radius).rotated(72 * place - 36);
        ring += ovalLine(things::ringPlace(place, 13), {10}, sepia, 1.8);
        ring += Node{ovalLine({0, 0}, {tile}, sepia, 2.6),
                     things::tileEmblem(picture, things::tileStain(picture)).scaled(2.7)}
                    .at(things::ringPlace(place++, radius));
    }
    return {clue, ring.at(0, 5)};
}

Node casketClue() {
    constexpr double pitch = 100;
    Node clue{casketSketch().scaled(1.15).at(0, -78), mirrored(curl(sepia).scaled(1.9).at(96, -64))};
    double x = -1.5 * pitch;
    for (const int frame : FinalArr15) {
        clue +=
            Node{rectLine({-39, -56, 78, 112}, sepia, 2.8, 8), line("M-39 -42 h78 M-39 42 h78", sepia, 1.2),
                 level_kit::emblem(things::casketSigns()[frame - 1], sepia).scaled(1.4)}
                .at(x, 64);
        if (x < pitch)
            clue += onwards().at(x + pitch / 2, 64);
        x += pitch;
    }
    return clue;
}

} // namespace level1::art

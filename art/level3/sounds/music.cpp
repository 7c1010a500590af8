// The music of the ruin: slow wood and reeds over a warm drone, and birds somewhere far off in the trees.
#include "art/kit/sound/sound.h"

namespace {

using namespace kit::sound;

constexpr Instrument drone{.program = 89, .volume = 44, .place = 64};
constexpr Instrument marimba{.program = 12, .volume = 78, .place = 44, .pedalled = true};
constexpr Instrument kalimba{.program = 108, .volume = 72, .place = 86, .pedalled = true};
constexpr Instrument oboe{.program = 68, .volume = 68, .place = 72};
constexpr Instrument bassoon{.program = 70, .volume = 70, .place = 52};
constexpr Instrument bambooFlute{.program = 77, .volume = 64, .place = 60};
// Far off, and on either side of the court.
constexpr Instrument birdsLeft{.program = 123, .volume = 30, .place = 14};
constexpr Instrument birdsRight{.program = 123, .volume = 26, .place = 114};

constexpr std::string_view held = "pp 1+2:4";

/// Morning in the court: the marimba turns over slowly, and the oboe wakes.
void morning(Score& score, int bar) {
    constexpr std::string_view chords = "D2 A2 D4 F4 | Bb1 F2 D4 F4 | G1 D2 Bb3 D4 | A1 E2 A3 C#4";
    score.play(bar, oboe, "p -:2 A4:1 D5 | F5:2 E5:1 D5 | D5:1.5 C5:.5 Bb4:2 | A4:3 -:1")
        .play(bar, birdsLeft, "pp -:3 A6:.5 F6 | -:4 | -:2 D7:.25 A6 -:1.5 | -:4")
        .play(bar, kalimba, "p D5:.5 F5 A5:1 -:2 | -:4 | -:4 | -:4")
        .play(bar, bassoon, "pp D3:4 | -:4 | -:4 | -:4")
        .accompany(bar, marimba, chords, "p 3:1 pp 4 3:1.5 4:.5")
        .accompany(bar, drone, chords, held, 1);
}

/// The hall's half-dark: the bassoon low, the thumb piano picking at the chords.
void shade(Score& score, int bar) {
    constexpr std::string_view chords = "D2 A2 C4 F4 | C2 G2 C4 E4 | Bb1 F2 A3 D4 | A1 E2 G3 C#4";
    score.play(bar, bassoon, "p D3:2 F3:1 A3 | G3:2 E3 | F3:1.5 E3:.5 D3:2 | E3:2 C#3")
        .play(bar, oboe, "pp -:4 | -:2 G5:1 E5 | -:4 | -:2 A4:1 C#5")
        .play(bar, birdsRight, "pp -:4 | -:1 E6:.25 A6 -:2.5 | -:4 | -:3 F6:.5 D6")
        .accompany(bar, kalimba, chords, "pp 3:.5 4 3 4 3:1 4")
        .accompany(bar, drone, chords, held, 1);
}

/// Up the steps to the gate: a bamboo flute above the wood, and the last bar leans on A for the start.
void gate(Score& score, int bar) {
    constexpr std::string_view chords = "G1 D2 Bb3 D4 | D2 A2 D4 F4 | Bb1 F2 D4 E4 | A1 E2 A3 C#4";
    score.play(bar, bambooFlute, "mp D5:2 C5:1 Bb4 | A4:3 F4:1 | G4:1.5 A4:.5 Bb4:1 D5 | C#5:3 -:1")
        .play(bar, bassoon, "pp G2:4 | D3 | Bb2 | A2")
        .play(bar, birdsLeft, "pp -:4 | -:2 A6:.25 F6 -:1.5 | -:4 | -:1 D7:.5 A6 -:2")
        .accompany(bar, marimba, chords, "pp 3:1 4 3 4")
        .accompany(bar, kalimba, chords, "pp -:3.5 4:.5")
        .accompany(bar, drone, chords, held, 1);
}

Score ruin() {
    Score score(52, 4, 12);
    morning(score, 1);
    shade(score, 5);
    gate(score, 9);
    return score;
}

const Export music{"VRN_3", {{"MsoundBg1", Music{ruin}}}};

} // namespace

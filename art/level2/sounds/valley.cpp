// The music of the waterworks: open fifths in the heat over a slow plucked pulse, and a horn that hopes.
#include "art/kit/sound/sound.h"

namespace {

using namespace kit::sound;
using namespace orchestra;

/// Nylon strings, beating time like a slow heart. They sit with the accompaniment.
constexpr Instrument guitar{.program = 24, .volume = 84, .place = 40};

constexpr std::string_view pulse = "p 1:1 pp 3 2 4", footfalls = "p 1:2 1";

/// The sun on stone: a flute over bare fifths, and a glint high up now and then.
void heat(Score& score, int bar) {
    constexpr std::string_view chords = "D3 A3 D4 E4 | D3 A3 C4 F4 | Bb2 F3 D4 E4 | A2 E3 A3 C#4";
    score.play(bar, flute, "mp -:2 A4:1 D5 | E5:2 F5:1 G5:.5 F5 | E5:3 D5:1 | C#5:2 A4")
        .play(bar, celesta, "pp -:3 A6:1 | -:4 | -:3 E6:1 | -:4")
        .accompany(bar, guitar, chords, pulse)
        .accompany(bar, pizzicato, chords, footfalls, -1)
        .accompany(bar, strings, chords, "pp 1+2:4");
}

/// The valley opens below: a cor anglais takes the long view.
void valley(Score& score, int bar) {
    constexpr std::string_view chords = "Bb2 F3 A3 D4 | F2 C3 A3 F4 | C3 G3 C4 E4 | D3 A3 D4 F4";
    score.play(bar, corAnglais, "mp D5:1.5 C5:.5 A4:2 | C5:1 A4 F4:2 | G4:1.5 A4:.5 C5:1 E5 | D5:4")
        .accompany(bar, guitar, chords, pulse)
        .accompany(bar, pizzicato, chords, footfalls, -1)
        .accompany(bar, strings, chords, "pp 1+2+3:4");
}

/// The relative major: the horn lifts the theme's first steps, and the harp begins to flow.
void hope(Score& score, int bar) {
    constexpr std::string_view chords = "F2 C3 A3 C4 | Bb2 F3 D4 F4 | G2 D3 Bb3 D4 | C3 G3 Bb3 E4";
    score.play(bar, horn, "mf -:1 C4:1 F4 G4 | A4:3 Bb4:1 | D5:2 C5:1 Bb4 | A4:1.5 G4:.5 G4:2")
        .play(bar, flute, "p -:4 | F5:4 | F5:2 G5 | E5:4")
        .accompany(bar, harp, chords, "p 1:.5 2 3 4 3 2 3 2")
        .accompany(bar, pizzicato, chords, footfalls, -1)
        .accompany(bar, strings, chords, "p 1+2+3+4:4");
}

/// The heat settles back, and the last bar leans on A so that the start follows.
void dusk(Score& score, int bar) {
    constexpr std::string_view chords = "F2 C3 A3 D4 | Bb2 F3 D4 E4 | G2 D3 Bb3 E4 | A2 E3 G3 C#4";
    score.play(bar, flute, "p F5:2 E5:1 D5 | D5:2 -:1 A4 | Bb4:1.5 A4:.5 G4:1 E4 | C#5:3 -:1")
        .play(bar, cello, "p D3:4 | Bb2:4 | G2:2 E3 | A2:4")
        .accompany(bar, guitar, chords, pulse)
        .accompany(bar, strings, chords, "pp 1+2:4");
}

Score waterworks() {
    Score score(60, 4, 16);
    heat(score, 1);
    valley(score, 5);
    hope(score, 9);
    dusk(score, 13);
    return score;
}

const Export music{"VRN_2", {{"MsoundBg2", Music{waterworks}}}};

} // namespace

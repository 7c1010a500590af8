// The music of the night drive and of the ending, both grown from the game's theme.
#include "art/kit/sound/sound.h"
#include "art/kit/sound/theme.h"

namespace {

using namespace kit::sound;
using namespace orchestra;

constexpr std::string_view wheels = "mp 1:.5 p 2 3 2 mp 1 p 2 4 2";

/// The theme, stretched to four beats over plucked strings that turn like wheels.
void drive(Score& score, int bar, const Instrument& soloist) {
    constexpr std::string_view chords = "D3 A3 D4 F4 | C3 A3 D4 F4 | Bb2 F3 A3 D4 | A2 E3 G3 C#4";
    score.play(bar, soloist, "A3:2 D4:1 E4 | F4:3 E4:1 | D4:1.5 F4:.5 A4:2 | G4:2 E4")
        .accompany(bar, pizzicato, chords, wheels)
        .accompany(bar, strings, chords, "p 1+2:4");
}

/// The house looms. The music holds its breath, and leaves room for the voice.
void arrive(Score& score, int bar) {
    constexpr std::string_view chords = "D3 A3 D4 F4 | D3 Bb3 Eb4 G4 | D3 A3 D4 F4 | Db3 Bb3 Db4 F4 | "
                                        "C3 A3 C4 F4 | B2 G#3 D4 F4 | Bb2 G3 D4 E4 | A2 G3 C#4 E4";
    score.play(bar, churchBell, "p D4:4 | - | pp D4 | -")
        .play(bar, celesta,
              "p -:2 A5:1 D6 | Eb6:4 | -:2 A5:1 D6 | F6:4 | -:2 A5:1 C6 | D6:2 B5 | G5:2 Bb5 | A5:4")
        .accompany(bar, tremolo, chords, "p 1+2+4:4")
        .accompany(bar, harp, chords, "p 1:1 2 3:2");
}

void resolve(Score& score, int bar) {
    constexpr std::string_view chords = "G2 D3 Bb3 D4 | F2 D3 A3 D4 | G2 Eb3 Bb3 Eb4 | A2 E3 A3 C#4";
    score.play(bar, violins, "Bb4:2 A4:1 G4 | F4 A4 D5:2 | Eb5:2 Bb4:1 G4 | p A4:4")
        .accompany(bar, pizzicato, chords, wheels)
        .accompany(bar, strings, chords, "p 1+2+3:4");
}

Score nightDrive() {
    Score score(92, 4, 20);
    drive(score, 1, horn);
    arrive(score, 5);
    drive(score, 13, corAnglais);
    resolve(score, 17);
    return score;
}

/// Home at last: the theme as a lullaby in the major.
void lullaby(Score& score, int bar) {
    constexpr std::string_view chords = "D3 A3 D4 F#4 | C#3 A3 D4 F#4 | B2 G3 D4 G4 | Bb2 G3 D4 E4";
    score.play(bar, musicBox, "A4:1 D5 E5 | F#5:2 E5:1 | D5:1.5 G5:.5 B5:1 | Bb5:2 E5:1")
        .accompany(bar, harp, chords, "p 1:.5 2 3 4 3 2")
        .accompany(bar, strings, chords, "pp 1+2+4:3");
}

/// The box opens, and its first notes are dragged through keys that do not belong together.
void unravel(Score& score, int bar) {
    constexpr std::string_view chords = "D3 A3 D4 F4 | Bb2 Bb3 Db4 F4 | F#2 A3 C#4 F#4 | D3 A3 D4 F4 | "
                                        "G#2 B3 D#4 G#4 | E3 B3 E4 G4 | Eb3 Bb3 Eb4 G4 | A2 Bb3 C#4 G4";
    score
        .play(bar, celesta,
              "A4:1 D5 E5 | F5 Bb5 C6 | C#6 F#5 G#5 | A5:3 | D#5:1 G#5 A#5 | B5 E5 F#5 | G5 Bb5 Eb6 | C#6:3")
        .play(bar, churchBell, "mp D4:3 | - | - | D4")
        .accompany(bar, choir, chords, "mp 2+3+4:3")
        .accompany(bar, tremolo, chords, "mp 1+2:3");
}

void lament(Score& score, int bar) {
    score.play(bar, corAnglais, theme::answer.tune, -1)
        .accompany(bar, harp, theme::answer.chords, "p 1:1 2+3 3+4")
        .accompany(bar, strings, theme::answer.chords, "pp 1+4:3");
}

Score homecoming() {
    // At this pace the lullaby ends just as the box hits the floor.
    Score score(82, 3, 24);
    lullaby(score, 1);
    unravel(score, 5);
    lament(score, 13);
    score.play(21, musicBox, "p A4:1 D5 E5 | F5:3 | pp G4:1 D5 E5 | C#5:3")
        .accompany(21, harp, "D3 A3 F4 | Bb2 F3 D4 | G2 D3 Bb3 | A2 E3 A3", "pp 1:1 2 3");
    return score;
}

const Export music{"VRN_1", {{"MsoundBg1b", Music{nightDrive}}, {"MsoundBg1d", Music{homecoming}}}};

} // namespace

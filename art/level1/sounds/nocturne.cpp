// The music of the rooms: a nocturne for piano, slow and spare enough to think to.
#include "art/kit/sound/sound.h"

namespace {

using namespace kit::sound;
using namespace orchestra;

constexpr std::string_view tune = "-:2 A4:1 D5 | E5:1.5 F5:.5 D5:2 | -:1 Bb4 D5 G5 | F5:1.5 E5:.5 E5:2 | "
                                  "-:1 A4 D5 E5 | A5:2 G5:1 F5 | F5:1.5 E5:.5 D5:1 B4 | C#5:3 -:1";
constexpr std::string_view tuneChords = "D3 A3 E4 F4 | Bb2 F3 A3 D4 | G2 D3 Bb3 E4 | A2 E3 G3 C#4 | "
                                        "D3 A3 E4 F4 | C3 A3 C4 F4 | B2 F3 A3 D4 | A2 E3 A3 C#4";
constexpr std::string_view flowing = "p 1:.5 pp 2 3 4 3 2 3 2", halting = "p 1:.5 pp 2 3 4:1.5 3:1";

/// A clarinet wanders off into the flat keys, while the bass sinks step by step.
void wander(Score& score, int bar) {
    constexpr std::string_view chords = "G2 D3 A3 Bb3 | Eb3 Bb3 D4 G4 | D3 Bb3 D4 F4 | C3 A3 C4 F4 | "
                                        "Bb2 F3 Db4 G4 | A2 F3 A3 D4 | G#2 E3 B3 D4 | A2 E3 G3 C#4";
    score
        .play(bar, clarinet,
              "p D4:1 G4 A4 Bb4 | mp D5:3 Bb4:1 | F5:2 D5:1 Bb4 | C5:1.5 Bb4:.5 A4:2 | "
              "Db5:2 C5:1 Bb4 | p A4:2 F4:1 A4 | B4:1.5 D5:.5 G#4:2 | A4:3 -:1")
        .play(bar, celesta,
              "pp -:4 | -:2 G5:.5 Bb5 D6:1 | -:4 | -:2 F5:.5 A5 C6:1 | -:4 | - | - | -:2 E6:1 C#6")
        .accompany(bar, pedalledPiano, chords, flowing)
        .accompany(bar, strings, chords, "pp 1+2+3:4");
}

/// The tune again, from a music box in another room, with a cello to answer it.
void remember(Score& score, int bar) {
    score.play(bar, musicBox, tune)
        .play(bar, cello, "p F3:4 | F3:2 A3 | Bb3:3 G3:1 | A3:2 G3 | F3:3 G3:1 | A3:2 C4 | D4:2 F3 | E3:4")
        .accompany(bar, harp, tuneChords, flowing)
        .accompany(bar, strings, tuneChords, "pp 1+4:4");
}

/// The tune's first notes, left hanging while a clock strikes far away.
void hush(Score& score, int bar) {
    constexpr std::string_view chords = "D3 A3 E4 F4 | D3 Bb3 Eb4 G4 | D3 Bb3 D4 G4 | A2 E3 A3 D4";
    score.play(bar, piano, "p D5:4 | -:1 Bb4 Eb5 G5 | pp -:1 Bb4 D5 G5 | E5:4")
        .play(bar, churchBell, "pp D4:4 | - | D4 | -")
        .accompany(bar, pedalledPiano, chords, "pp 1:1 2 3+4:2")
        .accompany(bar, choir, chords, "pp 2+3:4");
}

Score nocturne() {
    Score score(58, 4, 28);
    score.play(1, piano, tune).accompany(1, pedalledPiano, tuneChords, halting);
    wander(score, 9);
    remember(score, 17);
    hush(score, 25);
    return score;
}

const Export music{"VRN_1", {{"MsoundBg1", Music{nocturne}}}};

} // namespace

// The music of the title and the map: the theme on a celesta, then passed round the orchestra.
#include "art/kit/sound/sound.h"
#include "art/kit/sound/theme.h"

namespace {

using namespace kit::sound;
using namespace orchestra;
using theme::answer, theme::question;

/// The middle of the waltz, which opens out into F major.
constexpr Strain clearing{"mf F5:1 Bb5 D6 | C6:2 G5:1 | E5 A5 C6 | A5:2 F5:1 | "
                          "mp D5 G5 Bb5 | A5:1.5 G5:.5 E5:1 | F5 A5 E5 | E5 C#5:2",
                          "Bb2 F3 Bb3 D4 | Bb2 G3 C4 E4 | A2 G3 C4 E4 | D3 A3 D4 F4 | "
                          "G2 F3 Bb3 D4 | C3 G3 Bb3 E4 | F2 F3 A3 C4 | A2 G3 C#4 E4"};

constexpr std::string_view vamp = "D3 A3 D4 F4 | D3 Bb3 D4 G4";
// The numbers pick notes of a four-note chord, counted from the lowest, and a length holds until
// another is given. Rippling is thus six notes of half a beat, which fill the bar of three.
constexpr std::string_view rocking = "p 1:1 2+3 3+4", rippling = "p 1:.5 2 3 4 3 2";

// Lays three accompaniments under a tune that the caller has placed at the same bar, and changes
// the score in place.
void dance(Score& score, int bar, const Strain& strain) {
    score.accompany(bar, harp, strain.chords, rippling)
        .accompany(bar, pizzicato, strain.chords, "mp 1:1 pp 3+4 3+4")
        .accompany(bar, strings, strain.chords, "p 1+2+4:3");
}

// The strains stand eight bars apart, at 3, 11, 19, 27 and 35, between a two-bar vamp at 1 and
// another at 43. That fills the 44 bars given here, so a strain of another length would move the
// bar numbers after it and the total.
Score waltz() {
    Score score(96, 3, 44);
    score.accompany(1, harp, vamp, rocking);

    score.play(3, celesta, question.tune).accompany(3, harp, question.chords, rocking);
    score.play(11, celesta, answer.tune)
        .play(11, clarinet, "p F4:3 | A4 | F4:2 D4:1 | C4:2 A4:1 | Bb4:3 | Bb4:2 G4:1 | G4:3 | F4")
        .accompany(11, harp, answer.chords, rippling)
        .accompany(11, strings, answer.chords, "pp 1+2:3");

    dance(score.play(19, flute, clearing.tune), 19, clearing);
    dance(score.play(27, violins, question.tune).play(27, cello, question.tune, -2), 27, question);

    score.play(35, flute, answer.tune)
        .play(35, celesta, answer.tune)
        .accompany(35, harp, answer.chords, rippling)
        .accompany(35, strings, answer.chords, "pp 1+2+4:3");
    score.accompany(43, harp, vamp, "pp 1:1 2+3 3+4").play(43, celesta, "pp -:1 A5 D6 | E6:3");
    return score;
}

const Export music{"Shell", {{"bgSnd", Music{waltz}}}};

} // namespace

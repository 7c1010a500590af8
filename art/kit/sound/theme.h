// The game's theme, a slow waltz in D minor that the menu states and the levels recall.
#pragma once

#include <string_view>

namespace kit::sound {

/// Eight bars of three beats, with a chord of four notes for each.
struct Strain {
    std::string_view tune, chords;
};

namespace theme {

/// Climbs over a falling bass and stops on the dominant.
inline constexpr Strain question{"A4:1 D5 E5 | F5:2 E5:1 | D5:1.5 F5:.5 A5:1 | G5:2 E5:1 | "
                                 "Bb5:1.5 A5:.5 G5:1 | F5 A5 D5 | G5:1.5 F5:.5 E5:1 | C#5:2 -:1",
                                 "D3 A3 D4 F4 | C3 A3 D4 F4 | Bb2 F3 A3 D4 | A2 G3 C#4 E4 | "
                                 "G2 G3 Bb3 D4 | F2 F3 A3 D4 | E2 G3 Bb3 D4 | A2 E3 A3 C#4"};

/// Begins alike, and comes home by way of a strange E flat.
inline constexpr Strain answer{"A4:1 D5 E5 | F5:2 E5:1 | D5:1.5 F5:.5 Bb5:1 | A5:2 F5:1 | "
                               "G5:1.5 A5:.5 Bb5:1 | G5 Eb5 Bb4 | C#5:1.5 D5:.5 E5:1 | D5:3",
                               "D3 A3 D4 F4 | C3 A3 D4 F4 | Bb2 F3 Bb3 D4 | A2 F3 C4 F4 | "
                               "G2 G3 Bb3 D4 | G2 G3 Bb3 Eb4 | A2 G3 C#4 E4 | D3 A3 D4 F4"};

} // namespace theme
} // namespace kit::sound

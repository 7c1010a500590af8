// Reading written music.
//
// A line such as "mp A4:1 D5 E5 | F5+A5:2 -:1" is read word by word:
//   A4, C#5, Bb3   a note; C4 is middle C        F5+A5   notes struck together
//   -              a rest                        :1.5    this and the next notes last so many beats
//   pp p mp mf f   how hard to play from here    |       a bar line, which must fall where a bar ends
//   1, 2, 3 ...    in an accompaniment, that note of the bar's chord, counted from the bottom
#pragma once

#include <string>
#include <vector>

namespace kit::sound {

/// Keys and velocities are MIDI's; times are in beats.
struct WrittenNote {
    double start, length;
    int key, velocity;
};

/// "D3 A3 F4" as MIDI keys.
std::vector<int> keysOf(std::string_view notes);
/// "D3 A3 F4 | A2 E3 C#4" as one chord for each bar.
std::vector<std::vector<int>> chordsOf(std::string_view bars);
/// Throws at a word that it cannot read and at a bar of the wrong length.
std::vector<WrittenNote> readLine(std::string_view line, int beatsPerBar, const std::vector<int>& chord = {});

} // namespace kit::sound

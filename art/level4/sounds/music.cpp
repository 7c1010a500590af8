// The music of the alchemist's house, one loop for each room, all in D minor so that any effect may fall
// on any bar.
#include "art/kit/random.h"
#include "art/kit/sound/orchestra.h"
#include "art/kit/sound/sound.h"

#include <string>

namespace {

using namespace kit::sound;
using namespace kit::sound::orchestra;

// The storm on the river windows, which are on the hall's left.
constexpr Instrument rain{.program = 96, .volume = 80, .place = 24};
constexpr Instrument drops{.program = 8, .volume = 62, .place = 18, .pedalled = true};
constexpr Instrument nylonGuitar{.program = 24, .volume = 86, .place = 46};
constexpr Instrument plucked{.program = 45, .volume = 60, .place = 80};
constexpr Instrument organ{.program = 19, .volume = 60, .place = 64};
constexpr Instrument bassoon{.program = 70, .volume = 74, .place = 44};
constexpr Instrument lowClarinet{.program = 71, .volume = 62, .place = 84};
constexpr Instrument deepBell{.program = 14, .volume = 66, .place = 58, .pedalled = true};
constexpr Instrument slowStrings{.program = 49, .volume = 56, .place = 70};
constexpr Instrument lowStrings{.program = 48, .volume = 50, .place = 40};

constexpr std::string_view held = "pp 2+3+4:4";

/// Three phrases of four bars: where each starts, and its chords.
using Phrases = std::initializer_list<std::pair<int, std::string_view>>;

/// Drops running down the window: soft high notes of the key at random sixteenths, a few in each bar.
std::string dropsOnGlass(int bars) {
    constexpr const char* notes[] = {"D6", "F6", "A6", "E6", "C7", "A5", "D7"};
    kit::Random random("window");
    std::string line = "p";
    for (int bar = 0; bar < bars; ++bar) {
        for (int sixteenth = 0; sixteenth < 16; ++sixteenth)
            line +=
                random.chance(.22) ? std::string(" ") + random.pick(notes) + ":.25" : std::string(" -:.25");
        line += bar + 1 < bars ? " |" : "";
    }
    return line;
}

/// The hall: rain runs down the glass while a cello walks slowly under the lamp.
Score riversideHall() {
    constexpr std::string_view first = "D2 A2 D3 F3 | Bb1 F2 D3 F3 | G1 D2 Bb2 D3 | A1 E2 A2 C#3";
    constexpr std::string_view second = "D2 A2 F3 A3 | C2 G2 E3 G3 | Bb1 F2 D3 F3 | A1 E2 G3 C#4";
    constexpr std::string_view third = "G1 D2 Bb2 D3 | D2 A2 F3 A3 | Bb1 G2 E3 G3 | A1 E2 A2 C#3";
    Score score(54, 4, 12);
    score.play(1, cello, "p D3:2 F3:1 A3 | Bb3:3 A3:1 | G3:2 F3:1 E3 | E3:3 -:1")
        .play(5, cello, "mp A3:2 D4:1 C4 | C4:2 Bb3:1 G3 | F3:1.5 G3:.5 A3:2 | A3:3 -:1")
        .play(9, cello, "p Bb3:2 A3:1 G3 | A3:2 F3:1 D3 | G3:2 E3:1 Bb3 | A3:4");
    for (const auto& [bar, chords] : Phrases{{1, first}, {5, second}, {9, third}})
        score.accompany(bar, strings, chords, held).accompany(bar, lowStrings, chords, "pp 1:4");
    for (const int bar : {1, 5, 9})
        score.play(bar, rain, "p A5:2 D6 | A5 D6 | A5 D6 | A5 D6");
    score.play(1, drops, dropsOnGlass(12));
    return score;
}

/// The store room: a dry plucked figure turning over among the jars, and a plucked bass under it.
Score storeRoom() {
    constexpr std::string_view first = "D3 A3 D4 F4 | C3 G3 C4 E4 | Bb2 F3 Bb3 D4 | A2 E3 A3 C#4";
    constexpr std::string_view second = "D3 A3 D4 F4 | G2 D3 G3 Bb3 | E2 Bb2 E3 G3 | A2 E3 G3 C#4";
    constexpr std::string_view third = "Bb2 F3 Bb3 D4 | F2 C3 F3 A3 | G2 D3 G3 Bb3 | A2 E3 A3 C#4";
    constexpr std::string_view fourth = "D3 A3 D4 F4 | Bb2 F3 Bb3 D4 | G2 D3 Bb3 E4 | A2 E3 G3 C#4";
    Score score(80, 4, 16);
    int bar = 1;
    for (const std::string_view chords : {first, second, third, fourth}) {
        score.accompany(bar, nylonGuitar, chords, "mp 1:.5 3 p 2 4 mp 3 p 2 4 3")
            .accompany(bar, plucked, chords, "p 1:1 -:1 1:1 -:1", -1);
        bar += 4;
    }
    score.play(9, plucked,
               "p -:2 D5:.5 -:.5 F5:.5 -:.5 | E5:.5 -:1.5 -:2 | -:2 D5:.5 -:.5 Bb4:.5 -:.5 | "
               "A4:.5 -:3.5");
    return score;
}

/// The laboratory: low reeds bubble and gurgle in short notes, one answering the other, over an organ
/// note held like the furnace's heat.
Score laboratory() {
    Score score(60, 4, 12);
    for (const int bar : {1, 5, 9})
        score.play(bar, organ, "pp D2+A2:4 | D2+A2 | D2+A2 | D2+A2");
    score
        .play(1, bassoon,
              "p D3:.25 -:.25 F3:.25 -:.25 E3:.25 -:.25 D3:.25 -:2.25 | -:1 A2:.25 -:.25 C3:.25 -:.25 "
              "D3:.5 -:1.5 | F3:.25 -:.25 E3:.25 -:.25 D3:.25 -:.25 C#3:.25 -:.25 D3:.5 -:1.5 | "
              "-:2 A2:.25 -:.25 D3:.25 -:1.25")
        .play(1, lowClarinet,
              "pp -:2 A3:.25 -:.25 G3:.25 -:1.25 | -:3 F3:.25 -:.75 | -:4 | "
              "F3:.25 -:.25 E3:.25 -:.25 D3:.25 -:2.75")
        .play(5, lowClarinet,
              "p -:2 A3:.25 -:.25 G3:.25 -:.25 F3:.25 -:.25 E3:.25 -:.25 | F3:.5 -:1.5 D3:.25 "
              "-:.25 F3:.25 -:1.25 | -:1 Bb3:.25 -:.25 A3:.25 -:.25 G3:.25 -:.25 F3:.25 -:.25 "
              "E3:.5 -:.5 | C#3:.5 -:3.5")
        .play(5, bassoon,
              "pp D3:.25 -:.25 A2:.25 -:1.25 -:2 | -:2 D3:.25 -:.25 E3:.25 -:.25 F3:.5 -:.5 | "
              "G2:.25 -:.25 Bb2:.25 -:3.25 | -:2 A2:.25 -:.25 Bb2:.25 -:.25 A2:.5 -:.5")
        .play(9, bassoon,
              "p G3:.25 -:.25 F3:.25 -:.25 E3:.25 -:.25 D3:.25 -:.25 E3:.5 -:1.5 | F3:.25 -:.25 "
              "E3:.25 -:.25 D3:.25 -:.25 C#3:.25 -:.25 D3:.5 -:1.5 | -:1 D3:.25 -:.25 F3:.25 -:.25 "
              "A3:.5 -:.5 G3:.5 -:.5 | E3:.25 -:.25 D3:.25 -:.25 C#3:.5 -:2.5")
        .play(9, lowClarinet,
              "pp -:2 D4:.25 -:.25 A3:.25 -:1.25 | -:2 A3:.25 -:.25 G3:.25 -:.25 F3:.5 -:.5 | "
              "-:3 C4:.25 -:.75 | -:1 A3:.25 -:.25 E3:.25 -:.25 A2:.25 -:1.75");
    return score;
}

/// The vault: a deep bell tolls at every bar over slow strings, as though from under the river.
Score vault() {
    constexpr std::string_view first = "D2 A2 D3 F3 | Bb1 F2 Bb2 D3 | C2 G2 C3 E3 | A1 E2 A2 C#3";
    constexpr std::string_view second = "D2 A2 F3 A3 | G1 D2 Bb2 D3 | Bb1 F2 D3 F3 | A1 E2 G2 C#3";
    constexpr std::string_view third = "G1 D2 Bb2 D3 | F1 C2 A2 D3 | Bb1 G2 D3 E3 | A1 E2 A2 C#3";
    Score score(52, 4, 12);
    for (const auto& [bar, chords] : Phrases{{1, first}, {5, second}, {9, third}})
        score.accompany(bar, deepBell, chords, "mp 1:4", 1)
            .accompany(bar, slowStrings, chords, "pp 2+3+4:4", 1)
            .accompany(bar, lowStrings, chords, "pp 1:4");
    score.play(5, violins, "pp A4:4 | Bb4:2 A4 | F4:4 | E4:4")
        .play(9, violins, "pp D5:3 C5:1 | A4:4 | Bb4:2 G4 | A4:4");
    return score;
}

const Export music{"VRN_4",
                   {{"MsoundBg1", Music{riversideHall}},
                    {"MsoundBg1a", Music{storeRoom}},
                    {"MsoundBg1b", Music{laboratory}},
                    {"MsoundBg1c", Music{vault}}}};

} // namespace

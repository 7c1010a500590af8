// From written lines to notes.
#include "art/kit/sound/notation.h"

#include <cmath>
#include <fmt/core.h>
#include <map>
#include <sstream>

namespace kit::sound {
namespace {

// Turns written music into MIDI keys and timed notes. Text is cut into bars or words, words into
// notes struck together, and each note into a key. readLine carries start, length and loudness
// along from word to word, and checks the time at every bar line. Whatever cannot be read throws,
// so a mistake in a score does not pass as a wrong note.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream{std::string(text)};
    for (std::string part; std::getline(stream, part, separator);)
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

int keyOf(const std::string& note) {
    // A letter's place in this string is its distance in semitones above C, and the dots stand for
    // the black keys: A is at 9.
    const std::size_t letter = std::string_view("C.D.EF.G.A.B").find(note.front());
    const std::string accidental = note.substr(1, note.size() - 2);
    if (letter == std::string::npos || !std::isdigit(note.back()) ||
        !(accidental.empty() || accidental == "#" || accidental == "b"))
        throw std::runtime_error(note + " is not a note");
    // Octaves start at C, and C4 is 60. Bb3 gives 12 x 4 + 11 - 1 = 58.
    return 12 * (note.back() - '0' + 1) + int(letter) + (accidental == "#") - (accidental == "b");
}

int keyOf(const std::string& note, const std::vector<int>& chord) {
    // "1" becomes index 0. Letters lie at least 16 places further on, and characters below "1"
    // wrap to a huge number, so both fall through to be read as notes. So does a digit beyond the
    // chord, which then throws.
    const std::size_t place = std::size_t(note.front() - '1');
    return place < chord.size() ? chord[place] : keyOf(note);
}

} // namespace

std::vector<int> keysOf(std::string_view notes) {
    std::vector<int> keys;
    for (const std::string& note : split(notes, ' '))
        keys.push_back(keyOf(note));
    return keys;
}

std::vector<std::vector<int>> chordsOf(std::string_view bars) {
    std::vector<std::vector<int>> chords;
    for (const std::string& bar : split(bars, '|'))
        chords.push_back(keysOf(bar));
    return chords;
}

std::vector<WrittenNote> readLine(std::string_view line, int beatsPerBar, const std::vector<int>& chord) {
    static const std::map<std::string, int> dynamics{
        {"pp", 42}, {"p", 54}, {"mp", 66}, {"mf", 78}, {"f", 92}};
    std::vector<WrittenNote> notes;
    WrittenNote next{.start = 0, .length = 1, .velocity = dynamics.at("mp")};
    int bar = 0;
    // The added bar line has the last bar checked as well, so the line must not end in one of its
    // own.
    for (const std::string& word : split(std::string(line) + " |", ' ')) {
        if (word == "|") {
            // Compares against the beats since the start of the line: in four-time the second bar
            // must end at 8. The tolerance allows for lengths such as .333.
            if (std::abs(next.start - ++bar * beatsPerBar) > .01)
                throw std::runtime_error(fmt::format("bar {} has the wrong length in \"{}\"", bar, line));
        } else if (dynamics.contains(word)) {
            next.velocity = dynamics.at(word);
        } else {
            const std::vector<std::string> notesAndLength = split(word, ':');
            if (notesAndLength.size() > 1)
                next.length = std::stod(notesAndLength[1]);
            // Notes joined by "+" share one start. A rest adds no note, but time still moves on
            // below.
            for (const std::string& note : split(notesAndLength.at(0), '+'))
                if (note != "-")
                    notes.push_back({next.start, next.length, keyOf(note, chord), next.velocity});
            next.start += next.length;
        }
    }
    return notes;
}

} // namespace kit::sound

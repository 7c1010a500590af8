// A piece of music that loops, written in the lines of notation.h.
#pragma once

#include "art/kit/sound/notation.h"
#include "art/kit/sound/wave.h"

namespace kit::sound {

struct Instrument {
    /// General MIDI's, counted from 0.
    int program;
    /// The volume is from 0 to 127; the place from 0, on the left, to 127.
    int volume = 100, place = 64;
    /// Its notes ring on to the end of their bar.
    bool pedalled = false;

    bool operator==(const Instrument&) const = default;
};

class Score {
public:
    Score(double beatsPerMinute, int beatsPerBar, int bars);

    /// Bars are counted from 1.
    Score& play(int bar, const Instrument& instrument, std::string_view line, int octaves = 0);
    /// Plays a figure of one bar on each of the chords in turn.
    Score& accompany(int bar, const Instrument& instrument, std::string_view chords, std::string_view figure,
                     int octaves = 0);

    double seconds() const { return bars_ * beatsPerBar_ * secondsPerBeat_; }
    /// All that decides how it sounds, as text.
    std::string recipe() const;
    /// Played once on the sound font, dry, with time for the last notes to die away.
    Stereo perform() const;

private:
    struct Event {
        std::size_t sample;
        /// A velocity of 0 lets the key go.
        int channel, key, velocity;

        auto operator<=>(const Event&) const = default;
    };

    int channelOf(const Instrument& instrument);
    void add(int bar, const Instrument& instrument, const std::vector<WrittenNote>& notes, int octaves);

    double secondsPerBeat_;
    int beatsPerBar_, bars_;
    std::vector<Instrument> instruments_;
    std::vector<Event> events_;
};

} // namespace kit::sound

// Writing a score down, and having FluidSynth play it.
#include "art/kit/sound/score.h"

#include "art/kit/random.h"

#include <algorithm>
#include <cmath>
#include <fluidsynth.h>
#include <fmt/core.h>
#include <map>
#include <memory>
#include <mutex>

namespace kit::sound {
namespace {

// Tape that runs on after the music's own length, so what perform() returns is longer than
// seconds(): a loop of 16 seconds gives 21.
constexpr double lastNotesSeconds = 5;

class Synthesiser {
public:
    explicit Synthesiser(const std::vector<Instrument>& instruments) {
        constexpr int volumeControl = 7, placeControl = 10;
        // FluidSynth sets up its shared tables without a lock.
        static std::mutex starting;
        const std::lock_guard lock(starting);
        settings_.reset(new_fluid_settings());
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", sampleRate);
        for (const char* off : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"})
            fluid_settings_setint(settings_.get(), off, 0);
        synth_.reset(new_fluid_synth(settings_.get()));
        const int font = fluid_synth_sfload(synth_.get(), TAMSIVORN_SOUND_FONT, 0);
        if (font == FLUID_FAILED)
            throw std::runtime_error("cannot read the sound font " TAMSIVORN_SOUND_FONT);
        // The channel is the instrument's index in the list, the same number that channelOf()
        // wrote into the events, so the list must keep its order.
        for (int channel = 0; const Instrument& instrument : instruments) {
            fluid_synth_program_select(synth_.get(), channel, font, 0, instrument.program);
            fluid_synth_cc(synth_.get(), channel, volumeControl, instrument.volume);
            fluid_synth_cc(synth_.get(), channel++, placeControl, instrument.place);
        }
    }

    /// A key struck twice stays down until both notes have ended.
    void touch(int channel, int key, int velocity) {
        // Counts the notes that hold this key, and a release is passed on when the count is back
        // at zero. add() lets a key go .04 seconds late but strikes at most .016 late, so a note
        // repeated at once is struck before the first is let go. The count runs 1, 2, 1, 0, and
        // the first release does not cut the second note short.
        int& held = held_[{channel, key}];
        held += velocity ? 1 : -1;
        if (velocity || !held)
            fluid_synth_noteon(synth_.get(), channel, key, velocity);
    }

    // Renders from where the tape ends up to sample `end`, which must not lie before it; perform()
    // sorts the events for this reason. Two events at one sample render nothing between them.
    void recordUntil(std::size_t end, Stereo& tape) {
        const std::size_t start = tape.left.samples.size();
        tape.left.samples.resize(end);
        tape.right.samples.resize(end);
        fluid_synth_write_float(synth_.get(), int(end - start), tape.left.samples.data(), int(start), 1,
                                tape.right.samples.data(), int(start), 1);
    }

private:
    // Declared before the synthesiser that is built on them, so that they are deleted after it.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_{nullptr, delete_fluid_synth};
    std::map<std::pair<int, int>, int> held_;
};

} // namespace

Score::Score(double beatsPerMinute, int beatsPerBar, int bars)
    : secondsPerBeat_(60 / beatsPerMinute), beatsPerBar_(beatsPerBar), bars_(bars) {}

Score& Score::play(int bar, const Instrument& instrument, std::string_view line, int octaves) {
    add(bar, instrument, readLine(line, beatsPerBar_), octaves);
    return *this;
}

Score& Score::accompany(int bar, const Instrument& instrument, std::string_view chords,
                        std::string_view figure, int octaves) {
    // One bar for each chord, so eight chords from bar 1 fill bars 1 to 8.
    for (const std::vector<int>& chord : chordsOf(chords))
        add(bar++, instrument, readLine(figure, beatsPerBar_, chord), octaves);
    return *this;
}

int Score::channelOf(const Instrument& instrument) {
    // Compares every field, so two instruments that differ just in volume or place get channels of
    // their own, as those are set per channel.
    if (std::ranges::count(instruments_, instrument) == 0)
        instruments_.push_back(instrument);
    return int(std::ranges::find(instruments_, instrument) - instruments_.begin());
}

/// As a player would: a little late, a little uneven, leaning on the first beat and into each four bars.
void Score::add(int bar, const Instrument& instrument, const std::vector<WrittenNote>& notes, int octaves) {
    const int channel = channelOf(instrument);
    // Seeded by bar and program, so the unevenness is the same on every run and recipe() stays the
    // same for the same score.
    Random random(fmt::format("{} {}", bar, instrument.program));
    for (const WrittenNote& note : notes) {
        const double start = (bar - 1) * beatsPerBar_ + note.start, inBars = start / beatsPerBar_;
        if (inBars >= bars_)
            throw std::runtime_error(fmt::format("the line from bar {} runs past the end", bar));
        // With three beats to a bar, a pedalled note at beat 7 is 2.33 bars in and rings until
        // beat 9.
        const double end =
            instrument.pedalled ? (std::floor(inBars) + 1) * beatsPerBar_ : start + note.length;
        // The first beats of four bars in a row gain 0, 4, 8 and 4. Between first beats the extra
        // 4 is missing, and the slope over the four bars remains.
        const double lean =
            (inBars == std::floor(inBars) ? 4 : 0) + 4 - 4 * std::abs(std::fmod(inBars, 4) - 2);
        const double late = random.between(0, .016);
        const int key = note.key + 12 * octaves, velocity = int(note.velocity + lean + random.spread(3));
        events_.push_back({samplesIn(start * secondsPerBeat_ + late), channel, key, velocity});
        events_.push_back({samplesIn(end * secondsPerBeat_ + .04), channel, key, 0});
    }
}

std::string Score::recipe() const {
    std::string text = fmt::format("{} {}", TAMSIVORN_SOUND_FONT, seconds());
    for (const Instrument& each : instruments_)
        text += fmt::format(" [{} {} {}]", each.program, each.volume, each.place);
    // Whether an instrument is pedalled needs no mention, as the release times already carry it.
    // Events stand in the order they were added, so the same notes entered in another order give
    // another text.
    for (const auto& [sample, channel, key, velocity] : events_)
        text += fmt::format(" {}:{}:{}:{}", sample, channel, key, velocity);
    return text;
}

Stereo Score::perform() const {
    std::vector<Event> events = events_;
    // By sample first and by velocity last, so where a key is let go and struck at the same
    // sample, the release comes first.
    std::ranges::sort(events);
    Synthesiser synthesiser(instruments_);
    Stereo tape;
    for (const auto& [sample, channel, key, velocity] : events) {
        // The sound up to the event must be on the tape before the key changes, or the change
        // would be heard too early.
        synthesiser.recordUntil(sample, tape);
        synthesiser.touch(channel, key, velocity);
    }
    synthesiser.recordUntil(samplesIn(seconds() + lastNotesSeconds), tape);
    return tape;
}

} // namespace kit::sound

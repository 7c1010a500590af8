// Making waves from nothing.
#include "art/kit/sound/sources.h"

#include "art/kit/random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace kit::sound {
namespace {

constexpr double turn = 2 * std::numbers::pi;

// Calls `sampleAt` once per sample, in order of time, which the callers rely on to carry a phase
// or a countdown from sample to sample. The level's last key sets the length, so a constant level,
// whose one key is at 0, gives an empty wave.
template <class Sample> Wave generate(const Curve& level, Sample sampleAt) {
    Wave wave{std::vector<float>(samplesIn(level.end()))};
    for (std::size_t i = 0; i < wave.samples.size(); ++i)
        wave.samples[i] = float(sampleAt(timeOf(i)));
    return wave.shaped(level).normalised();
}

/// Harmonics that weaken as they rise. No two periods are quite alike.
Wave vocalFolds(std::string_view seed, const Throat& throat) {
    // Each harmonic fades to nothing as it nears this, so none clicks in or out when the pitch
    // moves. It also keeps them well below half the sample rate. At a pitch of 200 the loop runs
    // to the 44th, at 8800.
    constexpr double highestHarmonic = 9000;
    Random random(seed);
    // The phase counts in periods, from 0 to 1. The strays change just where a period ends, and
    // four fifths of the old pitch stray is kept, so the pitch wanders instead of jumping about.
    double phase = 0, stray = 0, strength = 1;
    return generate(throat.level, [&](double time) {
        const double pitch = throat.pitch.at(time);
        phase +=
            pitch * (1 + stray + throat.tremor * std::sin(turn * throat.tremorHertz * time)) / sampleRate;
        if (phase >= 1) {
            phase -= 1;
            stray = stray * .8 + random.spread(throat.roughness);
            strength = 1 + random.spread(throat.roughness * 8);
        }
        const double twiceCosine = 2 * std::cos(turn * phase);
        double sum = 0, previous = 0, harmonic = std::sin(turn * phase);
        for (int n = 1; n * pitch < highestHarmonic; ++n) {
            sum += harmonic * (1 - n * pitch / highestHarmonic) / n;
            // Gets the next harmonic from the last two, as sin((n+1)x) = 2 cos(x) sin(nx) -
            // sin((n-1)x), which saves a sine for each harmonic of each sample.
            previous = std::exchange(harmonic, twiceCosine * harmonic - previous);
        }
        return sum * strength;
    });
}

} // namespace

Wave resonate(const Wave& force, const Body& body) {
    Wave sum;
    for (const auto& [hertz, level, seconds] : body) {
        // `keep` is the loss per sample that leaves a thousandth of the ringing after `seconds`,
        // which must be above 0.
        const double angle = turn * hertz / sampleRate, keep = std::pow(.001, 1 / (seconds * sampleRate));
        // Scaling the input by the sine makes a single click ring at about the same height
        // whatever the pitch, so `level` alone weighs the partials.
        const double drive = std::sin(angle), pull = 2 * keep * std::cos(angle);
        Wave ringing = force;
        // Silence added after the force gives the partial room to die away in.
        ringing.samples.resize(force.samples.size() + samplesIn(seconds));
        double last = 0, beforeLast = 0;
        for (float& sample : ringing.samples) {
            // The new value is worked out from both old ones before the exchange moves `last` into
            // `beforeLast`.
            beforeLast = std::exchange(last, sample * drive + pull * last - keep * keep * beforeLast);
            sample = float(last);
        }
        sum.add(0, ringing, level);
    }
    return sum.normalised();
}

Wave strike(const Body& body, double contactSeconds) {
    // The force is one smooth hump: a contact of .01 seconds gives 441 samples, highest in the
    // middle.
    return resonate(generate(swell(contactSeconds / 2, contactSeconds), [](double) { return 1; }), body);
}

Wave noise(std::string_view seed, const Curve& level) {
    Random random(seed);
    return generate(level, [&](double) { return random.spread(1); });
}

Wave crackle(std::string_view seed, const Curve& perSecond, const Curve& level) {
    Random random(seed);
    return generate(level, [&](double time) {
        // The chance is per sample, so 20 ticks a second is about 1 in 2205. Cubing keeps the sign
        // and makes strong ticks rare: .5 becomes .125.
        return random.chance(perSecond.at(time) / sampleRate) ? std::pow(random.spread(1), 3) : 0;
    });
}

Wave pulses(std::string_view seed, const Curve& perSecond, double jitter, const Curve& level) {
    Random random(seed);
    double untilNext = 0;
    return generate(level, [&](double time) {
        // Counts in ticks, not seconds, so the rate may change while waiting. At 10 a second the
        // count falls by 1 in 4410 samples.
        untilNext -= perSecond.at(time) / sampleRate;
        if (untilNext > 0)
            return 0.;
        // Added to the remainder, not set, so the part of a sample overshot does not slow the
        // rate.
        untilNext += 1 + random.spread(jitter);
        return 1 + random.spread(jitter);
    });
}

Wave sine(const Curve& hertz, const Curve& level) {
    // The phase is summed step by step, so a gliding pitch leaves no jumps in the wave.
    double phase = 0;
    return generate(level,
                    [&](double time) { return std::sin(phase += turn * hertz.at(time) / sampleRate); });
}

Wave call(std::string_view seed, const Throat& throat) {
    const Wave source = vocalFolds(seed, throat).add(0, noise(seed, throat.level), throat.breath);
    Wave mouth;
    // The sharpness is fixed by the formant's first pitch: 500 hertz and a width of 100 give 5. As
    // the formant glides, its band widens in proportion.
    for (const auto& [hertz, width, level] : throat.formants)
        mouth.add(0, source.around(hertz, hertz.at(0) / width), level);
    return mouth.normalised();
}

std::string joined(std::string_view seed, std::string_view part) {
    return std::string(seed) + "." + std::string(part);
}

Wave thrownDown(std::string_view seed, int count, double spread, double hertz, const Bounces& bounces,
                Body (*body)(double hertz)) {
    kit::Random random(seed);
    Wave scatter;
    for (int piece = 0; piece < count; ++piece) {
        double at = random.between(0, spread),
               gap = random.between(bounces.firstGapLeast, bounces.firstGapMost);
        double strength = random.between(.5, 1);
        const double pitch = hertz * random.between(.7, 1.5);
        // With a first gap of .2 and a share of .5, a piece lands at 0, .2, .3 and .35 seconds
        // after its first blow. Its landings share one seed and one pitch, so they sound alike but
        // for their strength.
        for (int landing = 0; landing < bounces.landings; ++landing) {
            scatter.add(
                at,
                resonate(noise(joined(seed, std::to_string(piece)), burst(bounces.blowSeconds)), body(pitch)),
                strength);
            at += gap;
            gap *= bounces.gapShare;
            strength *= bounces.strengthShare;
        }
    }
    return scatter.normalised();
}

} // namespace kit::sound

// Mixing, shaping and filtering waves.
#include "art/kit/sound/wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kit::sound {
namespace {

// The sharpness at which a low or high pass is level up to its cut, with no bump there.
constexpr double flat = std::numbers::sqrt2 / 2;

enum class Pass { Low, Band, High };

/// A state-variable filter, which stays stable while its frequency moves.
Wave filtered(Wave wave, Pass pass, const Curve& hertz, double sharpness) {
    // The tangent is costly, so the filter follows its curve every 16 samples, about a third of a
    // millisecond.
    constexpr std::size_t retuneEvery = 16;
    const double damping = 1 / sharpness;
    double gain = 0, bandState = 0, lowState = 0;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        // The tangent makes the cut fall exactly on `hertz`, which must stay below half the sample
        // rate, where the tangent has no bound.
        if (i % retuneEvery == 0)
            gain = std::tan(std::numbers::pi * hertz.at(timeOf(i)) / sampleRate);
        // The high part depends on the band and low parts of this same sample, so the three
        // equations are solved for it first; the other two follow from it.
        const double high =
            (wave.samples[i] - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
        const double band = gain * high + bandState, low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        wave.samples[i] = float(pass == Pass::Low ? low : pass == Pass::Band ? band : high);
    }
    return wave;
}

} // namespace

double Curve::at(double time) const {
    // Finds the first key later than `time`, so the keys must be in order of time. Of two keys at
    // one time the second wins, which makes a jump and keeps the division below from being by
    // zero.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin())
        return next->value;
    const Key& last = next[-1];
    if (next == keys_.end())
        return last.value;
    // Eases in and out: from 0 to 10 over one second, a quarter of the way gives 1.56, not 2.5.
    const double part = (time - last.time) / (next->time - last.time);
    return std::lerp(last.value, next->value, part * part * (3 - 2 * part));
}

Curve swell(double peak, double end) {
    return {{0, 0}, {peak, 1}, {end, 0}};
}

Curve burst(double end) {
    // For one second: full at .03, down to .3 at .3, then a long tail to nothing.
    return {{0, 0}, {end * .03, 1}, {end * .3, .3}, {end, 0}};
}

double Wave::peak() const {
    float highest = 0;
    for (const float sample : samples)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

Wave& Wave::add(double time, const Wave& other, double level) {
    // The time must not be negative, as it becomes an unsigned index. The sum is not scaled back,
    // so it may pass 1 until it is normalised.
    const std::size_t start = samplesIn(time);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i)
        samples[start + i] += float(other.samples[i] * level);
    return *this;
}

Wave Wave::normalised() const {
    const double highest = peak();
    // Silence has no peak to divide by and is returned as it is. Otherwise the factor becomes a
    // constant curve: a peak of .25 is multiplied by 4.
    return highest > 0 ? shaped(1 / highest) : *this;
}

Wave Wave::shaped(const Curve& level) const {
    Wave result = *this;
    // The length stays the same; samples after the curve's last key are multiplied by that key's
    // value.
    for (std::size_t i = 0; i < samples.size(); ++i)
        result.samples[i] *= float(level.at(timeOf(i)));
    return result;
}

Wave Wave::reversed() const {
    return {{samples.rbegin(), samples.rend()}};
}

Wave Wave::below(const Curve& hertz) const {
    // Brought back to a peak of 1, so a filter changes the colour of a sound and not its loudness,
    // however much it took away.
    return filtered(*this, Pass::Low, hertz, flat).normalised();
}

Wave Wave::above(const Curve& hertz) const {
    return filtered(*this, Pass::High, hertz, flat).normalised();
}

Wave Wave::around(const Curve& hertz, double sharpness) const {
    return filtered(*this, Pass::Band, hertz, sharpness).normalised();
}

Wave mix(std::initializer_list<Ingredient> ingredients) {
    Wave sum;
    for (const auto& [time, level, wave] : ingredients)
        sum.add(time, wave, level);
    // Just the ratios between the levels count: halving all of them gives the same mix.
    return sum.normalised();
}

Wave withoutRumble(const Wave& wave) {
    // Calls the filter directly, as above() would bring the peak back to 1 and lose the level.
    return filtered(wave, Pass::High, 40, flat);
}

} // namespace kit::sound

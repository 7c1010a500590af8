// Bubbles, and levels that waver.
#include "art/kit/sound/water.h"

#include "art/kit/random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace kit::sound {

Wave chirp(double hertz, double seconds, double rise) {
    Wave wave{std::vector<float>(samplesIn(seconds))};
    double phase = 0;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        // `share` runs from 0 to 1 over the bubble, so with a rise of .2 a chirp of 500 hertz ends
        // near 600.
        const double time = timeOf(i), share = time / seconds;
        phase += 2 * std::numbers::pi * hertz * (1 + rise * share) / sampleRate;
        // Fades to under a hundredth by the end, and takes half a millisecond to come in, so that
        // neither end clicks.
        wave.samples[i] = float(std::sin(phase) * std::exp(-5 * share) * std::min(1.0, time * 2000));
    }
    return wave;
}

Wave bubbles(std::string_view seed, const Curve& perSecond, double lowest, double highest, const Curve& level,
             Bubble bubble) {
    kit::Random random(seed);
    Wave liquid;
    // At most one bubble starts in each step, so `perSecond` should stay well below 1000.
    constexpr double step = .001;
    for (double time = 0; time < level.end(); time += step) {
        if (!random.chance(perSecond.at(time) * step))
            continue;
        // Spreads the pitches evenly by octave: between 200 and 800, a draw of .5 gives 400.
        const double hertz = lowest * std::pow(highest / lowest, random.between(0, 1));
        // Six periods long, so 400 hertz lasts 15 milliseconds. `longestSeconds` must be at least
        // .006 for the clamp to hold. A late bubble may ring on past the level's end.
        liquid.add(time, chirp(hertz, std::clamp(6 / hertz, .006, bubble.longestSeconds), bubble.rise),
                   level.at(time) * random.between(.3, 1));
    }
    return liquid.normalised();
}

Wave wavering(const Wave& wave, std::string_view seed, double depth, double perSecond) {
    kit::Random random(seed);
    Wave result = wave;
    double from = 1, to = 1 - random.between(0, depth), share = 0;
    for (float& sample : result.samples) {
        share += perSecond / sampleRate;
        if (share >= 1) {
            share -= 1;
            // The old goal becomes the new start, so the level stays continuous. With a depth of
            // .4 it keeps between .6 and 1.
            from = std::exchange(to, 1 - random.between(0, depth));
        }
        sample *= float(std::lerp(from, to, share * share * (3 - 2 * share)));
    }
    return result;
}

} // namespace kit::sound

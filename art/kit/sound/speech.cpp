// Speech through Flite.
#include "art/kit/sound/speech.h"

#include <cmath>
#include <flite/flite.h>
#include <memory>
#include <mutex>
#include <numbers>
#include <span>
#include <stdexcept>

// The C linkage keeps the name as the voice's C library exports it; without it the linker would
// look for a C++ name.
extern "C" cst_voice* register_cmu_us_rms(const char* folder);

namespace kit::sound {
namespace {

/// By a windowed sinc, which adds none of the ringing highs that simpler ways do.
Wave resampled(std::span<const short> samples, int rate) {
    // How many source samples are weighed on either side of each new one.
    constexpr int reach = 16;
    Wave wave{std::vector<float>(samples.size() * sampleRate / rate)};
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        // Where the new sample falls among the old ones, mostly between two. At a rate of 16000,
        // sample 441 is .01 seconds in and falls on 160.
        const double place = timeOf(i) * rate;
        const int last = std::min(int(place) + reach, int(samples.size()) - 1);
        for (int near = std::max(0, int(place) - reach + 1); near <= last; ++near) {
            const double angle = std::numbers::pi * (near - place);
            // At the very place the quotient would be 0 / 0, and its limit is 1.
            const double sinc = angle == 0 ? 1 : std::sin(angle) / angle;
            // The cosine window is 1 at the place itself and falls to 0 at `reach`, so samples
            // come into and leave the sum without a step.
            wave.samples[i] += float(samples[near] * sinc * (1 + std::cos(angle / reach)) / 2);
        }
    }
    return wave.normalised();
}

Wave spoken(const std::string& words) {
    // A voice serves one speaker at a time.
    static std::mutex speaking;
    const std::lock_guard lock(speaking);
    flite_init();
    cst_voice* voice = register_cmu_us_rms(nullptr);
    // Stretches the durations by 4 in 100, so two seconds of speech take about 2.08.
    flite_feat_set_float(voice->features, "duration_stretch", 1.04f);
    const std::unique_ptr<cst_wave, void (*)(cst_wave*)> wave(flite_text_to_wave(words.c_str(), voice),
                                                              delete_wave);
    if (!wave)
        throw std::runtime_error("cannot say \"" + words + '"');
    // The samples are copied into a new wave before Flite's own is deleted on return.
    return resampled({wave->samples, std::size_t(wave->num_samples)}, wave->sample_rate);
}

} // namespace

Wave speak(const std::string& words) {
    const Wave plain = spoken(words).above(70);
    // Both bands come out of around() peaking at 1, so the .15 in the mix is a share of the full
    // voice's peak, however weak the band was.
    const Wave chest = plain.around(170, 1), presence = plain.around(3200, 1);
    return mix({{0, 1, plain}, {0, .15, chest}, {0, .15, presence}}).below(7000);
}

} // namespace kit::sound

// Fades, loops and loudness.
#include "art/kit/sound/mastering.h"

#include <algorithm>
#include <cmath>

namespace kit::sound {
namespace {

/// Leaves room for several sounds at once.
constexpr double highestPeak = .6;

/// The root mean square of the loudest fifth of a second, which is about as long as the ear listens.
double loudness(const Stereo& sound) {
    constexpr std::size_t window = samplesIn(.2);
    const auto power = [&](std::size_t i) {
        return (std::pow(sound.left.samples[i], 2) + std::pow(sound.right.samples[i], 2)) / 2;
    };
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < sound.left.samples.size(); ++i) {
        energy += power(i) - (i >= window ? power(i - window) : 0);
        most = std::max(most, energy);
    }
    return std::sqrt(most / window);
}

Stereo levelled(const Stereo& sound, Kind kind) {
    const double wanted = std::pow(10, -int(kind) / 20.);
    const double gain =
        std::min(wanted / loudness(sound), highestPeak / std::max(sound.left.peak(), sound.right.peak()));
    return {sound.left.shaped(gain), sound.right.shaped(gain)};
}

std::size_t audibleLength(const Wave& wave) {
    const double faint = wave.peak() * .002;
    std::size_t length = wave.samples.size();
    while (length > 0 && std::abs(wave.samples[length - 1]) < faint)
        --length;
    return length;
}

Wave faded(Wave wave, std::size_t length) {
    wave.samples.resize(length);
    const double end = wave.seconds();
    return wave.shaped({{0, 0}, {.002, 1}, {end - std::min(.1, end / 3), 1}, {end, 0}});
}

Wave wrapped(Wave wave, std::size_t length) {
    const Wave tail{{wave.samples.begin() + std::ptrdiff_t(length), wave.samples.end()}};
    wave.samples.resize(length);
    return wave.add(0, tail);
}

} // namespace

Stereo masterEffect(const Wave& dry, Kind kind, const Room& room) {
    // The moment of silence keeps the first blow clear of the fade.
    const Wave clean = withoutRumble(Wave().add(.003, dry));
    const Stereo heard = heardIn(room, {clean, clean});
    const std::size_t length = audibleLength(heard.left);
    return levelled({faded(heard.left, length), faded(heard.right, length)}, kind);
}

Stereo masterLoop(const Stereo& dry, double seconds) {
    const Stereo heard = heardIn(concertHall, {withoutRumble(dry.left), withoutRumble(dry.right)});
    return levelled({wrapped(heard.left, samplesIn(seconds)), wrapped(heard.right, samplesIn(seconds))},
                    Kind::Music);
}

} // namespace kit::sound

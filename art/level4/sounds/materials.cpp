// Iron, copper, glass, rock, chains and liquids, built on the kit's sources.
#include "art/level4/sounds/materials.h"

namespace level4::sounds {
namespace {

using namespace kit::sound;

// Each row gives a partial's frequency, strength and ring time. The multiples are not whole
// numbers, and higher partials are weaker and shorter: at 1250 Hz for .03 s, the second is 2900 Hz
// for .018 s.
Body wrought(double hertz, double seconds) {
    return {{hertz, 1, seconds},
            {hertz * 2.32, .7, seconds * .6},
            {hertz * 3.87, .5, seconds * .4},
            {hertz * 5.1, .35, seconds * .25},
            {hertz * 6.9, .2, seconds * .15}};
}

/// A copper pan: the fundamental split in two, so it beats slowly as it dies.
Body pan(double hertz, double seconds) {
    // The first two rows need the same ring time, or the beating would stop before the note does.
    // At 500 Hz they lie 3 Hz apart and beat three times a second.
    return {{hertz, 1, seconds},
            {hertz * 1.006, .6, seconds},
            {hertz * 2.14, .5, seconds * .7},
            {hertz * 3.61, .3, seconds * .5},
            {hertz * 5.3, .15, seconds * .3}};
}

Body pane(double hertz, double seconds) {
    return {{hertz, 1, seconds}, {hertz * 2.71, .35, seconds * .5}, {hertz * 5.2, .12, seconds * .3}};
}

// Five strong partials crowd within 3.3 times the lowest, which blurs the pitch.
Body stone(double hertz, double seconds) {
    return {{hertz, 1, seconds},
            {hertz * 1.33, .9, seconds * .8},
            {hertz * 1.8, .7, seconds * .6},
            {hertz * 2.4, .5, seconds * .4},
            {hertz * 3.3, .35, seconds * .25}};
}

} // namespace

Wave iron(double hertz, double seconds) {
    // The blow's length is a share of one period, so it shortens as pitch rises: .001 s at 400 Hz.
    return mix({{0, 1, strike(wrought(hertz, seconds), .4 / hertz)},
                {0, .35, noise("iron", burst(.012)).around(hertz * 4, .8).below(8000)}});
}

Wave copper(double hertz, double seconds) {
    return mix({{0, 1, strike(pan(hertz, seconds), .6 / hertz)},
                {0, .2, noise("copper", burst(.015)).around(hertz * 3, .9)}});
}

Wave glass(double hertz, double seconds) {
    // This tick keeps its band at any pitch, while iron and copper move theirs with hertz.
    return mix({{0, 1, strike(pane(hertz, seconds), .2 / hertz)},
                {0, .15, noise("glass", burst(.004)).above(5000).below(10000)}});
}

Wave rock(std::string_view seed, double hertz, double seconds) {
    // Noise for a fifth of the time sets the stone ringing; the grit lasts throughout.
    return mix({{0, 1, resonate(noise(seed, burst(seconds * .2)), stone(hertz, seconds))},
                {0, .35, crackle(seed, 2400, burst(seconds)).around(2600, .7).below(7000)}});
}

Wave split(std::string_view seed, double seconds) {
    // The tear peaks almost at once: for .22 s, at about .009 s.
    const Curve giving{{0, 0}, {seconds * .04, 1}, {seconds * .25, .6}, {seconds, 0}};
    return mix({{0, 1, resonate(crackle(seed, {{0, 7000}, {seconds, 500}}, giving), stone(1400, .02))},
                {0, .7, resonate(crackle(joined(seed, "deep"), 600, giving), stone(380, .05))},
                {0, .4, noise(seed, burst(seconds * .5)).around(1800, .6)}});
}

Wave pieces(std::string_view seed, int count, double spread, double hertz) {
    // Each gap is half the last and each landing .45 as strong, so strengths run 1, .45, .2.
    return thrownDown(seed, count, spread, hertz,
                      {.landings = 3,
                       .firstGapLeast = .05,
                       .firstGapMost = .11,
                       .gapShare = .5,
                       .strengthShare = .45,
                       .blowSeconds = .003},
                      [](double pitch) { return stone(pitch, .02); });
}

Wave chain(std::string_view seed, const Curve& linksPerSecond, const Curve& level) {
    // One level curve shapes all four layers, so they swell and stop together.
    return mix({{0, 1, resonate(pulses(seed, linksPerSecond, .35, level), wrought(1250, .03))},
                {0, .6, resonate(pulses(joined(seed, "far"), linksPerSecond, .5, level), wrought(780, .05))},
                {0, .35, creak(joined(seed, "wheel"), 180, {{0, 6}, {level.end(), 9}}, level)},
                {0, .2, noise(joined(seed, "rub"), level).around(2600, .8)}});
}

Wave bubbles(std::string_view seed, const Curve& perSecond, double lowest, double highest,
             const Curve& level) {
    // Qualified because this wrapper shares the kit function's name.
    return kit::sound::bubbles(seed, perSecond, lowest, highest, level, {.rise = 1.2, .longestSeconds = .05});
}

Wave pour(std::string_view seed, const Curve& level) {
    // The bubble rate doubles by the end of the level curve, however long the stream runs.
    return mix({{0, 1, wavering(noise(seed, level).around(900, .8), joined(seed, "body"), .4, 8)},
                {0, .25, noise(joined(seed, "hiss"), level).above(4000).below(9000)},
                {0, .8, bubbles(seed, {{0, 60}, {level.end(), 120}}, 500, 2200, level)}});
}

} // namespace level4::sounds

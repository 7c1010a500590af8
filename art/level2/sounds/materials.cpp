// Iron, stone, steel, the mains and water, built on the kit's sources.
#include "art/level2/sounds/materials.h"

#include <cmath>

namespace level2::sounds {
namespace {

using namespace kit::sound;

// The partials are not whole multiples of the base, so the ear hears struck metal rather than a
// note, and higher ones are weaker and die sooner. At 680 Hz and .28 s the second partial is about
// 1639 Hz for .196 s.
Body castIron(double hertz, double seconds) {
    return {{hertz, 1, seconds},
            {hertz * 2.41, .75, seconds * .7},
            {hertz * 3.93, .55, seconds * .45},
            {hertz * 5.6, .4, seconds * .3},
            {hertz * 7.9, .25, seconds * .2}};
}

/// Thin steel rings long and bright.
Body steel(double hertz, double seconds) {
    // The callers below pass only .03 to .05 s, so each grain or pulse stays separate.
    return {{hertz, 1, seconds},
            {hertz * 1.52, .7, seconds * .8},
            {hertz * 2.21, .5, seconds * .6},
            {hertz * 3.07, .35, seconds * .4},
            {hertz * 4.4, .2, seconds * .25}};
}

/// Stone hardly rings at all: many close partials, gone at once.
Body stone(double hertz, double seconds) {
    return {{hertz, 1, seconds},
            {hertz * 1.37, .9, seconds * .8},
            {hertz * 1.94, .8, seconds * .6},
            {hertz * 2.6, .7, seconds * .45},
            {hertz * 3.45, .5, seconds * .3},
            {hertz * 4.7, .4, seconds * .2}};
}

} // namespace

Wave clank(std::string_view seed, double hertz, double seconds) {
    // The strike's second argument shrinks as pitch rises, and the noise band follows at four
    // times the pitch: 680 Hz for a 170 Hz clank.
    return mix({{0, 1, strike(castIron(hertz, seconds), .6 / hertz)},
                {0, .45, noise(seed, burst(.03)).around(hertz * 4, .8).below(6000)}});
}

Wave stoneKnock(std::string_view seed, double hertz, double seconds) {
    // The exciting noise lasts a quarter of the given seconds, leaving the stone body to shape the
    // tail.
    return mix({{0, 1, resonate(noise(seed, burst(seconds * .25)), stone(hertz, seconds))},
                {0, .4, crackle(seed, 3000, burst(seconds)).around(2500, .7).below(7000)}});
}

Wave grind(std::string_view seed, double hertz, const Curve& level) {
    // The level curve shapes all three layers, so they swell and stop together.
    return mix({{0, 1, resonate(crackle(seed, 900, level), stone(hertz, .03))},
                {0, .5, noise(seed, level).below(hertz * 2)},
                {0, .25, crackle(joined(seed, "grit"), 2500, level).around(3000, .8)}});
}

Wave grate(std::string_view seed, double hertz, const Curve& level) {
    return mix({{0, 1, resonate(crackle(seed, 1800, level), steel(hertz, .05))},
                {0, .3, noise(seed, level).around(hertz * 3, 1.5).below(7000)}});
}

Wave squeal(std::string_view seed, double hertz, const Curve& slips, const Curve& level) {
    // The slips curve sets the pulse rate while hertz fixes the partials, so a caller can sweep
    // the groan without moving the body's pitch.
    return resonate(pulses(seed, slips, .04, level), steel(hertz, .03)).below(5000);
}

Wave hum(double hertz, const Curve& level) {
    Wave tone;
    // Weights fall from 1 through .41 and .24 to about .1, adding up to roughly 2, hence the
    // normalising.
    for (int harmonic = 1; harmonic <= 6; ++harmonic)
        tone.add(0, sine(hertz * harmonic, level), 1 / std::pow(harmonic, 1.3));
    return tone.normalised();
}

Wave rattle(std::string_view seed, double hertz, const Curve& perSecond, const Curve& level) {
    // The joined seed keeps the second pulse train from simply repeating the first.
    return mix(
        {{0, 1, resonate(pulses(seed, perSecond, .7, level), steel(hertz, .04))},
         {0, .7, resonate(pulses(joined(seed, "other"), perSecond, .7, level), steel(hertz * 1.33, .03))}});
}

Wave rush(std::string_view seed, const Curve& bubbles, const Curve& level) {
    // The drops' pitches are fixed; callers vary only their rate and level.
    const Body drops{{520, 1, .03}, {860, .8, .02}, {1350, .6, .015}, {2100, .4, .01}};
    return mix({{0, 1, noise(seed, level).below(700)},
                {0, .6, noise(joined(seed, "spray"), level).around(1800, .5)},
                {0, .2, noise(joined(seed, "hiss"), level).above(4000).below(9000)},
                {0, .5, resonate(crackle(seed, bubbles, level), drops)}});
}

} // namespace level2::sounds

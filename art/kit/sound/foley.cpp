// Wood, metal, paper, cloth and air.
#include "art/kit/sound/foley.h"

#include "art/kit/sound/notation.h"

#include <cmath>

namespace kit::sound {
namespace {

/// A panel's partials lie close together, and the high ones die first.
Body wood(double hertz, double seconds) {
    // Each row holds a frequency, a strength and a ringing time. For wood(150, .1) the last is 960
    // Hz at a quarter of the strength, gone after .022 seconds.
    return {{hertz, 1, seconds},
            {hertz * 1.47, .8, seconds * .8},
            {hertz * 2.09, .7, seconds * .6},
            {hertz * 2.76, .55, seconds * .5},
            {hertz * 3.61, .45, seconds * .4},
            {hertz * 4.83, .35, seconds * .3},
            {hertz * 6.4, .25, seconds * .22}};
}

Body metal(double hertz, double seconds) {
    // The second partial beats against the first: at 1000 Hz they lie 7 Hz apart, which gives
    // seven beats a second.
    return {{hertz, 1, seconds},
            {hertz * 1.007, .4, seconds},
            {hertz * 1.59, .6, seconds * .8},
            {hertz * 2.31, .5, seconds * .6},
            {hertz * 2.93, .3, seconds * .45},
            {hertz * 3.87, .15, seconds * .3}};
}

/// Two fundamentals, a hair apart, make it shimmer.
Body bell(double hertz, double seconds) {
    return {{hertz, 1, seconds},
            {hertz * 1.002, .35, seconds},
            {hertz * 2, .22, seconds * .5},
            {hertz * 3.01, .1, seconds * .25},
            {hertz * 4.17, .07, seconds * .12}};
}

} // namespace

Wave knock(double hertz, double seconds) {
    // The struck body gives the pitch and a shorter burst of noise, 2.5 times higher, gives the
    // contact. Dividing by hertz ties the strike to the pitch, at a fifth of one cycle.
    return mix({{0, 1, strike(wood(hertz, seconds), .2 / hertz)},
                {0, .45, noise("knock", burst(seconds * .3)).around(hertz * 2.5, .9).below(5000)}});
}

Wave thud(double hertz, double seconds) {
    // The pitch drops during the first 30% of the sound: thud(80, .5) falls from 128 to 80 Hz in
    // .15 seconds.
    return mix({{0, 1, sine({{0, hertz * 1.6}, {seconds * .3, hertz}}, burst(seconds))},
                {0, .7, noise("thud", burst(seconds * .7)).below(hertz * 5)}});
}

Wave clink(double hertz, double seconds) {
    // The noise lasts 12 milliseconds however long the metal rings, so a longer clink keeps the
    // same sharp start.
    return mix({{0, 1, strike(metal(hertz, seconds), .3 / hertz)},
                {0, .35, noise("clink", burst(.012)).around(hertz * 1.5, 1).below(7000)}});
}

Wave latch(double hertz, double gap) {
    // The lift is quieter, shorter and a quarter higher than the drop. At the drop, metal and wood
    // sound together: latch(1400, .05) sets 1400 Hz against 400 Hz.
    return mix({{0, .45, clink(hertz * 1.25, .035)},
                {gap, 1, clink(hertz, .07)},
                {gap, .6, knock(hertz / 3.5, .07)}});
}

Wave chimes(std::string_view notes, double gap, double seconds) {
    Wave peal;
    double time = 0;
    for (const int key : keysOf(notes)) {
        // Key 69 is the A of 440 Hz, and twelve keys double the frequency. D6 is key 86, so it
        // sounds at about 1175 Hz.
        const double hertz = 440 * std::exp2((key - 69) / 12.);
        peal.add(time, strike(bell(hertz, seconds), .3 / hertz));
        time += gap;
    }
    // Notes ring on over later ones and add up, so the level is settled only once all are in.
    return peal.normalised();
}

Wave whoosh(std::string_view seed, const Curve& hertz, const Curve& level) {
    return noise(seed, level).around(hertz, 1.6).below(3500);
}

Wave paper(std::string_view seed, const Curve& level) {
    // Fine crackle makes the rustle, a second crackle rings a small stiff body, and noise fills in
    // behind. The last filter acts on all three together.
    return mix({{0, 1, crackle(seed, 900, level).around(2600, .9)},
                {0, .7, resonate(crackle(seed, 70, level), wood(900, .018))},
                {0, .35, noise(seed, level).around(1900, .7)}})
        .below(6500);
}

Wave cloth(std::string_view seed, const Curve& level) {
    return mix({{0, 1, noise(seed, level).around(650, .6)},
                {0, .45, crackle(seed, 2500, level).around(2400, .8)}})
        .below(4000);
}

Wave scrape(std::string_view seed, double hertz, const Curve& level) {
    // The wood is excited twice, by crackle and by 38 slips a second in a lower body. At 300 Hz
    // that body rings at 180 Hz, and the noise lies round 1800 Hz.
    return mix({{0, 1, resonate(crackle(seed, 1400, level), wood(hertz, .06))},
                {0, .35, resonate(pulses(seed, 38, .6, level), wood(hertz * .6, .08))},
                {0, .3, noise(seed, level).around(hertz * 6, .9).below(4000)}});
}

Wave creak(std::string_view seed, double hertz, const Curve& slips, const Curve& level) {
    // Each slip rings the wood for .045 seconds, so above about 22 slips a second the rings run
    // into one another.
    return resonate(pulses(seed, slips, .06, level), wood(hertz, .045)).below(3200);
}

Wave ratchet(std::string_view seed, double hertz, const Curve& teeth, const Curve& level) {
    // Metal and wood share these ticks, so that both sound at the same instants.
    const Wave ticks = pulses(seed, teeth, .15, level);
    return mix({{0, 1, resonate(ticks, metal(hertz, .03))}, {0, .5, resonate(ticks, wood(hertz / 3, .03))}});
}

Wave glitter(std::string_view seed, const Curve& level) {
    Wave shower;
    for (const double hertz : {2349., 2794., 3136., 3520., 4186., 4699.}) {
        // The frequency is added to the seed, as in "x2349", to give each bell its own taps. With
        // one seed for all, the bells would strike together.
        const Wave taps = crackle(std::string(seed) + std::to_string(int(hertz)), 14, level);
        // Higher bells are softer in proportion: 4699 Hz enters at half the strength of 2349 Hz.
        shower.add(0, resonate(taps, {{hertz, 1, .35}}), 2349 / hertz);
    }
    return shower.normalised();
}

} // namespace kit::sound

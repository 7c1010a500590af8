// Basalt, bronze, bone, clay, earth, fibre and water, built on the kit's sources.
#include "art/level3/sounds/materials.h"

namespace level3::sounds {
namespace {

using namespace kit::sound;

/// Basalt hardly rings: close partials, gone at once.
Body basalt(double hertz, double seconds) {
    // Higher partials are both weaker and shorter, so the knock dulls as it fades: with 300 Hz and
    // .08 s, the top one lies at 1140 Hz and gets only .016 s.
    return {{hertz, 1, seconds},
            {hertz * 1.29, .9, seconds * .8},
            {hertz * 1.71, .8, seconds * .6},
            {hertz * 2.23, .6, seconds * .45},
            {hertz * 2.9, .45, seconds * .3},
            {hertz * 3.8, .3, seconds * .2}};
}

/// A cast bronze plate: wide inharmonic overtones, and a fundamental split in two that beats slowly.
Body cast(double hertz, double seconds) {
    // The second partial sits .4 percent above the first, so the beat quickens with pitch: 610
    // against 612.4 Hz gives about 2.4 beats a second.
    return {{hertz, 1, seconds},
            {hertz * 1.004, .45, seconds},
            {hertz * 2.76, .6, seconds * .7},
            {hertz * 5.4, .35, seconds * .45},
            {hertz * 8.93, .2, seconds * .3}};
}

/// Bone is hard and light: it rings high and very short.
Body bone(double hertz) {
    // Ring times are fixed, which leaves pitch as the sole parameter and lets `splinters` hand
    // this function over as its material.
    return {{hertz, 1, .02}, {hertz * 2.1, .7, .015}, {hertz * 3.3, .4, .01}, {hertz * 4.6, .25, .008}};
}

Body earthenware(double hertz, double seconds) {
    return {{hertz, 1, seconds}, {hertz * 2.31, .55, seconds * .6}, {hertz * 3.9, .3, seconds * .35}};
}

} // namespace

Wave stoneTap(std::string_view seed, double hertz, double seconds) {
    // The noise that excites the body lasts a fifth of `seconds`, while the grit is spread over
    // the whole of it.
    return mix({{0, 1, resonate(noise(seed, burst(seconds * .2)), basalt(hertz, seconds))},
                {0, .35, crackle(seed, 2600, burst(seconds)).around(2800, .7).below(7000)}});
}

Wave bronze(double hertz, double seconds) {
    // The blow's length is half a period of the fundamental, about .8 ms at 610 Hz, so smaller
    // plates are struck more sharply.
    return mix({{0, 1, strike(cast(hertz, seconds), .5 / hertz)},
                {0, .3, noise("bronze", burst(.02)).around(hertz * 3, .8).below(7000)}});
}

Wave drag(std::string_view seed, double hertz, const Curve& level) {
    // `level` shapes all three layers and so sets the length. The rubbing noise moves with `hertz`
    // (170 gives a centre of 255 and a ceiling of 680), but the grit stays near 3400.
    return mix({{0, 1, resonate(crackle(seed, 1100, level), basalt(hertz, .035))},
                {0, .55, noise(seed, level).around(hertz * 1.5, .6).below(hertz * 4)},
                {0, .3, crackle(joined(seed, "grit"), 3000, level).around(3400, .8)}});
}

Wave clay(double hertz, double seconds) {
    return mix({{0, 1, strike(earthenware(hertz, seconds), .4 / hertz)},
                {0, .25, noise("clay", burst(.015)).around(hertz * 2, .9)}});
}

Wave crack(std::string_view seed, double seconds) {
    // For .16 s the crack peaks at .008, is down to half at .048 and silent at .16, while the
    // crackle thins from 9000 a second to 600.
    const Curve giving{{0, 0}, {seconds * .05, 1}, {seconds * .3, .5}, {seconds, 0}};
    return mix({{0, 1, resonate(crackle(seed, {{0, 9000}, {seconds, 600}}, giving), bone(1900))},
                {0, .6, resonate(crackle(joined(seed, "deep"), 700, giving), bone(820))},
                {0, .35, noise(seed, burst(seconds * .4)).around(3800, .8)}});
}

Wave splinters(std::string_view seed, int count, double spread, double hertz) {
    // Each gap is .55 of the one before: .1 s, then .055, then about .03.
    return thrownDown(seed, count, spread, hertz,
                      {.landings = 4,
                       .firstGapLeast = .06,
                       .firstGapMost = .12,
                       .gapShare = .55,
                       .strengthShare = .5,
                       .blowSeconds = .002},
                      bone);
}

Wave bubbles(std::string_view seed, const Curve& perSecond, double lowest, double highest,
             const Curve& level) {
    return kit::sound::bubbles(seed, perSecond, lowest, highest, level, {.rise = 1.4, .longestSeconds = .04});
}

Wave stream(std::string_view seed, const Curve& level) {
    // The bubble rate is tied to `level.end()`, so it climbs from 90 to 160 over the whole sound,
    // whatever its length.
    return mix(
        {{0, 1, wavering(noise(seed, level).below(650), joined(seed, "body"), .35, 6)},
         {0, .55, wavering(noise(joined(seed, "spray"), level).around(2200, .6), joined(seed, "s"), .5, 9)},
         {0, .12, noise(joined(seed, "hiss"), level).above(5000).below(9500)},
         {0, .7, bubbles(seed, {{0, 90}, {level.end(), 160}}, 280, 1400, level)}});
}

Wave earth(std::string_view seed, const Curve& level) {
    return mix({{0, 1, noise(seed, level).around(420, .7).below(1400)},
                {0, .6, crackle(joined(seed, "grit"), 1800, level).around(2400, .6).below(6000)},
                {0, .45, bubbles(joined(seed, "wet"), 260, 180, 700, level)}});
}

Wave fibre(std::string_view seed, const Curve& slips, const Curve& level) {
    // Each slip rings for .03 s: at 14 a second they stand apart, at 55 they come every 18 ms and
    // run together into a creak.
    return mix({{0, 1, resonate(pulses(seed, slips, .25, level), earthenware(410, .03)).below(3000)},
                {0, .5, noise(joined(seed, "rub"), level).around(1500, .8)},
                {0, .35, crackle(joined(seed, "strands"), 1400, level).around(3200, .7)}});
}

} // namespace level3::sounds

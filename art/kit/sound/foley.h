// The everyday sounds that effects are put together from.
#pragma once

#include "art/kit/sound/sources.h"

namespace kit::sound {

/// Wood on wood: about 150 Hz for a door, 400 for a box, 900 for a tile.
Wave knock(double hertz, double seconds);
/// Something heavy and soft landing.
Wave thud(double hertz, double seconds);
/// A small piece of metal. Cut short, it is the click of a latch.
Wave clink(double hertz, double seconds);
/// A sprung catch: it lifts and, after `gap`, drops home.
Wave latch(double hertz, double gap);
/// Notes such as "D6 F6 A6" on small bells, one every `gap`, each ringing for `seconds`.
Wave chimes(std::string_view notes, double gap, double seconds);

/// Moving air.
Wave whoosh(std::string_view seed, const Curve& hertz, const Curve& level);
Wave paper(std::string_view seed, const Curve& level);
Wave cloth(std::string_view seed, const Curve& level);
/// Wood sliding over wood that rings at `hertz`.
Wave scrape(std::string_view seed, double hertz, const Curve& level);
/// A hinge or a board that sticks and slips so many times a second.
Wave creak(std::string_view seed, double hertz, const Curve& slips, const Curve& level);
/// A pawl running over the teeth of a wheel.
Wave ratchet(std::string_view seed, double hertz, const Curve& teeth, const Curve& level);
/// A shower of tiny high bells.
Wave glitter(std::string_view seed, const Curve& level);

} // namespace kit::sound

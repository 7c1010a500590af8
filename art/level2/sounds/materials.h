// What the waterworks are made of: cast iron, sheet steel, stone, wires and water.
#pragma once

#include "art/kit/sound/sound.h"

namespace level2::sounds {

using kit::sound::Curve;
using kit::sound::Wave;

/// Cast iron, struck: a dull ring whose partials lie far apart. About 200 Hz for a grating, 700 for a bar.
Wave clank(std::string_view seed, double hertz, double seconds);
/// Stone or lime, struck: a short, dense knock with grit in it.
Wave stoneKnock(std::string_view seed, double hertz, double seconds);
/// Stone dragged over stone.
Wave grind(std::string_view seed, double hertz, const Curve& level);
/// Metal dragged over metal that rings at `hertz`.
Wave grate(std::string_view seed, double hertz, const Curve& level);
/// A steel hinge or a nail that sticks and slips so many times a second, and squeals.
Wave squeal(std::string_view seed, double hertz, const Curve& slips, const Curve& level);
/// The hum of a motor or a lamp on the mains, with its harmonics.
Wave hum(double hertz, const Curve& level);
/// Loose links or slats, knocking together so many times a second.
Wave rattle(std::string_view seed, double hertz, const Curve& perSecond, const Curve& level);
/// Running water: its roar, its spray, and bubbles so many times a second.
Wave rush(std::string_view seed, const Curve& bubbles, const Curve& level);

} // namespace level2::sounds

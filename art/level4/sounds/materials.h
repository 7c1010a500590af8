// What the alchemist's house is made of: wet oak, wrought iron, copper, glass, fired clay, rock and water.
#pragma once

#include "art/kit/sound/sound.h"
#include "art/kit/sound/water.h"

namespace level4::sounds {

using kit::sound::Curve;
using kit::sound::Wave;
using kit::sound::wavering;

/// Wrought iron, struck: a hard ring, its overtones crowded and quick to die. About 400 Hz for a door.
Wave iron(double hertz, double seconds);
/// Hammered copper: a warm, wavering ring that lasts.
Wave copper(double hertz, double seconds);
/// Glass, tapped: a clear, high ring with few overtones.
Wave glass(double hertz, double seconds);
/// Grey rock or hard clay, struck: dense and dull, with grit in it.
Wave rock(std::string_view seed, double hertz, double seconds);
/// Rock or baked clay splitting: a sharp crack and a grinding tear behind it.
Wave split(std::string_view seed, double seconds);
/// Pieces thrown down, each bouncing a few times, quicker and softer each time.
Wave pieces(std::string_view seed, int count, double spread, double hertz);
/// Iron links running over a pulley wheel, so many a second, with the wheel groaning under them.
Wave chain(std::string_view seed, const Curve& linksPerSecond, const Curve& level);
/// Air bubbles in a liquid, so many a second, each a little chirp rising in pitch.
Wave bubbles(std::string_view seed, const Curve& perSecond, double lowest, double highest,
             const Curve& level);
/// A thin stream of liquid falling into liquid.
Wave pour(std::string_view seed, const Curve& level);

} // namespace level4::sounds

// What the ruin is made of: basalt and sandstone, old bronze, bone, fired clay, wet earth, vine and water.
#pragma once

#include "art/kit/sound/sound.h"
#include "art/kit/sound/water.h"

namespace level3::sounds {

using kit::sound::Curve;
using kit::sound::Wave;
using kit::sound::wavering;

/// Basalt or sandstone, struck: a dull, dense knock with grit in it. About 250 Hz for a slab, 900 for a tile.
Wave stoneTap(std::string_view seed, double hertz, double seconds);
/// Old bronze, struck: a ring with its overtones far apart and a slow beat in it.
Wave bronze(double hertz, double seconds);
/// Stone dragged over stone, lower as the block is heavier.
Wave drag(std::string_view seed, double hertz, const Curve& level);
/// Fired clay, unglazed: a short hollow ring.
Wave clay(double hertz, double seconds);
/// Dry bone giving way: a sharp split with many small cracks in it.
Wave crack(std::string_view seed, double seconds);
/// Small hard pieces thrown down, each bouncing a few times, quicker and softer each time.
Wave splinters(std::string_view seed, int count, double spread, double hertz);
/// Air bubbles in water, so many a second, each a little chirp rising in pitch.
Wave bubbles(std::string_view seed, const Curve& perSecond, double lowest, double highest,
             const Curve& level);
/// Water running and falling: its body, its spray and its bubbles.
Wave stream(std::string_view seed, const Curve& level);
/// Wet earth crushed and cut.
Wave earth(std::string_view seed, const Curve& level);
/// Plant fibre rubbed and pulled taut, creaking so many times a second.
Wave fibre(std::string_view seed, const Curve& slips, const Curve& level);

} // namespace level3::sounds

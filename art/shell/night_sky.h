// The night sky of the menus. Outdoor pictures are painted in night colours: they have no light pass.
#pragma once

#include "art/kit/kit.h"

namespace menu_art {

using namespace kit;

inline constexpr Colour moonlight = "#bfe0f5";
inline constexpr Colour haze = "#5f8fb0";
inline constexpr Colour nightfall = "#070a18";
inline constexpr Colour lamplight = "#ffb457";

/// Stars, the moon and silver-edged clouds, filling the stage.
Node nightSky(Point moon, double moonRadius);

/// Roughens edges into cloud or foliage: `size` is the width of one lump and `reach` how far it strays.
Filter billow(Radii size, double reach, double softness);

/// Moonlight along the edges that face one way.
Filter rimLight(Point towardsMoon, double strength);

/// Streaks of ground mist.
Node mist(Random& random, Rect area, int wisps, double strength);

} // namespace menu_art

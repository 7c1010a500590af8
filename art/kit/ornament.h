// Motifs shared by the whole house. Each is drawn round its own origin.
#pragma once

#include "art/kit/svg.h"

namespace kit {

/// A scrolling tendril, 47 units long, growing rightwards.
Node curl(Colour colour);
/// A three-lobed leaf, 25 units tall.
Node leaf(Colour colour);
/// A leaf between two curls, 94 units wide.
Node flourish(Colour colour);
/// A fan of five pointed lobes on a cup, 25 units tall like the leaf: carved wood, brass and gilt.
Node palmette(Colour colour);
/// A palmette between two curls, 94 units wide.
Node acanthusScroll(Colour colour);
/// Five round petals about a heart, 24 units across: painted china, glass, cloth.
Node blossom(Colour colour);
/// A ring of pointed petals about a boss, 26 units across: cast iron, stone, tooled leather.
Node rosette(Colour colour);
/// A fluted shell, 26 units wide and 22 tall, hinge down: carving and gilt.
Node scallop(Colour colour);
/// A mount in each corner of a rectangle.
Node cornerMounts(Rect area, Colour colour, double scale);
Node keyhole();

} // namespace kit

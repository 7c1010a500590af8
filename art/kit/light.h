// Glows, shadows, flames, dust and the light pass.
#pragma once

#include "art/kit/random.h"
#include "art/kit/svg.h"

namespace kit {

/// A soft oval that fades to nothing: light, shade or a stain.
Node glow(Point centre, Radii radii, Colour colour, double strength = 1);

/// The shadow under something standing at the origin. Plain black alpha, so it suits any light.
Node contactShadow(Radii footprint);
Node contactShadow(double radius);

struct Shadow {
    Point offset = {2, 3};
    double softness = 2;
    double strength = .65;
};

/// The shadow behind something hung on a wall or lying flat.
Filter castShadow(Shadow settings);

/// The dark edge and soft shadow that make inventory icons look like one set.
Filter keyline();

/// A candle flame, 19 units tall, standing on the origin.
Node flame();

struct Motes {
    int count;
    Colour colour;
    double radius = 1.2;
};

/// Dust, stars or sparks.
Node motes(Random& random, Rect area, Motes settings);

/// Multiplies daylight paint by a light map in stage coordinates, then brightens it. Alpha is untouched,
/// so a part rendered alone matches the whole.
Node lit(const Node& lightMap, const Node& paint);

} // namespace kit

// What the bedroom is made of: figured wood, gilt, roses, hangings and lace. All in centimetres.
#pragma once

#include "art/level1/bedroom/sight.h"

namespace level1::art::bedroom {

inline constexpr Colour mahogany = "#6c3624";
inline constexpr Colour satinwood = "#a06c3a";
inline constexpr Colour gold = "#d8a64c";
inline constexpr Colour peacock = "#2b6272";
inline constexpr Colour blush = "#c9777c";
inline constexpr Colour linen = "#e4dac6";
inline constexpr Colour sage = "#66805a";

enum class Run { Across, Upright };

/// The lines of the wood alone, to lay over finished joinery.
Node figuring(Random& random, const Plane& surface, Rect area, Run run = Run::Across);
/// A figured board whose top and left edges catch the light.
Node board(Random& random, const Plane& surface, Rect area, Colour colour, Run run = Run::Across);
/// Fine pores, for woodwork that has been placed on the stage.
Filter pores(Run run = Run::Across);
/// A weave, for cloth that has been placed on the stage.
Filter weave();

/// Raises a flat silhouette into metal or carving, with its shadow.
Node raised(const Node& silhouette, double shine = .9);

Node knob(double radius);
/// Shade that falls from the top of an area.
Node overhang(const Plane& surface, Rect area, double strength = .7);

/// A bloom of radius 5.
Node rose(Colour colour);
/// Three blooms among leaves, about 28 across.
Node posy(Colour bloom, Colour leaves = sage);

/// Where a hanging cloth begins and ends at one height; up is negative.
struct Reach {
    double y, left, right;
};

struct Drape {
    Colour colour;
    int folds;
    Reach top, waist, hem;
    bool trimmed = true;
};

Node drape(Random random, const Drape& cloth);
/// Hangs 12 down from the origin.
Node tassel();
/// A cord and tassel round a drape's waist.
Node tieBack(Reach waist);
/// A scalloped, pierced edge along a course.
Node lace(const Path& course, double width);
/// A plump cushion round the origin.
Node cushion(Radii half, Colour colour, const Node& embroidery = {}, bool frilled = false);

} // namespace level1::art::bedroom

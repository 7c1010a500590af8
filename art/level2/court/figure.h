// The court's statues, modelled in the round: the bronze water-carrier and the stone figures in the niches.
#pragma once

#include "art/level2/court/court.h"

namespace level2::art::court {

/// A cast or carved surface under the dusk: `lit` where the last light falls, `recess` in the hollows
/// (verdigris on bronze, grime on stone). Above `lightLine`, in the figure's own centimetres, it is warm.
struct Material {
    Colour lit, body, shade, recess;
    double lightLine = 1000;
    double shine = .6;
};

/// One oval section of a body or robe at a height, its middle at (x, z) and its half-widths.
struct Section {
    double y, x, z, rx, rz;
};

/// A line over a surface: round the body from `degrees` (-90 faces front) by `sweep` as it rises.
struct Fold {
    double degrees, low, high, sweep = 0, width = 1;
};

struct Joint {
    Position at;
    double radius;
};

/// Where the water-carrier faces before it turns: a three-quarter view towards the archway.
inline constexpr double restingYaw = -45;

/// Drawn round its foot, up negative, about 180 tall, turned by `yaw` degrees from facing us.
Node waterCarrierFigure(double yaw, const Material& material);
/// Poses 0 to 2: a pitcher on the hip, a shell held up, an oar leant on. About 160 tall.
Node robedFigure(int pose, double yaw, const Material& material);

} // namespace level2::art::court

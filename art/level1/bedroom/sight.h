// How the bedroom's close-ups look at it, and under what light.
#pragma once

#include "art/kit/sight.h"
#include "art/level_kit/view.h"

namespace level1::art::bedroom {

using namespace kit;
using kit::closeOn;
using kit::Sight;

/// Where a close-up's lights fall, and how strongly.
struct Lighting {
    Point lamp;
    double lampStrength;
    Point moon;
    double moonStrength;
    /// Where the eye should go.
    Point focus;
    Colour focusColour = "#7c6448";
};

/// What lies behind a close-up's subject: dim and soft.
Node setBack(const Node& distance, double softness = 3);

level_kit::View closeUpView(Lighting lighting);
/// Haze and dust round a close-up's two lights.
Node closeUpAir(Lighting lighting);

} // namespace level1::art::bedroom

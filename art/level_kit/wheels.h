// The engraved wheels of a combination lock. They carry their own shading, and so stay out of the light pass.
#pragma once

#include "art/kit/kit.h"
#include "art/level_kit/emblems.h"

#include <span>

namespace level_kit {

/// One wheel, centred on the origin. Scale its layer for another size.
inline constexpr kit::Rect wheelArea{-35, -66, 70, 132};

/// A still picture of a wheel. Frames count from 1.
kit::Node wheelAt(std::span<const Emblem> signs, int frame, kit::Colour metal);

/// A wheel to press, with a frame for each sign. The next sign rolls up into place.
kit::Symbol symbolWheel(std::span<const Emblem> signs, kit::Colour metal);

} // namespace level_kit

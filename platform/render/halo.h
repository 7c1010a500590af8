#pragma once

#include "platform/display/clip.h"
#include "platform/display/image.h"

namespace platform {

/// How many pixels a glow reaches beyond its shape.
int haloMargin(const Glow& glow);

/// The glow round a shape, larger than it by the margin on every side.
Bitmap haloOf(const Bitmap& shape, const Glow& glow);

} // namespace platform

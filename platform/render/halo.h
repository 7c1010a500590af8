#pragma once

#include "platform/display/clip.h"
#include "platform/display/image.h"

namespace platform {

/// The glow round a shape: larger than it by the same margin on every side.
Bitmap haloOf(const Bitmap& shape, const Glow& glow);

} // namespace platform

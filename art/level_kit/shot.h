// A close-up looks at a thing from where the room's eye stands, through a longer lens.
#pragma once

#include "art/kit/kit.h"

namespace level_kit {

struct Shot {
    /// The room's point that lands in the window's middle, and how much larger than the room it is seen.
    kit::Point middle;
    double zoom;
};

/// The room's drawing, a point or an area of it, as the close-up window shows it.
kit::Node enlarged(const kit::Node& drawing, const Shot& shot);
kit::Point enlarged(kit::Point point, const Shot& shot);
kit::Rect enlarged(kit::Rect area, const Shot& shot);

} // namespace level_kit

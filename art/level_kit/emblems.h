// Signs for locks and their clues. They differ in silhouette, never only in colour.
#pragma once

#include "art/kit/svg.h"

namespace level_kit {

enum class Emblem {
    Moon,
    Star,
    Eye,
    Crown,
    Key,
    Heart,
    Bell,
    Anchor,
    Sun,
    Drop,
    Clover,
    Diamond,
    Moth,
    Fish
};

/// About 46 units across, centred on the origin.
kit::Node emblem(Emblem sign, const kit::Paint& paint);

/// Cut into metal: dark, with a bright lower lip.
kit::Node engraved(Emblem sign);

} // namespace level_kit

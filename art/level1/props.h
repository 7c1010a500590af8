// The things that the player carries, drawn once for the room, the close-up and the inventory.
#pragma once

#include "art/kit/kit.h"
#include "levels/level1/items.h"

namespace level1::art {

/// In daylight colours and without a shadow, centred on the origin, about 100 units along its longer side and
/// fine enough to be shown five times as large. Keys lie level with the bow on the left; the cane and the
/// candle stand upright; books show their cover; boxes are seen from the front and a little from above.
kit::Node prop(Item item);

/// The spine of the moon, star or sun book as it stands on a shelf: 24 by 100 units, centred on the origin.
kit::Node spine(Item book);

/// The inventory picture, filling a 100-unit cell centred on the origin.
kit::Node icon(Item item);

} // namespace level1::art

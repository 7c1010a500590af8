// The four rooms an item is opened in, as its close-up shows them: the room softened behind, a surface of
// it in focus under the item, and the room's own light on both.
#pragma once

#include "art/level_kit/view.h"

namespace level4::art::item_views::rooms {

struct Setting {
    level_kit::View view;
    kit::Picture behind;
};

/// Where the surface's back edge runs across the window: things stand below it.
inline constexpr double surfaceBack = 330;

/// The hall's oak table by the lamp, storm light from the left and amber from the lamp on the right.
Setting hallTable();
/// The store room's barrel head, the lattice window's grey shaft falling on it from the upper right.
Setting storeBarrel();
/// The laboratory's work bench, green from the lamps on the walls and the furnace's orange from below.
Setting labBench();
/// In the vault, the lantern on the left: the wet flags of its floor, the jar shelf's oak plank, the
/// hamper's wicker lid, a worn tread of the stair, and the strongbox's iron floor.
Setting vaultFloor();
Setting vaultPlank();
Setting hamperLid();
Setting vaultStair();
Setting strongboxShelf();

} // namespace level4::art::item_views::rooms

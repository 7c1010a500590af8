// The pages of level 3's hint box: the clues of the two picture locks, and the goals and hints of the two
// full-screen puzzles.
#pragma once

#include "art/level_kit/hint_box.h"

namespace level3::art {

/// The frames of `mcHintContainer` that show a page.
inline constexpr int weaponWallPage = 1, keyTilesPage = 2, pairGoalPage = 11, pairHintPage = 12,
                     blockGoalPage = 13, blockHintPage = 14;

std::vector<level_kit::HintPage> hintPages();

/// One weapon of the armoury's wall (1 bow to 6 hand axe) as the wall paints it, filling a column of 60 by
/// 240 units round the origin.
kit::Node paintedWeapon(int weapon);

} // namespace level3::art

// How the story opens over the hall and how the ending is taken up again.
#pragma once

#include "levels/level4/level4.h"

namespace level4 {

/// The vault with the ring open, where the ending's pages are read.
inline constexpr std::string_view endingLabel = "zoom1";

std::vector<FullScreenView> views();
/// Takes a game that was left on the ending's pages back to them.
std::vector<Rule> resumedEnding();
/// Takes a game that was left as the portal turned on to the ending.
std::vector<Scene> leadingToTheEnding(std::vector<Scene> scenes);
/// The ending has been read to its end: a game resumed from here on is complete.
Condition endingRead();
/// Opens the story over the hall until it has been read.
Scene withOpening(Scene hall);

} // namespace level4

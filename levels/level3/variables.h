// The progress that level 3 saves. Each variable counts the finished stages of one view.
#pragma once

#include "level_engine/rules.h"

namespace level3 {

using level_engine::Variable;

// The fallen court.
inline constexpr Variable puzzle1{"puzzle1"}; ///< The pole by the fallen column.
inline constexpr Variable puzzle2{"puzzle2"}; ///< The river stone by the steps.
inline constexpr Variable puzzle3{"puzzle3"}; ///< The bones under the fig: split, then the shard taken.
inline constexpr Variable puzzle4{"puzzle4"}; ///< The column drum's crack and its beetle.
inline constexpr Variable puzzle5{"puzzle5"}; ///< The basin: drained, then the bowl taken.
inline constexpr Variable puzzle6{"puzzle6"}; ///< The lime-crusted niche and its lizard.

// The guardians' hall.
inline constexpr Variable puzzle7{"puzzle7"};   ///< The vine on the roof beam.
inline constexpr Variable puzzle8{"puzzle8"};   ///< The spade blade in the rubble.
inline constexpr Variable puzzle9{"puzzle9"};   ///< The painted tablet on the altar step.
inline constexpr Variable puzzle10{"puzzle10"}; ///< The altar's loose stone, and the cloth behind it.
inline constexpr Variable puzzle11{"puzzle11"}; ///< The thorn bush and its fruit.
inline constexpr Variable puzzle12{"puzzle12"}; ///< The warrior, armed once it reaches 3.
inline constexpr Variable puzzle13{"puzzle13"}; ///< The huntress, armed once it reaches 3.
inline constexpr Variable puzzle14{"puzzle14"}; ///< The casket's niche: opened by the door, then emptied.
/// The warrior's spear, shield and sword in place.
inline constexpr Variable ipuzzle1a{"ipuzzle1a"}, ipuzzle1b{"ipuzzle1b"}, ipuzzle1c{"ipuzzle1c"};
/// The huntress's bow, quiver and axe in place.
inline constexpr Variable ipuzzle1d{"ipuzzle1d"}, ipuzzle1e{"ipuzzle1e"}, ipuzzle1f{"ipuzzle1f"};
inline constexpr Variable puzzle30{"puzzle30"}; ///< The stone door between the guardians has opened.
inline constexpr Variable puzzle51{"puzzle51"}; ///< The wall of beasts behind it: its pairs found.

// The gate garden.
inline constexpr Variable puzzle15{"puzzle15"}; ///< The door ring in the puddle.
inline constexpr Variable puzzle16{"puzzle16"}; ///< The branch under the tree.
inline constexpr Variable puzzle17{"puzzle17"}; ///< The buried box: dug, swept, filled, its tiles, its key.
inline constexpr Variable ipuzzle2a{"ipuzzle2a"},
    ipuzzle2b{"ipuzzle2b"};                     ///< The beetle and the lizard in the lid.
inline constexpr Variable puzzle18{"puzzle18"}; ///< The armoury door: ring, key, opened, its wall solved.
/// The spear, shield, sword, bow, quiver and axe taken from the armoury's wall.
inline constexpr Variable puzzle22a{"puzzle22a"}, puzzle22b{"puzzle22b"}, puzzle22c{"puzzle22c"},
    puzzle22d{"puzzle22d"}, puzzle22e{"puzzle22e"}, puzzle22f{"puzzle22f"};
/// The face that each of the wall's twelve tiles showed when a weapon was last taken.
inline constexpr Variable currentFrames1{"currentFrames1"}, currentFrames2{"currentFrames2"},
    currentFrames3{"currentFrames3"}, currentFrames4{"currentFrames4"}, currentFrames5{"currentFrames5"},
    currentFrames6{"currentFrames6"}, currentFrames7{"currentFrames7"}, currentFrames8{"currentFrames8"},
    currentFrames9{"currentFrames9"}, currentFrames10{"currentFrames10"}, currentFrames11{"currentFrames11"},
    currentFrames12{"currentFrames12"};
inline constexpr Variable cle2{"cle2"};           ///< The bark slip beside the wall, once its hint is read.
inline constexpr Variable puzzle19{"puzzle19"};   ///< The gate: the seal set, then its lock solved.
inline constexpr Variable puzzle52{"puzzle52"};   ///< The seal's block lock.
inline constexpr Variable ipuzzle4a{"ipuzzle4a"}; ///< The gate has swung open.

// The items that open: the bowl, the tablet, the spade blade and the casket.
inline constexpr Variable ipuzzle1{"ipuzzle1"}, ipuzzle2{"ipuzzle2"}, ipuzzle3{"ipuzzle3"},
    ipuzzle4{"ipuzzle4"};

inline constexpr Variable puzzle35{"puzzle35"}; ///< The intro has been seen to its end.
/// 1 once the fallen court has been entered.
inline constexpr Variable zpuzzlesolved1{"zpuzzlesolved1"};

} // namespace level3

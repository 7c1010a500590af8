// The answers of level 4, as frame numbers. The locks and boards read them, and so does the art of every
// clue.
#pragma once

#include <array>

namespace level4 {

/// The spice cabinet (panel 15): fruits 1 apple, 2 pear, 3 plum, 4 fig, 5 lemon, as the storekeeper's list
/// ticks them.
inline constexpr int fruitCount = 5;
inline constexpr std::array<int, 4> spiceCabinetCode{2, 5, 4, 3};

/// The apothecary cabinet (panel 23): vessels 1 round flask, 2 retort, 3 crucible, 4 beaker, 5 funnel,
/// 6 alembic, 7 vial, 8 mortar, as the folding card draws them.
inline constexpr int vesselCount = 8;
inline constexpr std::array<int, 4> apothecaryCode{6, 4, 8, 2};

/// The vault's strongbox (panel 31): star patterns 1 the Swan, 2 the Boat, 3 the Lantern, 4 the Key, 5 the
/// Oak, 6 the Fish, 7 the Crown, 8 the Bridge, as the ceiling over the arch frames them.
inline constexpr int starPatternCount = 8;
inline constexpr std::array<int, 4> strongboxCode{7, 8, 5, 6};

/// The star box's ring (iner6): elements 1 flame, 2 drop, 3 cloud, 4 mountain, 5 the alchemist's bird. Tile k
/// starts on face k and may swap only with the tiles two and three places on round the rim.
inline constexpr std::array<int, 5> elementRingStart{1, 2, 3, 4, 5};
inline constexpr std::array<int, 5> elementRingGoal{5, 4, 1, 2, 3};

/// The leaded glass door (zoom52): the fragment each pane shows once the painting is whole.
inline constexpr std::array<int, 12> glassDoorGoal{1, 2, 3, 4, 6, 8, 5, 11, 10, 7, 9, 12};

/// The mosaic lid (zoom53): glazes 1 jade with a drop, 2 amber with a leaf, 3 slate with a shell, 4 rose with
/// a knot, 5 ink-black with a star, wanted by tiles `h1` to `h14`.
inline constexpr int glazeCount = 5;
inline constexpr std::array<int, 14> mosaicGoal{3, 2, 5, 4, 5, 3, 1, 5, 4, 2, 3, 2, 1, 5};

/// The elixir's eight ingredients in the order the recipe book gives and the still takes them: bark, dew,
/// marigold, amber, salt, silver dust, knotroot, pearl, as item numbers.
inline constexpr std::array<int, 8> elixirOrder{27, 40, 45, 44, 43, 41, 37, 29};

} // namespace level4

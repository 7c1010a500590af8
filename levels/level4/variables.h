// The progress that level 4 saves. Each variable counts the finished stages of one view; a letter marks a
// further object or place of the same view.
#pragma once

#include "level_engine/rules.h"

namespace level4 {

using level_engine::Variable;

// The riverside hall.
inline constexpr Variable puzzle1{"puzzle1"};                       ///< The tackle tin on the window seat.
inline constexpr Variable puzzle2{"puzzle2"}, puzzle2a{"puzzle2a"}; ///< The coin and the spool on the desk.
inline constexpr Variable puzzle3{"puzzle3"};                       ///< The swollen drawer, then its knife.
inline constexpr Variable puzzle4{"puzzle4"};                       ///< The net: cut down, then its rod bag.
inline constexpr Variable puzzle5{"puzzle5"};                       ///< The landing step: fished, the fish.
inline constexpr Variable puzzle6{"puzzle6"};                       ///< The cat: fed, then its key.
inline constexpr Variable puzzle7{"puzzle7"};                       ///< The store room's door.
inline constexpr Variable puzzle8{"puzzle8"};                       ///< The laboratory's sealed door.
inline constexpr Variable puzzle35a{"puzzle35a"};                   ///< The lure board: solved.
inline constexpr Variable puzzle35{"puzzle35"};                     ///< The lure board: its reel taken.

// The store room.
inline constexpr Variable puzzle9{"puzzle9"};                           ///< The star box on the top shelf.
inline constexpr Variable puzzle10{"puzzle10"};                         ///< The tin case on the sack.
inline constexpr Variable puzzle11{"puzzle11"};                         ///< The chisel in the barrel head.
inline constexpr Variable puzzle12{"puzzle12"};                         ///< The rock: split, then its gem.
inline constexpr Variable puzzle13{"puzzle13"}, puzzle13a{"puzzle13a"}; ///< The basket's two gems.
inline constexpr Variable puzzle14{"puzzle14"};                         ///< The storekeeper's list.
inline constexpr Variable puzzle15{"puzzle15"}; ///< The spice cabinet: uncovered, unlocked, a gem taken.
inline constexpr Variable puzzle15a{"puzzle15a"},
    puzzle15b{"puzzle15b"}; ///< Its second gem, its winding key.
/// The orb's six sockets, each with its gem.
inline constexpr Variable puzzle16a{"puzzle16a"}, puzzle16b{"puzzle16b"}, puzzle16c{"puzzle16c"},
    puzzle16d{"puzzle16d"}, puzzle16e{"puzzle16e"}, puzzle16f{"puzzle16f"};
inline constexpr Variable puzzle16{"puzzle16"}; ///< The orb: awake, then taken.

// The laboratory.
inline constexpr Variable puzzle17{"puzzle17"};   ///< The puzzle box on the bench.
inline constexpr Variable puzzle18{"puzzle18"};   ///< The willow bark.
inline constexpr Variable puzzle19{"puzzle19"};   ///< The folded card.
inline constexpr Variable puzzle20{"puzzle20"};   ///< The river pearl.
inline constexpr Variable puzzle21{"puzzle21"};   ///< The crank handle.
inline constexpr Variable puzzle22{"puzzle22"};   ///< The iron door down to the vault.
inline constexpr Variable puzzle23{"puzzle23"};   ///< The apothecary cabinet: uncovered, unlocked, its knob.
inline constexpr Variable puzzle24{"puzzle24"};   ///< The book cabinet: knob, glass door solved, its book.
inline constexpr Variable puzzle24a{"puzzle24a"}; ///< The book cabinet's opening has played once.
inline constexpr Variable puzzle25{"puzzle25"};   ///< The still: its eight ingredients, then the elixir.
inline constexpr Variable puzzle33{"puzzle33"};   ///< The stone bird: revived, then its feather taken.

// The vault.
inline constexpr Variable puzzle26{"puzzle26"};                         ///< The stoneware jar.
inline constexpr Variable puzzle27{"puzzle27"};                         ///< The wooden egg.
inline constexpr Variable puzzle28{"puzzle28"}, puzzle28a{"puzzle28a"}; ///< The birdcage box and the root.
inline constexpr Variable puzzle29{"puzzle29"};                         ///< The leather pouch.
inline constexpr Variable puzzle30{"puzzle30"}; ///< The painted ceiling, once looked at.
inline constexpr Variable puzzle31{"puzzle31"}; ///< The strongbox: uncovered, unlocked, its casket.
inline constexpr Variable puzzle32{"puzzle32"}; ///< The portal: crank, four weights, the feather.

// The items that open for a closer look, by their close-up.
inline constexpr Variable ipuzzle1{"ipuzzle1"}; ///< The rod bag, made into a rod.
inline constexpr Variable ipuzzle4{"ipuzzle4"}; ///< The tackle tin.
inline constexpr Variable ipuzzle6{"ipuzzle6"}; ///< The star box: tokens in, ring solved, gem taken.
inline constexpr Variable ipuzzle6a{"ipuzzle6a"}, ipuzzle6b{"ipuzzle6b"},
    ipuzzle6c{"ipuzzle6c"}; ///< Its tokens.
inline constexpr Variable ipuzzle7{"ipuzzle7"}, ipuzzle7a{"ipuzzle7a"},
    ipuzzle7b{"ipuzzle7b"};                       ///< The tin case.
inline constexpr Variable ipuzzle9{"ipuzzle9"};   ///< The list, read.
inline constexpr Variable ipuzzle10{"ipuzzle10"}; ///< The puzzle box.
inline constexpr Variable ipuzzle11{"ipuzzle11"}; ///< The card, read.
inline constexpr Variable ipuzzle12{"ipuzzle12"}; ///< The recipe book, opened at its page.
inline constexpr Variable ipuzzle13{"ipuzzle13"}, ipuzzle13a{"ipuzzle13a"}; ///< The mosaic casket.
inline constexpr Variable ipuzzle13b{"ipuzzle13b"}; ///< The casket's opening has played once.
inline constexpr Variable ipuzzle14{"ipuzzle14"};   ///< The stoneware jar: chipped, a weight taken.
inline constexpr Variable ipuzzle14a{"ipuzzle14a"}, ipuzzle14b{"ipuzzle14b"}, ipuzzle14c{"ipuzzle14c"};
inline constexpr Variable ipuzzle15{"ipuzzle15"}; ///< The wooden egg.
inline constexpr Variable ipuzzle16{"ipuzzle16"}; ///< The birdcage box.
inline constexpr Variable ipuzzle17{"ipuzzle17"}; ///< The leather pouch.

/// The clue pictures of the spice cabinet, the ring, the apothecary cabinet and the strongbox, once shown.
inline constexpr Variable slide1{"slide1"}, slide3{"slide3"}, slide4{"slide4"}, slide5{"slide5"};

// The story.
inline constexpr Variable panel1{"panel1"};     ///< The opening pages read or skipped.
inline constexpr Variable panel3{"panel3"};     ///< The ending pages read or skipped.
inline constexpr Variable panel4{"panel4"};     ///< The ending left on page 5, as the ring opens.
inline constexpr Variable puzzle40{"puzzle40"}; ///< The ending has been entered.

/// The gems and the counterweights held, which share one slot each.
inline constexpr Variable Gobj1{"Gobj1"}, Gobj2{"Gobj2"};

/// 1 once the riverside hall has been entered.
inline constexpr Variable zpuzzlesolved1{"zpuzzlesolved1"};

} // namespace level4

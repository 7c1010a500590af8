// The progress that level 1 saves. Each variable counts the finished stages of one view.
#pragma once

#include "level_engine/rules.h"

namespace level1 {

using level_engine::Variable;

// The study. A letter marks a further object or place of the same close-up.
inline constexpr Variable puzzle1{"puzzle1"};                       ///< The cane stand.
inline constexpr Variable puzzle2{"puzzle2"};                       ///< The hearth.
inline constexpr Variable puzzle3{"puzzle3"}, puzzle3a{"puzzle3a"}; ///< The cupboard.
inline constexpr Variable puzzle4{"puzzle4"};                       ///< The desk drawer.
inline constexpr Variable puzzle5{"puzzle5"};                       ///< The moon book's easel.
inline constexpr Variable puzzle6{"puzzle6"};                       ///< The bookcase, and its three gaps:
inline constexpr Variable puzzle6a{"puzzle6a"}, puzzle6b{"puzzle6b"}, puzzle6c{"puzzle6c"};
inline constexpr Variable puzzle7{"puzzle7"};   ///< The clockwork mouse.
inline constexpr Variable puzzle8{"puzzle8"};   ///< The candlestick.
inline constexpr Variable puzzle9{"puzzle9"};   ///< The padlock.
inline constexpr Variable puzzle30{"puzzle30"}; ///< The lumber room's door.

// The bedroom.
inline constexpr Variable puzzle10{"puzzle10"};                         ///< The bedside table.
inline constexpr Variable puzzle11{"puzzle11"};                         ///< The window seat.
inline constexpr Variable puzzle12{"puzzle12"};                         ///< The quilt.
inline constexpr Variable puzzle13{"puzzle13"};                         ///< The mirror.
inline constexpr Variable puzzle14{"puzzle14"}, puzzle14a{"puzzle14a"}; ///< The chest.
inline constexpr Variable puzzle15{"puzzle15"};                         ///< The wardrobe.
inline constexpr Variable puzzle16{"puzzle16"};                         ///< The cabinet.

// The lumber room.
inline constexpr Variable puzzle17{"puzzle17"}; ///< The four boxes, from tiny to large:
inline constexpr Variable puzzle17a{"puzzle17a"}, puzzle17b{"puzzle17b"}, puzzle17c{"puzzle17c"};
inline constexpr Variable puzzle33{"puzzle33"}; ///< The steps that they make.
inline constexpr Variable puzzle18{"puzzle18"}; ///< The cuckoo clock.
inline constexpr Variable puzzle19{"puzzle19"}; ///< The roll-top bureau.
inline constexpr Variable puzzle20{"puzzle20"}; ///< The safe.

// The items that open: scroll, puzzle box, diary, casket, bag, wallet and ledger.
inline constexpr Variable ipuzzle1{"ipuzzle1"}, ipuzzle2{"ipuzzle2"}, ipuzzle3{"ipuzzle3"},
    ipuzzle4{"ipuzzle4"}, ipuzzle5{"ipuzzle5"}, ipuzzle6{"ipuzzle6"}, ipuzzle7{"ipuzzle7"};

inline constexpr Variable puzzle27{"puzzle27"}; ///< The intro.
inline constexpr Variable puzzle28{"puzzle28"}; ///< The ending.
inline constexpr Variable puzzle51{"puzzle51"}; ///< The bookcase's toggle lock.
inline constexpr Variable puzzle52{"puzzle52"}; ///< The safe's lamp dial.

// The clue marks that picture hints leave behind.
inline constexpr Variable cle1{"cle1"}, cle2{"cle2"}, cle3{"cle3"}, cle4{"cle4"}, cle5{"cle5"}, cle6{"cle6"},
    cle7{"cle7"};

/// 1 once the study has been entered.
inline constexpr Variable zpuzzlesolved1{"zpuzzlesolved1"};

} // namespace level1

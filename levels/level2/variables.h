// The progress that level 2 saves. Each variable counts the finished stages of one view.
#pragma once

#include "level_engine/rules.h"

namespace level2 {

using level_engine::Variable;

// The forecourt. A letter marks a further object or place of the same close-up.
inline constexpr Variable puzzle1{"puzzle1"};   ///< The tommy bar in the weeds.
inline constexpr Variable puzzle2{"puzzle2"};   ///< The grating.
inline constexpr Variable puzzle3{"puzzle3"};   ///< The switch cabinet.
inline constexpr Variable puzzle4{"puzzle4"};   ///< The plaque's lens window.
inline constexpr Variable puzzle5{"puzzle5"};   ///< The office door's dials.
inline constexpr Variable puzzle6{"puzzle6"};   ///< The junction box's cover.
inline constexpr Variable puzzle7{"puzzle7"};   ///< Inside the junction box.
inline constexpr Variable puzzle8{"puzzle8"};   ///< The inner door's gauges.
inline constexpr Variable puzzle44{"puzzle44"}; ///< The inner door itself.

// The keeper's office.
inline constexpr Variable puzzle9{"puzzle9"};                           ///< The document tube.
inline constexpr Variable puzzle10{"puzzle10"};                         ///< The lamp's fuse holder.
inline constexpr Variable puzzle11{"puzzle11"}, puzzle11a{"puzzle11a"}; ///< The locker.
inline constexpr Variable puzzle12{"puzzle12"};                         ///< The weather log.
inline constexpr Variable puzzle13{"puzzle13"};                         ///< The strongbox.
inline constexpr Variable puzzle14{"puzzle14"};                         ///< The tape printer.
inline constexpr Variable puzzle15{"puzzle15"};                         ///< The printer's setting drum.
inline constexpr Variable puzzle50{"puzzle50"};                         ///< The printer's mouth.

// The statue court.
inline constexpr Variable puzzle16{"puzzle16"}; ///< The wire brush.
inline constexpr Variable puzzle17{"puzzle17"}; ///< The crusted plinth.
inline constexpr Variable puzzle18{"puzzle18"}; ///< The plinth's five sockets, heron to dragonfly:
inline constexpr Variable puzzle18a{"puzzle18a"}, puzzle18b{"puzzle18b"}, puzzle18c{"puzzle18c"},
    puzzle18d{"puzzle18d"}, puzzle18e{"puzzle18e"};
inline constexpr Variable puzzle19{"puzzle19"}, puzzle19a{"puzzle19a"}; ///< The statue's recess.
inline constexpr Variable puzzle20{"puzzle20"};                         ///< The beam projector.
inline constexpr Variable puzzle21{"puzzle21"};                         ///< The almanac box.
inline constexpr Variable puzzle43{"puzzle43"};                         ///< The statue, as it turns.

// The workshop.
inline constexpr Variable puzzle22{"puzzle22"};                         ///< The tool chest.
inline constexpr Variable puzzle23{"puzzle23"};                         ///< The oil can.
inline constexpr Variable puzzle24{"puzzle24"};                         ///< The control board.
inline constexpr Variable puzzle25{"puzzle25"};                         ///< The rolling shutter.
inline constexpr Variable puzzle26{"puzzle26"};                         ///< The valve-tube power box.
inline constexpr Variable puzzle27{"puzzle27"}, puzzle27a{"puzzle27a"}; ///< The bench drawer.

// The lamp room.
inline constexpr Variable puzzle28{"puzzle28"};                         ///< The crowbar.
inline constexpr Variable puzzle29{"puzzle29"};                         ///< The nailed crate.
inline constexpr Variable puzzle30{"puzzle30"}, puzzle30a{"puzzle30a"}; ///< The pedestal cupboard.
inline constexpr Variable puzzle31{"puzzle31"}; ///< The beam's aiming head, and its four mounts:
inline constexpr Variable puzzle31a{"puzzle31a"}, puzzle31b{"puzzle31b"}, puzzle31c{"puzzle31c"},
    puzzle31d{"puzzle31d"};
inline constexpr Variable puzzle32{"puzzle32"}; ///< The wheel's tool box.
inline constexpr Variable puzzle33{"puzzle33"}; ///< The pin housing.
inline constexpr Variable puzzle34{"puzzle34"}; ///< The sluice wheel.

// The hidden store.
inline constexpr Variable puzzle35{"puzzle35"}; ///< The oilcloth.
inline constexpr Variable puzzle36{"puzzle36"}; ///< The cash box.
inline constexpr Variable puzzle37{"puzzle37"}; ///< The plaster block.
inline constexpr Variable puzzle38{"puzzle38"}; ///< The claw hammer.
inline constexpr Variable puzzle39{"puzzle39"}; ///< The clockwork fish.
inline constexpr Variable puzzle40{"puzzle40"}; ///< The matchbox.
inline constexpr Variable puzzle41{"puzzle41"}; ///< The toy lorry.

// The items that open: the printed strip, the logbook, the lamp-maker's tin, the tube and the almanac card.
inline constexpr Variable ipuzzle1{"ipuzzle1"}, ipuzzle2{"ipuzzle2"}, ipuzzle3{"ipuzzle3"},
    ipuzzle4{"ipuzzle4"}, ipuzzle5{"ipuzzle5"};

// The full-screen views.
inline constexpr Variable puzzle35a{"puzzle35a"}; ///< The chest lid's six blocks, all fitted.
/// What the chest holds: the almanac card, four medallions and the maul.
inline constexpr Variable puzzle42{"puzzle42"}, puzzle42a{"puzzle42a"}, puzzle42b{"puzzle42b"},
    puzzle42c{"puzzle42c"}, puzzle42d{"puzzle42d"}, puzzle42e{"puzzle42e"};
inline constexpr Variable puzzle51{"puzzle51"}; ///< The inner door's ring tumbler.
inline constexpr Variable puzzle52{"puzzle52"}; ///< The control board's sliding tiles.

inline constexpr Variable puzzle48{"puzzle48"}; ///< The drive up to the works.
inline constexpr Variable puzzle49{"puzzle49"}; ///< The water running down the valley.

// The clue marks that picture hints leave behind.
inline constexpr Variable cle1{"cle1"}, cle2{"cle2"}, cle3{"cle3"}, cle4{"cle4"}, cle5{"cle5"}, cle6{"cle6"};

/// 1 once the forecourt has been entered.
inline constexpr Variable zpuzzlesolved1{"zpuzzlesolved1"};

} // namespace level2

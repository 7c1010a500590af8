// Each lock's answer as an ink drawing, within `clueArea`. The clue in the works, the picture hint and the
// clue mark all show the same drawing.
#pragma once

#include "art/kit/kit.h"

namespace level2::art {

inline constexpr kit::Rect clueArea{-200, -140, 400, 280};

kit::Node officeDoorClue(); ///< a4, through the red filter
kit::Node strongboxClue();  ///< a12, the weather log's ringed row
kit::Node drumClue();       ///< iner2, the logbook's sketch of the segments
kit::Node almanacClue();    ///< iner5, the card's row of moons
kit::Node beamClue();       ///< a20 at a4, the valley on the court's wall
kit::Node gaugesClue();     ///< iner1, the printed gauges

} // namespace level2::art

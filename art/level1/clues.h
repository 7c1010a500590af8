// Each lock's answer as an ink drawing, within `clueArea`. The clue in the house, the picture hint and the
// clue mark all show the same drawing.
#pragma once

#include "art/kit/kit.h"

namespace level1::art {

inline constexpr kit::Rect clueArea{-200, -140, 400, 280};

kit::Node bookcaseClue(); ///< a6
kit::Node wheelsClue();   ///< a14
kit::Node gridClue();     ///< a16
kit::Node dialsClue();    ///< a18
kit::Node keypadClue();   ///< a20
kit::Node ringClue();     ///< iner2
kit::Node casketClue();   ///< iner4

/// Up to 39.
std::string roman(int number);

} // namespace level1::art

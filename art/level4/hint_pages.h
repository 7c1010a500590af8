// The hint box of level 4: the answers of its three locks and of the star box's ring, the goals and hints of
// its three boards, and the lures still missing from the leaf of the lure board on show.
#pragma once

#include "art/level_kit/hint_box.h"

namespace level4::art {

/// `mcHintContainer`, with the lure pictures `i1` to `i12` and the leaf mark `s1` on the lure board's hint.
kit::Symbol hintPages();

} // namespace level4::art

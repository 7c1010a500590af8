// Small things that dress the item close-ups, in drawing units round their own origin.
#pragma once

#include "art/kit/kit.h"

namespace level1::art::item_views {

// ---- Seen from above

kit::Node quill();
kit::Node inkwell();
kit::Node chamberstick();
kit::Node sealingWax();
kit::Node rose();
kit::Node petal();
/// Strung along a course.
kit::Node pearls(const kit::Path& course);
kit::Node pocketWatch();
kit::Node coin(kit::Colour metal);
kit::Node spectacles();
kit::Node pencil();
/// A round mat of crochet.
kit::Node doily(double radius);

} // namespace level1::art::item_views

// The places that the level map's road passes. Each stands with the middle of its foot at the origin.
#pragma once

#include "art/shell/countryside.h"

namespace menu_art {

kit::Node chapel();
kit::Node gravestone(Random& random);
kit::Node cottage(Random& random);
kit::Node windmill();
kit::Node lighthouse();
kit::Node ship();
kit::Node castle();
/// A ring of standing stones with a portal open in it.
kit::Node portal();
kit::Node boulder(Random& random, Radii size);
kit::Node lampPost();

} // namespace menu_art

// The honours of the congratulation panel. Each is centred on the origin.
#pragma once

#include "art/kit/kit.h"

namespace menu_art {

/// A star 100 units across, and the hollow in the parchment that waits for one.
kit::Node goldStar();
kit::Node starSocket();
/// Five sockets. From the label "s2" on, a star drops into one of them on the way to each next label.
kit::Symbol starClip();
/// A key in a laurel wreath, for the level that shows no stars.
kit::Node laurelledKey();
/// A warm burst of light on parchment.
kit::Node sunburst();

} // namespace menu_art

// The ways in which a movement gathers and loses speed.
#pragma once

namespace platform {

enum class Ease { Linear, Hold, QuadIn, QuadOut, QuadInOut, BackOut, BounceOut, ElasticOut, ExpoOut };

/// How far a movement has come when `share` (0 to 1) of its time has passed.
double eased(Ease ease, double share);

} // namespace platform

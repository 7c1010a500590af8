// Mira as the intro shows her: small and from behind, in her olive rain jacket with her pack and its
// collecting tin, and close on her hand. Her face is never seen.
#pragma once

#include "art/kit/kit.h"

namespace level3::art::cut_scenes {

/// Walking to the right, seen from behind and a little to the side, her feet on the origin; 100 units tall.
/// `stride` swings from -1 to 1 and back; `hood` is 1 with the hood up against the rain.
kit::Node miraWalking(double stride, double hood);

/// Lying on her side on the ground, her back to us, rising until she sits at `up` = 1 and stands at 2.
/// Her hips are on the origin while she lies and sits. `lookUp` tips her head back.
kit::Node miraRising(double up, double lookUp = 0);

/// Where the hand nearest us is while she rises, from her hips.
kit::Point risingHand(double up);

/// Her right hand laid flat, fingers spread, seen from above; the sleeve runs off to the lower right.
/// `lit` lights its edges from beneath.
kit::Node miraHand(double lit);

/// Falling, curled, as a shape against the light, its edge lit green.
kit::Node miraFalling();

} // namespace level3::art::cut_scenes

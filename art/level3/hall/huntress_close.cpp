// The huntress, close (a13): her open left hand, the strap hook at her shoulder and her raised right hand
// wait for the bow, the quiver and the axe.
#include "art/level3/hall/guardian_close.h"

namespace level3::art::hall {
namespace {

const Export a13("VRN_3", "a13", [] { return guardianCloseUp(false); });

} // namespace
} // namespace level3::art::hall

// The warrior, close (a12): his fist bored for a spear, the round bracket on his forearm and the leaf-shaped
// scabbard wait for the spear, the shield and the sword.
#include "art/level3/hall/guardian_close.h"

namespace level3::art::hall {
namespace {

const Export a12("VRN_3", "a12", [] { return guardianCloseUp(true); });

} // namespace
} // namespace level3::art::hall

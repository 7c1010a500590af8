// Not yet drawn up.
#include "levels/level4/level4.h"

namespace level4 {

std::vector<CutScene> cutScenes() { return {}; }
StoryData story() { return {}; }

} // namespace level4

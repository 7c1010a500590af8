// The answers of level 3 live with the level's code; the art reads them there.
#pragma once

#include "levels/level3/answers.h"

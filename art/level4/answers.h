// The answers of level 4 live with the level's code; the art reads them there.
#pragma once

#include "levels/level4/answers.h"

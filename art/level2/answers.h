// The answers of level 2 live with the level's code; the art reads them there.
#pragma once

#include "levels/level2/answers.h"

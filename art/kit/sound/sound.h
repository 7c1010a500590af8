// All that the recipe of an effect or a piece of music needs.
#pragma once

#include "art/kit/sound/export.h"
#include "art/kit/sound/foley.h"
#include "art/kit/sound/orchestra.h"

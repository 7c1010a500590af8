// Everything a picture file needs. Keep these headers light: every picture pays for what they include.
#pragma once

#include "art/kit/camera.h"
#include "art/kit/colour.h"
#include "art/kit/geometry.h"
#include "art/kit/lettering.h"
#include "art/kit/light.h"
#include "art/kit/materials.h"
#include "art/kit/ornament.h"
#include "art/kit/path.h"
#include "art/kit/random.h"
#include "art/kit/svg.h"
#include "art/kit/symbol.h"

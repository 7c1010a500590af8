// The widgets that every screen of the game is made of: gilt, walnut, parchment and enamel.
#pragma once

#include "art/interface/buttons.h"
#include "art/interface/coin.h"
#include "art/interface/icons.h"
#include "art/interface/panels.h"
#include "art/interface/style.h"

// The controls that a level's own pictures hold. Each is centred on the origin; place it with at().
#pragma once

#include "art/kit/kit.h"

namespace level_kit {

enum class Direction { Left, Right, Up, Down };

/// A gilt arrow that leads to another room. Its touch shape is 88 units square.
kit::Symbol wayOut(Direction direction);

/// The clue that the player has paid for, as a note of 200 by 146 units pinned in a close-up. `clue` is an
/// ink drawing of at most 400 by 280 units round the origin. It lets presses through.
kit::Symbol clueMark(const kit::Node& clue);

/// `skipbtn` of a puzzle in a close-up, 170 by 60 units, with its caption `txt`.
kit::Symbol skipButton();

/// Leaves a puzzle that has no close button; 80 units square.
kit::Symbol leaveButton();

/// Goes on with a cut scene, 230 by 68 units, with its caption `txt`.
kit::Symbol continueButton();

} // namespace level_kit

// The narrator's voice.
#pragma once

#include "art/kit/sound/wave.h"

#include <string>

namespace kit::sound {

/// English, spoken by Flite, unhurried and close to the microphone.
Wave speak(const std::string& words);

} // namespace kit::sound

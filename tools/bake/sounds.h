// From recipes, scores and subtitles to Ogg Vorbis sounds.
#pragma once

#include "platform/package/library.h"

namespace bake {

/// Puts a package's sounds into its library, which must hold its texts already.
void addSounds(platform::Library& library);

/// Writes one sound of a package as a WAV file.
void listen(const std::string& package, const std::string& name, const std::string& file);

} // namespace bake

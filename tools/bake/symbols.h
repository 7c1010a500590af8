// From the art's symbols to a package's.
#pragma once

#include "platform/package/library.h"

namespace bake {

/// Puts some of a package's exports into its library, with all that they place and their pictures.
void addSymbols(platform::Library& library, const std::vector<std::string>& exports);

} // namespace bake

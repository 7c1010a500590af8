// The string tables: one TOML file for each language in each folder.
#pragma once

#include "platform/package/library.h"

namespace bake {

void addTexts(platform::Library& library, const std::vector<std::string>& folders);

/// The same, from the package's folders in the source tree that holds this build.
void addOwnTexts(platform::Library& library);

/// Throws unless English has every string that the symbols show and, but for a draft, every language has
/// exactly the strings of English.
void checkTexts(const platform::Library& library, bool draft);

} // namespace bake

// Zip files in memory.
#pragma once

#include "platform/package/library.h"

namespace platform {

/// Contents by path.
using Archive = ByName<std::string>;

std::string zipped(const Archive& files);
/// Throws a PackageError for damaged bytes, and for contents too large to be a package.
Archive unzipped(const std::string& bytes);

} // namespace platform

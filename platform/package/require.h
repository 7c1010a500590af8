// How the readers of a package refuse it.
#pragma once

#include "platform/package/package.h"

namespace platform {

inline void require(bool held, std::string_view problem) {
    if (!held)
        throw PackageError(std::string(problem));
}

} // namespace platform

#pragma once

#include <functional>

namespace platform {

/// Runs job(0) to job(count - 1) on all cores, the caller's among them, and returns when they are done.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job);

} // namespace platform

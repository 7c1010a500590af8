// Work for the other cores. One set of threads serves the whole program, as starting them is slow.
#pragma once

#include <functional>

namespace platform {

/// The job must not throw.
void onWorker(std::function<void()> job);

/// Runs job(0) to job(count - 1) on all cores, the caller's among them, and returns when they are done. If
/// one of them throws, so does this.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job);

} // namespace platform

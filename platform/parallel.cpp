#include "platform/parallel.h"

#include <atomic>
#include <future>
#include <vector>

namespace platform {

void inParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    static const std::size_t cores = std::thread::hardware_concurrency();
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index; (index = next++) < count;)
            job(index);
    };
    std::vector<std::future<void>> workers;
    while (workers.size() + 1 < std::min(count, cores))
        workers.push_back(std::async(std::launch::async, work));
    work();
    for (auto& worker : workers)
        worker.get();
}

} // namespace platform

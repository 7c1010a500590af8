/*
 * Runs jobs on threads that start when workers() is first called and take their work from one
 * locked queue. inParallel shares a Batch between the caller and helper jobs at the front of that
 * queue, and whoever works on it claims the next index until none is left. The caller then waits
 * for the indices to be finished, not for the helpers.
 */
#include "platform/parallel.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <latch>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {
namespace {

class Workers {
public:
    Workers() {
        while (threads_.size() < std::max(1u, std::thread::hardware_concurrency()))
            threads_.emplace_back([this](std::stop_token stop) { serve(stop); });
    }

    std::size_t count() const { return threads_.size(); }

    void add(std::function<void()> job, bool urgent) {
        const std::lock_guard lock(mutex_);
        jobs_.insert(urgent ? jobs_.begin() : jobs_.end(), std::move(job));
        added_.notify_one();
    }

private:
    void serve(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        // After a stop request this still returns true while jobs are queued, so they run before
        // the thread ends.
        while (added_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
            const auto job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any added_;
    std::deque<std::function<void()>> jobs_;
    // Stays last, because its destructor stops and joins threads that still use the members above.
    std::vector<std::jthread> threads_;
};

Workers& workers() {
    static Workers all;
    return all;
}

/// A worker that comes after the last job was taken finds nothing to do, so nobody waits for it.
struct Batch {
    Batch(std::size_t count, const std::function<void(std::size_t)>& job) : count(count), job(job) {}

    void work() {
        // The latch goes down after a throw too, or the caller would wait forever.
        for (std::size_t index; (index = next++) < count; left.count_down())
            try {
                job(index);
            } catch (...) {
                std::call_once(failed, [this] { error = std::current_exception(); });
            }
    }

    std::size_t count;
    // May refer to a function that is gone when a late helper starts. That helper's index is past
    // the end, so it never calls this.
    const std::function<void(std::size_t)>& job;
    std::atomic<std::size_t> next = 0;
    std::latch left{std::ptrdiff_t(count)};
    std::once_flag failed{};
    std::exception_ptr error{};
};

} // namespace

void onWorker(std::function<void()> job) {
    workers().add(std::move(job), false);
}

void inParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    const auto batch = std::make_shared<Batch>(count, job);
    // Starts at 1 to count the caller: 8 jobs on 4 threads add 3 helpers.
    for (std::size_t helping = 1; helping < std::min(count, workers().count()); ++helping)
        workers().add([batch] { batch->work(); }, true);
    batch->work();
    batch->left.wait();
    if (batch->error)
        std::rethrow_exception(batch->error);
}

} // namespace platform

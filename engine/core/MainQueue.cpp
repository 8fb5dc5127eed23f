/*
 * Collects functions posted by other threads and runs them on the thread that drains, in posting
 * order. A batch is swapped out under the lock and run after its release, so a running function
 * can itself post without deadlock.
 */
#include "engine/core/MainQueue.h"

namespace eng {

MainQueue& MainQueue::instance() {
    static MainQueue q;
    return q;
}

void MainQueue::post(std::function<void()> fn) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(fn));
    }
    posted_.notify_all();
}

void MainQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        batch.swap(queue_);
    }
    for (auto& fn : batch) fn();
}

bool MainQueue::waitForWork(std::chrono::steady_clock::time_point until) {
    std::unique_lock<std::mutex> lock(mutex_);
    return posted_.wait_until(lock, until, [this] { return !queue_.empty(); });
}

size_t MainQueue::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size();
}

}  // namespace eng

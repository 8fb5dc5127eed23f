#include "server/http/ThreadsOnDemand.h"

namespace srv {

ThreadsOnDemand::ThreadsOnDemand(size_t most, std::function<void(size_t)> waiting)
    : most_(most < 1 ? 1 : most), waiting_(std::move(waiting)) {}

ThreadsOnDemand::~ThreadsOnDemand() { shutdown(); }

void ThreadsOnDemand::enqueue(std::function<void()> fn) {
    size_t waiting = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(fn));
        // A job waiting behind a busy thread would wait for that whole connection: start another.
        if (idle_ < jobs_.size() && alive_ < most_) {
            threads_.emplace_back([this] { work(); });
            ++alive_;
        } else if (idle_ < jobs_.size()) waiting = jobs_.size() - idle_;
        ready_.notify_one();
    }
    if (waiting && waiting_) waiting_(waiting);
}

void ThreadsOnDemand::shutdown() {
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        threads.swap(threads_);
    }
    ready_.notify_all();
    for (auto& t : threads) t.join();
}

size_t ThreadsOnDemand::threads() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return alive_;
}

size_t ThreadsOnDemand::waiting() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return jobs_.size() > idle_ ? jobs_.size() - idle_ : 0;
}

size_t ThreadsOnDemand::busy() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Counted from the threads alive, not those left to join: shutdown() takes those away while
    // they still run, some of them idle.
    return alive_ - idle_;
}

void ThreadsOnDemand::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        ++idle_;
        ready_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        --idle_;
        if (jobs_.empty()) {  // stopping, nothing left
            --alive_;
            return;
        }
        auto fn = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        fn();
        lock.lock();
    }
}

}  // namespace srv

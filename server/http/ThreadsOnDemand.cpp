#include "server/http/ThreadsOnDemand.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace srv {

ThreadsOnDemand::ThreadsOnDemand(size_t most, std::function<void(size_t)> waiting)
    : most_(most < 1 ? 1 : most), waiting_(std::move(waiting)), wantedFd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

ThreadsOnDemand::~ThreadsOnDemand() {
    shutdown();
    ::close(wantedFd_);
}

void ThreadsOnDemand::enqueue(std::function<void()> fn) {
    size_t waiting = 0;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // Past the shutdown no thread starts, and none may be left waiting for: the caller runs it.
        if (stopping_) {
            lock.unlock();
            fn();
            return;
        }
        jobs_.push_back(std::move(fn));
        // A job waiting behind a busy thread would wait for that whole turn: start another. It is
        // the job's from its start, so no job counts as waiting while its thread starts up.
        if (idle_ < jobs_.size() && alive_ < most_) {
            threads_.emplace_back([this] { work(); });
            ++alive_;
            ++idle_;
        } else if (idle_ < jobs_.size()) waiting = jobs_.size() - idle_;
        count();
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

void ThreadsOnDemand::count() {
    const bool wanted = jobs_.size() > idle_;
    if (wanted == wanted_) return;
    wanted_ = wanted;
    // Readable while a job waits: a wait polling it ends then.
    uint64_t n = 1;
    [[maybe_unused]] const ssize_t done = wanted ? ::write(wantedFd_, &n, sizeof n) : ::read(wantedFd_, &n, sizeof n);
}

size_t ThreadsOnDemand::busy() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Counted from the threads alive, not those left to join: shutdown() takes those away while
    // they still run, some of them idle.
    return alive_ - idle_;
}

void ThreadsOnDemand::work() {
    // Counted idle from its start (enqueue did), and again after each job.
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        ready_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) {  // stopping, nothing left
            --idle_;
            --alive_;
            return;
        }
        // The job and this thread leave the counts together: taking a job never looks, for a
        // moment, like a job left waiting, and leaves whether one waits as it was.
        auto fn = std::move(jobs_.front());
        jobs_.pop_front();
        --idle_;
        lock.unlock();
        fn();
        lock.lock();
        ++idle_;
        count();
    }
}

}  // namespace srv

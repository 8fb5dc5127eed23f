#pragma once
// The HTTP server's task queue: a connection is served by a thread of its own from the moment
// it is accepted, so busy or idle connections never make a newer client wait. Threads are started
// as connections need them, up to a ceiling, and kept for the next ones.
#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace srv {

class ThreadsOnDemand : public httplib::TaskQueue {
public:
    explicit ThreadsOnDemand(size_t most);
    ~ThreadsOnDemand() override;

    void enqueue(std::function<void()> fn) override;
    // Runs what is queued, then joins every thread.
    void shutdown() override;

    size_t threads() const;

private:
    void work();

    const size_t most_;
    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;
    bool stopping_ = false;
};

}  // namespace srv

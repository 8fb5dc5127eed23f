#pragma once
// The HTTP server's task queue: a connection is served by a thread of its own from the moment
// it is accepted. Threads are started as connections need them, up to a ceiling, and kept for the
// next ones; at the ceiling a new connection would wait for one, so the queue says how many wait
// (the server then ends idle or slow connections to free their threads).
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
    // `waiting` is told, outside the queue's lock, how many jobs wait for a thread whenever a job
    // is queued at the ceiling.
    explicit ThreadsOnDemand(size_t most, std::function<void(size_t waiting)> waiting = {});
    ~ThreadsOnDemand() override;

    void enqueue(std::function<void()> fn) override;
    // Runs what is queued, then joins every thread.
    void shutdown() override;

    // Threads started and not ended yet.
    size_t threads() const;
    // Jobs queued that no idle thread is there for.
    size_t waiting() const;
    // Threads not waiting for a job: running one, or on their way back for the next.
    size_t busy() const;

private:
    void work();

    const size_t most_;
    const std::function<void(size_t)> waiting_;
    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;  // to join: shutdown() takes them, still running
    size_t alive_ = 0;  // threads started and not ended, whoever holds them
    size_t idle_ = 0;
    bool stopping_ = false;
};

}  // namespace srv

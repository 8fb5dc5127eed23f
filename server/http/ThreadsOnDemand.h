#pragma once
// The HTTP server's threads: a connection whose client has sent is served by one, for as long as
// its request (and those it pipelined behind it) takes. Threads are started as jobs need them, up
// to a ceiling, and kept for the next ones; at the ceiling a job waits for one, in the order the
// jobs came, so the queue says how many wait (the server then ends slow connections to free
// their threads). A thread just started for a job is that job's: the job does not count as
// waiting while the thread starts up.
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
    // Jobs queued that no idle or starting thread is there for.
    size_t waiting() const;
    // Threads not waiting for a job: running one, or on their way back for the next.
    size_t busy() const;
    // Readable while a job waits for a thread (an eventfd): a job holding its thread only on the
    // chance of more work polls it beside its own wait, and lets the thread go then.
    int wantedFd() const { return wantedFd_; }

private:
    void work();
    // Sets wantedFd_ from the counts, under the lock.
    void count();

    const size_t most_;
    const std::function<void(size_t)> waiting_;
    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;  // to join: shutdown() takes them, still running
    size_t alive_ = 0;  // threads started and not ended, whoever holds them
    size_t idle_ = 0;
    bool stopping_ = false;
    bool wanted_ = false;
    int wantedFd_;
};

}  // namespace srv

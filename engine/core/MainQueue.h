#pragma once
// Work handed from engine threads (HTTP, downloads, texture loads, sockets, audio) to the main
// thread. Drained once per frame in arrival order, after timers and before any scene change.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class MainQueue {
public:
    static MainQueue& instance();
    // Safe from any thread.
    void post(std::function<void()> fn);
    // Main thread only: runs what was posted before this call; work posted meanwhile waits a frame.
    void drain();
    size_t pending() const;
    // Blocks until work waits or `until` passes; true when work waits. A harness takes in a
    // worker's answer between frames with it, without spinning.
    bool waitForWork(std::chrono::steady_clock::time_point until);

private:
    mutable std::mutex mutex_;
    std::condition_variable posted_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace eng

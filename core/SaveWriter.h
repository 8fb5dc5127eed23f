#pragma once
// The save store's writer thread. The frame thread renders a file's whole text and hands over a
// write that owns it; the writer runs the writes one at a time in the order they came (each puts
// its file on disk as the store always has: a temporary file, synced, renamed over the file, the
// old one kept as .bak). A write for a file that still waits for the writer replaces the waiting
// one in its place (the newest text wins; the older is never written). The outcome of every write
// comes back to the frame thread through takeResults(), so a failure still reaches the player
// there; wait() lets the exit paths and every reader of the files see everything on disk.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class SaveWriter {
public:
    // Puts one file's text (which it owns) on disk; true when it is there whole.
    using Write = std::function<bool()>;
    struct Result {
        std::string file;
        bool ok = false;
    };

    SaveWriter();
    // Runs what is queued, then stops the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Queues the write of `file` (its name in the results); never waits for the disk.
    void submit(const std::string& file, Write write);
    // Blocks until every write queued before the call has finished.
    void wait();
    // The writes finished since the last call, in the order they finished (no lock when none).
    std::vector<Result> takeResults();
    // True while a write is queued or running.
    bool busy() const;
    // How many writes were replaced by a newer one of the same file before they began.
    uint64_t superseded() const;

private:
    struct Job {
        std::string file;
        Write write;
    };
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<Job> queue_;
    std::vector<Result> results_;
    std::atomic<bool> hasResults_{false};
    uint64_t submitted_ = 0, finished_ = 0, superseded_ = 0;
    bool writing_ = false, stopping_ = false;
    std::thread thread_;
};

#pragma once
// A stand-in for a busy disk, where a flush of megabytes of the database file takes a second: once
// armed, the next flush of the database file with enough written since its last flush is held
// until the test lets it go, so a test can see what waits for it. While it lives it is SQLite's
// default file layer, over the one it wraps (every connection opened meanwhile goes through it);
// unarmed, every call goes straight through. It also counts the connections' waits for a lock
// (SQLite's busy handler sleeping a millisecond or more), so a test can see that none waited.
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace db_test {

class SlowFlushDisk {
public:
    SlowFlushDisk();
    // Puts the wrapped file layer back as the default.
    ~SlowFlushDisk();
    SlowFlushDisk(const SlowFlushDisk&) = delete;
    SlowFlushDisk& operator=(const SlowFlushDisk&) = delete;

    // Holds the next flush of the database file that has at least `bytes` to write out.
    void arm(int64_t bytes);
    // Waits (at most `limit`) until that flush is held; true when it is.
    bool waitForHeldFlush(std::chrono::milliseconds limit);
    // Lets the held flush go, and every flush after it.
    void release();

    // From the file layer: bytes written to the database file, and its flush about to run.
    void wrote(int64_t bytes);
    void flushing();
    sqlite3_vfs* wrapped() const { return wrapped_; }

    // Times a connection slept waiting for a lock, and the sleep itself (from the file layer).
    int lockWaits() const { return lockWaits_; }
    void sleeping(int microseconds);

private:
    sqlite3_vfs* wrapped_;
    sqlite3_vfs vfs_{};
    std::mutex mutex_;
    std::condition_variable changed_;
    int64_t unflushed_ = 0, armedAt_ = -1;
    bool held_ = false, released_ = false;
    std::atomic<int> lockWaits_{0};
};

}  // namespace db_test

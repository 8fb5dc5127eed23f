#pragma once
// A stand-in for a busy disk, where a flush of megabytes of the database file takes a second: once
// armed, the next flush of the database file with enough written since its last flush is held
// until the test lets it go, so a test can see what waits for it. While it lives it is SQLite's
// default file layer, over the one it wraps (every connection opened meanwhile goes through it);
// unarmed, every call goes straight through. A flush it is armed for may also have to come at a
// moment the test names (one made while the writes go on, not one that holds them). It also counts the connections' waits for a lock
// (SQLite's busy handler sleeping a millisecond or more), so a test can see that none waited.
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

namespace db_test {

class SlowFlushDisk {
public:
    SlowFlushDisk();
    // Puts the wrapped file layer back as the default.
    ~SlowFlushDisk();
    SlowFlushDisk(const SlowFlushDisk&) = delete;
    SlowFlushDisk& operator=(const SlowFlushDisk&) = delete;

    // Holds the next flush of the database file that has at least `bytes` to write out and, with
    // `when`, comes while `when()` holds (asked as the flush begins, on the flushing thread).
    void arm(int64_t bytes, std::function<bool()> when = {});
    // Waits (at most `limit`) until that flush is held; true when it is.
    bool waitForHeldFlush(std::chrono::milliseconds limit);
    // Lets the held flush go, and every flush after it.
    void release();

    // Told of each write to the database file (once counted), and of each flush of it as it
    // begins, with the bytes it has to write out; on the writing thread, outside the disk's lock.
    // Set before the connections use the disk.
    std::function<void()> onDatabaseWrite;
    std::function<void(int64_t bytes)> onDatabaseFlush;
    // Flushes of the write-ahead log so far (each copy of it into the database begins with one).
    int logFlushes() const { return logFlushes_; }

    // From the file layer: bytes written to the database file, its flush about to run, and the
    // log's flush.
    void wrote(int64_t bytes);
    void flushing();
    void logFlushing() { ++logFlushes_; }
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
    std::function<bool()> when_;
    bool held_ = false, released_ = false;
    std::atomic<int> lockWaits_{0};
    std::atomic<int> logFlushes_{0};
};

}  // namespace db_test

#pragma once
// The storage's checkpointer, on a thread and a connection of its own, never inside a commit: it
// copies the write-ahead log into the database beside the writer as the log grows past about
// 4 MB, and past about 16 MB starts the log over. For that it copies and flushes beside the writer
// until little is left, lets the reads on the log end (new reads wait at the door; writes go on),
// then holds the writes for the moment it takes to copy and flush the pages written since, so the
// next commit writes the log from its start. It never waits for a read while it holds the writes,
// nor on a lock: a reader it cannot end (another program holding a read transaction on the
// database) makes it let the writes go and try again later, and the log grows meanwhile up to its
// bound (Database::kLogBound).
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace srv {

class ReadGate;

class Checkpointer {
public:
    // How a try to start the log over ended.
    enum class Restart {
        Done,         // the log starts over: the next commit writes from its start
        ReadParked,   // a read of this server that writes from inside still holds the log
        HeldOutside,  // another program reads from the log (or writes): tried again later
        Failed,       // SQLite's copy failed (a full disk): the next commit past the bound asks again
        Pending,      // not yet: the writes go on while the reads let in during a long copy end
    };

    // What the checkpointer needs of the writer it serves.
    class Writer {
    public:
        // Returns once no group of writes runs; none begins until release().
        virtual void hold() = 0;
        // Lets the writes go on, told how the try ended (before any write can commit).
        virtual void release(Restart how) = 0;
        // Whether the log is at its bound, where the writes wait for it to start over.
        virtual bool atBound() const = 0;

    protected:
        ~Writer() = default;
    };

    // A connection of its own to the database at `path` (the writer's has set it up). Throws DbError.
    Checkpointer(const std::string& path, Writer& writer, ReadGate& reads);
    // Stops the thread if it still runs.
    ~Checkpointer();
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    // Starts the thread (with the first write); stop() ends it, once no write will come.
    void start();
    void stop();

    // From the WAL hook after each commit, on the writer's thread: the log's length in pages; the
    // checkpointer is asked when a copy is due. Only a flag and a wake-up.
    void logged(int pages);
    // The log reached its bound: no commit comes to ask again, so it goes on by itself.
    void wake();

    // The log's length after the last commit (0 once it started over).
    int logPages() const { return logPages_; }
    // Times the log started over.
    int64_t restarts() const { return restarts_; }

private:
    using Clock = std::chrono::steady_clock;

    void run();
    // A passive checkpoint: the log's length and how much of it is copied (-1 when it failed).
    void copy(int& logPages, int& copied);
    // Flushes the database file to disk, so the flush under the writes' hold finds little left.
    void flushDatabase();
    // After a copy of the log (its length and how much was copied): rounds of copy and flush
    // beside the writer until little is left (none at the bound), the reads on the log ended, then
    // the writes held while the rest is copied and the log starts over.
    Restart restart(int logPages, int copied);

    Writer& writer_;
    ReadGate& reads_;
    sqlite3* db_ = nullptr;
    std::thread thread_;

    std::mutex mutex_;
    std::condition_variable wake_;
    bool wanted_ = false, stop_ = false;
    // Set once something outside the server held the log: the next try waits until then.
    std::optional<Clock::time_point> retryAt_;

    std::atomic<int> logPages_{0};
    // How far the log was when it was last copied (0 once it started over): the next copy is
    // asked for once the log has grown a step past it.
    std::atomic<int> copiedPages_{0};
    std::atomic<int64_t> restarts_{0};
};

}  // namespace srv

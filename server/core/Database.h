#pragma once
// The server's SQLite storage (WAL, synchronous=NORMAL). Reads run on a small pool of read-only
// connections beside the writer, each inside a transaction of its own, so a reader sees whole
// commits only. Writes go through the one writer connection, one group at a time: the caller that
// finds the writer free takes every write waiting (its own among them) and runs them on its own
// thread in one transaction (each inside a savepoint of its own, so a failing write undoes only
// itself), commits, and only then lets each caller return; the writes that came meanwhile wait
// for the next group, led by one of them. A write never waits for another thread to be woken when
// none is under way. A request is answered after its write is committed, and every request that
// starts after that answer sees it. Checkpoints run on the checkpointer's thread (Checkpointer),
// never on a request's; it holds the writes only for the moment it takes to copy the last few
// pages and start the log over, never while waiting for a read. The log is bounded (kLogBound):
// once a commit leaves it there, no further write begins until the checkpointer has started it
// over, which it then does at once; that is the only wait a write has on a checkpoint besides
// that moment's hold. While another program reads from the log (so it cannot start over), the
// writes at the bound are refused (DbError::Cause::LogHeld) instead of waiting for that program.
#include <sqlite3.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "server/core/Checkpointer.h"
#include "server/core/DbError.h"
#include "server/core/ReadGate.h"
#include "server/core/Statement.h"

namespace srv {

class Database final : private Checkpointer::Writer {
public:
    // The log's bound: past it writes wait for the checkpointer to start the log over (the group
    // that crossed it is never cut short, so the file reaches the bound plus that one group). A
    // read that writes from inside is let through even then: it holds the log until it ends.
    static constexpr int64_t kLogBound = int64_t{128} << 20;

    // Opens (creating) the file with the writer's connection. Throws DbError.
    explicit Database(const std::string& path);
    // Lets every queued write finish, then closes every connection.
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs one or more statements of fixed text (schema, test resets); never request data. Inside
    // read() or write() it runs on that connection; elsewhere as a write of its own.
    void execScript(const std::string& sql);

    // f() runs on the writer inside the current group's transaction; the call returns (or throws
    // what f threw) once the group has committed. Called inside write(), f() simply runs.
    template <class F>
    auto write(F&& f) -> decltype(f()) {
        using R = decltype(f());
        if (inWriter()) return f();
        if constexpr (std::is_void_v<R>) {
            submit([&] { f(); });
        } else {
            std::optional<R> result;
            submit([&] { result.emplace(f()); });
            return std::move(*result);
        }
    }

    // f() runs on a read-only connection inside a read transaction (one consistent snapshot).
    // Inside write() it runs on the writer and sees the group's own writes.
    template <class F>
    auto read(F&& f) -> decltype(f()) {
        if (current()) return f();
        ReadScope scope(*this);
        return scope.finish(f);
    }

    // A cached prepared statement of the connection in use; only valid inside read() or write().
    Statement prepare(const char* sql);
    int64_t lastInsertId() const;
    int changes() const;

    // Empties every table (the test-mode reset), keeping the schema.
    void clearAll();

    // For tests and diagnostics: writes waiting for the writer, and transactions it committed.
    size_t queuedWrites() const;
    int64_t commits() const;
    // Times the checkpointer let the log start over.
    int64_t logRestarts() const;
    // Whether the log is at its bound, so that writes wait for the checkpointer.
    bool logAtBound() const;
    // Whether the checkpointer holds the writes at this moment.
    bool writesHeld() const;

private:
    // Statements by their text, found without copying the text (every request looks up several).
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    struct Connection {
        sqlite3* db = nullptr;
        std::unordered_map<std::string, sqlite3_stmt*, TextHash, std::equal_to<>> cache;
        ~Connection();
    };
    struct Job {
        std::function<void()> run;
        std::exception_ptr error;
        bool done = false;
        // A write from inside a read: it goes even with the log at its bound.
        bool fromRead = false;
        std::condition_variable cv;
    };
    // A read-only connection borrowed from the pool for the length of one read().
    class ReadScope {
    public:
        explicit ReadScope(Database& db);
        ~ReadScope();
        template <class F>
        auto finish(F& f) -> decltype(f()) {
            if constexpr (std::is_void_v<decltype(f())>) {
                f();
                end();
            } else {
                auto result = f();
                end();
                return result;
            }
        }

    private:
        // Commits the read transaction (a failed f() rolls it back in the destructor).
        void end();
        Database& db_;
        std::unique_ptr<Connection> conn_;
        const void* previousOwner_;
        void* previousConn_;
        bool open_ = true;
    };

    static std::unique_ptr<Connection> open(const std::string& path, bool readOnly);
    static void exec(sqlite3* db, const char* sql);
    // A statement of fixed text on the writer, prepared once (the savepoints around each write).
    void step(const char* sql);
    // The connection the calling thread uses for this database, or null.
    Connection* current() const;
    bool inWriter() const;
    void submit(std::function<void()> run);
    // Whether a job may lead a group now, and whether it is refused instead: the log at its bound
    // and held by another program, the job still waiting (queueMutex_ held).
    bool mayLead(const Job& job) const;
    bool refused(const Job& job) const;
    // Wakes the checkpointer waiting for its hold, else the first waiting write that may lead.
    void wakeNextLeader();
    // Runs the waiting writes as one group on the calling thread, on the writer's connection.
    void leadGroup(std::unique_lock<std::mutex>& lock);
    // One transaction for the group; false when nothing was committed.
    bool runGroup(std::vector<Job*>& group);
    // The checkpointer's hold of the writes, taken as a group would take it, ahead of the writes
    // waiting; its end says how its try went (the bound lifts once the log started over).
    void hold() override;
    void release(Checkpointer::Restart how) override;
    bool atBound() const override;
    std::unique_ptr<Connection> borrowReader();
    void returnReader(std::unique_ptr<Connection> c);

    std::string path_;
    std::unique_ptr<Connection> writer_;
    std::atomic<bool> writerRunning_{false};
    ReadGate reads_;

    mutable std::mutex queueMutex_;
    std::vector<Job*> queue_;
    // Whether a caller (or the checkpointer) holds the writer's connection, and whether the
    // checkpointer waits for it: it goes before the next group.
    bool leading_ = false;
    bool checkpointTurn_ = false;
    // The checkpointer holds the writer's connection (leading_ is then set for it).
    bool checkpointHolds_ = false;
    // Set under queueMutex_ once a commit left the log at its bound (read by the checkpointer
    // without it); cleared when the log starts over. logHeld_: at the bound, another program
    // held the log at the checkpointer's last try, so the writes there are refused.
    std::atomic<bool> logFull_{false};
    bool logHeld_ = false;
    // The log's bound in pages (from the page size).
    int boundPages_ = 0;
    std::condition_variable turnFree_;
    int64_t commits_ = 0;
    std::once_flag writerStarted_;

    std::mutex readersMutex_;
    std::vector<std::unique_ptr<Connection>> idleReaders_;

    // Last: its thread ends before the rest goes.
    std::unique_ptr<Checkpointer> checkpointer_;
};

}  // namespace srv

#pragma once
// The server's SQLite storage (WAL, synchronous=NORMAL). Reads run on a small pool of read-only
// connections beside the writer, each inside a transaction of its own, so a reader sees whole
// commits only. Writes go through the one writer connection, one group at a time: the caller that
// finds the writer free takes every write waiting (its own among them) and runs them on its own
// thread in one transaction (each inside a savepoint of its own, so a failing write undoes only
// itself), commits, and only then lets each caller return; the writes that came meanwhile wait
// for the next group, led by one of them. A write never waits for another thread to be woken when
// none is under way. A request is answered after its write is
// committed, and every request that starts after that answer sees it. Checkpoints run on a thread
// of their own, never on a request's: the log is copied beside the writer as it grows past about
// 4 MB; past about 16 MB the copy is flushed to disk beside the writer too, again for what came
// meanwhile, and only the little left is copied and flushed with the writes held back and the
// reads out of the log (new reads wait at the door), so the next commit starts the log over. The
// log is bounded (kLogBound): once a commit leaves it there, no further write begins until the
// checkpointer has started it over, which it then does at once; that is the only wait a write
// has on a checkpoint besides that moment's hold.
#include <sqlite3.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "server/core/DbError.h"
#include "server/core/Statement.h"

namespace srv {

class Database {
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
    // How a try to start the log over ended.
    enum class Restart { Done, ReadParked, Failed };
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
    // Whether a job may lead a group now (queueMutex_ held).
    bool mayLead(const Job& job) const;
    // Wakes the checkpointer waiting for its turn, else the first waiting write that may lead.
    void wakeNextLeader();
    // Runs the waiting writes as one group on the calling thread, on the writer's connection.
    void leadGroup(std::unique_lock<std::mutex>& lock);
    // One transaction for the group; false when nothing was committed.
    bool runGroup(std::vector<Job*>& group);
    // From the WAL hook after each commit: the log's length, and the checkpointer asked when due.
    void logged(int pages);
    void requestCheckpoint();
    void checkpointLoop();
    // On the checkpointer: a passive checkpoint; the log's length and how much of it is copied
    // (-1 when it failed).
    void copyLog(int& logPages, int& copiedPages);
    // Flushes the database file to disk, so the flush under the restart's turn finds little left.
    void flushDatabase();
    // On the checkpointer, after a copy of the log (its length and how much was copied): copies
    // and flushes beside the writer until little is left (or at once with the log at its bound),
    // then takes the writer's turn, copies the rest of the log (the reads let in while much is left) and
    // lets it start over.
    Restart restartLog(int logPages, int copied);
    // Holds new reads at the door (until as many openGate() calls) and waits for those on the log
    // to end or to wait for a write; true when none waits for a write (only then can the log
    // start over). drainReads() waits the same way behind a gate already closed.
    bool closeGate();
    bool drainReads();
    bool drainReadsLocked(std::unique_lock<std::mutex>& lock);
    void openGate();
    // Until no read waits inside for a write (the log can start over only after such a read).
    void waitForNoParkedReads();
    // Every read() passes here: it waits while the log is starting over.
    void enterRead();
    void leaveRead();
    std::unique_ptr<Connection> borrowReader();
    void returnReader(std::unique_ptr<Connection> c);

    std::string path_;
    std::unique_ptr<Connection> writer_;
    std::unique_ptr<Connection> checkpointer_;
    std::atomic<bool> writerRunning_{false};

    mutable std::mutex queueMutex_;
    std::vector<Job*> queue_;
    // Whether a caller (or the checkpointer) holds the writer's connection, and whether the
    // checkpointer waits for it: it goes before the next group.
    bool leading_ = false;
    bool checkpointTurn_ = false;
    // Set under queueMutex_ once a commit left the log at its bound (read by the checkpointer
    // without it); cleared when the log starts over.
    std::atomic<bool> logFull_{false};
    // The log's length after the last commit, and its bound in pages (from the page size).
    std::atomic<int> logPages_{0};
    int boundPages_ = 0;
    std::condition_variable turnFree_;
    int64_t commits_ = 0, restarts_ = 0;
    std::once_flag writerStarted_;

    std::mutex checkpointMutex_;
    std::condition_variable checkpointWake_;
    bool checkpointWanted_ = false, checkpointStop_ = false;
    // How far the log was when the checkpointer last copied it (0 once it started over): the
    // writer asks for the next copy once the log has grown a step past it.
    std::atomic<int> copiedPages_{0};
    std::thread checkpointThread_;

    std::mutex readersMutex_;
    std::vector<std::unique_ptr<Connection>> idleReaders_;

    // The reads under way, those of them waiting inside for a write of their own (they cannot
    // finish before the writer does), and how many wait to start the log over (new reads wait at
    // the door while any does).
    std::mutex gateMutex_;
    std::condition_variable gateChanged_;
    int activeReads_ = 0, parkedReads_ = 0, gateClosers_ = 0;
};

}  // namespace srv

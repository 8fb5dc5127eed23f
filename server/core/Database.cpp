#include "server/core/Database.h"

#include <algorithm>
#include <thread>

#include "server/core/Deflate.h"

namespace srv {
namespace {

// The connection this thread uses, and the database it belongs to (a thread may hold one
// database's reader while a test or a seed step talks to another).
struct InUse {
    const void* owner = nullptr;
    void* conn = nullptr;
};
thread_local InUse t_inUse;

// Idle read-only connections kept for reuse; more may be open while many reads overlap.
constexpr size_t kIdleReaders = 16;
// The log's bound (Database::kLogBound, four times where the writer once checkpointed and cut the
// log back itself between two commits, which held every write 100-220 ms on a quiet disk and up to
// 1.3 s on a busy one). The checkpointer keeps the log far under it; the room above its restart
// is for a busy disk, where its flushes wait and the log runs on meanwhile, for a read that
// writes from inside, which holds the log where it is until it ends, and for another program's
// read, which holds it until that program ends it. Past the bound the writes wait for the
// checkpointer, which then copies and flushes all that is left.
// A frame is a page and its 24-byte header, after the log's 32-byte header.
constexpr int kFrameHeader = 24, kLogHeader = 32;
constexpr int kBusyMs = 5000;
// What a log that starts over is cut back to, whatever grew it (the checkpointer's connection
// sets the same).
constexpr const char* kJournalLimit = "PRAGMA journal_size_limit=33554432;";
// Why a write was refused at the log's bound (the request log gives it; the client is told the same).
constexpr const char* kLogHeldText = "the write-ahead log is at its bound and another program reads from it";

// The cause of the failure that took a whole transaction with it, for the writes that went too.
DbError::Cause causeOf(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const DbError& e) {
        return e.cause();
    } catch (...) {
    }
    return DbError::Cause::Failure;
}

}  // namespace

Database::Connection::~Connection() {
    for (auto& [sql, stmt] : cache) sqlite3_finalize(stmt);
    if (db) sqlite3_close(db);
}

std::unique_ptr<Database::Connection> Database::open(const std::string& path, bool readOnly) {
    auto c = std::make_unique<Connection>();
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                      SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path.c_str(), &c->db, flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string msg = c->db ? sqlite3_errmsg(c->db) : "out of memory";
        throw DbError("open " + path + ": " + msg);
    }
    sqlite3_busy_timeout(c->db, kBusyMs);
    Deflate::registerSqlFunction(c->db);
    return c;
}

void Database::exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::string msg = err ? err : sqlite3_errmsg(db);
        sqlite3_free(err);
        throw DbError(std::string("exec: ") + msg, DbError::causeOf(sqlite3_errcode(db)));
    }
}

Database::Database(const std::string& path) : path_(path), writer_(open(path, false)) {
    exec(writer_->db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
    // The writer keeps the pages it touches most (accounts, profiles, recent saves) in memory.
    exec(writer_->db, "PRAGMA cache_size=-65536;");
    // Each write's savepoint keeps the pages it changes in memory: a save's copy spans more than
    // the 64 KiB SQLite would otherwise spill to a temporary file, which every save then created,
    // wrote and deleted. Only a savepoint's own undo uses it; the log keeps commits whole.
    exec(writer_->db, "PRAGMA temp_store=MEMORY;");
    // Checkpoints copy the log into the database and sync it: they run beside the writer, never
    // inside a commit that requests wait for; the log is cut back to this limit whenever it
    // starts over.
    exec(writer_->db, "PRAGMA wal_autocheckpoint=0;");
    exec(writer_->db, kJournalLimit);
    {
        Statement pageSize = prepare("PRAGMA page_size");
        const int64_t frame = (pageSize.step() ? pageSize.i64(0) : 4096) + kFrameHeader;
        boundPages_ = static_cast<int>((kLogBound - kLogHeader) / frame);
    }
    checkpointer_ = std::make_unique<Checkpointer>(path, static_cast<Checkpointer::Writer&>(*this), reads_);
    // Told after each commit of the writer, on its thread, outside any transaction.
    sqlite3_wal_hook(
        writer_->db,
        [](void* self, sqlite3*, const char*, int pages) -> int {
            static_cast<Database*>(self)->checkpointer_->logged(pages);
            return SQLITE_OK;
        },
        this);
}

Database::~Database() {
    {
        // Writes run on their callers' threads: one under way finishes before the connection goes.
        std::unique_lock<std::mutex> lock(queueMutex_);
        while (leading_ || !queue_.empty()) {
            lock.unlock();
            std::this_thread::yield();
            lock.lock();
        }
    }
    checkpointer_->stop();
    // A last full checkpoint leaves the database file whole on its own. Another program reading
    // from the log is not waited for: the log, whole, then stays for the next start.
    sqlite3_busy_timeout(writer_->db, 0);
    sqlite3_wal_checkpoint_v2(writer_->db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

// ------------------------------------------------------------------------------------ connections

Database::Connection* Database::current() const {
    return t_inUse.owner == this ? static_cast<Connection*>(t_inUse.conn) : nullptr;
}

bool Database::inWriter() const { return current() == writer_.get(); }

std::unique_ptr<Database::Connection> Database::borrowReader() {
    {
        std::lock_guard<std::mutex> lock(readersMutex_);
        if (!idleReaders_.empty()) {
            auto c = std::move(idleReaders_.back());
            idleReaders_.pop_back();
            return c;
        }
    }
    return open(path_, true);
}

void Database::returnReader(std::unique_ptr<Connection> c) {
    std::lock_guard<std::mutex> lock(readersMutex_);
    if (idleReaders_.size() < kIdleReaders) idleReaders_.push_back(std::move(c));
}

Database::ReadScope::ReadScope(Database& db)
    : db_(db), previousOwner_(t_inUse.owner), previousConn_(t_inUse.conn) {
    db_.reads_.enter();
    try {
        conn_ = db_.borrowReader();
        exec(conn_->db, "BEGIN");
    } catch (...) {
        if (conn_) db_.returnReader(std::move(conn_));
        db_.reads_.leave();
        throw;
    }
    t_inUse = {&db_, conn_.get()};
}

void Database::ReadScope::end() {
    open_ = false;
    exec(conn_->db, "COMMIT");
}

Database::ReadScope::~ReadScope() {
    if (open_) sqlite3_exec(conn_->db, "ROLLBACK", nullptr, nullptr, nullptr);
    t_inUse = {previousOwner_, previousConn_};
    db_.returnReader(std::move(conn_));
    db_.reads_.leave();
}

Statement Database::prepare(const char* sql) {
    Connection* c = current();
    if (!c) {
        // Before the first write the writer's connection is the set-up's own.
        if (writerRunning_) throw DbError("a statement outside read() or write()");
        c = writer_.get();
    }
    auto it = c->cache.find(std::string_view(sql));
    if (it == c->cache.end()) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v3(c->db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
            throw DbError(std::string("prepare: ") + sqlite3_errmsg(c->db));
        it = c->cache.emplace(sql, stmt).first;
    }
    return Statement(c->db, it->second);
}

int64_t Database::lastInsertId() const {
    Connection* c = current();
    return sqlite3_last_insert_rowid(c ? c->db : writer_->db);
}

int Database::changes() const {
    Connection* c = current();
    return sqlite3_changes(c ? c->db : writer_->db);
}

void Database::execScript(const std::string& sql) {
    if (Connection* c = current()) return exec(c->db, sql.c_str());
    // Set-up runs before any write, on the writer's connection (pragmas need no transaction).
    if (!writerRunning_) return exec(writer_->db, sql.c_str());
    write([&] { exec(writer_->db, sql.c_str()); });
}

// ------------------------------------------------------------------------------------ the writer

void Database::submit(std::function<void()> run) {
    std::call_once(writerStarted_, [this] {
        writerRunning_ = true;
        checkpointer_->start();
    });
    Job job;
    job.run = std::move(run);
    // A write from inside a read: the read cannot end before this write does.
    const bool fromRead = t_inUse.owner == this;
    job.fromRead = fromRead;
    if (fromRead) reads_.park();
    {
        std::unique_lock<std::mutex> lock(queueMutex_);
        queue_.push_back(&job);
        // Woken when the write is done, when the group before it ended and this one may lead, or
        // when the writes waiting at the bound are refused.
        while (!job.done) {
            if (refused(job)) {
                queue_.erase(std::find(queue_.begin(), queue_.end(), &job));
                job.error = std::make_exception_ptr(DbError(kLogHeldText, DbError::Cause::LogHeld));
                break;
            }
            if (mayLead(job))
                leadGroup(lock);
            else
                job.cv.wait(lock);
        }
    }
    if (fromRead) reads_.unpark();
    if (job.error) std::rethrow_exception(job.error);
}

bool Database::mayLead(const Job& job) const {
    // With the log at its bound only a read's own write goes: the log cannot start over before
    // that read ends, nor the read end before its write.
    return !leading_ && !checkpointTurn_ && (!logFull_ || job.fromRead);
}

bool Database::refused(const Job& job) const {
    // Only a write still waiting: one a group has taken runs with it.
    return logFull_ && logHeld_ && !job.fromRead && std::find(queue_.begin(), queue_.end(), &job) != queue_.end();
}

void Database::wakeNextLeader() {
    if (checkpointTurn_) {
        turnFree_.notify_one();
        return;
    }
    for (Job* j : queue_)
        if (mayLead(*j)) {
            j->cv.notify_one();
            return;
        }
}

void Database::leadGroup(std::unique_lock<std::mutex>& lock) {
    leading_ = true;
    std::vector<Job*> group;
    group.swap(queue_);
    lock.unlock();
    // The writes run on the writer's connection; the caller's own (a read it is inside) comes back after.
    const InUse previous = t_inUse;
    t_inUse = {this, writer_.get()};
    bool committed = false;
    try {
        committed = runGroup(group);
    } catch (...) {
        // Only running out of memory gets here: nothing of the group is kept.
        if (!sqlite3_get_autocommit(writer_->db)) sqlite3_exec(writer_->db, "ROLLBACK", nullptr, nullptr, nullptr);
        for (Job* j : group) j->error = std::current_exception();
    }
    t_inUse = previous;
    lock.lock();
    if (committed) ++commits_;
    if (!logFull_ && checkpointer_->logPages() >= boundPages_) {
        logFull_ = true;
        // Whether another program holds the log there is for the checkpointer's next try to say.
        logHeld_ = false;
        // No commit comes to ask again until the log has started over.
        checkpointer_->wake();
    }
    for (Job* j : group) {
        j->done = true;
        j->cv.notify_one();
    }
    leading_ = false;
    // The checkpointer waiting for its hold goes first; else the first of the writes that came
    // meanwhile leads the next group.
    wakeNextLeader();
}

void Database::step(const char* sql) {
    Statement st = prepare(sql);
    st.run();
}

bool Database::runGroup(std::vector<Job*>& group) {
    sqlite3* db = writer_->db;
    // Jobs whose writes are in the open transaction, waiting for its commit.
    std::vector<Job*> pending;
    auto failAll = [](std::vector<Job*>& jobs, std::exception_ptr e) {
        for (Job* j : jobs) j->error = e;
        jobs.clear();
    };
    bool open = false;
    for (size_t i = 0; i < group.size(); ++i) {
        Job* j = group[i];
        try {
            if (!open) {
                // Prepared once, like every statement of a request: parsing these cost more than running them.
                step("BEGIN IMMEDIATE");
                open = true;
            }
            step("SAVEPOINT request");
        } catch (...) {
            j->error = std::current_exception();
            continue;
        }
        try {
            j->run();
            step("RELEASE request");
            pending.push_back(j);
        } catch (...) {
            j->error = std::current_exception();
            if (sqlite3_get_autocommit(db)) {
                // SQLite gave up the whole transaction (a full disk, an I/O error): the writes
                // before this one went with it, so their requests fail too.
                failAll(pending, std::make_exception_ptr(DbError("the transaction was rolled back", causeOf(j->error))));
                open = false;
            } else if (sqlite3_exec(db, "ROLLBACK TO request; RELEASE request", nullptr, nullptr, nullptr) !=
                       SQLITE_OK) {
                failAll(pending, std::make_exception_ptr(DbError("the transaction was rolled back")));
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
                open = false;
            }
        }
    }
    if (!open) return false;
    try {
        step("COMMIT");
        return true;
    } catch (...) {
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        failAll(pending, std::current_exception());
        return false;
    }
}

void Database::hold() {
    std::unique_lock<std::mutex> lock(queueMutex_);
    checkpointTurn_ = true;
    turnFree_.wait(lock, [&] { return !leading_; });
    leading_ = true;
    checkpointTurn_ = false;
    checkpointHolds_ = true;
}

void Database::release(Checkpointer::Restart how) {
    std::lock_guard<std::mutex> lock(queueMutex_);
    switch (how) {
        case Checkpointer::Restart::Done:
        // After a failure the writes go on past the bound, and the next commit at the bound asks
        // again, rather than the writes waiting on a checkpoint that cannot be done.
        case Checkpointer::Restart::Failed:
            logFull_ = false;
            logHeld_ = false;
            break;
        case Checkpointer::Restart::HeldOutside:
            // At the bound the writes waiting there are refused, and those that come after, until
            // a later try starts the log over: none waits for a program the server cannot end.
            logHeld_ = logFull_;
            if (logHeld_)
                for (Job* j : queue_) j->cv.notify_one();
            break;
        // Held up by a read that writes from inside, the writes at the bound still wait (but for
        // that read's own, which go); a long copy's hold only lets them go on meanwhile.
        case Checkpointer::Restart::ReadParked:
        case Checkpointer::Restart::Pending:
            break;
    }
    checkpointHolds_ = false;
    leading_ = false;
    wakeNextLeader();
}

bool Database::atBound() const { return logFull_; }

bool Database::logAtBound() const { return logFull_; }

bool Database::writesHeld() const {
    std::lock_guard<std::mutex> lock(queueMutex_);
    return checkpointHolds_;
}

size_t Database::queuedWrites() const {
    std::lock_guard<std::mutex> lock(queueMutex_);
    return queue_.size();
}

int64_t Database::commits() const {
    std::lock_guard<std::mutex> lock(queueMutex_);
    return commits_;
}

int64_t Database::logRestarts() const { return checkpointer_->restarts(); }

// ------------------------------------------------------------------------------------ test reset

void Database::clearAll() {
    write([&] {
        std::vector<std::string> tables;
        {
            auto st = prepare("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' "
                              "AND name <> 'meta'");
            while (st.step()) tables.push_back(st.text(0));
        }
        // Table names come from the schema itself, never from a request.
        for (const auto& t : tables) execScript("DELETE FROM \"" + t + "\"");
    });
}

}  // namespace srv

#include "server/core/Database.h"

#include <limits>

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
// Past this many pages (about 4 MB) the checkpointer copies the log into the database beside the
// writer, again each time the log has grown by the step since: each copy flushes the log and the
// database to disk however little it copies (with a progress sync adding a page or two, copying
// after every commit spent more on those flushes than on the copying), and copies left to grow
// whole take so long on a busy disk that the log ran on to its bound meanwhile.
constexpr int kCheckpointPages = 1024;
constexpr int kCheckpointStep = 512;
// Once the log holds this many pages (about 16 MB) the checkpointer starts it over: after its copy
// it holds the writes back for the moment it takes to copy the few pages written meanwhile, so the
// next commit writes from the log's start again.
constexpr int kRestartPages = 4096;
// The log can start over only once all of it is copied and the database flushed to disk, with no
// commit in between; that last copy and flush hold the writes. A passive copy flushes the
// database only when no commit came while it copied, which under steady writes it never does: the
// turn's flush then wrote out everything the copies since the last restart left in memory, up to
// 16 MB, which took 0.2-1.4 s on a busy disk while every write and new read waited. So before
// its turn the checkpointer flushes the database itself beside the writer, copies what came
// meanwhile, and again, until what is left to copy and flush is at most this many pages (256 KB).
constexpr int kRestartLeftPages = 64;
// Rounds of copy and flush before the turn is taken with whatever is left: each flush leaves what
// was written while it ran, so on a disk slow for every flush the rest stops shrinking. With a
// disk busy with another program's writes the turn then took 11 ms on average and 25 ms at most
// over 53 restarts, where copying and flushing it all under the turn took 36 and 630 ms over 60.
// (A flush after every copy as the log grows, instead, slowed the checkpointer so much on a busy
// disk that the log ran on more often.) The turn also comes as soon as a round leaves no less
// than the one before: the writes then outpace the copies (850 KB saves at 64 connections do on a
// busy machine), and each further round only left more for the turn. Going on while the flushes
// were slow, hoping for a quicker one, held the writes 0.15-0.25 s a turn, and 0.67 s once the
// log reached its bound meanwhile.
constexpr int kFlushRounds = 6;
// The log's bound (Database::kLogBound, four times where the writer once checkpointed and cut the
// log back itself between two commits, which held every write 100-220 ms on a quiet disk and up to
// 1.3 s on a busy one). The checkpointer keeps the log far under it; the room above its restart
// is for a busy disk, where its flushes wait and the log runs on meanwhile, and for a read that
// writes from inside, which holds the log where it is until it ends. Past the bound the writes
// wait for the checkpointer's turn, which then copies and flushes all that is left.
// A frame is a page and its 24-byte header, after the log's 32-byte header.
constexpr int kFrameHeader = 24, kLogHeader = 32;
constexpr int kBusyMs = 5000;
// What a log that starts over is cut back to, whatever grew it.
constexpr const char* kJournalLimit = "PRAGMA journal_size_limit=33554432;";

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
        throw DbError(std::string("exec: ") + msg);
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
    checkpointer_ = open(path, false);
    exec(checkpointer_->db, kJournalLimit);
    // SQLite's own default, named: each checkpoint flushes the log before it copies from it and the
    // database before the log may start over, which the log's restart counts on (restartLog).
    exec(checkpointer_->db, "PRAGMA synchronous=FULL;");
    Statement pageSize = prepare("PRAGMA page_size");
    const int64_t frame = (pageSize.step() ? pageSize.i64(0) : 4096) + kFrameHeader;
    boundPages_ = static_cast<int>((kLogBound - kLogHeader) / frame);
    // Told after each commit of the writer, on its thread, outside any transaction.
    sqlite3_wal_hook(
        writer_->db,
        [](void* self, sqlite3*, const char*, int pages) -> int {
            static_cast<Database*>(self)->logged(pages);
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
    {
        std::lock_guard<std::mutex> lock(checkpointMutex_);
        checkpointStop_ = true;
    }
    checkpointWake_.notify_all();
    if (checkpointThread_.joinable()) checkpointThread_.join();
    // A last full checkpoint leaves the database file whole on its own.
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

void Database::enterRead() {
    std::unique_lock<std::mutex> lock(gateMutex_);
    gateChanged_.wait(lock, [&] { return gateClosers_ == 0; });
    ++activeReads_;
}

void Database::leaveRead() {
    {
        std::lock_guard<std::mutex> lock(gateMutex_);
        --activeReads_;
    }
    gateChanged_.notify_all();
}

bool Database::closeGate() {
    std::unique_lock<std::mutex> lock(gateMutex_);
    ++gateClosers_;
    return drainReadsLocked(lock);
}

bool Database::drainReads() {
    std::unique_lock<std::mutex> lock(gateMutex_);
    return drainReadsLocked(lock);
}

bool Database::drainReadsLocked(std::unique_lock<std::mutex>& lock) {
    gateChanged_.wait(lock, [&] { return activeReads_ == parkedReads_; });
    // A read waiting inside for a write still holds its place on the log and ends only after
    // that write: the log cannot start over before it has ended.
    return parkedReads_ == 0;
}

void Database::openGate() {
    {
        std::lock_guard<std::mutex> lock(gateMutex_);
        --gateClosers_;
    }
    gateChanged_.notify_all();
}

void Database::waitForNoParkedReads() {
    std::unique_lock<std::mutex> lock(gateMutex_);
    gateChanged_.wait(lock, [&] { return parkedReads_ == 0; });
}

Database::ReadScope::ReadScope(Database& db)
    : db_(db), previousOwner_(t_inUse.owner), previousConn_(t_inUse.conn) {
    db_.enterRead();
    try {
        conn_ = db_.borrowReader();
        exec(conn_->db, "BEGIN");
    } catch (...) {
        if (conn_) db_.returnReader(std::move(conn_));
        db_.leaveRead();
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
    db_.leaveRead();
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
        checkpointThread_ = std::thread([this] { checkpointLoop(); });
    });
    Job job;
    job.run = std::move(run);
    // A write from inside a read: the read cannot end before this write does.
    const bool fromRead = t_inUse.owner == this;
    job.fromRead = fromRead;
    if (fromRead) {
        {
            std::lock_guard<std::mutex> lock(gateMutex_);
            ++parkedReads_;
        }
        gateChanged_.notify_all();
    }
    {
        std::unique_lock<std::mutex> lock(queueMutex_);
        queue_.push_back(&job);
        // Woken when the write is done, or when the group before it ended and this one may lead.
        while (!job.done) {
            if (mayLead(job))
                leadGroup(lock);
            else
                job.cv.wait(lock);
        }
    }
    if (fromRead) {
        {
            std::lock_guard<std::mutex> lock(gateMutex_);
            --parkedReads_;
        }
        gateChanged_.notify_all();
    }
    if (job.error) std::rethrow_exception(job.error);
}

bool Database::mayLead(const Job& job) const {
    // With the log at its bound only a read's own write goes: the log cannot start over before
    // that read ends, nor the read end before its write.
    return !leading_ && !checkpointTurn_ && (!logFull_ || job.fromRead);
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
    if (!logFull_ && logPages_ >= boundPages_) {
        logFull_ = true;
        // No commit comes to ask again until the log has started over.
        requestCheckpoint();
    }
    for (Job* j : group) {
        j->done = true;
        j->cv.notify_one();
    }
    leading_ = false;
    // The checkpointer waiting for its turn goes first; else the first of the writes that came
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
                failAll(pending, std::make_exception_ptr(DbError("the transaction was rolled back")));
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

void Database::logged(int pages) {
    logPages_ = pages;
    // Only a flag and a wake-up: the checkpointer does the work on its own thread. Past the
    // restart every commit asks, so a try that a read held up is made again.
    if (pages >= kRestartPages || (pages >= kCheckpointPages && pages >= copiedPages_ + kCheckpointStep))
        requestCheckpoint();
}

void Database::requestCheckpoint() {
    {
        std::lock_guard<std::mutex> lock(checkpointMutex_);
        checkpointWanted_ = true;
    }
    checkpointWake_.notify_all();
}

void Database::checkpointLoop() {
    // A connection joins the log only once it has read the database.
    sqlite3_exec(checkpointer_->db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    std::unique_lock<std::mutex> lock(checkpointMutex_);
    for (;;) {
        // With the log at its bound no commit comes to ask again: the checkpointer goes on by itself.
        checkpointWake_.wait(lock, [&] { return checkpointStop_ || checkpointWanted_ || logFull_; });
        if (checkpointStop_) break;
        checkpointWanted_ = false;
        lock.unlock();
        int logPages = 0, copied = 0;
        copyLog(logPages, copied);
        if (logPages < kRestartPages && !logFull_) {
            lock.lock();
            continue;
        }
        const Restart outcome = restartLog(logPages, copied);
        // A read that writes from inside holds the log until it ends; its writes go meanwhile.
        if (outcome == Restart::ReadParked) waitForNoParkedReads();
        lock.lock();
        // The commits that asked meanwhile asked for what is done.
        if (outcome == Restart::Done) {
            checkpointWanted_ = false;
            copiedPages_ = 0;
        }
    }
}

void Database::copyLog(int& logPages, int& copiedPages) {
    // Passive: copies what no reader still needs and never holds up the writer. Alone it
    // never lets the log start over while writes go on, as each adds to the log's end.
    sqlite3_wal_checkpoint_v2(checkpointer_->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logPages, &copiedPages);
    copiedPages_ = logPages;
}

void Database::flushDatabase() {
    // Through the connection's own file, so SQLite's file layer does the flush as its checkpoints
    // do. Only the data and what reaching it needs (the size), not the file's times.
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(checkpointer_->db, "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK && file &&
        file->pMethods)
        file->pMethods->xSync(file, SQLITE_SYNC_NORMAL | SQLITE_SYNC_DATAONLY);
}

Database::Restart Database::restartLog(int logPages, int copied) {
    // Every copy is SQLite's own checkpoint, which flushes the log before it copies from it, so
    // no page reaches the database ahead of its commit on disk; the flushes added here only come
    // earlier. The last copy and flush stay SQLite's own, under the turn: nothing is committed
    // between them and the log's new start, which SQLite allows only then.
    int flushed = 0;  // how far the copied log is on disk in the database
    int lastGrowth = std::numeric_limits<int>::max();
    // With the log at its bound the writes wait: the turn comes at once and copies all there is.
    for (int round = 0; round < kFlushRounds && !logFull_; ++round) {
        if (round > 0) copyLog(logPages, copied);
        // What the log grew by since the last flush: what the turn would flush now, and about as
        // much again would come while it waited for the writer.
        const int growth = logPages - flushed;
        if (logPages < 0 || copied < 0 || growth <= kRestartLeftPages || logFull_) break;
        // The writes outpace the copies (a machine or disk too busy for the checkpointer to keep
        // up): another round would only leave more for the turn.
        if (growth >= lastGrowth) break;
        lastGrowth = growth;
        if (logPages - copied > kRestartLeftPages) {
            // A read on an older state of the database held the copy back: it ends first, new
            // reads waiting at the door, while the writes go on. A long read holds up no write.
            closeGate();
            openGate();
        } else {
            flushDatabase();
            flushed = copied;
        }
    }
    // The reads on the log end, new ones waiting at the door, while the writes go on.
    closeGate();
    {
        // Then the writer's turn, taken as a group would take it, ahead of the writes waiting.
        std::unique_lock<std::mutex> lock(queueMutex_);
        checkpointTurn_ = true;
        turnFree_.wait(lock, [&] { return !leading_; });
        leading_ = true;
        checkpointTurn_ = false;
    }
    // Much left to copy (the log reached its bound, or the writes outpaced the rounds): with the
    // writes held the log stands still, so its copy and the database's flush (SQLite's own, once a
    // copy reaches the log's end) run with the reads let in again, none of them now on an older
    // state to hold the copy back. Only the reads that came meanwhile end before the log starts
    // over, so no read waits out a copy of up to the whole bound.
    if (logPages_ - copied > kRestartLeftPages) {
        openGate();
        copyLog(logPages, copied);
        closeGate();
    }
    // A read that wrote from inside meanwhile may be back on the log. What was written since the
    // last copy is a few pages, copied and flushed now with the writes held and no read on the
    // log; the next commit then writes from the log's start.
    Restart outcome = Restart::ReadParked;
    if (drainReads())
        outcome = sqlite3_wal_checkpoint_v2(checkpointer_->db, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr) ==
                          SQLITE_OK
                      ? Restart::Done
                      : Restart::Failed;
    openGate();
    std::lock_guard<std::mutex> lock(queueMutex_);
    if (outcome == Restart::Done) {
        ++restarts_;
        logPages_ = 0;
    }
    // Held up by a read that writes from inside, the writes still wait (but for that read's own,
    // which go); after a failure they go on, and the next commit at the bound asks again rather
    // than the writes waiting on a checkpoint that cannot be done.
    if (outcome != Restart::ReadParked) logFull_ = false;
    leading_ = false;
    wakeNextLeader();
    return outcome;
}

bool Database::logAtBound() const { return logFull_; }

size_t Database::queuedWrites() const {
    std::lock_guard<std::mutex> lock(queueMutex_);
    return queue_.size();
}

int64_t Database::commits() const {
    std::lock_guard<std::mutex> lock(queueMutex_);
    return commits_;
}

int64_t Database::logRestarts() const {
    std::lock_guard<std::mutex> lock(queueMutex_);
    return restarts_;
}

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

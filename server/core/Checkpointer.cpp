#include "server/core/Checkpointer.h"

#include <limits>

#include "server/core/DbError.h"
#include "server/core/ReadGate.h"

namespace srv {
namespace {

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
// hold's flush then wrote out everything the copies since the last restart left in memory, up to
// 16 MB, which took 0.2-1.4 s on a busy disk while every write and new read waited. So before
// the hold the checkpointer flushes the database itself beside the writer, copies what came
// meanwhile, and again, until what is left to copy and flush is at most this many pages (256 KB).
constexpr int kRestartLeftPages = 64;
// Rounds of copy and flush before the writes are held with whatever is left: each flush leaves
// what was written while it ran, so on a disk slow for every flush the rest stops shrinking. With
// a disk busy with another program's writes the hold then took 11 ms on average and 25 ms at most
// over 53 restarts, where copying and flushing it all under the hold took 36 and 630 ms over 60.
// (A flush after every copy as the log grows, instead, slowed the checkpointer so much on a busy
// disk that the log ran on more often.) The hold also comes as soon as a round leaves no less
// than the one before: the writes then outpace the copies (850 KB saves at 64 connections do on a
// busy machine), and each further round only left more for the hold. Going on while the flushes
// were slow, hoping for a quicker one, held the writes 0.15-0.25 s a time, and 0.67 s once the
// log reached its bound meanwhile.
constexpr int kFlushRounds = 6;
// After a try that another program held up (a read transaction left open in the sqlite3 shell, a
// backup tool), the next one comes no sooner than this: each try lets the reads on the log end
// first and holds the writes a moment, which a reader that stays for minutes would otherwise
// cost on every commit. Until the log starts over it grows, up to its bound.
constexpr auto kRetryAfter = std::chrono::milliseconds(250);
// What a log that starts over is cut back to, whatever grew it.
constexpr const char* kJournalLimit = "PRAGMA journal_size_limit=33554432;";

void exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw DbError(std::string("checkpointer: ") + sqlite3_errmsg(db));
}

}  // namespace

Checkpointer::Checkpointer(const std::string& path, Writer& writer, ReadGate& reads) : writer_(writer), reads_(reads) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        const std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw DbError("open " + path + ": " + msg);
    }
    // No busy time-out: a lock another program holds (its read on the log) is never waited for
    // with the writes held; the try ends at once and comes again later.
    try {
        exec(db_, kJournalLimit);
        // SQLite's own default, named: each checkpoint flushes the log before it copies from it
        // and the database before the log may start over, which the restart counts on.
        exec(db_, "PRAGMA synchronous=FULL;");
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
}

Checkpointer::~Checkpointer() {
    stop();
    sqlite3_close(db_);
}

void Checkpointer::start() {
    thread_ = std::thread([this] { run(); });
}

void Checkpointer::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void Checkpointer::logged(int pages) {
    logPages_ = pages;
    // Past the restart every commit asks, so a try that a read held up is made again.
    if (pages >= kRestartPages || (pages >= kCheckpointPages && pages >= copiedPages_ + kCheckpointStep)) wake();
}

void Checkpointer::wake() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        wanted_ = true;
    }
    wake_.notify_all();
}

void Checkpointer::run() {
    // A connection joins the log only once it has read the database.
    sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // With the log at its bound no commit comes to ask again: the checkpointer goes on by
        // itself, after the pause once another program held the log.
        if (retryAt_)
            wake_.wait_until(lock, *retryAt_, [&] { return stop_ || wanted_; });
        else
            wake_.wait(lock, [&] { return stop_ || wanted_ || writer_.atBound(); });
        if (stop_) break;
        wanted_ = false;
        const bool mayRestart = !retryAt_ || Clock::now() >= *retryAt_;
        lock.unlock();
        int logPages = 0, copied = 0;
        copy(logPages, copied);
        std::optional<Restart> outcome;
        if (mayRestart && (logPages >= kRestartPages || writer_.atBound())) {
            outcome = restart(logPages, copied);
            // A read that writes from inside holds the log until it ends; its writes go meanwhile.
            if (outcome == Restart::ReadParked) reads_.waitForNoParked();
        }
        lock.lock();
        if (!outcome) continue;
        retryAt_.reset();
        if (outcome == Restart::HeldOutside) retryAt_ = Clock::now() + kRetryAfter;
        // The commits that asked meanwhile asked for what is done.
        if (outcome == Restart::Done) wanted_ = false;
    }
}

void Checkpointer::copy(int& logPages, int& copied) {
    // Passive: copies what no reader still needs and never holds up the writer. Alone it
    // never lets the log start over while writes go on, as each adds to the log's end.
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logPages, &copied);
    copiedPages_ = logPages;
}

void Checkpointer::flushDatabase() {
    // Through the connection's own file, so SQLite's file layer does the flush as its checkpoints
    // do. Only the data and what reaching it needs (the size), not the file's times.
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK && file && file->pMethods)
        file->pMethods->xSync(file, SQLITE_SYNC_NORMAL | SQLITE_SYNC_DATAONLY);
}

Checkpointer::Restart Checkpointer::restart(int logPages, int copied) {
    // Every copy is SQLite's own checkpoint, which flushes the log before it copies from it, so
    // no page reaches the database ahead of its commit on disk; the flushes added here only come
    // earlier. The last copy and flush stay SQLite's own, with the writes held: nothing is
    // committed between them and the log's new start, which SQLite allows only then.
    int flushed = 0;  // how far the copied log is on disk in the database
    int lastGrowth = std::numeric_limits<int>::max();
    // With the log at its bound the writes wait: the hold comes at once and copies all there is.
    for (int round = 0; round < kFlushRounds && !writer_.atBound(); ++round) {
        if (round > 0) copy(logPages, copied);
        // What the log grew by since the last flush: what the hold would flush now, and about as
        // much again would come while it waited for the writer.
        const int growth = logPages - flushed;
        if (logPages < 0 || copied < 0 || growth <= kRestartLeftPages || writer_.atBound()) break;
        // The writes outpace the copies (a machine or disk too busy for the checkpointer to keep
        // up): the log grew as much since the last flush as before it, and another round would
        // only leave more for the hold.
        if (growth >= lastGrowth) break;
        if (logPages - copied > kRestartLeftPages) {
            // A read on an older state of the database held the copy back: it ends first, new
            // reads waiting at the door, while the writes go on. A long read holds up no write.
            // Nothing was flushed, so the next round is still measured against the last flush
            // (were it measured against this one, it would always stop the rounds, and the hold
            // would then flush all that was copied since).
            reads_.close();
            reads_.open();
        } else {
            flushDatabase();
            flushed = copied;
            lastGrowth = growth;
        }
    }
    // The reads on the log end, new ones waiting at the door, while the writes go on.
    if (!reads_.close()) {
        reads_.open();
        return Restart::ReadParked;
    }
    writer_.hold();
    if (logPages_ - copied > kRestartLeftPages) {
        // Much left (the writes outpaced the rounds, or a read on an older state held the copy
        // back): with the writes held the log stands still, so it is copied, and the database
        // flushed (SQLite's own once a copy reaches the log's end), with the reads let in again,
        // none of them now on an older state to hold the copy back: no read waits out a long
        // copy. Reads that came in meanwhile end with the writes going on, so no write waits for
        // a read, and only what came meanwhile is left for the next hold.
        reads_.open();
        copy(logPages, copied);
        if (!reads_.shut()) {
            writer_.release(Restart::Pending);
            if (!reads_.drain()) {
                reads_.open();
                return Restart::ReadParked;
            }
            writer_.hold();
        }
    }
    // With the writes held and no read of this server on the log, SQLite copies and flushes the
    // few pages written since the last copy and lets the log start over, unless another program
    // still reads from it (or writes): that is never waited for (no busy time-out); the writes go
    // on and the checkpointer tries again later.
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
    const Restart outcome = rc == SQLITE_OK ? Restart::Done : rc == SQLITE_BUSY ? Restart::HeldOutside : Restart::Failed;
    if (outcome == Restart::Done) {
        logPages_ = 0;
        copiedPages_ = 0;
        ++restarts_;
    }
    reads_.open();
    writer_.release(outcome);
    return outcome;
}

}  // namespace srv

// The checkpointer's hold on the writes, seen through a writer of the test's own: with much of the
// log left to copy once it holds the writes, it lets the reads in for that copy, and lets the
// writes go again before it waits for the reads that came meanwhile, so no write waits for a
// read; the log starts over once those reads have ended.
#include "server/core/Checkpointer.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/core/ReadGate.h"
#include "tests/server/core/SlowFlushDisk.h"
#include "tests/support/BuildSpeed.h"
#include "tests/support/EngineFixture.h"

namespace {

using Restart = srv::Checkpointer::Restart;
// A connection of the test's own, closed however the test ends.
using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

Connection openReadOnly(const std::string& path) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    return Connection(db, sqlite3_close);
}

// The writer the checkpointer holds: it records each hold and release, and runs `onFirstHold`
// inside the first hold (the writes that came just before it).
class RecordedWrites final : public srv::Checkpointer::Writer {
public:
    std::function<void()> onFirstHold;

    void hold() override {
        bool first = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            first = ++holds_ == 1;
            holding_ = true;
        }
        if (first && onFirstHold) onFirstHold();
    }
    void release(Restart how) override {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            releases_.push_back(how);
            holding_ = false;
        }
        changed_.notify_all();
    }
    bool atBound() const override { return false; }

    // The nth release's outcome (from 1), once it came within the limit.
    std::optional<Restart> waitForRelease(size_t n, std::chrono::milliseconds limit) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!changed_.wait_for(lock, limit, [&] { return releases_.size() >= n; })) return std::nullopt;
        return releases_[n - 1];
    }
    int holds() {
        std::lock_guard<std::mutex> lock(mutex_);
        return holds_;
    }
    // Whether the writes are held at this moment.
    bool holding() {
        std::lock_guard<std::mutex> lock(mutex_);
        return holding_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int holds_ = 0;
    bool holding_ = false;
    std::vector<Restart> releases_;
};

class CheckpointerTest : public ::testing::Test {
protected:
    // Every connection goes through it; unarmed, it flushes as the disk does.
    db_test::SlowFlushDisk disk;
    testing_support::TempDir dir;
    sqlite3* writer = nullptr;

    void SetUp() override {
        ASSERT_EQ(sqlite3_open(dir.file("db.sqlite3").c_str(), &writer), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(writer,
                               "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; "
                               "CREATE TABLE save (id INTEGER PRIMARY KEY, data BLOB NOT NULL);",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    void TearDown() override { sqlite3_close(writer); }

    // Tells the checkpointer of each commit of the test's writer, as the storage's WAL hook does.
    void report(srv::Checkpointer& checkpointer) {
        sqlite3_wal_hook(
            writer,
            [](void* to, sqlite3*, const char*, int pages) -> int {
                static_cast<srv::Checkpointer*>(to)->logged(pages);
                return SQLITE_OK;
            },
            &checkpointer);
    }
    // `count` saves of 1 MiB, each its own commit.
    void write(int from, int count) {
        const std::string block(1u << 20, 'c');
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(writer, "INSERT INTO save (id, data) VALUES (?, ?)", -1, &st, nullptr), SQLITE_OK);
        for (int i = from; i < from + count; ++i) {
            sqlite3_bind_int(st, 1, i);
            sqlite3_bind_blob(st, 2, block.data(), static_cast<int>(block.size()), SQLITE_STATIC);
            EXPECT_EQ(sqlite3_step(st), SQLITE_DONE) << sqlite3_errmsg(writer);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
    }
};

TEST_F(CheckpointerTest, AReadLetInDuringTheHoldsCopyHoldsUpNoWrite) {
    srv::ReadGate reads;
    RecordedWrites writes;
    srv::Checkpointer checkpointer(dir.file("db.sqlite3"), writes, reads);
    report(checkpointer);
    // Past the log's restart: the rounds copy and flush it all beside the writer.
    write(0, 20);
    // A read of the latest state, which holds back no copy but keeps the writes that come before
    // the hold from starting the log over by themselves (SQLite's writer does, once the log is
    // copied whole and no reader is on it).
    Connection early = openReadOnly(dir.file("db.sqlite3"));
    ASSERT_EQ(sqlite3_exec(early.get(), "BEGIN; SELECT COUNT(*) FROM save;", nullptr, nullptr, nullptr), SQLITE_OK);
    // Writes came just before the hold (more than the little a hold copies with the reads kept
    // out), the early read ended, and the flush of their copy is held as a busy disk would hold it.
    writes.onFirstHold = [&] {
        write(20, 4);
        sqlite3_exec(early.get(), "COMMIT", nullptr, nullptr, nullptr);
        disk.arm(1 << 20);
    };
    checkpointer.start();
    const auto limit = testing_support::scaledLimit(std::chrono::milliseconds(30000));
    ASSERT_TRUE(disk.waitForHeldFlush(limit)) << "the hold's copy was never flushed";
    // The copy runs with the door open: a read comes in and stays on the log.
    reads.enter();
    Connection reader = openReadOnly(dir.file("db.sqlite3"));
    EXPECT_EQ(sqlite3_exec(reader.get(), "BEGIN; SELECT COUNT(*) FROM save;", nullptr, nullptr, nullptr), SQLITE_OK);
    disk.release();
    const std::optional<Restart> first = writes.waitForRelease(1, limit);
    // The read ends however the test went, so the checkpointer can finish.
    sqlite3_exec(reader.get(), "COMMIT", nullptr, nullptr, nullptr);
    reads.leave();
    ASSERT_TRUE(first) << "the writes were held while the read stayed";
    EXPECT_EQ(*first, Restart::Pending) << "the writes go on while the read stays";
    EXPECT_EQ(writes.waitForRelease(2, limit), Restart::Done) << "the log starts over once the read has ended";
    EXPECT_EQ(writes.holds(), 2);
    EXPECT_EQ(checkpointer.restarts(), 1);
    EXPECT_EQ(checkpointer.logPages(), 0);
}

// A read of this server on an older state holds the copy back as the log is due to start over:
// the checkpointer waits for it to end, then still flushes what it copied beside the writer, so
// the hold that starts the log over flushes only the little written since. The writes go on: one
// commits while the copy after the read runs, so that copy's own flush (SQLite's, once it copies
// to the log's end with no commit meanwhile) never comes.
TEST_F(CheckpointerTest, AfterAReadHeldTheCopyBackTheRoundsStillFlushBesideTheWriter) {
    srv::ReadGate reads;
    RecordedWrites writes;
    srv::Checkpointer checkpointer(dir.file("db.sqlite3"), writes, reads);
    report(checkpointer);
    write(0, 4);
    reads.enter();
    Connection early = openReadOnly(dir.file("db.sqlite3"));
    ASSERT_EQ(sqlite3_exec(early.get(), "BEGIN; SELECT COUNT(*) FROM save;", nullptr, nullptr, nullptr), SQLITE_OK);
    write(4, 16);
    // The first copy stops at the read's state; the read ends as it writes its first page. Once
    // the log is flushed again (the next copy begins), a save commits as that copy writes.
    std::atomic<int> logFlushesAtEnd{-1};
    std::atomic<bool> committedDuringCopy{false};
    disk.onDatabaseWrite = [&] {
        if (logFlushesAtEnd < 0) {
            sqlite3_exec(early.get(), "COMMIT", nullptr, nullptr, nullptr);
            logFlushesAtEnd = disk.logFlushes();
            reads.leave();
        } else if (disk.logFlushes() > logFlushesAtEnd && !committedDuringCopy.exchange(true)) {
            std::async(std::launch::async, [&] { write(20, 1); }).wait();
        }
    };
    std::atomic<int64_t> largestHeldFlush{0};
    disk.onDatabaseFlush = [&](int64_t bytes) {
        if (writes.holding()) largestHeldFlush = std::max<int64_t>(largestHeldFlush, bytes);
    };
    checkpointer.start();
    const auto limit = testing_support::scaledLimit(std::chrono::milliseconds(30000));
    const std::optional<Restart> outcome = writes.waitForRelease(1, limit);
    checkpointer.stop();
    if (logFlushesAtEnd < 0) reads.leave();  // the read ends however the test went
    ASSERT_EQ(outcome, Restart::Done);
    EXPECT_TRUE(committedDuringCopy) << "no save came while the checkpointer copied after the read";
    EXPECT_LT(largestHeldFlush.load(), int64_t{1} << 20) << "the hold flushed what the rounds had copied";
    EXPECT_EQ(checkpointer.restarts(), 1);
}

}  // namespace

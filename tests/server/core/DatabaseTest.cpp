// The storage's promises: writes waiting together commit together, yet a failing one undoes only
// itself; a caller returns only once its write is committed; readers run beside the writer and
// see whole commits only; the write-ahead log stays small under steady writes and reads.
#include "server/core/Database.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <thread>
#include <vector>

#include "tests/server/core/SlowFlushDisk.h"
#include "tests/support/BuildSpeed.h"
#include "tests/support/EngineFixture.h"

namespace {

class DatabaseTest : public ::testing::Test {
protected:
    // Every test's database sits on it; unarmed, it flushes as the disk does.
    db_test::SlowFlushDisk disk;
    testing_support::TempDir dir;
    srv::Database db{dir.file("db.sqlite3")};

    void SetUp() override { db.execScript("CREATE TABLE t (name TEXT PRIMARY KEY, n INTEGER NOT NULL);"); }

    void insert(const std::string& name, int n) {
        auto st = db.prepare("INSERT INTO t (name, n) VALUES (?, ?)");
        st.bind(1, name).bind(2, n);
        st.run();
    }
    int64_t count(const std::string& name) {
        return db.read([&] {
            auto st = db.prepare("SELECT COUNT(*) FROM t WHERE name = ?");
            st.bind(1, name);
            st.step();
            return st.i64(0);
        });
    }
    // Blocks the writer inside a write until `release` is set, so the writes sent meanwhile wait
    // and go together as the next group.
    std::future<void> holdWriter(std::atomic<bool>& release) {
        std::atomic<bool> started{false};
        auto held = std::async(std::launch::async, [&] {
            db.write([&] {
                insert("held", 0);
                started = true;
                while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            });
        });
        while (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return held;
    }
    void waitForQueued(size_t n) {
        while (db.queuedWrites() < n) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

TEST_F(DatabaseTest, AFailingWriteInAGroupFailsOnlyItself) {
    std::atomic<bool> release{false};
    auto held = holdWriter(release);
    const int64_t commitsBefore = db.commits();

    auto before = std::async(std::launch::async, [&] { db.write([&] { insert("before", 1); }); });
    waitForQueued(1);
    // Half of its writes are done when a statement fails (the name is taken): both go.
    auto failing = std::async(std::launch::async, [&] {
        db.write([&] {
            insert("failing", 2);
            insert("before", 3);
        });
    });
    waitForQueued(2);
    auto thrown = std::async(std::launch::async, [&] {
        return db.write([&]() -> int {
            insert("thrown", 4);
            throw std::runtime_error("refused");
        });
    });
    waitForQueued(3);
    auto after = std::async(std::launch::async, [&] { return db.write([&] { insert("after", 5); return 7; }); });
    waitForQueued(4);
    release = true;

    held.get();
    EXPECT_NO_THROW(before.get());
    EXPECT_THROW(failing.get(), srv::DbError);
    EXPECT_THROW(thrown.get(), std::runtime_error);
    EXPECT_EQ(after.get(), 7);
    EXPECT_EQ(db.commits() - commitsBefore, 2) << "the held write's, then one for the four that waited";
    EXPECT_EQ(count("held"), 1);
    EXPECT_EQ(count("before"), 1);
    EXPECT_EQ(count("failing"), 0);
    EXPECT_EQ(count("thrown"), 0);
    EXPECT_EQ(count("after"), 1);
}

TEST_F(DatabaseTest, ReadersRunBesideTheWriterAndSeeWholeCommitsOnly) {
    db.write([&] { insert("committed", 1); });
    std::atomic<bool> release{false};
    auto held = holdWriter(release);
    // The writer is inside a transaction that has added "held": a read neither waits for it nor
    // sees it.
    EXPECT_EQ(count("committed"), 1);
    EXPECT_EQ(count("held"), 0);
    release = true;
    held.get();
    // Once the write has returned, every read sees it.
    EXPECT_EQ(count("held"), 1);
}

TEST_F(DatabaseTest, NestedCallsRunOnTheConnectionInUse) {
    db.write([&] {
        insert("outer", 1);
        db.write([&] { insert("inner", 2); });
        // A read inside a write sees the group's own writes.
        EXPECT_EQ(count("outer"), 1);
        EXPECT_EQ(count("inner"), 1);
        db.execScript("UPDATE t SET n = n + 10");
    });
    EXPECT_EQ(db.read([&] {
        auto st = db.prepare("SELECT SUM(n) FROM t");
        st.step();
        return st.i64(0);
    }), 23);
    EXPECT_THROW(db.prepare("SELECT 1"), srv::DbError) << "a statement needs a read or a write around it";
}

// Saves at full rate while readers are always somewhere on the log: a passive checkpoint alone
// never lets the log start over, so without more it grows by every byte written.
TEST_F(DatabaseTest, TheLogStaysTensOfMegabytesUnderSteadyWritesAndReads) {
    db.execScript("CREATE TABLE save (id INTEGER PRIMARY KEY, data BLOB NOT NULL);");
    const std::string wal = dir.file("db.sqlite3") + "-wal";
    constexpr int kSaves = 5000;  // 17 KB each: about 85 MB through the log
    constexpr uintmax_t kBound = 40u << 20;
    std::atomic<bool> writing{true};
    std::atomic<int> reads{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < 4; ++r)
        readers.emplace_back([&] {
            while (writing) {
                db.read([&] {
                    auto st = db.prepare("SELECT COUNT(*) FROM save");
                    st.step();
                });
                ++reads;
            }
        });
    std::string bytes(17 * 1024, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('a' + (i * 7919) % 26);
    std::atomic<int> next{0};
    std::atomic<uintmax_t> largest{0};
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w)
        writers.emplace_back([&] {
            for (int n = next++; n < kSaves; n = next++) {
                db.write([&] {
                    auto put = db.prepare("INSERT INTO save (id, data) VALUES (?, ?)");
                    put.bind(1, n).bindBlob(2, bytes);
                    put.run();
                    auto old = db.prepare("DELETE FROM save WHERE id = ?");
                    old.bind(1, n - 64);
                    old.run();
                });
                std::error_code ec;
                const uintmax_t size = std::filesystem::file_size(wal, ec);
                uintmax_t seen = largest;
                while (!ec && size > seen && !largest.compare_exchange_weak(seen, size)) {
                }
            }
        });
    for (auto& t : writers) t.join();
    writing = false;
    for (auto& t : readers) t.join();
    EXPECT_GT(reads.load(), 0);
    EXPECT_LT(largest.load(), kBound) << "while writing";
    std::error_code ec;
    const uintmax_t after = std::filesystem::file_size(wal, ec);
    EXPECT_LT(ec ? 0 : after, kBound) << "after writing";
    EXPECT_EQ(db.read([&] {
        auto st = db.prepare("SELECT COUNT(*) FROM save");
        st.step();
        return st.i64(0);
    }), 64);
}

// A read that stays on the log while the log is due to start over holds up the reads that come
// after it, never the writes: they go on committing, and the log starts over once it ends. Its
// start needs the 20 MB copied and flushed to disk, and on a busy disk that flush takes long:
// held here, it holds up neither the writes nor the reads, and the log starts over once it is done.
TEST_F(DatabaseTest, ALongReadHoldsUpNoWriteWhileTheLogStartsOver) {
    db.execScript("CREATE TABLE save (id INTEGER PRIMARY KEY, data BLOB NOT NULL);");
    const std::string wal = dir.file("db.sqlite3") + "-wal";
    std::promise<void> reading, release;
    auto held = std::async(std::launch::async, [&] {
        db.read([&] {
            auto st = db.prepare("SELECT COUNT(*) FROM t");
            st.step();
            reading.set_value();
            release.get_future().wait();
        });
    });
    reading.get_future().wait();
    // About 20 MB: past the point where the log starts over, short of the writer's cut-back.
    const std::string block(1u << 20, 'y');
    auto writes = std::async(std::launch::async, [&] {
        for (int i = 0; i < 20; ++i)
            db.write([&] {
                auto put = db.prepare("INSERT INTO save (id, data) VALUES (?, ?)");
                put.bind(1, i).bindBlob(2, block);
                put.run();
            });
    });
    const bool wrote = writes.wait_for(testing_support::scaledLimit(std::chrono::seconds(30))) ==
                       std::future_status::ready;
    EXPECT_TRUE(wrote) << "the writes waited for the read";
    disk.arm(1 << 20);
    release.set_value();
    held.get();
    writes.get();
    EXPECT_EQ(db.logRestarts(), 0) << "not while the read was on the log";
    ASSERT_TRUE(disk.waitForHeldFlush(testing_support::scaledLimit(std::chrono::milliseconds(30000))))
        << "the copied log was never flushed";
    auto during = std::async(std::launch::async, [&] {
        db.write([&] { insert("during the flush", 1); });
        return count("during the flush");
    });
    const bool wentOn = during.wait_for(testing_support::scaledLimit(std::chrono::seconds(30))) ==
                        std::future_status::ready;
    EXPECT_TRUE(wentOn) << "a write or a read waited for the database's flush";
    disk.release();
    EXPECT_EQ(during.get(), 1);
    // The checkpointer waited for the read at the door; it goes on by itself now.
    while (db.logRestarts() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::error_code ec;
    const uintmax_t before = std::filesystem::file_size(wal, ec);
    ASSERT_FALSE(ec);
    for (int i = 20; i < 24; ++i)
        db.write([&] {
            auto put = db.prepare("INSERT INTO save (id, data) VALUES (?, ?)");
            put.bind(1, i).bindBlob(2, block);
            put.run();
        });
    EXPECT_LE(std::filesystem::file_size(wal, ec), before) << "the next writes go to the log's start";
    EXPECT_EQ(db.read([&] {
        auto st = db.prepare("SELECT COUNT(*) FROM save");
        st.step();
        return st.i64(0);
    }), 24);
}

// A read that writes from inside holds its place on the log until the writer is done with it:
// the log is then cut back at the next commit instead of the writer waiting for that read for ever.
TEST_F(DatabaseTest, AWriteFromInsideAReadDoesNotHoldTheLogsCutBack) {
    db.execScript("CREATE TABLE save (id INTEGER PRIMARY KEY, data BLOB NOT NULL);");
    const std::string wal = dir.file("db.sqlite3") + "-wal";
    const std::string big(40u << 20, 'x');  // past the cut-back point in one commit
    db.read([&] {
        db.write([&] {
            auto put = db.prepare("INSERT INTO save (id, data) VALUES (1, ?)");
            put.bindBlob(1, big);
            put.run();
        });
    });
    db.write([&] { insert("after", 1); });
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(wal, ec);
    EXPECT_LT(ec ? 0 : size, 1u << 20) << "cut back at the next commit";
    EXPECT_EQ(count("after"), 1);
}

}  // namespace

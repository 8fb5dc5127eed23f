// The storage's promises: writes waiting together commit together, yet a failing one undoes only
// itself; a caller returns only once its write is committed; readers run beside the writer and
// see whole commits only; the write-ahead log stays within its bound under steady writes and
// reads, and a write waits for the checkpointer only at that bound; another program's read
// holds up no write, and at the bound gets the writes refused until it ends.
#include "server/core/Database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <thread>
#include <vector>

#include "tests/server/core/SlowFlushDisk.h"
#include "tests/support/BuildSpeed.h"
#include "tests/support/EngineFixture.h"

namespace {

// Another program's read transaction on the database (the sqlite3 shell left open, a backup tool):
// a connection of its own that reads once and stays on that state until end().
class OutsideReader {
public:
    explicit OutsideReader(const std::string& path) {
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN; SELECT COUNT(*) FROM save;", nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db_);
    }
    ~OutsideReader() {
        end();
        sqlite3_close(db_);
    }
    void end() {
        if (open_) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        open_ = false;
    }

private:
    sqlite3* db_ = nullptr;
    bool open_ = true;
};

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
    // One 1 MiB save into one of eight slots.
    void putBlock(int i, const std::string& block) {
        db.write([&] {
            auto put = db.prepare("INSERT OR REPLACE INTO save (id, data) VALUES (?, ?)");
            put.bind(1, i % 8).bindBlob(2, block);
            put.run();
        });
    }
    // The table of saves with one in it (so that a reader has something on the log to stay on);
    // the log's file.
    std::string savesWithOne(const std::string& block) {
        db.execScript("CREATE TABLE save (id INTEGER PRIMARY KEY, data BLOB NOT NULL);");
        putBlock(0, block);
        return dir.file("db.sqlite3") + "-wal";
    }
    int64_t saves() {
        return db.read([&] {
            auto st = db.prepare("SELECT COUNT(*) FROM save");
            st.step();
            return st.i64(0);
        });
    }
    void waitForQueued(size_t n) {
        while (db.queuedWrites() < n) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Polls for a state the storage reaches by itself; false when it has not within the limit.
    static bool reaches(const std::function<bool()>& state) {
        const auto limit = std::chrono::steady_clock::now() + testing_support::scaledLimit(std::chrono::seconds(60));
        while (!state()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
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
// never lets the log start over, so without more it grows by every byte written. More than the
// bound goes through, so it is reached unless the log starts over on the way.
TEST_F(DatabaseTest, TheLogStaysWithinItsBoundUnderSteadyWritesAndReads) {
    db.execScript("CREATE TABLE save (id INTEGER PRIMARY KEY, data BLOB NOT NULL);");
    const std::string wal = dir.file("db.sqlite3") + "-wal";
    constexpr int kWriters = 4, kSlots = 64;
    const std::string bytes = [] {
        std::string b(40 * 1024, '\0');
        for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<char>('a' + (i * 7919) % 26);
        return b;
    }();
    const int saves = static_cast<int>(srv::Database::kLogBound * 3 / 2 / static_cast<int64_t>(bytes.size()));
    // A group holds at most one save of each writer, with its pages of the table around it.
    const uintmax_t bound = static_cast<uintmax_t>(srv::Database::kLogBound) + kWriters * 2 * bytes.size();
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
    std::atomic<int> next{0};
    std::atomic<uintmax_t> largest{0};
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([&] {
            // Each save takes one of the slots: however the writers' turns fall on a busy
            // machine, the table ends with every slot filled.
            for (int n = next++; n < saves; n = next++) {
                db.write([&] {
                    auto put = db.prepare("INSERT OR REPLACE INTO save (id, data) VALUES (?, ?)");
                    put.bind(1, n % kSlots).bindBlob(2, bytes);
                    put.run();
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
    EXPECT_GE(db.logRestarts(), 1);
    EXPECT_LE(largest.load(), bound) << "while writing";
    std::error_code ec;
    const uintmax_t after = std::filesystem::file_size(wal, ec);
    EXPECT_LE(ec ? 0 : after, bound) << "after writing";
    EXPECT_EQ(db.read([&] {
        auto st = db.prepare("SELECT COUNT(*) FROM save");
        st.step();
        return st.i64(0);
    }), kSlots);
}

// With the checkpointer's flush beside the writer held as a busy disk holds it, the writes go on
// while the log grows to its bound, and only then wait, for the checkpointer and not for a time:
// the log starts over once the disk lets the flush go. Reads never wait for the bound. (A flush
// under the checkpointer's hold, which a loaded machine may bring first when the writes outpace
// its rounds, holds the writes by design; the disk lets those go.)
TEST_F(DatabaseTest, AWriteWaitsForTheCheckpointerOnlyPastTheLogsBound) {
    db.execScript("CREATE TABLE save (id INTEGER PRIMARY KEY, data BLOB NOT NULL);");
    const std::string wal = dir.file("db.sqlite3") + "-wal";
    const std::string block(1u << 20, 'z');
    disk.arm(1 << 20, [&] { return !db.writesHeld(); });
    std::atomic<bool> stop{false};
    std::atomic<int> written{0};
    std::atomic<uintmax_t> largest{0};
    auto writes = std::async(std::launch::async, [&] {
        for (int i = 0; !stop; ++i) {
            db.write([&] {
                auto put = db.prepare("INSERT OR REPLACE INTO save (id, data) VALUES (?, ?)");
                put.bind(1, i % 8).bindBlob(2, block);
                put.run();
            });
            ++written;
            std::error_code ec;
            const uintmax_t size = std::filesystem::file_size(wal, ec);
            if (!ec && size > largest) largest = size;
        }
    });
    // However the test ends, the writes stop and the disk lets go (before the writes are joined).
    struct Finish {
        std::atomic<bool>& stop;
        db_test::SlowFlushDisk& disk;
        ~Finish() {
            stop = true;
            disk.release();
        }
    } finish{stop, disk};
    ASSERT_TRUE(disk.waitForHeldFlush(testing_support::scaledLimit(std::chrono::milliseconds(30000))))
        << "the log was never copied";
    // The log may have started over before the flush held (under a hold of its own).
    const int64_t restartsHeld = db.logRestarts();
    const bool waited = reaches([&] { return db.logAtBound() && db.queuedWrites() == 1; });
    const int atBound = written;
    const int64_t restartsAtBound = db.logRestarts();
    const uintmax_t largestAtBound = largest;
    const bool heldByTheCheckpointer = db.writesHeld();
    // The read runs beside the held flush; were it to wait for that flush, the test lets the
    // flush go rather than wait on itself.
    std::future<int64_t> read;
    if (waited) read = std::async(std::launch::async, [&] { return count("nothing"); });
    const bool readAnswered =
        waited && read.wait_for(testing_support::scaledLimit(std::chrono::seconds(30))) == std::future_status::ready;
    disk.release();
    const int64_t found = read.valid() ? read.get() : -1;
    ASSERT_TRUE(waited) << "no write waits at the bound while the flush is held (" << atBound
                        << " written, the log's largest " << largestAtBound << " bytes, the writes held by the checkpointer: "
                        << heldByTheCheckpointer << ")";
    EXPECT_TRUE(readAnswered) << "a read waits for the checkpointer's flush";
    EXPECT_EQ(restartsAtBound, restartsHeld) << "the log started over while its flush was held";
    EXPECT_GE(largestAtBound, static_cast<uintmax_t>(srv::Database::kLogBound))
        << "the writes waited for the checkpointer's flush before the bound";
    EXPECT_LE(largestAtBound, static_cast<uintmax_t>(srv::Database::kLogBound) + 2 * block.size());
    EXPECT_EQ(found, 0) << "a read waits for no write";
    const bool wentOn = reaches([&] { return written >= atBound + 8; });
    stop = true;
    writes.get();
    EXPECT_TRUE(wentOn) << "the writes still wait once the flush is done";
    EXPECT_GE(db.logRestarts(), 1);
    EXPECT_FALSE(db.logAtBound());
    EXPECT_LE(largest.load(), static_cast<uintmax_t>(srv::Database::kLogBound) + 2 * block.size());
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
    disk.arm(1 << 20, [&] { return !db.writesHeld(); });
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

// A read that writes from inside holds its place on the log until it ends, and cannot end before
// its writes do: they go even past the log's bound, where every other write waits, and the log
// starts over once the read has ended, without the writer waiting for that read for ever.
TEST_F(DatabaseTest, AReadThatWritesFromInsideGoesPastTheBoundAndTheLogStartsOverAfterIt) {
    db.execScript("CREATE TABLE save (id INTEGER PRIMARY KEY, data BLOB NOT NULL);");
    const std::string wal = dir.file("db.sqlite3") + "-wal";
    const std::string block(1u << 20, 'x');
    const int blocks = static_cast<int>(srv::Database::kLogBound / static_cast<int64_t>(block.size())) + 8;
    std::promise<void> pastBound, release;
    auto reading = std::async(std::launch::async, [&] {
        db.read([&] {
            // It reads first, as a request's read does, so it stays on the state it began on
            // (a read that has read nothing yet holds no place on the log).
            {
                auto st = db.prepare("SELECT COUNT(*) FROM t");
                st.step();
            }
            for (int i = 0; i < blocks; ++i)
                db.write([&] {
                    auto put = db.prepare("INSERT OR REPLACE INTO save (id, data) VALUES (?, ?)");
                    put.bind(1, i % 8).bindBlob(2, block);
                    put.run();
                });
            pastBound.set_value();
            release.get_future().wait();
        });
    });
    const bool wentPast = pastBound.get_future().wait_for(testing_support::scaledLimit(std::chrono::seconds(60))) ==
                          std::future_status::ready;
    ASSERT_TRUE(wentPast) << "the read's writes waited for the log to start over";
    EXPECT_TRUE(db.logAtBound());
    EXPECT_EQ(db.logRestarts(), 0) << "not while the read is on the log";
    auto after = std::async(std::launch::async, [&] { db.write([&] { insert("after", 1); }); });
    EXPECT_TRUE(reaches([&] { return db.queuedWrites() == 1; })) << "another write waits at the bound";
    release.set_value();
    reading.get();
    after.get();
    EXPECT_GE(db.logRestarts(), 1);
    EXPECT_EQ(count("after"), 1);
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(wal, ec);
    // The commit after the restart cuts the file back to the limit a log that starts over keeps.
    EXPECT_LE(ec ? 0 : size, uintmax_t{32} << 20);
}

// Another program holds a read transaction on an older state while four savers write three times
// the log's restart: every save commits while it holds, and no connection of the storage waits
// out the lock it holds (the log cannot start over meanwhile; its restart's turn once waited the
// 5-s busy time-out for it on every try, and every write with it). Once it ends, the log starts
// over by itself and the next writes go to its start.
TEST_F(DatabaseTest, AnOutsideReaderHoldsUpNoWriteAndTheLogStartsOverOnceItEnds) {
    const std::string block(1u << 20, 's');
    const std::string wal = savesWithOne(block);
    OutsideReader outside(dir.file("db.sqlite3"));
    const int waitsBefore = disk.lockWaits();
    constexpr int kSavers = 4, kEach = 12;
    std::atomic<int> committed{0};
    std::vector<std::thread> savers;
    for (int w = 0; w < kSavers; ++w)
        savers.emplace_back([&, w] {
            for (int i = 0; i < kEach; ++i) {
                putBlock(w * kEach + i, block);
                ++committed;
            }
        });
    for (auto& t : savers) t.join();
    EXPECT_EQ(committed.load(), kSavers * kEach) << "the saves committed while the reader held";
    EXPECT_EQ(disk.lockWaits(), waitsBefore) << "a connection of the storage waited for the outside reader's lock";
    EXPECT_EQ(db.logRestarts(), 0) << "not while the reader is on the log";
    EXPECT_FALSE(db.logAtBound());
    EXPECT_EQ(saves(), 8);
    outside.end();
    EXPECT_TRUE(reaches([&] { return db.logRestarts() >= 1; })) << "the log never started over after the reader";
    std::error_code ec;
    const uintmax_t before = std::filesystem::file_size(wal, ec);
    ASSERT_FALSE(ec);
    for (int i = 0; i < 4; ++i) putBlock(i, block);
    EXPECT_LE(std::filesystem::file_size(wal, ec), before) << "the next writes go to the log's start";
}

// At the log's bound with another program still reading, the log cannot start over: the writes
// there are refused with that cause (none waits for a program the server cannot end), every
// write before stays, reads are answered, and once the reader ends the log starts over and the
// writes go on.
TEST_F(DatabaseTest, AtTheBoundAnOutsideReaderGetsTheWritesRefusedUntilItEnds) {
    const std::string block(1u << 20, 'b');
    const std::string wal = savesWithOne(block);
    OutsideReader outside(dir.file("db.sqlite3"));
    const int waitsBefore = disk.lockWaits();
    const int most = static_cast<int>(srv::Database::kLogBound / static_cast<int64_t>(block.size())) + 16;
    int written = 0;
    std::optional<srv::DbError::Cause> refusal;
    for (; written < most && !refusal; ++written) {
        try {
            putBlock(written, block);
        } catch (const srv::DbError& e) {
            refusal = e.cause();
        }
    }
    ASSERT_TRUE(refusal) << "no write was refused at the bound";
    EXPECT_EQ(*refusal, srv::DbError::Cause::LogHeld);
    EXPECT_TRUE(db.logAtBound());
    std::error_code ec;
    EXPECT_LE(std::filesystem::file_size(wal, ec), static_cast<uintmax_t>(srv::Database::kLogBound) + 2 * block.size());
    EXPECT_THROW(putBlock(1, block), srv::DbError) << "the next write is refused too";
    EXPECT_EQ(saves(), 8) << "reads are answered at the bound";
    EXPECT_EQ(db.logRestarts(), 0);
    EXPECT_EQ(disk.lockWaits(), waitsBefore) << "a connection of the storage waited for the outside reader's lock";
    outside.end();
    EXPECT_TRUE(reaches([&] { return !db.logAtBound(); })) << "the log never started over after the reader";
    EXPECT_GE(db.logRestarts(), 1);
    EXPECT_NO_THROW(putBlock(2, block));
}

}  // namespace

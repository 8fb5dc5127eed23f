// The storage on a disk of its own that fills up: a write that needs room is refused with the
// full disk as its cause (and so is every write of its group, which SQLite undid with it), every
// commit before it stays whole, reads and writes that change nothing are answered, and once room
// is freed the writes go on.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "server/core/Database.h"
#include "tests/support/SmallDisk.h"

namespace {

class FullDiskTest : public ::testing::Test {
protected:
    testing_support::SmallDisk disk{16 << 20};
    std::unique_ptr<srv::Database> db;

    void SetUp() override {
        if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
        db = std::make_unique<srv::Database>(disk.file("db.sqlite3"));
        db->execScript("CREATE TABLE save (id INTEGER PRIMARY KEY, data BLOB NOT NULL);");
    }
    void TearDown() override { db.reset(); }

    void put(int id, const std::string& data) {
        db->write([&] {
            auto st = db->prepare("INSERT OR REPLACE INTO save (id, data) VALUES (?, ?)");
            st.bind(1, id).bindBlob(2, data);
            st.run();
        });
    }
    std::string get(int id) {
        return db->read([&] {
            auto st = db->prepare("SELECT data FROM save WHERE id = ?");
            st.bind(1, id);
            return st.step() ? st.blob(0) : std::string("<none>");
        });
    }
    // The cause of the refusal a write got, or nothing when it went.
    static std::optional<srv::DbError::Cause> refusalOf(const std::function<void()>& write) {
        try {
            write();
        } catch (const srv::DbError& e) {
            return e.cause();
        }
        return std::nullopt;
    }
};

TEST_F(FullDiskTest, AWriteThatNeedsRoomIsRefusedAsAFullDiskAndEveryCommitBeforeStays) {
    const std::string first(256 * 1024, '1'), second(256 * 1024, '2');
    put(1, first);
    put(2, first);
    disk.fill();

    EXPECT_EQ(refusalOf([&] { put(1, second); }), srv::DbError::Cause::DiskFull);
    // Writes that go together share one commit, which finds no room: each of them is told the
    // cause (the writer is held so that both wait for the same group).
    std::promise<void> holding, letGo;
    auto held = std::async(std::launch::async, [&] {
        return refusalOf([&] {
            db->write([&] {
                holding.set_value();
                letGo.get_future().wait();
            });
        });
    });
    holding.get_future().wait();
    auto small = std::async(std::launch::async, [&] { return refusalOf([&] { put(3, "small"); }); });
    auto large = std::async(std::launch::async, [&] { return refusalOf([&] { put(2, second); }); });
    while (db->queuedWrites() < 2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    letGo.set_value();
    EXPECT_EQ(held.get(), std::nullopt) << "a write that changes nothing needs no room";
    EXPECT_EQ(small.get(), srv::DbError::Cause::DiskFull);
    EXPECT_EQ(large.get(), srv::DbError::Cause::DiskFull);

    EXPECT_EQ(get(1), first);
    EXPECT_EQ(get(2), first);
    EXPECT_EQ(get(3), "<none>");
    disk.free();
    put(1, second);
    put(3, "small");
    EXPECT_EQ(get(1), second);
    EXPECT_EQ(get(2), first);
    EXPECT_EQ(get(3), "small");
}

}  // namespace

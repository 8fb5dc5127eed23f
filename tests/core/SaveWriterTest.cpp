// The save store's writer thread: writes in the order handed over, a waiting text replaced by a
// newer one of the same file, every outcome reported back, and nothing queued lost at the end.
#include "core/SaveWriter.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

// Records what each write was given; a write can be held until the test lets it go.
struct Disk {
    std::mutex mutex;
    std::vector<std::pair<std::string, std::string>> written;
    SaveWriter::Write to(const std::string& file, const std::string& text, bool ok = true) {
        return [this, file, text, ok] {
            std::lock_guard<std::mutex> lock(mutex);
            written.emplace_back(file, text);
            return ok;
        };
    }
};

// A first write that holds the writer until `release` is set, so later ones queue behind it.
SaveWriter::Write heldWrite(std::promise<void>& started, std::shared_future<void> release) {
    return [&started, release] {
        started.set_value();
        release.wait();
        return true;
    };
}

TEST(SaveWriterTest, WritesInOrderAndANewerTextReplacesAWaitingOne) {
    Disk disk;
    SaveWriter w;
    std::promise<void> started, let;
    w.submit("hold", heldWrite(started, let.get_future().share()));
    started.get_future().wait();
    w.submit("user", disk.to("user", "u1"));
    w.submit("time", disk.to("time", "t1"));
    w.submit("user", disk.to("user", "u2"));
    w.submit("user", disk.to("user", "u3"));
    EXPECT_TRUE(w.busy());
    let.set_value();
    w.wait();
    EXPECT_FALSE(w.busy());
    const std::vector<std::pair<std::string, std::string>> expected = {{"user", "u3"}, {"time", "t1"}};
    EXPECT_EQ(disk.written, expected) << "the newest text only, in the place of the first";
    EXPECT_EQ(w.superseded(), 2u);
    const auto results = w.takeResults();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].file, "hold");
    EXPECT_EQ(results[1].file, "user");
    EXPECT_EQ(results[2].file, "time");
    EXPECT_TRUE(w.takeResults().empty()) << "each outcome is taken once";
    // A text handed over while its file is being written waits for that write and goes after it.
    std::promise<void> started2, let2;
    w.submit("user", heldWrite(started2, let2.get_future().share()));
    started2.get_future().wait();
    w.submit("user", disk.to("user", "u4"));
    let2.set_value();
    w.wait();
    EXPECT_EQ(disk.written.back(), (std::pair<std::string, std::string>("user", "u4")));
}

TEST(SaveWriterTest, AFailedWriteIsReportedAndTheNextOneStillRuns) {
    Disk disk;
    SaveWriter w;
    w.submit("user", disk.to("user", "bad", false));
    w.wait();
    w.submit("user", disk.to("user", "good"));
    w.wait();
    const auto results = w.takeResults();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[0].ok);
    EXPECT_TRUE(results[1].ok);
    EXPECT_EQ(disk.written.size(), 2u);
}

TEST(SaveWriterTest, TheEndWritesEverythingStillQueued) {
    Disk disk;
    std::promise<void> started, let;
    {
        SaveWriter w;
        w.submit("hold", heldWrite(started, let.get_future().share()));
        started.get_future().wait();
        w.submit("user", disk.to("user", "u1"));
        w.submit("time", disk.to("time", "t1"));
        let.set_value();
    }
    const std::vector<std::pair<std::string, std::string>> expected = {{"user", "u1"}, {"time", "t1"}};
    EXPECT_EQ(disk.written, expected);
}

}  // namespace

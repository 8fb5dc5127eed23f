// The main-thread queue's wait for work: it returns at once when work waits, at its time limit
// when none comes, and as soon as another thread posts.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/MainQueue.h"

namespace {

using Clock = std::chrono::steady_clock;

class MainQueueTest : public ::testing::Test {
protected:
    void SetUp() override { queue.drain(); }
    void TearDown() override { queue.drain(); }
    eng::MainQueue& queue = eng::MainQueue::instance();
};

TEST_F(MainQueueTest, TheWaitReturnsAtItsLimitWithNothingAndAtOnceWithWorkWaiting) {
    EXPECT_FALSE(queue.waitForWork(Clock::now())) << "nothing posted";
    int ran = 0;
    queue.post([&] { ++ran; });
    EXPECT_TRUE(queue.waitForWork(Clock::now() - std::chrono::seconds(1))) << "work waits, whatever the limit";
    EXPECT_EQ(ran, 0) << "the wait runs nothing";
    queue.drain();
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(queue.waitForWork(Clock::now())) << "drained";
}

TEST_F(MainQueueTest, APostFromAnotherThreadEndsTheWait) {
    int ran = 0;
    std::thread worker([&] { queue.post([&] { ++ran; }); });
    // The limit is a fail-safe only: the post ends the wait.
    EXPECT_TRUE(queue.waitForWork(Clock::now() + std::chrono::minutes(5)));
    worker.join();
    queue.drain();
    EXPECT_EQ(ran, 1);
}

}  // namespace

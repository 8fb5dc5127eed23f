// The connection threads' queue counts its threads right while it shuts down: the room-making
// that asks it how many are busy must never read a count that ran below zero.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "server/http/ThreadsOnDemand.h"
#include "tests/support/BuildSpeed.h"

namespace {

// Waits (at most 10 s, longer in a slower build) for a state; whether it came.
bool waitFor(const std::function<bool()>& reached) {
    return testing_support::reachedWithin(std::chrono::seconds(10), reached);
}

TEST(ThreadsOnDemand, AShutdownWaitingForARunningJobCountsItsThreadBusyAndTheIdleOnesGone) {
    srv::ThreadsOnDemand queue(2);
    std::atomic<bool> release{false}, quickDone{false};
    queue.enqueue([&] {
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    ASSERT_TRUE(waitFor([&] { return queue.busy() == 1; }));
    // A second thread, started for a job that ends at once, then idle.
    queue.enqueue([&] { quickDone = true; });
    ASSERT_TRUE(waitFor([&] { return quickDone && queue.busy() == 1 && queue.threads() == 2; }));
    auto shuttingDown = std::async(std::launch::async, [&] { queue.shutdown(); });
    // However the test leaves, the job ends first, so the shutdown it waits for can end.
    struct ReleaseOnExit {
        std::atomic<bool>& release;
        ~ReleaseOnExit() { release = true; }
    } releaseOnExit{release};
    // The idle thread ends; the shutdown waits on for the running job.
    ASSERT_TRUE(waitFor([&] { return queue.threads() == 1; })) << queue.threads();
    EXPECT_EQ(queue.busy(), 1u);
    EXPECT_EQ(queue.waiting(), 0u);
    release = true;
    shuttingDown.get();
    EXPECT_EQ(queue.threads(), 0u);
    EXPECT_EQ(queue.busy(), 0u);
}

}  // namespace

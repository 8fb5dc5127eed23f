// Connections that cost the server without asking anything of it: thousands of idle, half-sent
// and trickling connections held at once, from one peer or from many, never keep a new client
// waiting; a request has one deadline for its whole self, however its bytes trickle in; and
// room is made by ending idle connections before slow ones.
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "tests/support/RawConnection.h"
#include "tests/server/ServerFixture.h"

using namespace server_test;
using namespace testing_support;

namespace {

constexpr int kEachCrowd = 1000;

std::string slowBodyHead() {
    return "POST /thornwick/retention_check.php HTTP/1.1\r\nHost: t\r\nContent-Length: 100000\r\n\r\nretention_type=";
}
const char* kHalfSentHead = "POST /thornwick/test2.php HTTP/1.1\r\nHost: t\r\n";

class ConnectionBounds : public ServerFixture {
protected:
    // Waits (at most 10 s) for the server to reach a state; whether it did.
    static bool waitFor(const std::function<bool()>& reached) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!reached()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Seconds a fresh client waits for one ping; a negative figure when it got no answer within
    // two minutes (a fail-safe far past any loaded machine's delay).
    double timeOnePing() {
        httplib::Client c("127.0.0.1", port_);
        c.set_connection_timeout(120);
        c.set_read_timeout(120);
        auto t0 = std::chrono::steady_clock::now();
        auto r = c.Post("/thornwick/test2.php", "", "text/plain");
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        return r && r->status == 200 ? s : -1;
    }
};

// The crowd's waits last an hour: a new client served only once a crowd connection's time ran
// out would not be answered at all, so the answer itself shows it never queued behind them.
class PatientServer : public ConnectionBounds {
protected:
    std::string extraSettings() const override {
        return R"({"http_limits": {"idle_seconds": 3600, "header_seconds": 3600, "request_seconds": 3600}})";
    }
};

TEST_F(PatientServer, ThousandsOfIdleHalfSentAndSlowBodyConnectionsNeverKeepANewClientWaiting) {
    // Three crowds at once, each socket counted twice (both ends live in this process).
    if (raiseOpenFileLimit(6 * kEachCrowd + 2048) < 6 * kEachCrowd + 1024)
        GTEST_SKIP() << "the open-file limit cannot hold " << 3 * kEachCrowd << " connections";
    struct Layout {
        const char* what;
        int peers;  // source addresses the crowd comes from: 127.0.0.1 alone, or 127.0.0.10 on
    };
    for (const Layout& layout : {Layout{"from one peer", 1}, Layout{"from twelve peers", 12}}) {
        SCOPED_TRACE(layout.what);
        std::vector<RawConnection> crowd;
        crowd.reserve(3 * kEachCrowd);
        int opened = 0;
        for (int i = 0; i < 3 * kEachCrowd; ++i) {
            const std::string source =
                layout.peers == 1 ? "127.0.0.1" : "127.0.0." + std::to_string(10 + i % layout.peers);
            RawConnection c(port_, source);
            if (!c.connected()) continue;
            ++opened;
            if (i % 3 == 1) c.send(kHalfSentHead);
            if (i % 3 == 2) c.send(slowBodyHead());
            crowd.push_back(std::move(c));
        }
        ASSERT_EQ(opened, 3 * kEachCrowd);
        // How fast is the benchmark's figure (bench_server_crowd); here only that an answer comes
        // while every crowd connection still has most of its hour to wait.
        const double seconds = timeOnePing();
        RecordProperty(std::string("new_client_seconds_") + std::to_string(layout.peers) + "_peers",
                       std::to_string(seconds));
        EXPECT_GE(seconds, 0) << "the new client got its answer";
    }
}

class ShortRequests : public ConnectionBounds {
protected:
    std::string extraSettings() const override { return R"({"http_limits": {"request_seconds": 1}})"; }
};

TEST_F(ShortRequests, ARequestHasOneDeadlineHoweverItsBytesTrickle) {
    RawConnection c(port_);
    ASSERT_TRUE(c.connected());
    // A body of 2,000 bytes sent a byte every 20 ms takes 40 s: every read waits far less than
    // the 10 s a read may take, so only the whole-request deadline (1 s here) ends it.
    ASSERT_TRUE(c.send("POST /thornwick/retention_check.php HTTP/1.1\r\nHost: t\r\nContent-Length: 2000\r\n\r\n"));
    std::atomic<bool> stop{false};
    std::atomic<int> sent{0};
    std::thread trickle([&] {
        while (!stop && sent < 2000) {
            if (::send(c.fd(), "x", 1, MSG_NOSIGNAL) != 1) return;
            ++sent;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    const bool ended = c.endsWithin(30000);
    stop = true;
    trickle.join();
    EXPECT_TRUE(ended);
    EXPECT_LT(sent.load(), 2000) << "the server ended the request before its body was whole";
    EXPECT_EQ(status("test2.php"), 200);
}

// Two connections a peer; the grace a connection just accepted is spared is set by each case.
class PeerBound : public ConnectionBounds {
protected:
    static constexpr const char* kPeer = "127.0.0.2";
    // From one peer: a connection halfway through a body (slow), then one that has sent nothing
    // (idle), both waiting on their client; then a third, whose ping is answered once the server
    // has made room by ending one of the two.
    void twoWaitingThenAPing() {
        RawConnection& slow = slow_.emplace(port_, kPeer);
        ASSERT_TRUE(slow.connected());
        // Half a body: slow, and older than the idle one.
        ASSERT_TRUE(slow.send("POST /thornwick/retention_check.php HTTP/1.1\r\nHost: t\r\nContent-Length: 16\r\n\r\nretention"));
        RawConnection& idle = idle_.emplace(port_, kPeer);
        ASSERT_TRUE(idle.connected());
        // Both are taken in and waiting on their client (one for a request, one for its body).
        ASSERT_TRUE(waitFor([&] { return server_->waitingConnections() >= 2; }));
        RawConnection fresh(port_, kPeer);
        ASSERT_TRUE(fresh.connected());
        ASSERT_TRUE(fresh.send(postRequest("/thornwick/test2.php")));
        EXPECT_EQ(replyStatus(fresh.readReply()), 200);
    }
    std::optional<RawConnection> slow_, idle_;
};

class TwoPerPeer : public PeerBound {
protected:
    // A connection counts as idle from its first moment.
    std::string extraSettings() const override {
        return R"({"http_connections_per_peer": 2, "http_limits": {"grace_seconds": 0}})";
    }
};

TEST_F(TwoPerPeer, ANewConnectionEndsItsPeersOldestIdleOneBeforeASlowOne) {
    ASSERT_NO_FATAL_FAILURE(twoWaitingThenAPing());
    EXPECT_TRUE(idle_->endsWithin(10000)) << "the idle connection made room";
    // The slow one was kept: the rest of its body is answered.
    ASSERT_TRUE(slow_->send("_type=4"));
    EXPECT_EQ(replyStatus(slow_->readReply()), 200);
    // Another peer's connections were never in the way.
    RawConnection other(port_, "127.0.0.3");
    ASSERT_TRUE(other.send(postRequest("/thornwick/test2.php")));
    EXPECT_EQ(replyStatus(other.readReply()), 200);
}

class TwoPerPeerWithGrace : public PeerBound {
protected:
    // A grace no step of the test outlasts, however loaded the machine.
    std::string extraSettings() const override {
        return R"({"http_connections_per_peer": 2, "http_limits": {"grace_seconds": 600}})";
    }
};

TEST_F(TwoPerPeerWithGrace, AConnectionJustAcceptedIsEndedOnlyAfterTheSlowOnes) {
    ASSERT_NO_FATAL_FAILURE(twoWaitingThenAPing());
    EXPECT_TRUE(slow_->endsWithin(10000)) << "the slow connection made room";
    // Before, the idle one, a client that had not sent its request yet, was ended first and its
    // request broke.
    ASSERT_TRUE(idle_->send(postRequest("/thornwick/test2.php")));
    EXPECT_EQ(replyStatus(idle_->readReply()), 200);
}

}  // namespace

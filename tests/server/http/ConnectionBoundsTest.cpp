// Connections that cost the server without asking anything of it: thousands of idle, half-sent
// and trickling connections held at once, from one peer or from many, never keep a new client
// waiting, nor end a client keeping its connection between requests; a request has one deadline
// for its whole self, however its bytes trickle in; and room is made by ending idle connections
// before slow ones.
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <optional>
#include <thread>
#include <vector>

#include "tests/support/BuildSpeed.h"
#include "tests/support/ChurningSenders.h"
#include "tests/support/KeptClients.h"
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
    // Waits (at most 10 s, longer in a slower build) for the server to reach a state; whether it did.
    static bool waitFor(const std::function<bool()>& reached) { return reachedWithin(std::chrono::seconds(10), reached); }
    // How a churning crowd comes (below).
    struct ChurnLayout {
        const char* what;
        std::vector<std::string> sources;
        size_t full;  // the server's connections once the crowd fills its bound
        bool silent;  // the senders send nothing at all
    };
    // A client keeping one connection and pinging on it beside 2,000 churning connections (below).
    void pingBesideChurn(const ChurnLayout& layout);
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

// A client keeping one connection and pinging on it, every half second (inside the grace a
// connection just answered is spared) and every two seconds (past it), beside 2,000 churning
// connections: every ping is answered on that one connection.
void ConnectionBounds::pingBesideChurn(const ChurnLayout& layout) {
    constexpr int kSenders = 2000;
    // Both ends of every sender live in this process, and the server's threads hold a socket
    // each too; a sender closed by the server is open again at once.
    if (raiseOpenFileLimit(3 * kSenders + 2048) < 2 * kSenders + 1024)
        GTEST_SKIP() << "the open-file limit cannot hold " << kSenders << " churning connections";
    const int replyMs = static_cast<int>(scaledLimit(std::chrono::milliseconds(30000)).count());
    SCOPED_TRACE(layout.what);
    RawConnection kept(port_);
    ASSERT_TRUE(kept.send(postRequest("/thornwick/test2.php")));
    ASSERT_EQ(replyStatus(kept.readReply(replyMs)), 200);
    // The fixture's own client is not in the crowd's way.
    client_->stop();
    ChurningSenders churn(port_, kSenders, layout.sources, layout.silent);
    ASSERT_TRUE(waitFor([&] { return server_->connections() >= layout.full; })) << server_->connections();
    const size_t endedBefore = churn.ended();
    int failed = 0, sent = 0;
    for (const int gapMs : {500, 500, 500, 500, 500, 500, 2000, 2000, 2000}) {
        std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
        ++sent;
        if (kept.send(postRequest("/thornwick/test2.php")) && replyStatus(kept.readReply(replyMs)) == 200) continue;
        ++failed;
        kept = RawConnection(port_);  // a client would connect again
    }
    RecordProperty(std::string(layout.silent ? "silent_" : "") + "senders_ended_" +
                       std::to_string(layout.sources.size()) + "_sources",
                   std::to_string(churn.ended() - endedBefore));
    EXPECT_GT(churn.ended(), endedBefore) << "the crowd churned while the client pinged";
    EXPECT_EQ(failed, 0) << "of " << sent << " pings on the kept connection";
}

// Senders of one byte a second from the client's own address, or from eight others, so the
// server fills its bound of one peer (256) or its bound of all (512). Before, the kept connection
// was ended between requests whenever the crowd made room: about half its pings failed.
TEST_F(ConnectionBounds, AKeptConnectionOutlivesTwoThousandChurningSlowSenders) {
    for (const ChurnLayout& layout : {ChurnLayout{"from the client's own address", {"127.0.0.1"}, 256, false},
                                      ChurnLayout{"from eight other addresses", loopbackSources(10, 8), 512, false}}) {
        ASSERT_NO_FATAL_FAILURE(pingBesideChurn(layout));
        if (IsSkipped()) return;
    }
}

// Connections from eight addresses that connect again and again and send nothing: each is spared
// for its grace as a new client is, so the room-making waits on them, and then ends them, rather
// than end the kept client. (A server of its own: the listening queue a crowd before it leaves
// full would hold a new client's handshake back for as long as TCP's retries take.)
TEST_F(ConnectionBounds, AKeptConnectionOutlivesTwoThousandChurningConnectionsThatSendNothing) {
    pingBesideChurn({"sending nothing, from eight other addresses", loopbackSources(10, 8), 512, true});
}

// Waits of an hour and a grace as long: a connection that sends nothing is never past its time,
// so one that took a thread from a client that sends would keep it for the whole test.
class PatientCrowds : public ConnectionBounds {
protected:
    std::string extraSettings() const override {
        return R"({"http_limits": {"idle_seconds": 3600, "header_seconds": 3600, "request_seconds": 3600,
                                   "grace_seconds": 3600}})";
    }
};

// 600 clients from eight addresses, each keeping a connection and pinging on it every second (past
// the 512 requests served at once), beside 2,000 connections that send nothing and connect again
// whenever they are closed, from eight other addresses or from one: every kept client's pings are
// answered, before and after fresh clients sending at once or 5 or 50 ms after their connect, each
// answered too. Before, a connection that sent nothing held a thread for its grace, the kept ones
// were not ended for the crowd, and every client behind them waited in line: with this grace, for
// ever.
TEST_F(PatientCrowds, KeptAndFreshClientsAreAnsweredBesideTwoThousandConnectionsThatSendNothing) {
    constexpr int kSilent = 2000, kKept = 600;
    // Both ends of every connection live in this process.
    if (raiseOpenFileLimit(3 * (kSilent + kKept) + 2048) < 2 * (kSilent + kKept) + 1024)
        GTEST_SKIP() << "the open-file limit cannot hold " << kSilent + kKept << " connections";
    const int replyMs = static_cast<int>(scaledLimit(std::chrono::milliseconds(30000)).count());
    client_->stop();
    struct Layout {
        const char* what;
        std::vector<std::string> sources;
    };
    for (const Layout& layout : {Layout{"the silent ones from eight other addresses", loopbackSources(30, 8)},
                                 Layout{"the silent ones from one other address", {"127.0.0.30"}}}) {
        SCOPED_TRACE(layout.what);
        ChurningSenders silent(port_, kSilent, layout.sources, true);
        // The crowd is in (a peer's bound of it at least) before the kept clients come.
        ASSERT_TRUE(waitFor([&] { return server_->connections() >= 256; })) << server_->connections();
        KeptClients kept(port_, kKept, loopbackSources(10, 8), std::chrono::seconds(1));
        ASSERT_TRUE(waitFor([&] { return kept.leastAnswered() >= 2; })) << "fewest answered: " << kept.leastAnswered();
        int unanswered = 0;
        for (int i = 0; i < 30; ++i) {
            const auto delay = std::chrono::milliseconds(i % 3 == 0 ? 0 : i % 3 == 1 ? 5 : 50);
            if (replyStatus(pingAfterConnect(port_, delay, replyMs)) != 200) ++unanswered;
        }
        EXPECT_EQ(unanswered, 0) << "of 30 fresh clients";
        const size_t before = kept.leastAnswered();
        EXPECT_TRUE(waitFor([&] { return kept.leastAnswered() >= before + 2; }))
            << "fewest answered: " << kept.leastAnswered() << ", before " << before;
    }
}

// Honest clients past the bound of 512, from eight addresses, each keeping one connection and
// pinging on it every 4 s: the crowd's own reconnections end a kept connection each, all the
// time. A fresh client whose first request follows its connect by a network's round trip (5 or
// 50 ms) is answered, every one: it is spared for its grace as a kept one is, not ended for
// theirs. Before, a client sending 5 ms after its connect was closed unanswered about half the
// time beside 530 clients or more.
TEST_F(ConnectionBounds, AFreshClientSendingARoundTripAfterItsConnectIsAnsweredBesideAnyCrowdOfKeptClients) {
    constexpr int kMostClients = 1000;
    // Both ends of every client live in this process, and the server's threads hold one each.
    if (raiseOpenFileLimit(3 * kMostClients + 2048) < 2 * kMostClients + 1024)
        GTEST_SKIP() << "the open-file limit cannot hold " << kMostClients << " clients";
    const int replyMs = static_cast<int>(scaledLimit(std::chrono::milliseconds(10000)).count());
    client_->stop();
    for (const int clients : {600, kMostClients}) {
        SCOPED_TRACE(std::to_string(clients) + " kept clients");
        KeptClients crowd(port_, clients, loopbackSources(10, 8), std::chrono::seconds(4));
        // Every client has been answered once: the bound is met, and the crowd churns past it.
        ASSERT_TRUE(waitFor([&] { return crowd.answers() >= static_cast<size_t>(clients); })) << crowd.answers();
        // Fresh clients spread over a beat of the crowd, each on a thread of its own.
        struct Fresh {
            std::chrono::milliseconds delay;
            std::future<std::string> reply;
        };
        std::vector<Fresh> fresh;
        for (int i = 0; i < 40; ++i) {
            const auto delay = std::chrono::milliseconds(i % 2 ? 50 : 5);
            fresh.push_back({delay, std::async(std::launch::async, [this, delay, limitMs = replyMs] {
                                 return pingAfterConnect(port_, delay, limitMs);
                             })});
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        int closed5 = 0, closed50 = 0;
        for (Fresh& f : fresh)
            if (replyStatus(f.reply.get()) != 200) ++(f.delay.count() == 5 ? closed5 : closed50);
        EXPECT_EQ(closed5, 0) << "of 20 fresh clients sending 5 ms after their connect";
        EXPECT_EQ(closed50, 0) << "of 20 fresh clients sending 50 ms after their connect";
    }
}

// Eight threads, and an hour's idle limit so that no connection goes by itself: eight clients kept
// between their requests, seven connections that have sent nothing, then twenty new clients
// pinging at once. Waiting for their clients, none of the fifteen holds a thread: every new client
// is answered, and every kept and silent connection is left to its client. Before, a connection
// held a thread from its accept to its end: the new clients queued for the fifteen, and kept ones
// were ended to make room.
class EightThreads : public ConnectionBounds {
protected:
    std::string extraSettings() const override { return R"({"http_threads": 8, "http_limits": {"idle_seconds": 3600}})"; }
};

TEST_F(EightThreads, ConnectionsWaitingForTheirClientsHoldNoThreadANewClientNeeds) {
    const int replyMs = static_cast<int>(scaledLimit(std::chrono::milliseconds(10000)).count());
    const std::string ping = postRequest("/thornwick/test2.php");
    client_->stop();
    std::vector<RawConnection> kept, quiet, fresh;
    for (int i = 0; i < 8; ++i) {
        kept.emplace_back(port_, "127.0.0." + std::to_string(20 + i));
        ASSERT_TRUE(kept.back().send(ping));
        ASSERT_EQ(replyStatus(kept.back().readReply(replyMs)), 200) << i;
    }
    for (int i = 0; i < 7; ++i) quiet.emplace_back(port_, "127.0.0." + std::to_string(30 + i));
    ASSERT_TRUE(waitFor([&] { return server_->waitingConnections() >= 15; })) << server_->waitingConnections();
    for (int i = 0; i < 20; ++i) {
        fresh.emplace_back(port_, "127.0.0." + std::to_string(40 + i));
        ASSERT_TRUE(fresh.back().send(ping));
    }
    for (RawConnection& f : fresh) EXPECT_EQ(replyStatus(f.readReply(replyMs)), 200) << "each new client is answered";
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_TRUE(kept[i].send(ping) && replyStatus(kept[i].readReply(replyMs)) == 200)
            << "kept connection " << i << " was left to its client";
    for (size_t i = 0; i < quiet.size(); ++i)
        EXPECT_TRUE(quiet[i].send(ping) && replyStatus(quiet[i].readReply(replyMs)) == 200)
            << "silent connection " << i << " was left to its client";
}

// Eight threads, each held by a request whose body stopped halfway (its head asked for "100
// Continue", so the server is known to wait on the body once it has sent that).
class EightBodyThreads : public ConnectionBounds {
protected:
    static constexpr const char* kBody = "retention_type=4";
    // A request, from its own address, whose thread waits for the rest of its body.
    RawConnection halfBody(int i) {
        RawConnection c(port_, "127.0.0." + std::to_string(20 + i));
        const std::string request = postRequest("/thornwick/retention_check.php", kBody, "Expect: 100-continue\r\n");
        EXPECT_TRUE(c.send(request.substr(0, request.find("\r\n\r\n") + 4)));
        EXPECT_EQ(replyStatus(c.readReply(replyMs())), 100) << i;
        EXPECT_TRUE(c.send(std::string(kBody, 9)));
        return c;
    }
    static int replyMs() { return static_cast<int>(scaledLimit(std::chrono::milliseconds(10000)).count()); }
    // Eight of them, the first the oldest, then a new client's ping; returns its connection.
    RawConnection fillThreadsThenPing() {
        client_->stop();
        for (int i = 0; i < 8; ++i) held_.push_back(halfBody(i));
        RawConnection fresh(port_, "127.0.0.40");
        EXPECT_TRUE(fresh.send(postRequest("/thornwick/test2.php")));
        return fresh;
    }
    // The rest of the bodies from held_[from] on: each request is answered.
    void finishBodies(size_t from) {
        for (size_t i = from; i < held_.size(); ++i) {
            EXPECT_TRUE(held_[i].send(std::string(kBody + 9)));
            EXPECT_EQ(replyStatus(held_[i].readReply(replyMs())), 200) << i;
        }
    }
    std::vector<RawConnection> held_;
};

// A grace of none: those requests are slow from their first stall. A new client's ping is
// answered, its thread freed by ending the request stalled longest, which is told so with a 503
// and a sentence (the game keeps its copy and may send again); the others are answered once their
// bodies come. Before, the one ended was answered 400, as if its request were malformed.
class EightSlowThreads : public EightBodyThreads {
protected:
    std::string extraSettings() const override { return R"({"http_threads": 8, "http_limits": {"grace_seconds": 0}})"; }
};

TEST_F(EightSlowThreads, ANewClientEndsTheRequestStalledLongestWhichIsToldToTryAgain) {
    RawConnection fresh = fillThreadsThenPing();
    EXPECT_EQ(replyStatus(fresh.readReply(replyMs())), 200);
    const std::string cut = held_[0].readReply(replyMs());
    EXPECT_EQ(replyStatus(cut), 503) << cut;
    EXPECT_NE(cut.find("nothing of it was stored."), std::string::npos) << cut;
    finishBodies(1);
}

// A grace no step of the test outlasts: those requests are still arriving. A new client waits
// for a thread rather than cut one of them, and is answered once their bodies are whole, each of
// them answered too. Before, the room made for it ended one, whose reader took the cut for a
// broken body: 400.
class EightArrivingThreads : public EightBodyThreads {
protected:
    std::string extraSettings() const override { return R"({"http_threads": 8, "http_limits": {"grace_seconds": 600}})"; }
};

TEST_F(EightArrivingThreads, ANewClientWaitsForRequestsStillArrivingRatherThanCutOne) {
    RawConnection fresh = fillThreadsThenPing();
    ASSERT_TRUE(waitFor([&] { return server_->clientsWaitingForThreads() >= 1; })) << "the new client waits for a thread";
    finishBodies(0);
    EXPECT_EQ(replyStatus(fresh.readReply(replyMs())), 200);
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

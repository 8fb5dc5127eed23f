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

// Senders of one byte a second (the start of a head they never finish), or of nothing at all,
// that connect again as soon as the server ends them, from a few loopback addresses: once they
// are all connected the server is full, and every connection it takes in ends another.
class Churn {
public:
    Churn(int port, int senders, const std::vector<std::string>& sources, bool silent)
        : port_(port), sources_(sources), silent_(silent), senders_(static_cast<size_t>(senders)) {
        for (size_t i = 0; i < senders_.size(); ++i) open(i);
        thread_ = std::thread([this] { run(); });
    }
    ~Churn() {
        stop_ = true;
        thread_.join();
        for (Sender& s : senders_)
            if (s.fd >= 0) ::close(s.fd);
    }
    Churn(const Churn&) = delete;
    Churn& operator=(const Churn&) = delete;

    // Connections the server has ended so far.
    size_t ended() const { return ended_; }

private:
    using Clock = std::chrono::steady_clock;
    struct Sender {
        int fd = -1;
        bool connecting = false;
        size_t sent = 0;
        Clock::time_point next;  // its next byte, or its next try to connect
    };
    static constexpr const char* kHead = "POST /thornwick/test2.php HTTP/1.1\r\nHost: t\r\nX-Pad: ";

    void open(size_t i) {
        Sender& s = senders_[i];
        s = Sender{};
        s.next = Clock::now() + std::chrono::seconds(1);
        const int fd = startConnect(port_, sources_[i % sources_.size()]);
        if (fd < 0) return;  // tried again at `next`
        s.fd = fd;
        s.connecting = true;
    }

    void run() {
        std::vector<pollfd> polled;
        std::vector<size_t> whose;
        while (!stop_) {
            polled.clear();
            whose.clear();
            for (size_t i = 0; i < senders_.size(); ++i) {
                if (senders_[i].fd < 0) continue;
                polled.push_back({senders_[i].fd, static_cast<short>(senders_[i].connecting ? POLLOUT : POLLIN), 0});
                whose.push_back(i);
            }
            ::poll(polled.data(), polled.size(), 20);
            const auto now = Clock::now();
            for (size_t k = 0; k < polled.size(); ++k) {
                Sender& s = senders_[whose[k]];
                if (!polled[k].revents) continue;
                int error = 0;
                socklen_t len = sizeof error;
                if (s.connecting && (polled[k].revents & POLLOUT) &&
                    ::getsockopt(s.fd, SOL_SOCKET, SO_ERROR, &error, &len) == 0 && error == 0) {
                    s.connecting = false;
                    continue;
                }
                // Ended by the server (or answered 408, then ended): straight back in.
                ::close(s.fd);
                if (!s.connecting) ++ended_;
                open(whose[k]);
            }
            for (size_t i = 0; i < senders_.size(); ++i) {
                Sender& s = senders_[i];
                if (now < s.next) continue;
                if (s.fd < 0) {
                    open(i);
                } else if (silent_) {
                    s.next += std::chrono::seconds(1);
                } else if (!s.connecting) {
                    const char byte = kHead[s.sent++ % std::strlen(kHead)];
                    s.next += std::chrono::seconds(1);
                    if (::send(s.fd, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT) != 1) {
                        ::close(s.fd);
                        ++ended_;
                        open(i);
                    }
                }
            }
        }
    }

    int port_;
    std::vector<std::string> sources_;
    bool silent_;
    std::vector<Sender> senders_;
    std::atomic<bool> stop_{false};
    std::atomic<size_t> ended_{0};
    std::thread thread_;
};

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
    Churn churn(port_, kSenders, layout.sources, layout.silent);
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

// Eight threads, all taken: a client kept between its requests and seven connections that have
// sent nothing. Twenty more then queue for threads at once: room is made by ending the seven,
// never the kept one. Before, the queue asked for twenty and every connection in its way went.
class EightThreads : public ConnectionBounds {
protected:
    std::string extraSettings() const override { return R"({"http_threads": 8})"; }
};

TEST_F(EightThreads, AQueueForThreadsEndsTheConnectionsThatSentNothingAndKeepsTheAnsweredOne) {
    const int replyMs = static_cast<int>(scaledLimit(std::chrono::milliseconds(10000)).count());
    client_->stop();
    RawConnection kept(port_);
    ASSERT_TRUE(kept.send(postRequest("/thornwick/test2.php")));
    ASSERT_EQ(replyStatus(kept.readReply(replyMs)), 200);
    std::vector<RawConnection> quiet, queued;
    for (int i = 0; i < 7; ++i) quiet.emplace_back(port_, "127.0.0." + std::to_string(20 + i));
    ASSERT_TRUE(waitFor([&] { return server_->waitingConnections() >= 8; }));
    for (int i = 0; i < 20; ++i) queued.emplace_back(port_, "127.0.0." + std::to_string(40 + i));
    for (RawConnection& q : quiet) EXPECT_TRUE(q.endsWithin(replyMs)) << "a connection that sent nothing made room";
    ASSERT_TRUE(kept.send(postRequest("/thornwick/test2.php")));
    EXPECT_EQ(replyStatus(kept.readReply(replyMs)), 200) << "the kept connection was left to its client";
}

// Eight threads, all held by clients kept between their requests, and an hour's idle limit, so
// none of them goes by itself. Three new clients then connect at once: each is answered, room
// made for them by ending the kept connections idle longest, and no more than that. Before, room
// was made for one new client at a time, only while no other connection was ending: the others
// waited for a kept client to leave by itself (here, never; past the bound of 512 held by 600
// clients pinging every 4 s, about 4 s each).
class EightKeptThreads : public ConnectionBounds {
protected:
    std::string extraSettings() const override { return R"({"http_threads": 8, "http_limits": {"idle_seconds": 3600}})"; }
};

TEST_F(EightKeptThreads, NewClientsWaitingTogetherEndAsManyKeptConnectionsTheOldestIdleFirst) {
    const int replyMs = static_cast<int>(scaledLimit(std::chrono::milliseconds(10000)).count());
    const std::string ping = postRequest("/thornwick/test2.php");
    client_->stop();
    // Answered one after the other, each waiting for its next request before the next connects:
    // kept[0] has waited longest (the server counts from its own wait, which a loaded machine may
    // begin a moment after the reply went).
    std::vector<RawConnection> kept;
    for (int i = 0; i < 8; ++i) {
        kept.emplace_back(port_, "127.0.0." + std::to_string(20 + i));
        ASSERT_TRUE(kept.back().send(ping));
        ASSERT_EQ(replyStatus(kept.back().readReply(replyMs)), 200) << i;
        ASSERT_TRUE(waitFor([&] { return server_->waitingConnections() >= static_cast<size_t>(i + 1); })) << i;
    }
    std::vector<RawConnection> fresh;
    for (int i = 0; i < 3; ++i) {
        fresh.emplace_back(port_, "127.0.0." + std::to_string(40 + i));
        ASSERT_TRUE(fresh.back().send(ping));
    }
    for (RawConnection& f : fresh) EXPECT_EQ(replyStatus(f.readReply(replyMs)), 200) << "each new client is answered";
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(kept[i].endsWithin(replyMs)) << "kept connection " << i << " made room";
    // The rest were left to their clients (a connection ended at the same moment as the three, a
    // thread of theirs not back for the next client yet, may go with them: the oldest first).
    bool anyEnded = false;
    for (int i = 7; i >= 3; --i) {
        const bool answered = kept[i].send(ping) && replyStatus(kept[i].readReply(replyMs)) == 200;
        if (i == 7) {
            EXPECT_TRUE(answered) << "the connection answered last was left to its client";
        }
        EXPECT_FALSE(answered && anyEnded) << "kept connection " << i << " outlived a younger one";
        anyEnded = anyEnded || !answered;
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

// Connections as clients really use them: requests pipelined on one connection are all answered,
// in order; a stop still answers the request under way and lets a reply being sent finish, for
// a moment; and no crowd of other connections, busy, idle or stuck halfway through their
// headers, keeps a new client waiting.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "server/core/Tokens.h"
#include "tests/server/ServerFixture.h"
#include "tests/support/BuildSpeed.h"
#include "tests/support/RawConnection.h"

using namespace server_test;

namespace {

class Connections : public ServerFixture {
protected:
    // A raw connection to the server; -1 when it cannot connect.
    int connectRaw() {
        int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port_));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            ::close(s);
            return -1;
        }
        return s;
    }
    static std::string request(const std::string& path, const std::string& body = "") {
        return "POST " + path + " HTTP/1.1\r\nHost: test\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\n\r\n" + body;
    }
    // The level the account's profile holds.
    int64_t storedLevel(const TestAccount& a) {
        return ctx().db->read([&] {
            auto st = ctx().db->prepare("SELECT level FROM profile WHERE user_num = ?");
            st.bind(1, a.userNum);
            return st.step() ? st.i64(0) : 0;
        });
    }
    // Seconds a fresh client waits for one ping.
    double timeOnePing() {
        httplib::Client c("127.0.0.1", port_);
        c.set_connection_timeout(10);
        c.set_read_timeout(10);
        auto t0 = std::chrono::steady_clock::now();
        auto r = c.Post("/thornwick/test2.php", "", "text/plain");
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        EXPECT_TRUE(r && r->status == 200);
        return s;
    }
};

TEST_F(Connections, PipelinedRequestsAreAllAnsweredInOrder) {
    int s = connectRaw();
    ASSERT_GE(s, 0);
    const std::string name = "user_name=" + enc("PipeLiner");
    const std::string all = request("/thornwick/test2.php") + request("/thornwick/no_such_script.php?") +
                            request("/thornwick/user_name_check.php?", name) + request("/thornwick/test2.php");
    ASSERT_EQ(::send(s, all.data(), all.size(), 0), static_cast<ssize_t>(all.size()));
    std::string got;
    char buf[4096];
    timeval tv{5, 0};
    setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    auto statuses = [&] {
        std::vector<std::string> out;
        for (size_t at = got.find("HTTP/1.1 "); at != std::string::npos; at = got.find("HTTP/1.1 ", at + 1))
            out.push_back(got.substr(at + 9, 3));
        return out;
    };
    while (statuses().size() < 4) {
        ssize_t n = ::recv(s, buf, sizeof buf, 0);
        if (n <= 0) break;
        got.append(buf, static_cast<size_t>(n));
    }
    ::close(s);
    EXPECT_EQ(statuses(), (std::vector<std::string>{"200", "404", "200", "200"})) << got;
    EXPECT_NE(got.find("possible_name"), std::string::npos) << "the third answer is the name check's";
}

// A stop ends the connections waiting for their clients at once, but a request under way still
// gets its answer: its write may be committed already, and a client that saw no answer would
// send it again or take it as lost.
TEST_F(Connections, AStopAnswersTheRequestUnderWayAndEndsTheIdleOnes) {
    const TestAccount a = newAccount();
    const int limitMs = static_cast<int>(testing_support::scaledLimit(std::chrono::milliseconds(10000)).count());
    testing_support::RawConnection idle(port_);
    ASSERT_TRUE(idle.send(testing_support::postRequest("/thornwick/test2.php")));
    ASSERT_EQ(testing_support::replyStatus(idle.readReply(limitMs)), 200);
    // The writer is held, so the sync's handler waits inside for its write when the stop comes.
    std::promise<void> holding;
    std::atomic<bool> release{false};
    auto held = std::async(std::launch::async, [&] {
        ctx().db->write([&] {
            holding.set_value();
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    });
    holding.get_future().wait();
    testing_support::RawConnection syncing(port_);
    ASSERT_TRUE(syncing.send(
        testing_support::postRequest("/thornwick/user_data_update.php?", a.triple() + "&user_level=7")));
    while (ctx().db->queuedWrites() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    auto stopping = std::async(std::launch::async, [&] { server_->stop(); });
    const bool idleEnded = idle.endsWithin(limitMs);
    release = true;
    held.get();
    const std::string reply = syncing.readReply(limitMs);
    stopping.get();
    EXPECT_TRUE(idleEnded) << "the idle connection outlived the stop";
    EXPECT_EQ(testing_support::replyStatus(reply), 200) << reply;
    EXPECT_NE(reply.find("user_data_update_complete"), std::string::npos) << reply;
    EXPECT_EQ(storedLevel(a), 7);
}

// A stop that comes while a request's body is still arriving reads no more of it: the request is
// not run, stores nothing, and is told so with a 503 and a sentence, which the game takes for a
// request to send again, not for a malformed one. Before, it was answered 400.
TEST_F(Connections, ARequestWhoseBodyAStopCutsIsToldItStoredNothing) {
    const TestAccount a = newAccount();
    const int limitMs = static_cast<int>(testing_support::scaledLimit(std::chrono::milliseconds(10000)).count());
    client_->stop();
    testing_support::RawConnection c(port_);
    const std::string request = testing_support::postRequest("/thornwick/user_data_update.php?",
                                                             a.triple() + "&user_level=7", "Expect: 100-continue\r\n");
    const size_t head = request.find("\r\n\r\n") + 4;
    ASSERT_TRUE(c.send(request.substr(0, head)));
    // The server waits on the body once it has asked for it.
    ASSERT_EQ(testing_support::replyStatus(c.readReply(limitMs)), 100);
    ASSERT_TRUE(c.send(request.substr(head, 10)));
    auto stopping = std::async(std::launch::async, [&] { server_->stop(); });
    const std::string reply = c.readReply(limitMs);
    stopping.get();
    EXPECT_EQ(testing_support::replyStatus(reply), 503) << reply;
    EXPECT_NE(reply.find("The server is stopping: nothing of this request was stored."), std::string::npos) << reply;
    EXPECT_NE(storedLevel(a), 7);
}

// A reply far larger than the sockets between the server and its client hold, under way when the
// stop comes: it goes out whole to a client that reads on, and a client that never reads keeps
// the stop waiting only for the stop's linger (its reply is then cut). Before, both were cut at
// once.
TEST_F(Connections, AStopLetsTheRepliesBeingSentFinishWithinALinger) {
    const TestAccount a = newAccount();
    std::string save = "{\"pad\":\"";
    while (save.size() < (7u << 20)) save += "0123456789abcdefghijklmnopqrstuvwxyz";
    save += "\"}";
    ASSERT_EQ(call("user_data_save.php?", a.triple() + "&user_data=" + save), srv::tok::SaveComplete);
    const int limitMs = static_cast<int>(testing_support::scaledLimit(std::chrono::milliseconds(30000)).count());
    // Small windows: each reply waits on its client, most of it still to send.
    testing_support::RawConnection reading(port_, "127.0.0.1", 16 * 1024), stalled(port_, "127.0.0.1", 16 * 1024);
    for (testing_support::RawConnection* c : {&reading, &stalled}) {
        ASSERT_TRUE(c->send(testing_support::postRequest("/thornwick/user_data_load.php?", a.triple())));
        pollfd p{c->fd(), POLLIN, 0};
        ASSERT_EQ(::poll(&p, 1, limitMs), 1) << "the reply has begun";
    }
    auto stopping = std::async(std::launch::async, [&] { server_->stop(); });
    // The server stops listening once every wait it ends is ended: the stop is under way.
    for (int s; (s = connectRaw()) >= 0;) {
        ::close(s);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const std::string reply = reading.readReply(limitMs);
    stopping.get();
    EXPECT_EQ(testing_support::replyStatus(reply), 200);
    const size_t head = reply.find("\r\n\r\n");
    EXPECT_TRUE(head != std::string::npos && reply.compare(head + 4, std::string::npos, save) == 0)
        << "the reply went out whole: " << reply.size() << " bytes for a save of " << save.size();
    EXPECT_EQ(stalled.readReply(limitMs), "") << "the stop did not wait on for a client that does not read";
}

TEST_F(Connections, ACrowdOfOtherConnectionsNeverKeepsANewClientWaiting) {
    struct Crowd {
        const char* what;
        int size;
        std::string sends;  // what each crowd connection sends, then it keeps quiet
        bool busy;          // keeps sending requests for as long as the test runs
    };
    const std::vector<Crowd> crowds = {
        {"64 busy keep-alive connections", 64, "", true},
        {"200 idle sockets", 200, "", false},
        {"64 half-sent headers", 64, "POST /thornwick/test2.php HTTP/1.1\r\nHost: test\r\n", false},
    };
    for (const Crowd& c : crowds) {
        SCOPED_TRACE(c.what);
        std::atomic<bool> done{false};
        std::vector<int> sockets;
        std::vector<std::thread> busy;
        if (c.busy) {
            std::atomic<int> running{0};
            for (int i = 0; i < c.size; ++i)
                busy.emplace_back([&] {
                    httplib::Client k("127.0.0.1", port_);
                    k.set_keep_alive(true);
                    ++running;
                    while (!done) k.Post("/thornwick/test2.php", "", "text/plain");
                });
            while (running < c.size) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } else {
            for (int i = 0; i < c.size; ++i) {
                int s = connectRaw();
                ASSERT_GE(s, 0);
                if (!c.sends.empty()) ::send(s, c.sends.data(), c.sends.size(), 0);
                sockets.push_back(s);
            }
        }
        // Every crowd connection is the server's before the new client comes.
        const auto giveUp = std::chrono::steady_clock::now() + testing_support::scaledLimit(std::chrono::seconds(30));
        while (server_->connections() < static_cast<size_t>(c.size) && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_GE(server_->connections(), static_cast<size_t>(c.size));
        // Before, a 65th client waited for a connection to give its thread back: seconds.
        EXPECT_LT(timeOnePing(), 1.0);
        done = true;
        for (auto& t : busy) t.join();
        for (int s : sockets) ::close(s);
    }
}

}  // namespace

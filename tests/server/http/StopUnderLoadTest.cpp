// A stop that comes while clients keep writing: every write the stop leaves stored was answered,
// and every request it leaves unanswered stored nothing, whatever the moment the stop meets it
// at (its request unread on the socket, its body still arriving, its handler running). A request
// it does not answer 200 is closed unanswered, or told with a 503 and a sentence that nothing of
// it was stored: never answered as if it were malformed.
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "tests/server/ServerFixture.h"
#include "tests/support/BuildSpeed.h"
#include "tests/support/RawConnection.h"

using namespace server_test;
using namespace testing_support;

namespace {

class StopUnderLoad : public ServerFixture {
protected:
    // How each client sends its syncs: on one kept connection, on one with the body sent apart
    // from the head (so a stop may find the body still arriving), or on a new connection each.
    enum class Way { Kept, BodyApart, NewEach };
    struct Client {
        TestAccount account;
        Way way = Way::Kept;
        // The newest experience sent, and the newest answered.
        std::atomic<int64_t> sent{0}, answered{0};
        // The reply (status and body) that ended its run, "" when it was closed unanswered.
        std::string last;
    };

    // One client's syncs, each with the next experience, until one goes unanswered (the stop).
    void run(Client& c, const std::atomic<bool>& stopped) {
        const int limitMs = static_cast<int>(scaledLimit(std::chrono::milliseconds(10000)).count());
        RawConnection conn(port_);
        while (!stopped) {
            if (c.way == Way::NewEach) conn = RawConnection(port_);
            if (!conn.connected()) return;
            const int64_t exp = ++c.sent;
            const std::string request = postRequest("/thornwick/user_data_update.php?",
                                                    c.account.triple() + "&user_exp=" + std::to_string(exp));
            const size_t head = request.find("\r\n\r\n") + 4;
            bool sent = true;
            if (c.way == Way::BodyApart) {
                sent = conn.send(request.substr(0, head));
                std::this_thread::yield();
                sent = sent && conn.send(request.substr(head));
            } else {
                sent = conn.send(request);
            }
            const std::string reply = sent ? conn.readReply(limitMs) : std::string();
            if (replyStatus(reply) != 200) {
                if (!reply.empty()) c.last = std::to_string(replyStatus(reply)) + " " + reply.substr(reply.find("\r\n\r\n") + 4);
                return;
            }
            c.answered = exp;
        }
    }

    double storedExp(const TestAccount& a) {
        return ctx().db->read([&] {
            auto st = ctx().db->prepare("SELECT exp FROM profile WHERE user_num = ?");
            st.bind(1, a.userNum);
            return st.step() ? st.f64(0) : 0.0;
        });
    }
};

TEST_F(StopUnderLoad, EveryWriteStoredWasAnsweredAndNoneUnansweredWasStored) {
    constexpr int kRounds = 30;
    std::vector<Client> clients(24);
    for (size_t i = 0; i < clients.size(); ++i) {
        clients[i].account = newAccount();
        clients[i].way = static_cast<Way>(i % 3);
    }
    client_->stop();
    int unansweredSeen = 0, toldSeen = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        if (round > 0) {
            ASSERT_NO_FATAL_FAILURE(startServer(false));
        }
        std::atomic<bool> stopped{false};
        std::vector<std::thread> threads;
        for (Client& c : clients) threads.emplace_back([&] { run(c, stopped); });
        // The stop comes at a different point of the clients' traffic each round.
        auto sentInAll = [&] {
            int64_t n = 0;
            for (const Client& c : clients) n += c.sent;
            return n;
        };
        const int64_t target = sentInAll() + 50 + 17 * round;
        while (sentInAll() < target) std::this_thread::yield();
        server_->stop();
        stopped = true;
        for (auto& t : threads) t.join();
        for (const Client& c : clients) {
            const double stored = storedExp(c.account);
            if (c.sent > c.answered) ++unansweredSeen;
            if (!c.last.empty()) {
                ++toldSeen;
                EXPECT_EQ(c.last, "503 The server is stopping: nothing of this request was stored.");
            }
            EXPECT_EQ(stored, static_cast<double>(c.answered))
                << "way " << static_cast<int>(c.way) << ": sent " << c.sent << ", answered " << c.answered;
        }
        // The next round's first write is the next experience after the one stored.
        for (Client& c : clients) {
            c.sent = c.answered.load();
            c.last.clear();
        }
    }
    RecordProperty("unanswered_at_the_stops", unansweredSeen);
    RecordProperty("told_to_try_again_at_the_stops", toldSeen);
}

}  // namespace

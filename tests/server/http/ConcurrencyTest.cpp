// Many clients at once: every request is answered from a consistent store.
#include <json/json.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "tests/server/ServerFixture.h"
#include "tests/support/BuildSpeed.h"
#include "tests/support/RawConnection.h"

using namespace server_test;

namespace {

class ConcurrentClients : public ServerFixture {};

TEST_F(ConcurrentClients, ParallelSavesSyncsAndActionsAllSucceed) {
    constexpr int kThreads = 16, kRounds = 15;
    std::vector<TestAccount> accounts;
    for (int i = 0; i < kThreads; ++i) accounts.push_back(newAccount());
    std::atomic<int> bad{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            httplib::Client c("127.0.0.1", port_);
            // A loaded machine may take a while over a request: only a lost one fails the test.
            const auto limit = testing_support::scaledLimit(std::chrono::seconds(60));
            c.set_connection_timeout(limit);
            c.set_read_timeout(limit);
            c.set_write_timeout(limit);
            const TestAccount& a = accounts[static_cast<size_t>(t)];
            for (int i = 0; i < kRounds; ++i) {
                std::string save = "{\"round\":" + std::to_string(i) + ",\"owner\":" + std::to_string(a.userNum) + "}";
                auto s = c.Post("/thornwick/user_data_save.php?", a.triple() + "&user_data=" + enc(save), "text/plain");
                auto u = c.Post("/thornwick/user_data_update.php?", a.triple() + "&user_level=" + std::to_string(i),
                                "text/plain");
                auto g = c.Post("/thornwick/online_craft_stone_check.php?", a.pair() + "&stone_type=1", "text/plain");
                if (!s || s->body != "user_data_save_complete") ++bad;
                if (!u || u->body.find("user_data_update_complete") == std::string::npos) ++bad;
                if (!g || g->status != 200) ++bad;
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(bad.load(), 0);
    for (const auto& a : accounts) {
        auto last = ctx().db->read([&] {
            auto st = ctx().db->prepare("SELECT data FROM save_blob WHERE user_num = ? AND slot = 0");
            st.bind(1, a.userNum);
            return st.step() ? st.blob(0) : std::string();
        });
        EXPECT_EQ(last, "{\"round\":" + std::to_string(kRounds - 1) + ",\"owner\":" + std::to_string(a.userNum) + "}");
    }
}

// Writers on a freshly started server, each on its own account, half of them on one kept
// connection and half on a new connection for each request, each sending a body apart from its
// head (as an HTTP client does once its headers are out): syncs and saves of 2 KB. Every one is
// answered 200, in each of three fresh starts. Before, a few in every start were answered 400
// with an empty body: a new connection's first request made room for a client that only looked
// queued (a thread was starting for it), and the room was made by ending a request whose body was
// still arriving.
TEST_F(ConcurrentClients, AFreshServerAnswersEveryWellFormedRequestOfItsWriters) {
    constexpr int kWriters = 16, kRequests = 20;
    std::vector<TestAccount> accounts;
    for (int i = 0; i < kWriters; ++i) accounts.push_back(newAccount());
    const int limitMs = static_cast<int>(testing_support::scaledLimit(std::chrono::milliseconds(60000)).count());
    const std::string save = enc("{\"pad\":\"" + std::string(2000, 'p') + "\"}");
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        client_.reset();
        server_->stop();
        ASSERT_NO_FATAL_FAILURE(startServer(false));
        client_->stop();
        std::atomic<int> notOk{0};
        std::vector<std::string> seen(kWriters);
        std::vector<std::thread> writers;
        for (int t = 0; t < kWriters; ++t) {
            writers.emplace_back([&, t] {
                const TestAccount& a = accounts[static_cast<size_t>(t)];
                testing_support::RawConnection conn(port_);
                for (int i = 0; i < kRequests; ++i) {
                    if (t % 2) conn = testing_support::RawConnection(port_);
                    const std::string request =
                        i % 2 ? testing_support::postRequest("/thornwick/user_data_save.php?", a.triple() + "&user_data=" + save)
                              : testing_support::postRequest("/thornwick/user_data_update.php?",
                                                             a.triple() + "&user_level=" + std::to_string(i));
                    const size_t head = request.find("\r\n\r\n") + 4;
                    const std::string reply = conn.send(request.substr(0, head)) && conn.send(request.substr(head))
                                                  ? conn.readReply(limitMs)
                                                  : std::string();
                    if (testing_support::replyStatus(reply) == 200) continue;
                    ++notOk;
                    seen[static_cast<size_t>(t)] = reply.substr(0, reply.find("\r\n"));
                    conn = testing_support::RawConnection(port_);
                }
            });
        }
        for (auto& w : writers) w.join();
        std::string statuses;
        for (const std::string& s : seen)
            if (!s.empty()) statuses += " [" + s + "]";
        EXPECT_EQ(notOk.load(), 0) << "of " << kWriters * kRequests << ":" << statuses;
    }
}

class SeededServer : public ServerFixture {
protected:
    void SetUp() override {
        seedDir_ = std::make_unique<testing_support::TempDir>();
        seedFile_ = seedDir_->file("seed.json");
        std::ofstream(seedFile_) << R"({"bots": [{"name": "Knight_Bot", "level": 30, "power_max": 1500},
                                                 {"name": "Archer_Bot", "level": 20}],
                                        "arenas": [{"kind": 1}]})";
        ServerFixture::SetUp();
    }
    std::unique_ptr<testing_support::TempDir> seedDir_;
    std::string seedFile_;
};

TEST_F(SeededServer, SeedBotsAreAppliedOnceAndTakeTheirNames) {
    srv::ServerOptions o;
    o.dataDir = dir_->file("seeded");
    o.port = 0;
    o.seedFile = seedFile_;
    for (int run = 0; run < 2; ++run) {
        srv::GameServer s(o);
        s.context().log = [](const std::string&) {};
        auto count = s.context().db->read([&] {
            auto st = s.context().db->prepare("SELECT COUNT(*) FROM account WHERE is_bot = 1");
            st.step();
            return st.i64(0);
        });
        EXPECT_EQ(count, 2) << "run " << run;
        auto level = s.context().db->read([&] {
            auto st = s.context().db->prepare(
                "SELECT p.level FROM profile p JOIN account a ON a.user_num = p.user_num WHERE a.name_key = 'knight_bot'");
            return st.step() ? st.i64(0) : -1;
        });
        EXPECT_EQ(level, 30);
    }
}

}  // namespace

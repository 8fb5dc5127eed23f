// Many clients at once: every request is answered from a consistent store.
#include <json/json.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "tests/server/ServerFixture.h"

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

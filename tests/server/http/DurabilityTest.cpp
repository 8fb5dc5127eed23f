// 32 clients at once on the same few accounts, against the server as its own process: saves,
// progress syncs and reads. No read misses a write answered before it was sent, every reply is
// the one a lone client gets, and every answered write is there after a clean stop and after a
// kill -9 of the server and a restart.
#include <gtest/gtest.h>
#include <httplib.h>
#include <json/json.h>
#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "server/core/Database.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProcessRunner.h"

namespace {

constexpr const char* kClientKey = "abcdefgh1234";
constexpr int kAccounts = 4, kReadersPerAccount = 6;  // with a saver and a syncer each: 32 clients

struct Account {
    int64_t num = 0;
    std::string uuid, backupId;
    std::string triple() const {
        return "user_num=" + std::to_string(num) + "&user_uuid=" + uuid + "&backup_id=" + backupId;
    }
    // The newest save and sync sent, and the newest answered.
    std::atomic<int64_t> saveSent{0}, saveAnswered{0}, syncSent{0}, syncAnswered{0};
};

std::string saveOf(const Account& a, int64_t seq) {
    return "{\"owner\":" + std::to_string(a.num) + ",\"seq\":" + std::to_string(seq) + ",\"pad\":\"" +
           std::string(2000, 'p') + "\"}";
}

int64_t seqOf(const std::string& save) {
    Json::Value v;
    std::istringstream in(save);
    if (!Json::parseFromStream(Json::CharReaderBuilder(), in, &v, nullptr) || !v.isObject()) return -1;
    return v["seq"].asInt64();
}

class ServerUnderLoad : public ::testing::Test {
protected:
    testing_support::TempDir dir;
    testing_support::ChildProcess server;
    int port = 0;
    Account accounts[kAccounts];
    std::string syncReply;  // what a lone client's sync gets back

    void SetUp() override {
        std::ofstream(dir.file("overlay.json"))
            << R"({"client_key":")" << kClientKey << R"(","limits":{"accounts_per_minute_per_source":0}})";
        start();
        httplib::Client c("127.0.0.1", port);
        for (Account& a : accounts) {
            auto r = c.Post("/thornwick/user_name_first.php?",
                            std::string("secret_key=") + kClientKey +
                                "&os_type=OS_LINUX&lan_type=EN&is_paid_version=0&channel=1",
                            "text/plain");
            ASSERT_TRUE(r && r->status == 200);
            Json::Value v;
            std::istringstream in(r->body);
            ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &v, nullptr));
            a.num = v["user_num"].asInt64();
            a.uuid = v["uuid"].asString();
            a.backupId = v["backup_id"].asString();
        }
        auto r = c.Post("/thornwick/user_data_update.php?", accounts[0].triple() + "&user_level=1", "text/plain");
        ASSERT_TRUE(r);
        syncReply = r->body;
        // Answered like any other: on a busy machine the first account's syncer may start only
        // after a saver has ended the run, and level 1 is then its newest answered sync.
        accounts[0].syncSent = accounts[0].syncAnswered = 1;
    }

    void start() {
        std::string line = server.start(testing_support::serverExecutable(),
                                        {"--data", dir.file("data"), "--port", "0", "--settings", dir.file("overlay.json")});
        std::smatch m;
        ASSERT_TRUE(std::regex_search(line, m, std::regex(":(\\d+)"))) << line;
        port = std::stoi(m[1]);
    }
    void killHard() {
        kill(server.pid, SIGKILL);
        waitpid(server.pid, nullptr, 0);
        server.pid = -1;
    }

    // Runs the 32 clients until every saver has sent `saves` saves, or until `stopAfter` saves of
    // the first account were answered (then calls `midway`, which may kill the server).
    void runClients(int64_t saves, int64_t stopAfter, const std::function<void()>& midway) {
        std::atomic<bool> over{false};
        std::atomic<int> badReplies{0}, staleReads{0};
        std::vector<std::thread> threads;
        for (Account& a : accounts) {
            threads.emplace_back([&] {  // saver
                httplib::Client c("127.0.0.1", port);
                const int64_t first = a.saveSent + 1, last = a.saveSent + saves;
                for (int64_t i = first; !over && i <= last; ++i) {
                    a.saveSent = i;
                    auto r = c.Post("/thornwick/user_data_save.php?", a.triple() + "&user_data=" + saveOf(a, i),
                                    "text/plain");
                    if (!r) break;  // the server is gone
                    if (r->body != "user_data_save_complete") ++badReplies;
                    a.saveAnswered = i;
                }
                over = true;
            });
            threads.emplace_back([&] {  // syncer
                httplib::Client c("127.0.0.1", port);
                while (!over) {
                    const int64_t i = ++a.syncSent;
                    auto r = c.Post("/thornwick/user_data_update.php?",
                                    a.triple() + "&user_level=" + std::to_string(i), "text/plain");
                    if (!r) break;
                    if (r->body != syncReply) ++badReplies;
                    a.syncAnswered = i;
                }
            });
            for (int k = 0; k < kReadersPerAccount; ++k)
                threads.emplace_back([&, k] {
                    httplib::Client c("127.0.0.1", port);
                    while (!over) {
                        if (k % 2 == 0) {
                            const int64_t floor = a.saveAnswered;
                            auto r = c.Post("/thornwick/user_data_load.php?", a.triple(), "text/plain");
                            if (!r) break;
                            const int64_t seq = seqOf(r->body);
                            if (floor == 0 && r->body == "no_user_data") continue;
                            if (seq < floor || seq > a.saveSent) ++staleReads;
                        } else {
                            auto r = c.Post("/thornwick/user_backup_id_check.php?", a.triple(), "text/plain");
                            if (!r) break;
                            if (r->body != "backup_id_ok") ++badReplies;
                        }
                    }
                });
        }
        if (midway) {
            while (accounts[0].saveAnswered < stopAfter && !over)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            midway();
        }
        for (auto& t : threads) t.join();
        EXPECT_EQ(badReplies.load(), 0);
        EXPECT_EQ(staleReads.load(), 0) << "a read missed a save answered before it was sent";
    }

    // What the stopped server's files hold for an account: the newest save's number and level.
    std::pair<int64_t, int64_t> stored(const Account& a) {
        srv::Database db(dir.file("data/game.sqlite3"));
        return db.read([&] {
            auto st = db.prepare("SELECT data FROM save_blob WHERE user_num = ? AND slot = 0");
            st.bind(1, a.num);
            const int64_t seq = st.step() ? seqOf(st.blob(0)) : 0;
            auto lv = db.prepare("SELECT level FROM profile WHERE user_num = ?");
            lv.bind(1, a.num);
            return std::make_pair(seq, lv.step() ? lv.i64(0) : 0);
        });
    }
};

// What a clean stop keeps of one client's writes: its newest answered one, or the one it sent
// after that and saw no answer to (the client ends at a request it gets no answer to, its own
// time limit's or the server's end: that write may or may not be stored, but none answered is lost).
void expectNewestKept(int64_t stored, int64_t answered, int64_t sent, const char* what) {
    if (sent > answered)
        EXPECT_TRUE(stored == answered || stored == sent) << what << " " << stored << ", answered " << answered
                                                          << ", sent without an answer " << sent;
    else
        EXPECT_EQ(stored, answered) << what;
}

TEST_F(ServerUnderLoad, AnsweredWritesSurviveACleanStopAndAKill) {
    runClients(40, 0, nullptr);
    server.stop();
    for (const Account& a : accounts) {
        auto [seq, level] = stored(a);
        expectNewestKept(seq, a.saveAnswered, a.saveSent, "save after a clean stop");
        expectNewestKept(level, a.syncAnswered, a.syncSent, "sync after a clean stop");
    }

    start();
    runClients(1000, accounts[0].saveAnswered + 30, [&] { killHard(); });
    for (const Account& a : accounts) {
        auto [seq, level] = stored(a);
        // A write committed as the kill came may not have been answered yet; none answered is lost.
        EXPECT_GE(seq, a.saveAnswered.load()) << "after a kill";
        EXPECT_LE(seq, a.saveSent.load());
        EXPECT_GE(level, a.syncAnswered.load()) << "after a kill";
        EXPECT_LE(level, a.syncSent.load());
    }
    // And the server starts again on what the kill left.
    start();
    httplib::Client c("127.0.0.1", port);
    auto r = c.Post("/thornwick/user_data_load.php?", accounts[1].triple(), "text/plain");
    ASSERT_TRUE(r);
    EXPECT_GE(seqOf(r->body), accounts[1].saveAnswered.load());
}

}  // namespace

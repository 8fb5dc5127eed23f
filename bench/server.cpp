// Requests per second and p99 latency of the local game server at 64 concurrent keep-alive
// connections: the ping (no storage) and the progress sync (a write transaction per request).
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <json/json.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "server/http/GameServer.h"

namespace {

constexpr int kConnections = 64;

struct Account {
    std::string pair, backupId;
};

std::string syncBody(const Account& a) {
    std::string b = "channel=1&device_info=bench&now_version=0&" + a.pair + "&backup_id=" + a.backupId +
                    "&lan_type=EN&user_level=42&user_exp=123456&attack_power_now=999&attack_power_max=1000"
                    "&attack_power_max_all=2000&gold=1235&dia=50&soul_stone=3&upgrade_roll=4&upgrade_roll_h=5"
                    "&blessing=1&exp_potion=2&guild_coin=3&infinity_floor_max=1&reset_count=0&kingdom_stage_max=12"
                    "&free_gacha_count=0&purchase_point=0&unityads_reward_count=0&ticket_purchase_time=0"
                    "&ticket_reward_get_count=0&quest_daily_getreward_totalcount=0&dia_gacha_count=0"
                    "&dia_gacha_count_grocery=0&vip_potion_purchase_count=0&boss_enter_count=0&now_position=0"
                    "&off_reward_count=0&off_reward_admob_count=0&roulette_total=0&roulette_ads_total=0";
    for (int i = 1; i <= 5; ++i) b += "&stone_count_0" + std::to_string(i) + "=0";
    b += "&soul_coin=0&week_total_count=0";
    for (int i = 1; i <= 25; ++i) b += (i < 10 ? "&grocery_0" : "&grocery_") + std::to_string(i) + "=0";
    return b;
}

struct Fixture {
    std::string dir;
    std::unique_ptr<srv::GameServer> server;
    int port = 0;
    std::vector<Account> accounts;

    Fixture() {
        char tmpl[] = "/tmp/thornwick-bench-XXXXXX";
        dir = mkdtemp(tmpl);
        srv::ServerOptions o;
        o.dataDir = dir + "/data";
        o.port = 0;
        std::string overlay = dir + "/overlay.json";
        FILE* f = fopen(overlay.c_str(), "w");
        fputs(R"({"client_key":"benchkey1234","limits":{"accounts_per_minute_per_source":0}})", f);
        fclose(f);
        o.settingsFile = overlay;
        server = std::make_unique<srv::GameServer>(o);
        server->context().log = [](const std::string& line) {
            if (line.find(" 200 ") == std::string::npos) fprintf(stderr, "%s\n", line.c_str());
        };
        port = server->start();
        httplib::Client c("127.0.0.1", port);
        for (int i = 0; i < kConnections; ++i) {
            auto r = c.Post("/thornwick/user_name_first.php?",
                            "secret_key=benchkey1234&os_type=OS_LINUX&lan_type=EN&is_paid_version=0&channel=1",
                            "application/x-www-form-urlencoded");
            Json::Value v;
            std::istringstream in(r ? r->body : "");
            Json::parseFromStream(Json::CharReaderBuilder(), in, &v, nullptr);
            accounts.push_back({"user_num=" + std::to_string(v["user_num"].asInt64()) + "&user_uuid=" +
                                    v["uuid"].asString(),
                                v["backup_id"].asString()});
        }
    }
    ~Fixture() {
        server->stop();
        server.reset();
        std::filesystem::remove_all(dir);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// Runs kConnections clients, each sending `perConnection` requests back to back.
void drive(benchmark::State& state, const std::string& script, bool sync) {
    Fixture& f = fixture();
    const int perConnection = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<std::vector<double>> latencies(kConnections);
        std::atomic<int> failures{0};
        auto started = std::chrono::steady_clock::now();
        std::vector<std::thread> threads;
        for (int t = 0; t < kConnections; ++t) {
            threads.emplace_back([&, t] {
                httplib::Client c("127.0.0.1", f.port);
                c.set_keep_alive(true);
                c.set_tcp_nodelay(true);  // else each body waits out a delayed ACK
                std::string body = sync ? syncBody(f.accounts[static_cast<size_t>(t)]) : std::string();
                latencies[static_cast<size_t>(t)].reserve(static_cast<size_t>(perConnection));
                for (int i = 0; i < perConnection; ++i) {
                    auto t0 = std::chrono::steady_clock::now();
                    auto r = c.Post(script.c_str(), body, "application/x-www-form-urlencoded");
                    auto t1 = std::chrono::steady_clock::now();
                    if (!r || r->status != 200) {
                        ++failures;
                        if (getenv("BENCH_VERBOSE"))
                            fprintf(stderr, "failed: %s\n", r ? std::to_string(r->status).c_str() : httplib::to_string(r.error()).c_str());
                    }
                    latencies[static_cast<size_t>(t)].push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
                }
            });
        }
        for (auto& th : threads) th.join();
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        state.SetIterationTime(seconds);
        std::vector<double> all;
        for (auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
        std::sort(all.begin(), all.end());
        state.counters["requests_per_s"] = static_cast<double>(all.size()) / seconds;
        state.counters["p50_us"] = all[all.size() / 2];
        state.counters["p99_us"] = all[all.size() * 99 / 100];
        state.counters["max_us"] = all.back();
        state.counters["failures"] = failures.load();
    }
}

void BM_Ping64(benchmark::State& state) { drive(state, "/thornwick/test2.php", false); }
void BM_ProgressSync64(benchmark::State& state) { drive(state, "/thornwick/user_data_update.php?", true); }

}  // namespace

BENCHMARK(BM_Ping64)->Arg(500)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgressSync64)->Arg(200)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The local game server under 64 concurrent keep-alive connections: the ping (no storage), the
// progress sync of a real account whose values change every request, and the save upload of a
// long-played account (an 850 KB form body) whose content changes every request, so SQLite
// really writes each time. The server runs as its own process with its shipped request log on
// (to a file beside its data); this process only generates the load. Figures are of the whole
// run, every iteration together: requests per second, p50 and p99 latency, the server's CPU per
// request and the load average before and after. The sync and the save are also measured one at
// a time for the server's CPU per request against its target.
//
// Another build can run beside this one in the same run, each benchmark against both in turn
// (rows labelled "before" and "this build"), so the two see the same machine: wall times are
// only comparable that way, and on a loaded machine only as ratios over repeated rounds. The
// server can be held to the first N cores (the load then runs on the others).
//
//     cmake --build build --target bench_server && ./build/bench/bench_server
//     BENCH_SERVER=/path/to/other/thornwick-server ./build/bench/bench_server   # another build alone
//     # side by side with an older build, three rounds, the server on 8 cores:
//     BENCH_SERVER_BEFORE=/path/to/older/thornwick-server BENCH_SERVER_CORES=8 BENCH_ROUNDS=3 ./build/bench/bench_server
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <json/json.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/LongPlayedRecords.h"
#include "net/C_FORM_BODY.h"
#include "server/core/Deflate.h"
#include "server/core/FormBody.h"
#include "server/core/JsonCheck.h"

namespace {

constexpr int kConnections = 64;
constexpr const char* kClientKey = "benchkey1234";

// ------------------------------------------------------------------------------------ the server

// The cores the server is held to (BENCH_SERVER_CORES=N: the first N), 0 for no limit.
int serverCores() {
    const char* env = getenv("BENCH_SERVER_CORES");
    return env && *env ? atoi(env) : 0;
}

// Puts the calling process on cores [from, to) of those it may use.
void holdToCores(int from, int to) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int c = from; c < to && c < CPU_SETSIZE; ++c) CPU_SET(c, &set);
    if (CPU_COUNT(&set) > 0) sched_setaffinity(0, sizeof set, &set);
}

class ServerProcess {
public:
    explicit ServerProcess(const std::string& binary) : binary_(binary) {
        char tmpl[] = "/tmp/thornwick-bench-server-XXXXXX";
        dir_ = mkdtemp(tmpl);
        std::ofstream(dir_ + "/overlay.json")
            << R"({"client_key":")" << kClientKey << R"(","limits":{"accounts_per_minute_per_source":0}})";
        int out[2];
        if (pipe(out) != 0) std::abort();
        const int cores = serverCores();
        pid_ = fork();
        if (pid_ == 0) {
            if (cores > 0) holdToCores(0, cores);
            dup2(out[1], 1);
            FILE* log = fopen((dir_ + "/server.log").c_str(), "w");
            if (log) dup2(fileno(log), 2);
            close(out[0]);
            execl(binary_.c_str(), binary_.c_str(), "--data", (dir_ + "/data").c_str(), "--port", "0", "--settings",
                  (dir_ + "/overlay.json").c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        FILE* in = fdopen(out[0], "r");
        char line[256] = {0};
        if (!in || !fgets(line, sizeof line, in)) {
            fprintf(stderr, "bench: %s did not start\n", binary_.c_str());
            std::abort();
        }
        const char* colon = strrchr(line, ':');
        port_ = colon ? atoi(colon + 1) : 0;
        fclose(in);
        fprintf(stderr, "bench: server %s on port %d%s, log %s/server.log\n", binary_.c_str(), port_,
                cores > 0 ? (" on cores 0-" + std::to_string(cores - 1)).c_str() : "", dir_.c_str());
    }
    ~ServerProcess() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        std::error_code ec;
        if (!getenv("BENCH_KEEP")) std::filesystem::remove_all(dir_, ec);
    }
    int port() const { return port_; }
    // The database's write-ahead log, whose size the 64-connection runs watch.
    std::string logPath() const { return dir_ + "/data/game.sqlite3-wal"; }
    // User and system CPU time of the whole server process so far (every thread), in seconds.
    double cpuSeconds() const {
        std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Fields after the command name in parentheses: utime and stime are the 12th and 13th.
        std::istringstream rest(text.substr(text.rfind(')') + 2));
        std::string field;
        unsigned long long utime = 0, stime = 0;
        for (int i = 3; i <= 15 && rest >> field; ++i) {
            if (i == 14) utime = std::stoull(field);
            if (i == 15) stime = std::stoull(field);
        }
        return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

private:
    std::string dir_, binary_;
    pid_t pid_ = -1;
    int port_ = 0;
};

struct Account {
    int64_t userNum = 0;
    std::string uuid, backupId;
    std::string triple() const {
        return "user_num=" + std::to_string(userNum) + "&user_uuid=" + uuid + "&backup_id=" + backupId;
    }
};

// ------------------------------------------------------------------------------------ bodies

// The progress sync the client sends every 300 play ticks, for one account at one moment.
std::string syncBody(const Account& a, int64_t n) {
    char values[512];
    std::snprintf(values, sizeof values,
                  "&lan_type=EN&user_level=%lld&user_exp=%lld&attack_power_now=%lld&attack_power_max=%lld"
                  "&attack_power_max_all=%lld&gold=%lld&dia=%lld&soul_stone=%lld&upgrade_roll=%lld",
                  static_cast<long long>(1 + n % 199), static_cast<long long>(n * 37 + 11),
                  static_cast<long long>(900 + n % 500), static_cast<long long>(1000 + n),
                  static_cast<long long>(2000 + 2 * n), static_cast<long long>(1235 + n * 13),
                  static_cast<long long>(50 + n % 90), static_cast<long long>(n % 7), static_cast<long long>(n % 11));
    std::string b = "channel=1&device_info=bench&now_version=0&" + a.triple() + values +
                    "&upgrade_roll_h=5&blessing=1&exp_potion=2&guild_coin=3&infinity_floor_max=1&reset_count=0"
                    "&kingdom_stage_max=12&free_gacha_count=0&purchase_point=0&unityads_reward_count=0"
                    "&ticket_purchase_time=0&ticket_reward_get_count=0&quest_daily_getreward_totalcount=0"
                    "&dia_gacha_count=0&dia_gacha_count_grocery=0&vip_potion_purchase_count=0&boss_enter_count=0"
                    "&now_position=0&off_reward_count=0&off_reward_admob_count=0&roulette_total=0&roulette_ads_total=0";
    for (int i = 1; i <= 5; ++i) b += "&stone_count_0" + std::to_string(i) + "=" + std::to_string((n + i) % 50);
    b += "&soul_coin=0&week_total_count=0";
    for (int i = 1; i <= 25; ++i)
        b += (i < 10 ? "&grocery_0" : "&grocery_") + std::to_string(i) + "=" + std::to_string((n * i) % 1000);
    return b;
}

// The save file of a long-played account, as the save store writes it (styled JSON): every stage
// and quest family filled, 300 item and 100 rune records. The first member holds a fixed-width
// counter that each upload changes.
std::string longPlayedSave(const Account& a) {
    Json::Value s(Json::objectValue);
    s["aa_upload_counter"] = "000000000000";
    char key[96];
    for (int type = 0; type <= 22; ++type)
        for (int stage = 0; stage <= 40; ++stage) {
            std::snprintf(key, sizeof key, "stage_%02d_clear_star_%03d", type, stage);
            s[key] = 3;
            std::snprintf(key, sizeof key, "stage_%02d_clear_time_%03d", type, stage);
            s[key] = 100 + stage * 7 + type;
            std::snprintf(key, sizeof key, "stage_%02d_clear_combo_%03d", type, stage);
            s[key] = 40 + stage;
            for (int m = 1; m <= 3; ++m) {
                std::snprintf(key, sizeof key, "stage_%02d_star_mission_%02d_%03d", type, m, stage);
                s[key] = (stage + m) % 2 == 0;
            }
        }
    for (int q = 1; q <= 40; ++q) s["quest_tutorial_now_value_" + std::to_string(q)] = q * 3;
    for (int c = 0; c < 400; ++c) s["counter_" + std::to_string(c)] = c * 1.25;
    for (int i = 0; i < 300; ++i) s["item"].append(bench::longPlayedItem(i));
    for (int r = 0; r < 100; ++r) s["stone_" + std::to_string(500000 + r)] = bench::longPlayedRune(r);
    s["user_number"] = Json::Int64(a.userNum);
    s["user_uuid"] = a.uuid;
    s["backup_id"] = a.backupId;
    return Json::StyledWriter().write(s);
}

// One connection's save upload: the form body once, and where its counter sits.
struct SaveUpload {
    std::string body;
    size_t counterAt = 0;
    void next(int64_t n) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%012lld", static_cast<long long>(n));
        body.replace(counterAt, 12, digits);
    }
};

SaveUpload saveUpload(const Account& a) {
    SaveUpload u;
    u.body = a.triple() + "&user_data=" + C_FORM_BODY::encode(longPlayedSave(a));
    u.counterAt = u.body.find("000000000000");
    return u;
}

// ------------------------------------------------------------------------------------ the run

// The build measured (0: this one, or BENCH_SERVER) and the one beside it (1: BENCH_SERVER_BEFORE).
const char* serverBinary(int which) {
    const char* env = getenv(which == 0 ? "BENCH_SERVER" : "BENCH_SERVER_BEFORE");
    if (env && *env) return env;
    return which == 0 ? THORNWICK_SERVER_BIN : nullptr;
}

struct Fixture {
    ServerProcess server;
    std::vector<Account> accounts;
    explicit Fixture(const std::string& binary) : server(binary) {
        httplib::Client c("127.0.0.1", server.port());
        for (int i = 0; i < kConnections; ++i) {
            auto r = c.Post("/thornwick/user_name_first.php?",
                            std::string("secret_key=") + kClientKey +
                                "&os_type=OS_LINUX&lan_type=EN&is_paid_version=0&channel=1",
                            "application/x-www-form-urlencoded");
            Json::Value v;
            std::istringstream in(r ? r->body : "");
            Json::parseFromStream(Json::CharReaderBuilder(), in, &v, nullptr);
            accounts.push_back({v["user_num"].asInt64(), v["uuid"].asString(), v["backup_id"].asString()});
        }
    }
};

// Both servers start with the first benchmark, so the second one's start never lands inside a
// measurement; with a core limit this process generates the load from the other cores.
Fixture& fixture(int which = 0) {
    static std::unique_ptr<Fixture> fixtures[2];
    static std::once_flag started;
    std::call_once(started, [] {
        const int cores = serverCores();
        if (cores > 0) holdToCores(cores, CPU_SETSIZE);
        for (int w = 0; w < 2; ++w)
            if (const char* binary = serverBinary(w)) fixtures[w] = std::make_unique<Fixture>(binary);
    });
    return *fixtures[which];
}

double loadAverage() {
    double l[1] = {0};
    return getloadavg(l, 1) == 1 ? l[0] : -1;
}

// A request body for connection t's n-th request.
using BodyFor = std::function<const std::string&(int t, int64_t n)>;

// Which server a benchmark runs against (its second argument), named in its label.
int serverOf(benchmark::State& state) {
    const int which = static_cast<int>(state.range(1));
    state.SetLabel(which == 0 ? "this build" : "before");
    return which;
}

// Request numbers go on from one benchmark (and round) to the next, so every save a server
// stores differs from all it stored before.
int64_t takeRequestNumbers(int which, int64_t count) {
    static std::atomic<int64_t> next[2];
    return next[which].fetch_add(count);
}

void drive(benchmark::State& state, const char* script, const BodyFor& bodyFor, const char* expect) {
    const int which = serverOf(state);
    Fixture& f = fixture(which);
    const int perConnection = static_cast<int>(state.range(0));
    std::vector<double> all;
    double seconds = 0;
    int64_t failures = 0;
    const double loadBefore = loadAverage();
    const double cpuBefore = f.server.cpuSeconds();
    // The log's largest size seen while the load runs: it must stay bounded at full rate.
    std::atomic<bool> loading{true};
    std::atomic<uintmax_t> logMax{0};
    std::thread watcher([&] {
        while (loading) {
            std::error_code ec;
            const uintmax_t size = std::filesystem::file_size(f.server.logPath(), ec);
            if (!ec && size > logMax) logMax = size;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    for (auto _ : state) {
        std::vector<std::vector<double>> latencies(kConnections);
        std::atomic<int64_t> failed{0};
        const int64_t base = takeRequestNumbers(which, perConnection);
        auto started = std::chrono::steady_clock::now();
        std::vector<std::thread> threads;
        for (int t = 0; t < kConnections; ++t) {
            threads.emplace_back([&, t] {
                httplib::Client c("127.0.0.1", f.server.port());
                c.set_keep_alive(true);
                c.set_tcp_nodelay(true);  // else each body waits out a delayed ACK
                c.set_read_timeout(60, 0);
                auto& mine = latencies[static_cast<size_t>(t)];
                mine.reserve(static_cast<size_t>(perConnection));
                for (int i = 0; i < perConnection; ++i) {
                    const std::string& body = bodyFor(t, base + i);
                    auto t0 = std::chrono::steady_clock::now();
                    auto r = c.Post(script, body, "application/x-www-form-urlencoded");
                    auto t1 = std::chrono::steady_clock::now();
                    if (!r || r->status != 200 || (expect && r->body.find(expect) == std::string::npos)) {
                        if (failed++ == 0 && getenv("BENCH_VERBOSE"))
                            fprintf(stderr, "failed: %s %s\n", r ? std::to_string(r->status).c_str() : "no reply",
                                    r ? r->body.substr(0, 80).c_str() : httplib::to_string(r.error()).c_str());
                    }
                    mine.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
                }
            });
        }
        for (auto& th : threads) th.join();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        state.SetIterationTime(s);
        seconds += s;
        failures += failed.load();
        for (auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
    }
    loading = false;
    watcher.join();
    std::sort(all.begin(), all.end());
    state.counters["log_max_mb"] = static_cast<double>(logMax.load()) / (1 << 20);
    state.counters["requests_per_s"] = static_cast<double>(all.size()) / seconds;
    state.counters["p50_ms"] = all[all.size() / 2] / 1000;
    state.counters["p99_ms"] = all[all.size() * 99 / 100] / 1000;
    state.counters["max_ms"] = all.back() / 1000;
    state.counters["requests"] = static_cast<double>(all.size());
    state.counters["server_cpu_us"] = (f.server.cpuSeconds() - cpuBefore) / static_cast<double>(all.size()) * 1e6;
    state.counters["failures"] = static_cast<double>(failures);
    state.counters["load_before"] = loadBefore;
    state.counters["load_after"] = loadAverage();
}

void BM_Ping64(benchmark::State& state) {
    static const std::string empty;
    drive(state, "/thornwick/test2.php", [](int, int64_t) -> const std::string& { return empty; }, nullptr);
}

void BM_ProgressSync64(benchmark::State& state) {
    std::vector<std::string> bodies(kConnections);
    drive(
        state, "/thornwick/user_data_update.php?",
        [&](int t, int64_t n) -> const std::string& {
            const Account& a = fixture(static_cast<int>(state.range(1))).accounts[static_cast<size_t>(t)];
            return bodies[static_cast<size_t>(t)] = syncBody(a, n);
        },
        "user_data_update_complete");
}

void BM_SaveUpload64(benchmark::State& state) {
    std::vector<SaveUpload> uploads;
    for (const Account& a : fixture(static_cast<int>(state.range(1))).accounts) uploads.push_back(saveUpload(a));
    state.counters["body_bytes"] = static_cast<double>(uploads[0].body.size());
    drive(
        state, "/thornwick/user_data_save.php?",
        [&](int t, int64_t n) -> const std::string& {
            SaveUpload& u = uploads[static_cast<size_t>(t)];
            u.next(n);
            return u.body;
        },
        "user_data_save_complete");
}

// The server's CPU for one request, one connection at a time: what the whole server process
// (every thread: the connection, the handler, the writer, the checkpoints) spends per request,
// read from the system's account of it. "of_target" is that against the named target.
void serverCpu(benchmark::State& state, const char* script, const BodyFor& bodyFor, const char* expect,
               double targetSeconds) {
    const int which = serverOf(state);
    Fixture& f = fixture(which);
    httplib::Client c("127.0.0.1", f.server.port());
    c.set_keep_alive(true);
    c.set_tcp_nodelay(true);
    c.set_read_timeout(60, 0);
    const int perIteration = static_cast<int>(state.range(0));
    int64_t failures = 0;
    double cpu = 0;
    int64_t requests = 0;
    for (auto _ : state) {
        int64_t n = takeRequestNumbers(which, perIteration);
        const double before = f.server.cpuSeconds();
        for (int i = 0; i < perIteration; ++i) {
            auto r = c.Post(script, bodyFor(0, n++), "application/x-www-form-urlencoded");
            if (!r || r->status != 200 || (expect && r->body.find(expect) == std::string::npos)) ++failures;
        }
        cpu += f.server.cpuSeconds() - before;
        requests += perIteration;
    }
    const double perRequest = requests ? cpu / static_cast<double>(requests) : 0;
    state.counters["server_cpu_us"] = perRequest * 1e6;
    state.counters["of_target"] = perRequest / targetSeconds;
    state.counters["failures"] = static_cast<double>(failures);
}

void BM_ProgressSyncServerCpu(benchmark::State& state) {
    std::string body;
    serverCpu(
        state, "/thornwick/user_data_update.php?",
        [&](int, int64_t n) -> const std::string& {
            return body = syncBody(fixture(static_cast<int>(state.range(1))).accounts[0], n);
        },
        "user_data_update_complete", 200e-6);
}

void BM_SaveUploadServerCpu(benchmark::State& state) {
    SaveUpload upload = saveUpload(fixture(static_cast<int>(state.range(1))).accounts[0]);
    state.counters["body_bytes"] = static_cast<double>(upload.body.size());
    serverCpu(
        state, "/thornwick/user_data_save.php?",
        [&](int, int64_t n) -> const std::string& {
            upload.next(n);
            return upload.body;
        },
        "user_data_save_complete", 3.5e-3);
}

// The long save's steps inside the server, alone and in this process, one upload's body at a
// time: reading the form (the save decoded), the check that it is one object, and the packing.
void BM_LongSaveSteps(benchmark::State& state) {
    Account a;
    a.userNum = 1;
    a.uuid = "00000000-0000-0000-0000-000000000001";
    a.backupId = "b";
    const SaveUpload upload = saveUpload(a);
    const int step = static_cast<int>(state.range(0));
    const auto form = srv::FormBody::parse(upload.body, "user_data");
    if (!form || !form->find("user_data")) return state.SkipWithError("the body does not read");
    const std::string& save = *form->find("user_data");
    for (auto _ : state) {
        if (step == 0) benchmark::DoNotOptimize(srv::FormBody::parse(upload.body, "user_data"));
        if (step == 1) benchmark::DoNotOptimize(srv::JsonCheck::isOneObject(save));
        if (step == 2) benchmark::DoNotOptimize(srv::Deflate::pack(save));
    }
    state.SetLabel(step == 0 ? "form read" : step == 1 ? "check" : "packing");
    state.counters["save_bytes"] = static_cast<double>(save.size());
}

}  // namespace

BENCHMARK(BM_LongSaveSteps)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The server benchmarks, once a round (BENCH_ROUNDS, 1 by default); with a build beside this one
// each runs against both in turn, the two taking turns at going first.
namespace {
const bool registered = [] {
    struct Entry {
        const char* name;
        void (*run)(benchmark::State&);
        int64_t arg;
        int iterations;
        bool manualTime;
    };
    const Entry entries[] = {
        {"BM_ProgressSyncServerCpu", BM_ProgressSyncServerCpu, 3000, 2, false},
        {"BM_SaveUploadServerCpu", BM_SaveUploadServerCpu, 300, 2, false},
        {"BM_Ping64", BM_Ping64, 1500, 3, true},
        {"BM_ProgressSync64", BM_ProgressSync64, 600, 3, true},
        {"BM_SaveUpload64", BM_SaveUpload64, 40, 3, true},
    };
    const char* roundsEnv = getenv("BENCH_ROUNDS");
    const int rounds = std::max(1, roundsEnv ? atoi(roundsEnv) : 1);
    const int servers = serverBinary(1) ? 2 : 1;
    for (int round = 0; round < rounds; ++round)
        for (const Entry& e : entries)
            for (int k = 0; k < servers; ++k) {
                const int which = (k + round) % servers;
                auto* b = benchmark::RegisterBenchmark(e.name, e.run)
                              ->Args({e.arg, which})
                              ->Iterations(e.iterations)
                              ->Unit(benchmark::kMillisecond);
                if (e.manualTime) b->UseManualTime();
            }
    return true;
}();
}  // namespace

// A new client's first answer while the local server holds a crowd that asks nothing of it: 1,000
// idle connections, 1,000 stopped halfway through their headers and 1,000 stopped early in a
// 100,000-byte body, all at once, from one peer address (127.0.0.1) or spread over twelve. The
// crowd is opened afresh before each timed ping; the figure is the ping's own time, from the
// connect to the answer.
//
// And the same past the server's bound of connections (512 threads) held by honest clients: 530,
// 600 or 1,000 clients from eight addresses, each keeping one connection and pinging on it every
// 4 s (inside the 5-s idle limit), one whose connection the server ended connecting again at its
// next ping, and one waiting 5 s for an answer trying again on a new connection. Twenty fresh
// connections ping one after the other once the crowd is under way, at once or 5 or 50 ms after
// their connect (a request crossing a network); the figures are how many the server closed
// unanswered, and the answered ones' median and worst (and how many waited past 100 ms).
//
// And beside a crowd that sends nothing at all: 2,000 sockets from eight addresses (or one) that
// connect, send nothing and connect again whenever the server closes them, with 0, 400, 600 or
// 2,000 of those honest clients beside them. Ten fresh clients ping one after the other, sending
// at once: the figures are how many got no answer within 30 s, the answered ones' median and
// worst, and the kept clients' own meanwhile: the longest a ping of theirs waited for its answer
// (reconnections included) and how many went 5 s unanswered.
//
//     cmake --build build --target bench_server_crowd && ./build/bench/bench_server_crowd
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/http/GameServer.h"
#include "tests/support/ChurningSenders.h"
#include "tests/support/KeptClients.h"
#include "tests/support/RawConnection.h"

namespace {

constexpr int kEachCrowd = 1000;

class Server {
public:
    Server() {
        char tmpl[] = "/tmp/thornwick-bench-crowd-XXXXXX";
        dir_ = mkdtemp(tmpl);
        srv::ServerOptions o;
        o.dataDir = dir_ + "/data";
        o.port = 0;
        server_ = std::make_unique<srv::GameServer>(o);
        server_->context().log = [](const std::string&) {};
        port_ = server_->start();
    }
    ~Server() {
        server_->stop();
        server_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    int port() const { return port_; }

private:
    std::string dir_;
    std::unique_ptr<srv::GameServer> server_;
    int port_ = 0;
};

std::vector<testing_support::RawConnection> openCrowd(int port, int peers) {
    const std::string halfSent = "POST /thornwick/test2.php HTTP/1.1\r\nHost: t\r\n";
    const std::string slowBody =
        "POST /thornwick/retention_check.php HTTP/1.1\r\nHost: t\r\nContent-Length: 100000\r\n\r\nretention_type=";
    std::vector<testing_support::RawConnection> crowd;
    crowd.reserve(3 * kEachCrowd);
    for (int i = 0; i < 3 * kEachCrowd; ++i) {
        testing_support::RawConnection c(port, peers == 1 ? "127.0.0.1" : "127.0.0." + std::to_string(10 + i % peers));
        if (i % 3 == 1) c.send(halfSent);
        if (i % 3 == 2) c.send(slowBody);
        crowd.push_back(std::move(c));
    }
    return crowd;
}

// The answered pings' median and worst, in milliseconds.
void countAnswers(benchmark::State& state, std::vector<double>& seconds) {
    std::sort(seconds.begin(), seconds.end());
    if (seconds.empty()) return;
    state.counters["median_ms"] = seconds[seconds.size() / 2] * 1000;
    state.counters["worst_ms"] = seconds.back() * 1000;
}

void BM_NewClientAmidCrowd(benchmark::State& state) {
    const int peers = static_cast<int>(state.range(0));
    if (testing_support::raiseOpenFileLimit(6 * kEachCrowd + 2048) < 6 * kEachCrowd + 1024) {
        state.SkipWithError("the open-file limit cannot hold the crowd");
        return;
    }
    Server server;
    double worst = 0;
    for (auto _ : state) {
        auto crowd = openCrowd(server.port(), peers);
        httplib::Client c("127.0.0.1", server.port());
        c.set_read_timeout(60);
        auto t0 = std::chrono::steady_clock::now();
        auto r = c.Post("/thornwick/test2.php", "", "text/plain");
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (!r || r->status != 200) state.SkipWithError("the new client got no answer");
        state.SetIterationTime(s);
        worst = std::max(worst, s);
    }
    state.counters["worst_ms"] = worst * 1000;
}

BENCHMARK(BM_NewClientAmidCrowd)->Arg(1)->Arg(12)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_NewClientAmidKeptClients(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    const auto delay = std::chrono::milliseconds(state.range(1));
    if (testing_support::raiseOpenFileLimit(3 * clients + 2048) < 2 * clients + 1024) {
        state.SkipWithError("the open-file limit cannot hold the clients");
        return;
    }
    Server server;
    testing_support::KeptClients crowd(server.port(), clients, testing_support::loopbackSources(10, 8),
                                       std::chrono::seconds(4));
    // Two beats: every client has pinged, and those past the bound have met it.
    while (crowd.answers() < static_cast<size_t>(2 * clients)) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::vector<double> seconds;
    int closed = 0;
    for (auto _ : state) {
        double s = 0;
        bool answered = false;
        if (delay.count() == 0) {
            // Sends at once: from its connect to its answer.
            httplib::Client c("127.0.0.1", server.port());
            c.set_read_timeout(60);
            auto t0 = std::chrono::steady_clock::now();
            auto r = c.Post("/thornwick/test2.php", "", "text/plain");
            s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            answered = r && r->status == 200;
        } else {
            // Sends `delay` after its connect: from its connect to its answer, less the delay.
            auto t0 = std::chrono::steady_clock::now();
            const std::string reply = testing_support::pingAfterConnect(server.port(), delay, 60000);
            s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0 - delay).count();
            answered = testing_support::replyStatus(reply) == 200;
        }
        if (!answered) ++closed;
        state.SetIterationTime(s);
        if (answered) seconds.push_back(s);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    state.counters["closed_unanswered"] = closed;
    countAnswers(state, seconds);
    state.counters["over_100ms"] =
        static_cast<double>(std::count_if(seconds.begin(), seconds.end(), [](double s) { return s > 0.1; }));
}

// {kept clients, ms from a fresh client's connect to its ping}
BENCHMARK(BM_NewClientAmidKeptClients)
    ->Args({530, 0})
    ->Args({600, 0})
    ->Args({530, 5})
    ->Args({600, 5})
    ->Args({1000, 5})
    ->Args({600, 50})
    ->Args({1000, 50})
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

void BM_NewClientAmidSilentCrowd(benchmark::State& state) {
    constexpr int kSilent = 2000;
    const int kept = static_cast<int>(state.range(0));
    const int addresses = static_cast<int>(state.range(1));
    if (testing_support::raiseOpenFileLimit(3 * (kept + kSilent) + 2048) < 2 * (kept + kSilent) + 1024) {
        state.SkipWithError("the open-file limit cannot hold the crowd");
        return;
    }
    Server server;
    testing_support::ChurningSenders silent(server.port(), kSilent, testing_support::loopbackSources(30, addresses), true);
    std::unique_ptr<testing_support::KeptClients> crowd;
    if (kept > 0) {
        crowd = std::make_unique<testing_support::KeptClients>(server.port(), kept, testing_support::loopbackSources(10, 8),
                                                               std::chrono::seconds(4));
        // Two beats, or as far as the crowd gets within 20 s: every client has pinged, and those
        // past what the server holds have met it.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (crowd->answers() < static_cast<size_t>(2 * kept) && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        crowd->restartFigures();
    } else {
        std::this_thread::sleep_for(std::chrono::seconds(2));
    }
    std::vector<double> seconds;
    int closed = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        const std::string reply = testing_support::pingAfterConnect(server.port(), std::chrono::milliseconds(0), 30000);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(s);
        if (testing_support::replyStatus(reply) == 200) seconds.push_back(s);
        else ++closed;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    state.counters["unanswered"] = closed;
    if (crowd) {
        state.counters["kept_longest_ms"] = static_cast<double>(crowd->longestWait().count()) / 1000;
        state.counters["kept_given_up"] = static_cast<double>(crowd->givenUp());
    }
    countAnswers(state, seconds);
}

// {kept clients, source addresses of the 2,000 that send nothing}
BENCHMARK(BM_NewClientAmidSilentCrowd)
    ->Args({0, 8})
    ->Args({400, 8})
    ->Args({600, 8})
    ->Args({2000, 8})
    ->Args({400, 1})
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace

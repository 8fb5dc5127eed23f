// A new client's first answer while the local server holds a crowd that asks nothing of it: 1,000
// idle connections, 1,000 stopped halfway through their headers and 1,000 stopped early in a
// 100,000-byte body, all at once, from one peer address (127.0.0.1) or spread over twelve. The
// crowd is opened afresh before each timed ping; the figure is the ping's own time, from the
// connect to the answer.
//
// And the same past the server's bound of connections (512 threads) held by honest clients: 530
// or 600 clients from eight addresses, each keeping one connection and pinging on it every 4 s
// (inside the 5-s idle limit), one whose connection the server ended connecting again at its next
// ping, and one waiting 5 s for an answer trying again on a new connection. Twenty fresh
// connections ping one after the other once the crowd is under way; the figures are their median
// and worst (and how many waited past 100 ms).
//
//     cmake --build build --target bench_server_crowd && ./build/bench/bench_server_crowd
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/http/GameServer.h"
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

// Clients that each keep one connection and ping on it at a steady beat, all starting at once,
// from a few source addresses, on one thread. A connection the server ended is opened again at
// its client's next ping (at once when a ping was under way on it), and a ping not answered within
// the client's read time (5 s) goes again at once on a new connection.
class KeptClients {
public:
    KeptClients(int port, int clients, std::vector<std::string> sources, std::chrono::milliseconds beat)
        : port_(port), sources_(std::move(sources)), beat_(beat), clients_(static_cast<size_t>(clients)) {
        const auto start = Clock::now();
        for (Client& c : clients_) c.next = start;
        thread_ = std::thread([this] { run(); });
    }
    ~KeptClients() {
        stop_ = true;
        thread_.join();
        for (Client& c : clients_)
            if (c.fd >= 0) ::close(c.fd);
    }
    KeptClients(const KeptClients&) = delete;
    KeptClients& operator=(const KeptClients&) = delete;

    size_t answers() const { return answers_; }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kGiveUp = std::chrono::seconds(5);
    enum class State { Waiting, Connecting, Asking };
    struct Client {
        int fd = -1;
        State state = State::Waiting;
        std::string got;
        Clock::time_point next;    // its next ping
        Clock::time_point asked;   // when the ping under way went
    };

    void open(size_t i) {
        Client& c = clients_[i];
        c.fd = testing_support::startConnect(port_, sources_[i % sources_.size()]);
        if (c.fd < 0) {
            drop(c);
            c.next = Clock::now() + std::chrono::milliseconds(100);
            return;
        }
        c.state = State::Connecting;
    }
    void drop(Client& c) {
        if (c.fd >= 0) ::close(c.fd);
        c.fd = -1;
        c.state = State::Waiting;
        c.got.clear();
    }
    void ask(Client& c) {
        static const std::string ping = testing_support::postRequest("/thornwick/test2.php");
        c.state = State::Asking;
        c.asked = Clock::now();
        c.got.clear();
        if (::send(c.fd, ping.data(), ping.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(ping.size())) {
            drop(c);
            c.next = Clock::now();
        }
    }
    // Whether `got` holds a whole reply (a head and its Content-Length body).
    static bool whole(const std::string& got) {
        const size_t head = got.find("\r\n\r\n");
        if (head == std::string::npos) return false;
        std::string lower = got.substr(0, head);
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
        const size_t at = lower.find("content-length:");
        const size_t length = at == std::string::npos ? 0 : std::strtoul(lower.c_str() + at + 15, nullptr, 10);
        return got.size() >= head + 4 + length;
    }

    void run() {
        std::vector<pollfd> polled;
        std::vector<size_t> whose;
        while (!stop_) {
            polled.clear();
            whose.clear();
            for (size_t i = 0; i < clients_.size(); ++i) {
                if (clients_[i].fd < 0) continue;
                polled.push_back({clients_[i].fd, static_cast<short>(clients_[i].state == State::Connecting ? POLLOUT : POLLIN), 0});
                whose.push_back(i);
            }
            ::poll(polled.data(), polled.size(), 5);
            for (size_t k = 0; k < polled.size(); ++k) {
                if (!polled[k].revents) continue;
                Client& c = clients_[whose[k]];
                if (c.state == State::Connecting) {
                    int error = 0;
                    socklen_t len = sizeof error;
                    ::getsockopt(c.fd, SOL_SOCKET, SO_ERROR, &error, &len);
                    if (error != 0) {
                        drop(c);
                        c.next = Clock::now() + std::chrono::milliseconds(100);
                    } else {
                        ask(c);
                    }
                    continue;
                }
                char buf[4096];
                const ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
                if (n <= 0) {
                    // Ended by the server: a ping under way goes again at once on a new connection.
                    const bool asking = c.state == State::Asking;
                    drop(c);
                    if (asking) c.next = Clock::now();
                    continue;
                }
                c.got.append(buf, static_cast<size_t>(n));
                if (c.state == State::Asking && whole(c.got)) {
                    c.state = State::Waiting;
                    c.got.clear();
                    ++answers_;
                }
            }
            const auto now = Clock::now();
            for (Client& c : clients_)
                if (c.state == State::Asking && now - c.asked > kGiveUp) {
                    // No answer within the client's read time: it tries again on a new connection.
                    drop(c);
                    c.next = now;
                }
            for (size_t i = 0; i < clients_.size(); ++i) {
                Client& c = clients_[i];
                if (c.state != State::Waiting || now < c.next) continue;
                c.next += beat_;
                if (c.next < now) c.next = now + beat_;
                if (c.fd < 0) open(i);
                else ask(c);
            }
        }
    }

    int port_;
    std::vector<std::string> sources_;
    std::chrono::milliseconds beat_;
    std::vector<Client> clients_;
    std::atomic<bool> stop_{false};
    std::atomic<size_t> answers_{0};
    std::thread thread_;
};

void BM_NewClientAmidKeptClients(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    if (testing_support::raiseOpenFileLimit(3 * clients + 2048) < 2 * clients + 1024) {
        state.SkipWithError("the open-file limit cannot hold the clients");
        return;
    }
    Server server;
    KeptClients crowd(server.port(), clients,
                      {"127.0.0.10", "127.0.0.11", "127.0.0.12", "127.0.0.13", "127.0.0.14", "127.0.0.15",
                       "127.0.0.16", "127.0.0.17"},
                      std::chrono::seconds(4));
    // Two beats: every client has pinged, and those past the bound have met it.
    while (crowd.answers() < static_cast<size_t>(2 * clients)) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::vector<double> seconds;
    for (auto _ : state) {
        httplib::Client c("127.0.0.1", server.port());
        c.set_read_timeout(60);
        auto t0 = std::chrono::steady_clock::now();
        auto r = c.Post("/thornwick/test2.php", "", "text/plain");
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (!r || r->status != 200) state.SkipWithError("the new client got no answer");
        state.SetIterationTime(s);
        seconds.push_back(s);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    std::sort(seconds.begin(), seconds.end());
    if (seconds.empty()) return;
    state.counters["median_ms"] = seconds[seconds.size() / 2] * 1000;
    state.counters["worst_ms"] = seconds.back() * 1000;
    state.counters["over_100ms"] =
        static_cast<double>(std::count_if(seconds.begin(), seconds.end(), [](double s) { return s > 0.1; }));
}

BENCHMARK(BM_NewClientAmidKeptClients)->Arg(530)->Arg(600)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

#pragma once
// Shared pieces of the network tests: stepping the director until main-thread delivery happened
// (bounded by wall-clock time, since the peers run on real threads and processes), and a
// loopback HTTP server on a free port.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/HttpClient.h"
#include "tests/support/EngineFixture.h"

namespace net_test {

class NetFixture : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        eng::HttpClient::destroyInstance();
        eng::HttpClient::setDefaultTransport(nullptr);
        EngineFixture::TearDown();
    }
};

// A gate a server handler waits on until the test opens it (or the server goes away).
class Gate {
public:
    void open() {
        std::lock_guard<std::mutex> lock(m_);
        open_ = true;
        cv_.notify_all();
    }
    void wait() {
        std::unique_lock<std::mutex> lock(m_);
        cv_.wait_for(lock, std::chrono::seconds(20), [this] { return open_; });
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool open_ = false;
};

// cpp-httplib server on 127.0.0.1 and a free port, served from its own thread.
class LoopbackServer {
public:
    httplib::Server& http() { return server_; }
    // Call after registering the handlers.
    bool start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return false;
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 500 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return server_.is_running();
    }
    // Handlers blocked on this gate are let go before the server stops (stop waits for them).
    void openOnStop(Gate& g) { gates_.push_back(&g); }
    ~LoopbackServer() {
        for (Gate* g : gates_) g->open();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    int port() const { return port_; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    std::vector<Gate*> gates_;
    int port_ = -1;
};

// A loopback port with nothing listening on it: bound and closed again.
int closedPort();

}  // namespace net_test

#pragma once
// One client connection as the HTTP library reads and writes it, for as long as the connection
// lives: bytes read ahead stay buffered for the next request, so requests a client pipelines are
// all answered, in order. Every wait has a deadline: the next request must begin within the idle
// time, its request line and headers must arrive within the header time, and each later read or
// write may wait at most the transfer time.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

namespace srv {

class ConnectionStream : public httplib::Stream {
public:
    struct Limits {
        std::chrono::milliseconds idle{5000};
        std::chrono::milliseconds header{5000};
        std::chrono::milliseconds transfer{10000};
    };

    // `running` turns false when the server stops; waits end early then.
    ConnectionStream(int sock, Limits limits, const std::atomic<bool>& running);

    // Waits for the first byte of the next request (it may already be buffered); false when the
    // client closed, stayed idle past the limit, or the server is stopping.
    bool awaitRequest();

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return sock_; }

private:
    using Clock = std::chrono::steady_clock;
    // Waits until the socket is ready (POLLIN or POLLOUT) or the deadline passes.
    bool wait(short events, Clock::time_point deadline) const;
    Clock::time_point readDeadline() const;
    ssize_t fill(Clock::time_point deadline);
    void noteHeaderBytes(const char* p, size_t n);

    int sock_;
    Limits limits_;
    const std::atomic<bool>& running_;
    std::vector<char> buffer_;
    size_t begin_ = 0, end_ = 0;
    bool inHeaders_ = false;  // between a request's first byte and its blank line
    int newlines_ = 0;        // line breaks in a row seen while in the headers
    Clock::time_point headerDeadline_;
    mutable std::string remoteIp_;
    mutable int remotePort_ = -1;
};

}  // namespace srv

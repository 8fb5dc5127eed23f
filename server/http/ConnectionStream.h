#pragma once
// One client connection as the HTTP library reads and writes it, for as long as the connection
// lives: bytes read ahead stay buffered for the next request, so requests a client pipelines are
// all answered, in order. Every wait has a deadline: the next request must begin within the idle
// time, its request line and headers must arrive within the header time and the whole request,
// body included, within the request time (from its first byte, however the bytes trickle in); a
// write may wait at most the transfer time. A reply's small writes (the library sends its status
// line and headers apart from its body) are gathered and go out as one send when the reply is
// done, or before the connection next waits for its client: one packet a small reply, not two.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

namespace srv {

class ConnectionStream : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;
    struct Limits {
        std::chrono::milliseconds idle{5000};
        std::chrono::milliseconds header{5000};
        std::chrono::milliseconds request{10000};
        std::chrono::milliseconds transfer{10000};
    };
    // Where the connection stands, for choosing which one to end when the server is full.
    enum class Phase { Idle, Request };

    // `running` turns false when the server stops; waits end early then.
    ConnectionStream(int sock, Limits limits, const std::atomic<bool>& running);

    // Waits for the first byte of the next request (it may already be buffered); false when the
    // client closed, stayed idle past the limit, or the server is stopping.
    bool awaitRequest();

    // Asks for the connection to end once the current reply is written (a request refused before
    // its body was read: what follows on the connection is no request).
    void endAfterReply() { endAfterReply_ = true; }
    bool endingAfterReply() const { return endAfterReply_; }
    // Sends what the writes gathered; false when the peer is gone. Called once a reply is done.
    bool flush() const;
    // Ends our side and reads and drops what the client still sends, for a moment, so that it
    // reads the reply already written rather than a reset.
    void linger();

    // Whether the connection is blocked on its peer right now (waiting for bytes, or for room to
    // write): idle or slow, never in the middle of running a handler.
    bool waitingOnPeer() const { return waiting_; }
    Phase phase() const { return static_cast<Phase>(phase_.load()); }
    // When the current phase began: the idle wait's start, or the request's first byte.
    Clock::time_point phaseSince() const { return Clock::time_point(Clock::duration(phaseSince_.load())); }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return sock_; }

private:
    // Waits until the socket is ready (POLLIN or POLLOUT) or the deadline passes.
    bool wait(short events, Clock::time_point deadline) const;
    Clock::time_point readDeadline() const;
    ssize_t fill(Clock::time_point deadline);
    void noteHeaderBytes(const char* p, size_t n);
    void enter(Phase p);
    // Sends the bytes as they stand, waiting for room within the transfer limit.
    bool sendAll(const char* ptr, size_t size) const;

    int sock_;
    Limits limits_;
    const std::atomic<bool>& running_;
    std::vector<char> buffer_;
    size_t begin_ = 0, end_ = 0;
    // Written, not yet sent (a wait for the client, even a const one, sends it first).
    mutable std::string pending_;
    mutable bool sendFailed_ = false;
    bool inHeaders_ = false;  // between a request's first byte and its blank line
    int newlines_ = 0;        // line breaks in a row seen while in the headers
    bool endAfterReply_ = false;
    Clock::time_point headerDeadline_, requestDeadline_;
    mutable std::atomic<bool> waiting_{false};
    std::atomic<int> phase_{static_cast<int>(Phase::Idle)};
    std::atomic<Clock::rep> phaseSince_{0};
    mutable std::string remoteIp_;
    mutable int remotePort_ = -1;
};

}  // namespace srv

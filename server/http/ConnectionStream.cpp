#include "server/http/ConnectionStream.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace srv {
namespace {

constexpr size_t kReadAhead = 64 * 1024;
// Writes are gathered up to this much; a larger body goes out as it is, after what came before.
constexpr size_t kGatherBytes = 16 * 1024;
// Long waits are cut into slices so a stopping server is noticed quickly.
constexpr int kSliceMs = 50;
// After a refused request: how long and how much the client may still send before the close.
constexpr auto kLingerTime = std::chrono::seconds(2);
constexpr size_t kLingerBytes = 64u << 20;

// Marks the stream as blocked on its peer for as long as it lives.
class WaitingMark {
public:
    explicit WaitingMark(std::atomic<bool>& flag) : flag_(flag) { flag_ = true; }
    ~WaitingMark() { flag_ = false; }
    WaitingMark(const WaitingMark&) = delete;
    WaitingMark& operator=(const WaitingMark&) = delete;

private:
    std::atomic<bool>& flag_;
};

void nameOf(const sockaddr_storage& addr, std::string& ip, int& port) {
    char host[NI_MAXHOST] = {0};
    char serv[NI_MAXSERV] = {0};
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&addr), sizeof addr, host, sizeof host, serv, sizeof serv,
                    NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host;
        port = std::atoi(serv);
    }
}

}  // namespace

ConnectionStream::ConnectionStream(int sock, Limits limits, const std::atomic<bool>& running)
    : sock_(sock), limits_(limits), running_(running), buffer_(kReadAhead) {
    enter(Phase::Idle);
}

void ConnectionStream::enter(Phase p) {
    phaseSince_ = Clock::now().time_since_epoch().count();
    phase_ = static_cast<int>(p);
}

bool ConnectionStream::wait(short events, Clock::time_point deadline) const {
    WaitingMark mark(waiting_);
    for (;;) {
        if (!running_) return false;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd p{sock_, events, 0};
        int r = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, kSliceMs)));
        if (r > 0) return true;
        if (r < 0 && errno != EINTR) return false;
    }
}

// Reads what the socket holds into the empty buffer, waiting (until the deadline) only when it
// holds nothing yet; 0 at the end of the stream, -1 on a time-out or an error.
ssize_t ConnectionStream::fill(Clock::time_point deadline) {
    // The client may be waiting for what we wrote (a "100 Continue", a reply) before it sends.
    if (!flush()) return -1;
    for (;;) {
        ssize_t n = ::recv(sock_, buffer_.data(), buffer_.size(), MSG_DONTWAIT);
        if (n > 0) {
            begin_ = 0;
            end_ = static_cast<size_t>(n);
            return n;
        }
        if (n == 0) return 0;
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
        if (!wait(POLLIN, deadline)) return -1;
    }
}

bool ConnectionStream::awaitRequest() {
    enter(Phase::Idle);
    if (begin_ == end_ && fill(Clock::now() + limits_.idle) <= 0) return false;
    enter(Phase::Request);
    inHeaders_ = true;
    newlines_ = 0;
    const auto now = Clock::now();
    requestDeadline_ = now + limits_.request;
    headerDeadline_ = std::min(requestDeadline_, now + limits_.header);
    return true;
}

// One deadline for the whole request, not one per read: a client sending a byte now and then
// can keep a connection no longer than the request time.
ConnectionStream::Clock::time_point ConnectionStream::readDeadline() const {
    return inHeaders_ ? headerDeadline_ : requestDeadline_;
}

void ConnectionStream::linger() {
    flush();
    enter(Phase::Idle);
    ::shutdown(sock_, SHUT_WR);
    const auto deadline = Clock::now() + kLingerTime;
    size_t dropped = end_ - begin_;
    begin_ = end_ = 0;
    while (dropped < kLingerBytes) {
        ssize_t n = fill(deadline);
        if (n <= 0) break;  // the client closed too, or the moment passed
        dropped += static_cast<size_t>(n);
        begin_ = end_ = 0;
    }
}

bool ConnectionStream::is_readable() const {
    if (begin_ < end_) return true;
    return flush() && wait(POLLIN, readDeadline());
}

// write() waits for room itself (within the transfer limit) and reports a dead peer.
bool ConnectionStream::is_writable() const { return running_; }

void ConnectionStream::noteHeaderBytes(const char* p, size_t n) {
    for (size_t i = 0; i < n && inHeaders_; ++i) {
        if (p[i] == '\n') {
            if (++newlines_ == 2) inHeaders_ = false;  // the blank line: the body (if any) follows
        } else if (p[i] != '\r') {
            newlines_ = 0;
        }
    }
}

ssize_t ConnectionStream::read(char* ptr, size_t size) {
    if (begin_ == end_) {
        ssize_t n = fill(readDeadline());
        if (n <= 0) return n;
    }
    size_t n = std::min(size, end_ - begin_);
    std::memcpy(ptr, buffer_.data() + begin_, n);
    if (inHeaders_) noteHeaderBytes(ptr, n);
    begin_ += n;
    return static_cast<ssize_t>(n);
}

ssize_t ConnectionStream::write(const char* ptr, size_t size) {
    if (sendFailed_) return -1;
    if (pending_.size() + size <= kGatherBytes) {
        pending_.append(ptr, size);
        return static_cast<ssize_t>(size);
    }
    if (!flush() || !sendAll(ptr, size)) return -1;
    return static_cast<ssize_t>(size);
}

bool ConnectionStream::flush() const {
    if (sendFailed_) return false;
    if (pending_.empty()) return true;
    const bool sent = sendAll(pending_.data(), pending_.size());
    pending_.clear();
    return sent;
}

bool ConnectionStream::sendAll(const char* ptr, size_t size) const {
    size_t done = 0;
    const auto deadline = Clock::now() + limits_.transfer;
    while (done < size) {
        ssize_t n = ::send(sock_, ptr + done, size - done, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // A full send buffer: wait for room, within the transfer limit.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && wait(POLLOUT, deadline)) continue;
        sendFailed_ = true;
        return false;
    }
    return true;
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    // Asked for every request; the peer of a connection never changes.
    if (remotePort_ < 0) {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        if (getpeername(sock_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) nameOf(addr, remoteIp_, remotePort_);
    }
    ip = remoteIp_;
    port = remotePort_;
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    if (getsockname(sock_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) nameOf(addr, ip, port);
}

}  // namespace srv

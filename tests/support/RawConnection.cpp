#include "tests/support/RawConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace testing_support {
namespace {

// A loopback address and port (0: any), as bind and connect take it.
sockaddr_in address(const std::string& ip, int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, ip.c_str(), &a.sin_addr);
    return a;
}

using Clock = std::chrono::steady_clock;

int msLeft(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

constexpr ssize_t kTimedOut = -2;

// Reads what arrives before the deadline into out: >0 bytes read, 0 the end, -1 an error (a
// reset), kTimedOut when nothing came.
ssize_t readSome(int fd, std::string& out, Clock::time_point deadline) {
    pollfd p{fd, POLLIN, 0};
    int left = msLeft(deadline);
    if (left <= 0 || ::poll(&p, 1, left) <= 0) return kTimedOut;
    char buf[16384];
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n > 0) out.append(buf, static_cast<size_t>(n));
    return n;
}

// A socket from `source` to 127.0.0.1:port, connected (or, non-blocking, connecting); -1 when
// it could not be. Its port is chosen at the connect, with the whole address pair known:
// thousands of connections from one address, in several test processes at once, would otherwise
// run out of the ports a bind takes ahead.
int connectFrom(int port, const std::string& source, bool nonBlocking, int receiveBytes = 0) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (nonBlocking ? SOCK_NONBLOCK : 0), 0);
    if (fd < 0) return -1;
    // Before the connect: the window the handshake offers follows it.
    if (receiveBytes > 0) ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBytes, sizeof receiveBytes);
    const int one = 1;
    ::setsockopt(fd, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &one, sizeof one);
    sockaddr_in from = address(source, 0);
    sockaddr_in to = address("127.0.0.1", port);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 && !(nonBlocking && errno == EINPROGRESS))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

RawConnection::RawConnection(int port, const std::string& source, int receiveBytes)
    : fd_(connectFrom(port, source, false, receiveBytes)) {}

RawConnection::~RawConnection() { close(); }

RawConnection::RawConnection(RawConnection&& other) noexcept : fd_(other.fd_), pending_(std::move(other.pending_)) {
    other.fd_ = -1;
}

RawConnection& RawConnection::operator=(RawConnection&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = other.fd_;
        pending_ = std::move(other.pending_);
        other.fd_ = -1;
    }
    return *this;
}

void RawConnection::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool RawConnection::send(const std::string& bytes) {
    size_t done = 0;
    while (fd_ >= 0 && done < bytes.size()) {
        ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return fd_ >= 0;
}

size_t replyLength(const std::string& bytes) {
    const size_t head = bytes.find("\r\n\r\n");
    if (head == std::string::npos) return std::string::npos;
    size_t length = 0;
    // Header names are matched without regard to case, as HTTP has them.
    std::string lower = bytes.substr(0, head);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const size_t at = lower.find("\r\ncontent-length:");
    if (at != std::string::npos) length = std::strtoul(lower.c_str() + at + 17, nullptr, 10);
    return bytes.size() >= head + 4 + length ? head + 4 + length : std::string::npos;
}

std::string RawConnection::readReply(int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (const size_t length = replyLength(pending_); length != std::string::npos) {
            std::string reply = pending_.substr(0, length);
            pending_.erase(0, length);
            return reply;
        }
        if (fd_ < 0 || readSome(fd_, pending_, deadline) <= 0) return "";
    }
}

bool RawConnection::endsWithin(int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (fd_ < 0) return true;
        std::string dropped;
        ssize_t n = readSome(fd_, dropped, deadline);
        if (n == 0 || n == -1) return true;
        if (n == kTimedOut) return false;
    }
}

std::string postRequest(const std::string& path, const std::string& body, const std::string& headers) {
    return "POST " + path + " HTTP/1.1\r\nHost: test\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

int replyStatus(const std::string& reply) {
    if (reply.rfind("HTTP/1.1 ", 0) != 0 || reply.size() < 12) return -1;
    return std::atoi(reply.c_str() + 9);
}

int startConnect(int port, const std::string& source) { return connectFrom(port, source, true); }

std::vector<std::string> loopbackSources(int first, int count) {
    std::vector<std::string> sources;
    for (int i = 0; i < count; ++i) sources.push_back("127.0.0." + std::to_string(first + i));
    return sources;
}

std::string pingAfterConnect(int port, std::chrono::milliseconds delay, int timeoutMs) {
    RawConnection c(port);
    if (!c.connected()) return "";
    // The client's own pace, not a wait for the server: its request is on its way meanwhile.
    std::this_thread::sleep_for(delay);
    if (!c.send(postRequest("/thornwick/test2.php"))) return "";
    return c.readReply(timeoutMs);
}

long raiseOpenFileLimit(long files) {
    rlimit r{};
    if (getrlimit(RLIMIT_NOFILE, &r) != 0) return -1;
    if (r.rlim_cur < static_cast<rlim_t>(files)) {
        r.rlim_cur = std::min<rlim_t>(static_cast<rlim_t>(files), r.rlim_max);
        setrlimit(RLIMIT_NOFILE, &r);
        getrlimit(RLIMIT_NOFILE, &r);
    }
    return static_cast<long>(r.rlim_cur);
}

}  // namespace testing_support

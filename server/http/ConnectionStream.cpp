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

// A whole head at its bound and a line past it: the head must lie whole in the buffer to be
// framed, and no more is ever held for it. Bodies are read ahead as far.
constexpr size_t kBufferBytes = RequestFraming::kHeadBytes + RequestFraming::kLineBytes;
// Writes are gathered up to this much; a larger body goes out as it is, after what came before.
constexpr size_t kGatherBytes = 16 * 1024;
// Long waits are cut into slices so a stopping server is noticed quickly.
constexpr int kSliceMs = 50;
// After a refused request: how long the client may still send before the close.
constexpr auto kLingerTime = std::chrono::seconds(2);
// Once the server stops: how long a reply under way may still wait for room to be sent.
constexpr auto kStopLinger = std::chrono::seconds(5);

// The connection's state word: what it waits for, its phase, the end mark, whether the wait has
// no thread, and the wait count.
constexpr uint64_t kWaitIn = 1, kWaitOut = 2, kWaitBits = kWaitIn | kWaitOut;
constexpr int kPhaseShift = 2;
constexpr uint64_t kPhaseBits = 3u << kPhaseShift, kEndedBit = 1u << 4, kParkedBit = 1u << 5;
constexpr uint64_t kOneWait = uint64_t{1} << 32;

// Changes the bits the connection's own thread owns, keeping the end mark the table may set.
template <class Change>
void update(std::atomic<uint64_t>& state, Change change) {
    uint64_t was = state.load();
    while (!state.compare_exchange_weak(was, change(was))) {
    }
}

// Marks the stream as blocked on its peer, and for what, for as long as it lives; each mark
// counts as a wait of its own.
class WaitingMark {
public:
    WaitingMark(std::atomic<uint64_t>& state, short events) : state_(state) {
        const uint64_t waits = (events & POLLOUT ? kWaitOut : 0) | (events & POLLIN ? kWaitIn : 0);
        update(state_, [&](uint64_t s) { return ((s & ~kWaitBits) | waits) + kOneWait; });
    }
    ~WaitingMark() {
        update(state_, [](uint64_t s) { return s & ~kWaitBits; });
    }
    WaitingMark(const WaitingMark&) = delete;
    WaitingMark& operator=(const WaitingMark&) = delete;

private:
    std::atomic<uint64_t>& state_;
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
    : sock_(sock), limits_(limits), running_(running) {
    enter(Phase::Idle);
    timedOut_ = {408, "a head not whole within its time"};
}

ConnectionStream::~ConnectionStream() {
    ::shutdown(sock_, SHUT_RDWR);
    ::close(sock_);
}

void ConnectionStream::enter(Phase p) {
    phaseSince_ = Clock::now().time_since_epoch().count();
    update(state_, [p](uint64_t s) { return (s & ~kPhaseBits) | (static_cast<uint64_t>(p) << kPhaseShift); });
}

ConnectionStream::Look ConnectionStream::look() const {
    const uint64_t s = state_.load();
    return {static_cast<Phase>((s & kPhaseBits) >> kPhaseShift), (s & kWaitBits) != 0, (s & kWaitOut) != 0,
            (s & kParkedBit) != 0, s};
}

void ConnectionStream::park() {
    // An idle connection costs no buffer: one is made again when bytes come.
    if (begin_ == end_) {
        buffer_.reset();
        begin_ = released_ = end_ = 0;
    }
    update(state_, [](uint64_t s) { return ((s & ~kWaitBits) | kWaitIn | kParkedBit) + kOneWait; });
}

bool ConnectionStream::leaveWait() {
    uint64_t s = state_.load();
    do {
        if (s & kEndedBit) return false;
    } while (!state_.compare_exchange_weak(s, s & ~(kWaitBits | kParkedBit)));
    return true;
}

bool ConnectionStream::ended() const { return (state_.load() & kEndedBit) != 0; }

bool ConnectionStream::endIfStill(const Look& seen) {
    uint64_t expected = seen.word;
    // Fails once the thread has left the wait it was seen in (or was ended already): it is busy
    // with what it found, and is left to it.
    if (!seen.waiting || (expected & kEndedBit) || !state_.compare_exchange_strong(expected, expected | kEndedBit))
        return false;
    // Wakes the thread at once: it finds the mark and reads nothing more.
    ::shutdown(sock_, seen.writing ? SHUT_RDWR : SHUT_RD);
    return true;
}

bool ConnectionStream::wait(short events, Clock::time_point deadline) const {
    WaitingMark mark(state_, events);
    for (;;) {
        // Ended to make room while it waited: nothing more is read or written for it.
        if (ended()) return false;
        if (!running_) {
            // A stopping server ends its waits for clients at once, but a reply under way may
            // still go out, for a moment: cut, it would be lost to a client that did nothing wrong.
            if (!(events & POLLOUT)) return false;
            if (stopLingerEnd_ == Clock::time_point{}) stopLingerEnd_ = Clock::now() + kStopLinger;
            deadline = std::min(deadline, stopLingerEnd_);
        }
        // Rounded up: a wait that gives up has reached its deadline (a time-out is told apart so).
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd p{sock_, events, 0};
        int r = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, kSliceMs)));
        if (r > 0) return true;
        if (r < 0 && errno != EINTR) return false;
    }
}

ssize_t ConnectionStream::fill(Clock::time_point deadline, bool block) {
    // The client may be waiting for what we wrote (a "100 Continue", a reply) before it sends.
    if (!flush()) return -1;
    // Left uninitialised: only the pages the bytes reach cost memory.
    if (!buffer_) buffer_.reset(new char[kBufferBytes]);
    if (begin_ == end_) begin_ = released_ = end_ = 0;
    if (end_ == kBufferBytes && begin_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
        released_ -= begin_;
        end_ -= begin_;
        begin_ = 0;
    }
    // Full of bytes not read yet: what a request still needs to be framed would not fit.
    if (end_ == kBufferBytes) return -1;
    for (;;) {
        // Ended to make room: what came meanwhile is left unread, so no request it holds is run.
        if (ended()) return -1;
        ssize_t n = ::recv(sock_, buffer_.get() + end_, kBufferBytes - end_, MSG_DONTWAIT);
        if (n > 0) {
            end_ += static_cast<size_t>(n);
            return n;
        }
        if (n == 0) return 0;
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
        if (!block) return kNothingYet;
        if (!wait(POLLIN, deadline)) return -1;
    }
}

ConnectionStream::Next ConnectionStream::awaitRequest() {
    // Nothing more is read once the server stops or has ended this connection: a request not
    // begun is never run, so it stores nothing, and one run is always answered.
    if (ended() || !running_) return Next::Closed;
    if (!inHead_) {
        // The library left part of the request before unread: where the next one begins is unknown.
        if (requests_ > 0 && (begin_ != released_ || !framing_.done())) return Next::Closed;
        // A client answered may wait a while to send its next request (keep-alive): its wait
        // begins at the answer, however often it is looked at.
        if (phase() == Phase::Request) enter(Phase::Answered);
        if (begin_ == end_) {
            const ssize_t n = fill({}, false);
            if (n == kNothingYet) return Clock::now() < waitDeadline() ? Next::Waiting : Next::Closed;
            if (n <= 0) return Next::Closed;
        }
        framing_.reset();
        inHead_ = true;
        enter(Phase::Request);
        const auto now = Clock::now();
        requestDeadline_ = now + limits_.request;
        headerDeadline_ = std::min(requestDeadline_, now + limits_.header);
        replyStatus_ = 0;
        shortfall_ = Shortfall::None;
    }
    for (;;) {
        if (const size_t head = framing_.head(buffer_.get() + begin_, end_ - begin_)) {
            released_ = begin_ + head;
            editHead();
            inHead_ = false;
            ++requests_;
            return Next::Request;
        }
        if (framing_.refused()) {
            inHead_ = false;
            return Next::Refused;
        }
        const ssize_t n = fill({}, false);
        if (n > 0) continue;
        // The rest of the head has not come: the connection waits for it with no thread, until
        // its time is up and it is refused.
        if (n == kNothingYet && Clock::now() < headerDeadline_) return Next::Waiting;
        inHead_ = false;
        // A head the client gave up on is not answered.
        return n == kNothingYet ? Next::Refused : Next::Closed;
    }
}

bool ConnectionStream::awaitNext(Clock::time_point until, int yieldFd) const {
    if (!flush()) return false;
    WaitingMark mark(state_, POLLIN);
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return false;
        pollfd p[2] = {{sock_, POLLIN, 0}, {yieldFd, POLLIN, 0}};
        const int r = ::poll(p, 2, static_cast<int>(left));
        if (r > 0) return p[1].revents == 0;
        if (r < 0 && errno != EINTR) return false;
    }
}

ConnectionStream::Clock::time_point ConnectionStream::waitDeadline() const {
    if (phase() == Phase::Closing) return lingerEnd_;
    return inHead_ ? headerDeadline_ : phaseSince() + limits_.idle;
}

void ConnectionStream::editHead() {
    // From the last edit to the first: each moves only the bytes before it, the offsets of the
    // ones before it stay as they were from the head's (new) first byte.
    const auto& edits = framing_.edits();
    for (auto e = edits.rbegin(); e != edits.rend(); ++e) {
        const size_t with = std::strlen(e->with);
        char* const head = buffer_.get() + begin_;
        std::memcpy(head + e->to - with, e->with, with);
        const size_t cut = e->to - with - e->from;
        std::memmove(head + cut, head, e->from);
        begin_ += cut;
    }
}

const RequestFraming::Refusal& ConnectionStream::refusal() const {
    const RequestFraming::Refusal* r = framing_.refused();
    return r ? *r : timedOut_;
}

bool ConnectionStream::linger(size_t bytes) {
    flush();
    enter(Phase::Closing);
    ::shutdown(sock_, SHUT_WR);
    lingerEnd_ = Clock::now() + kLingerTime;
    const size_t buffered = end_ - begin_;
    lingerLeft_ = bytes > buffered ? bytes - buffered : 0;
    begin_ = released_ = end_ = 0;
    return drain();
}

bool ConnectionStream::drain() {
    while (lingerLeft_ > 0) {
        if (!running_ || Clock::now() >= lingerEnd_) return true;
        const ssize_t n = fill({}, false);
        if (n == kNothingYet) return false;
        if (n <= 0) return true;  // the client closed too, or the connection was ended
        lingerLeft_ -= std::min(lingerLeft_, static_cast<size_t>(n));
        begin_ = released_ = end_ = 0;
    }
    return true;
}

bool ConnectionStream::bytesUnread() const {
    char c;
    return ::recv(sock_, &c, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
}

bool ConnectionStream::is_readable() const {
    if (begin_ < released_) return true;
    return flush() && wait(POLLIN, requestDeadline_);
}

// write() waits for room itself (within the transfer limit, or the stop's linger) and reports a
// dead peer.
bool ConnectionStream::is_writable() const { return !sendFailed_; }

// The library reads the head already framed, then the body: each byte of the body is framed
// before it is handed over (a chunked body's own bytes alone), and nothing past the request's
// end ever is: there the stream ends, as far as the library can tell.
ssize_t ConnectionStream::read(char* ptr, size_t size) {
    while (begin_ == released_) {
        if (released_ < end_ && !framing_.done()) {
            const RequestFraming::Framed f = framing_.body(buffer_.get() + released_, end_ - released_);
            // The chunk lines taken leave a gap between the body's bytes and those not framed yet.
            if (f.body < f.taken) {
                std::memmove(buffer_.get() + released_ + f.body, buffer_.get() + released_ + f.taken,
                             end_ - released_ - f.taken);
                end_ -= f.taken - f.body;
            }
            released_ += f.body;
            if (begin_ < released_) break;
        }
        // Malformed framing: the library is told the stream failed, and the connection ends
        // after its reply.
        if (framing_.refused()) {
            shortfall_ = Shortfall::Malformed;
            return -1;
        }
        if (framing_.done()) return 0;
        const ssize_t n = fill(requestDeadline_);
        if (n <= 0) {
            shortfall_ = shortfallOf(n);
            return n;
        }
    }
    const size_t n = std::min(size, released_ - begin_);
    std::memcpy(ptr, buffer_.get() + begin_, n);
    begin_ += n;
    return static_cast<ssize_t>(n);
}

ConnectionStream::Shortfall ConnectionStream::shortfallOf(ssize_t n) const {
    // The server's own doing first: a stop or an end closes the reading side, which reads as the
    // client's end of the stream.
    if (!running_) return Shortfall::Stopped;
    if (ended()) return Shortfall::Ended;
    if (n < 0 && Clock::now() >= requestDeadline_) return Shortfall::Late;
    return Shortfall::Gone;
}

ssize_t ConnectionStream::write(const char* ptr, size_t size) {
    if (sendFailed_) return -1;
    // A reply's status line starts a write of its own ("HTTP/1.1 200 ..."); an interim
    // "100 Continue" is not the reply.
    if (size >= 12 && std::memcmp(ptr, "HTTP/1.", 7) == 0 && ptr[9] >= '2' && ptr[9] <= '9')
        replyStatus_ = (ptr[9] - '0') * 100 + (ptr[10] - '0') * 10 + (ptr[11] - '0');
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
    ip = peer();
    port = remotePort_;
}

const std::string& ConnectionStream::peer() const {
    // Asked for every request; the peer of a connection never changes. Read by the thread that
    // takes the connection in, before any other holds it: once, even when it fails (a client gone
    // already, whose connection ends at its first read).
    if (remotePort_ < 0) {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        remotePort_ = 0;
        if (getpeername(sock_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) nameOf(addr, remoteIp_, remotePort_);
    }
    return remoteIp_;
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    if (getsockname(sock_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) nameOf(addr, ip, port);
}

}  // namespace srv

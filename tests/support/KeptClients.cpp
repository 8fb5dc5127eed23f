/*
 * Runs many pinging clients on one thread with a poll loop. Each client moves from Waiting through
 * Connecting to Asking and back, and a time stamp per client says when its next ping is due. The
 * worker thread alone drives sockets and states once started; the figures other threads read or
 * restart are atomics. A ping's round runs from its first send to its answer, across any
 * reconnects in between.
 */
#include "tests/support/KeptClients.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "tests/support/RawConnection.h"

namespace testing_support {
namespace {

constexpr auto kGiveUp = std::chrono::seconds(5);

}  // namespace

KeptClients::KeptClients(int port, int clients, std::vector<std::string> sources, std::chrono::milliseconds beat)
    : port_(port), sources_(std::move(sources)), beat_(beat), clients_(static_cast<size_t>(clients)) {
    // Their pings spread evenly over the beat, as clients that came at their own times would be.
    const auto start = Clock::now();
    const auto n = static_cast<long>(clients_.size());
    // With a beat of 1000 ms and 4 clients the first pings fall at 0, 250, 500 and 750 ms.
    for (size_t i = 0; i < clients_.size(); ++i) clients_[i].next = start + beat_ * static_cast<long>(i) / n;
    // Started last, since run() uses the clients and their due times at once.
    thread_ = std::thread([this] { run(); });
}

KeptClients::~KeptClients() {
    stop_ = true;
    // The thread must be gone before the sockets are closed, as run() still polls and closes them.
    // The 5 ms poll limit lets it see the stop flag soon.
    thread_.join();
    for (Client& c : clients_)
        if (c.fd >= 0) ::close(c.fd);
}

size_t KeptClients::leastAnswered() const {
    size_t least = SIZE_MAX;
    for (const Client& c : clients_) least = std::min(least, c.answered.load());
    return clients_.empty() ? 0 : least;
}

namespace {

long long nowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

std::chrono::microseconds KeptClients::longestWait() const {
    long long longest = longestWaitUs_;
    const long long now = nowUs();
    // The start is read once into a local: an answer may set it to 0 at any moment, and a second
    // read would then give a huge wait.
    for (const Client& c : clients_)
        if (const long long start = c.roundStartUs; start > 0) longest = std::max(longest, now - start);
    return std::chrono::microseconds(longest);
}

void KeptClients::restartFigures() {
    // A ping out now counts from here.
    const long long now = nowUs();
    // Swapped only if the value is still the one read, so a ping answered in between stays ended
    // and is not marked as out again.
    for (Client& c : clients_)
        if (long long start = c.roundStartUs; start > 0) c.roundStartUs.compare_exchange_strong(start, now);
    longestWaitUs_ = 0;
    givenUp_ = 0;
}

void KeptClients::open(size_t i) {
    Client& c = clients_[i];
    // Sources are dealt out in turn: with 3 of them, client 4 takes number 4 % 3 = 1. The list
    // must not be empty.
    c.fd = startConnect(port_, sources_[i % sources_.size()]);
    if (c.fd < 0) {
        drop(c);
        c.next = Clock::now() + std::chrono::milliseconds(100);
        return;
    }
    c.state = State::Connecting;
}

// Leaves the due time and the round's start alone, so the caller decides when to retry and the
// wait goes on counting.
void KeptClients::drop(Client& c) {
    if (c.fd >= 0) ::close(c.fd);
    c.fd = -1;
    c.state = State::Waiting;
    c.got.clear();
}

void KeptClients::ask(Client& c) {
    static const std::string ping = postRequest("/thornwick/test2.php");
    c.state = State::Asking;
    c.asked = Clock::now();
    c.got.clear();
    // A partial send is treated like a failed one. MSG_NOSIGNAL keeps a connection closed by the
    // server from killing the process with SIGPIPE.
    if (::send(c.fd, ping.data(), ping.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(ping.size())) {
        drop(c);
        c.next = Clock::now();
    }
}

void KeptClients::run() {
    std::vector<pollfd> polled;
    std::vector<size_t> whose;
    while (!stop_) {
        polled.clear();
        whose.clear();
        for (size_t i = 0; i < clients_.size(); ++i) {
            if (clients_[i].fd < 0) continue;
            // A pending connect reports its end as writable. Idle clients are polled for reading
            // too, which is how a close by the server is noticed between pings.
            polled.push_back({clients_[i].fd, static_cast<short>(clients_[i].state == State::Connecting ? POLLOUT : POLLIN), 0});
            whose.push_back(i);
        }
        ::poll(polled.data(), polled.size(), 5);
        for (size_t k = 0; k < polled.size(); ++k) {
            if (!polled[k].revents) continue;
            Client& c = clients_[whose[k]];
            if (c.state == State::Connecting) {
                // Writable means only that the connect has ended; SO_ERROR tells whether it
                // succeeded.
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
            // A reply may arrive in pieces, so the text gathered so far is tested after each read.
            if (c.state == State::Asking && replyLength(c.got) != std::string::npos) {
                c.state = State::Waiting;
                c.got.clear();
                // Ends the round and takes its first send time in one step: a ping given up after
                // 5 s and answered 0.2 s into its retry counts as 5.2 s.
                const long long waited = nowUs() - c.roundStartUs.exchange(0);
                if (waited > longestWaitUs_) longestWaitUs_ = waited;
                ++c.answered;
                ++answers_;
            }
        }
        const auto now = Clock::now();
        for (Client& c : clients_)
            if (c.state == State::Asking && now - c.asked > kGiveUp) {
                // No answer within the client's read time: it tries again on a new connection.
                ++givenUp_;
                drop(c);
                c.next = now;
            }
        for (size_t i = 0; i < clients_.size(); ++i) {
            Client& c = clients_[i];
            if (c.state != State::Waiting || now < c.next) continue;
            // Set only when no round is open, so a retry keeps the time of the first send.
            if (c.roundStartUs == 0) c.roundStartUs = nowUs();
            // Steps from the due time and not from now, so small delays do not add up; a client
            // more than a beat behind skips the missed ones. This comes before open() and ask() so
            // that the retry time they set on failure stands.
            c.next += beat_;
            if (c.next < now) c.next = now + beat_;
            // With no connection, this only starts the connect; run() sends the ping once it is
            // up.
            if (c.fd < 0) open(i);
            else ask(c);
        }
    }
}

}  // namespace testing_support

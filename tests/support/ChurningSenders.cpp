/*
 * Keeps a fixed number of loopback connections busy from one thread, with a poll loop that spots
 * finished connects and closed sockets and a timed pass that sends bytes or retries. The
 * constructor opens the sockets before the thread starts and the destructor closes them after
 * joining it, so the sender list needs no lock; only the stop flag and the ended count are shared,
 * and both are atomic.
 */
#include "tests/support/ChurningSenders.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "tests/support/RawConnection.h"

namespace testing_support {
namespace {

// No blank line occurs in it, not even where it wraps from the end back to the start, so the head
// never completes.
constexpr const char* kHead = "POST /thornwick/test2.php HTTP/1.1\r\nHost: t\r\nX-Pad: ";

}  // namespace

ChurningSenders::ChurningSenders(int port, int senders, std::vector<std::string> sources, bool silent)
    : port_(port), sources_(std::move(sources)), silent_(silent), senders_(static_cast<size_t>(senders)) {
    for (size_t i = 0; i < senders_.size(); ++i) open(i);
    thread_ = std::thread([this] { run(); });
}

ChurningSenders::~ChurningSenders() {
    stop_ = true;
    thread_.join();
    for (Sender& s : senders_)
        if (s.fd >= 0) ::close(s.fd);
}

// Overwrites the sender without closing its old socket, so callers close that first. The address
// is picked by index modulo the list, which must therefore not be empty.
void ChurningSenders::open(size_t i) {
    Sender& s = senders_[i];
    s = Sender{};
    s.next = Clock::now() + std::chrono::seconds(1);
    const int fd = startConnect(port_, sources_[i % sources_.size()]);
    if (fd < 0) return;  // tried again at `next`
    s.fd = fd;
    s.connecting = true;
}

void ChurningSenders::run() {
    std::vector<pollfd> polled;
    std::vector<size_t> whose;
    while (!stop_) {
        polled.clear();
        whose.clear();
        for (size_t i = 0; i < senders_.size(); ++i) {
            if (senders_[i].fd < 0) continue;
            polled.push_back({senders_[i].fd, static_cast<short>(senders_[i].connecting ? POLLOUT : POLLIN), 0});
            whose.push_back(i);
        }
        ::poll(polled.data(), polled.size(), 20);
        const auto now = Clock::now();
        for (size_t k = 0; k < polled.size(); ++k) {
            Sender& s = senders_[whose[k]];
            if (!polled[k].revents) continue;
            int error = 0;
            socklen_t len = sizeof error;
            // Writable alone does not mean connected: SO_ERROR must also read 0, otherwise the
            // attempt failed.
            if (s.connecting && (polled[k].revents & POLLOUT) &&
                ::getsockopt(s.fd, SOL_SOCKET, SO_ERROR, &error, &len) == 0 && error == 0) {
                s.connecting = false;
                continue;
            }
            // Ended by the server (or answered 408, then ended): straight back in.
            ::close(s.fd);
            // A connect that failed was never a connection, so it is not counted.
            if (!s.connecting) ++ended_;
            open(whose[k]);
        }
        for (size_t i = 0; i < senders_.size(); ++i) {
            Sender& s = senders_[i];
            if (now < s.next) continue;
            if (s.fd < 0) {
                open(i);
            } else if (silent_) {
                s.next += std::chrono::seconds(1);
            } else if (!s.connecting) {
                // While a connect is pending, next stays in the past, so the first byte goes out
                // in the pass that sees it finished.
                const char byte = kHead[s.sent++ % std::strlen(kHead)];
                s.next += std::chrono::seconds(1);
                // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE in the test process, and
                // MSG_DONTWAIT keeps one full socket from stalling the rest.
                if (::send(s.fd, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT) != 1) {
                    ::close(s.fd);
                    ++ended_;
                    open(i);
                }
            }
        }
    }
}

}  // namespace testing_support

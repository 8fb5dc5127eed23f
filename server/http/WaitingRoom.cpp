#include "server/http/WaitingRoom.h"

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace srv {
namespace {

// How often the room's thread looks at the waits that ran out, and ticks, at the longest.
constexpr auto kSlice = std::chrono::milliseconds(50);
constexpr int kEventsAtOnce = 256;

}  // namespace

WaitingRoom::WaitingRoom(Hooks hooks) : hooks_(std::move(hooks)) {
    epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
    wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (epoll_ < 0 || wake_ < 0) throw std::runtime_error("the connections' waiting room cannot be made");
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.ptr = nullptr;  // the stop's wake
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &ev);
    thread_ = std::thread([this] { run(); });
}

WaitingRoom::~WaitingRoom() {
    stop();
    ::close(epoll_);
    ::close(wake_);
}

void WaitingRoom::park(Connection c) {
    ConnectionStream* stream = c.get();
    const bool endWhenDue = stream->phase() != ConnectionStream::Phase::Request;
    const auto deadline = stream->waitDeadline();
    // From here the table may end it: whoever finds it next ends it then.
    stream->park();
    std::unique_lock<std::mutex> lock(mutex_);
    if (stopping_) {
        lock.unlock();
        release(std::move(c), false);
        return;
    }
    const uint64_t serial = ++serial_;
    const int fd = stream->socket();
    parked_[stream] = {std::move(c), serial, endWhenDue};
    due_.push({deadline, serial, stream});
    // Armed for one wake (whoever takes it over arms it again when it parks it next), under the
    // lock: nothing takes it out, nor ends it, before it is armed.
    epoll_event ev{};
    ev.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT;
    ev.data.ptr = stream;
    if (::epoll_ctl(epoll_, EPOLL_CTL_MOD, fd, &ev) != 0 && errno == ENOENT) ::epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &ev);
}

void WaitingRoom::release(Connection c, bool read) {
    if (c->leaveWait() && read) hooks_.ready(std::move(c));
    else hooks_.ended(std::move(c));
}

void WaitingRoom::run() {
    epoll_event events[kEventsAtOnce];
    std::vector<std::pair<Connection, bool>> due;
    for (;;) {
        int timeout = static_cast<int>(kSlice.count());
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) return;
            if (!due_.empty()) {
                const auto left = std::chrono::ceil<std::chrono::milliseconds>(due_.top().at - Clock::now()).count();
                timeout = static_cast<int>(std::clamp<long long>(left, 0, timeout));
            }
        }
        const int n = ::epoll_wait(epoll_, events, kEventsAtOnce, timeout);
        for (int i = 0; i < n; ++i) {
            auto* stream = static_cast<ConnectionStream*>(events[i].data.ptr);
            if (!stream) continue;  // the stop: seen at the top
            Connection c;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                const auto it = parked_.find(stream);
                // Taken out already (its time ran out just before its bytes came).
                if (it == parked_.end()) continue;
                c = std::move(it->second.connection);
                parked_.erase(it);
            }
            // A client gone with nothing more to read ends here: no thread is woken to learn it.
            const bool gone = (events[i].events & (EPOLLRDHUP | EPOLLHUP | EPOLLERR)) && !c->bytesUnread();
            release(std::move(c), !gone);
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            const auto now = Clock::now();
            while (!due_.empty() && due_.top().at <= now) {
                const Due d = due_.top();
                due_.pop();
                const auto it = parked_.find(d.stream);
                // A wait of its own that ended before (its client sent since) is no longer due.
                if (it == parked_.end() || it->second.serial != d.serial) continue;
                due.emplace_back(std::move(it->second.connection), !it->second.endWhenDue);
                parked_.erase(it);
            }
        }
        // A head still arriving is read for once more, to be refused; an idle or closing one ends.
        for (auto& [c, read] : due) release(std::move(c), read);
        due.clear();
        if (hooks_.tick) hooks_.tick();
    }
}

void WaitingRoom::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return;
        stopping_ = true;
    }
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t woke = ::write(wake_, &one, sizeof one);
    thread_.join();
    std::vector<Connection> left;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& [stream, p] : parked_) left.push_back(std::move(p.connection));
        parked_.clear();
        due_ = {};
    }
    for (Connection& c : left) release(std::move(c), false);
}

size_t WaitingRoom::size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return parked_.size();
}

}  // namespace srv

#pragma once
// The connections waiting for their clients with no thread of their own: just accepted and
// silent yet, answered and kept for their next request, with a head still arriving, or dropping
// what a refused client still sends. One thread
// watches them all (epoll): a connection whose client has sent goes on to a thread, in the order
// the bytes came, so a crowd of connections that send nothing, however fast it comes back, holds
// no thread a client that sends would wait for. A connection whose wait runs out goes on too (a
// head still arriving, to be refused), or is ended (the idle time past with nothing sent, or the
// drain after a refusal over); so is one the table ended while it waited, or whose client left.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <queue>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/http/ConnectionStream.h"

namespace srv {

class WaitingRoom {
public:
    using Connection = std::shared_ptr<ConnectionStream>;
    struct Hooks {
        // A connection to read for, on a thread: its client has sent, or its head's time is up.
        std::function<void(Connection)> ready;
        // A connection to end: it stayed idle past its time, was ended while it waited, or the
        // server is stopping.
        std::function<void(Connection)> ended;
        // Every few tens of milliseconds, from the room's thread (the server looks then whether
        // clients still wait for a thread).
        std::function<void()> tick;
    };

    explicit WaitingRoom(Hooks hooks);
    ~WaitingRoom();
    WaitingRoom(const WaitingRoom&) = delete;
    WaitingRoom& operator=(const WaitingRoom&) = delete;

    // The connection waits here for its client's bytes, until its waitDeadline(). Once the room
    // has stopped, it is ended at once instead.
    void park(Connection c);
    // Ends every connection waiting here, and each one parked after; joins the room's thread.
    void stop();
    // Connections waiting here now.
    size_t size() const;

private:
    using Clock = ConnectionStream::Clock;
    struct Parked {
        Connection connection;
        uint64_t serial;  // which of its waits this is
        bool endWhenDue;  // ended, not read for, when its time runs out
    };
    struct Due {
        Clock::time_point at;
        uint64_t serial;
        ConnectionStream* stream;
        bool operator>(const Due& o) const { return at > o.at; }
    };
    void run();
    // Takes the connection out of the room for `then`: read for it, or end it when it was ended
    // while it waited.
    void release(Connection c, bool read);

    Hooks hooks_;
    int epoll_ = -1;
    int wake_ = -1;  // an eventfd: the stop wakes the thread through it
    mutable std::mutex mutex_;
    std::unordered_map<ConnectionStream*, Parked> parked_;
    std::priority_queue<Due, std::vector<Due>, std::greater<Due>> due_;
    uint64_t serial_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace srv

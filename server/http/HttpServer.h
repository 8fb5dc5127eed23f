#pragma once
// The HTTP library's server with the connection handling the game server needs: each connection
// keeps one ConnectionStream for all its requests (pipelined requests are answered in order), and
// waits are bounded by the idle, header and transfer limits rather than the library's.
#include <httplib.h>

#include <atomic>
#include <mutex>
#include <set>

#include "server/http/ConnectionStream.h"

namespace srv {

class HttpServer : public httplib::Server {
public:
    explicit HttpServer(ConnectionStream::Limits limits = {}) : limits_(limits) {}

    // The library listens with a backlog of 5: a burst of clients connecting at once would see
    // dropped SYNs and second-long stalls. Widened once bound.
    void widenBacklog(int backlog);
    // Ends every connection's waits, then stops listening and joins the connection threads.
    void shutdown();

private:
    bool process_and_close_socket(socket_t sock) override;

    ConnectionStream::Limits limits_;
    std::atomic<bool> running_{true};
    std::mutex openMutex_;
    std::set<socket_t> open_;  // connections being served, woken at shutdown
};

}  // namespace srv

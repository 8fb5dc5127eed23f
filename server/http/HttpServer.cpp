#include "server/http/HttpServer.h"

#include <sys/socket.h>
#include <unistd.h>

namespace srv {
namespace {
// A connection is closed after this many requests (the client opens a new one as it needs).
constexpr size_t kRequestsPerConnection = 100000;
}  // namespace

void HttpServer::widenBacklog(int backlog) {
    // Calling listen() again on a listening socket only updates its backlog.
    ::listen(svr_sock_, backlog);
}

void HttpServer::shutdown() {
    running_ = false;
    {
        // Wakes every connection waiting for its client, so stopping never waits out a time-out.
        std::lock_guard<std::mutex> lock(openMutex_);
        for (socket_t s : open_) ::shutdown(s, SHUT_RDWR);
    }
    if (is_running()) stop();
}

bool HttpServer::process_and_close_socket(socket_t sock) {
    {
        std::lock_guard<std::mutex> lock(openMutex_);
        open_.insert(sock);
    }
    ConnectionStream stream(sock, limits_, running_);
    bool ok = false;
    for (size_t served = 0; served < kRequestsPerConnection && stream.awaitRequest(); ++served) {
        bool closed = false;
        ok = process_request(stream, served + 1 == kRequestsPerConnection, closed, nullptr);
        if (!ok || closed) break;
    }
    {
        std::lock_guard<std::mutex> lock(openMutex_);
        open_.erase(sock);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
}

}  // namespace srv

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
    if (is_running()) stop();
}

bool HttpServer::process_and_close_socket(socket_t sock) {
    ConnectionStream stream(sock, limits_, running_);
    bool ok = false;
    for (size_t served = 0; served < kRequestsPerConnection && stream.awaitRequest(); ++served) {
        bool closed = false;
        ok = process_request(stream, served + 1 == kRequestsPerConnection, closed, nullptr);
        if (!ok || closed) break;
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
}

}  // namespace srv

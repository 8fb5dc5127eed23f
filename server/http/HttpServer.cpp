#include "server/http/HttpServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include "server/http/ThreadsOnDemand.h"

namespace srv {
namespace {
// A connection is closed after this many requests (the client opens a new one as it needs).
constexpr size_t kRequestsPerConnection = 100000;
// The connection this thread serves, for endConnectionAfterReply().
thread_local ConnectionStream* tServing = nullptr;
// Whether the request this thread serves reached the server's own hooks.
thread_local bool tHandled = false;

const char* reasonPhrase(int status) {
    switch (status) {
        case 400: return "Bad Request";
        case 408: return "Request Timeout";
        case 414: return "URI Too Long";
        case 431: return "Request Header Fields Too Large";
        default: return "Error";
    }
}
}  // namespace

void HttpServer::configure(ConnectionStream::Limits limits, Bounds bounds) {
    limits_ = limits;
    table_.setBounds(bounds.threads, bounds.perPeer, bounds.grace);
    const size_t threads = bounds.threads;
    // A thread per connection, started when the connection is accepted (up to the ceiling); at
    // the ceiling, the oldest idle or slow connections give their threads to the new ones.
    new_task_queue = [this, threads] {
        auto* queue = new ThreadsOnDemand(threads, [this](size_t waiting) { table_.makeRoom(waiting); });
        table_.setThreads([queue] { return queue->waiting(); }, [queue] { return queue->busy(); });
        return queue;
    };
}

void HttpServer::widenBacklog(int backlog) {
    // Calling listen() again on a listening socket only updates its backlog.
    ::listen(svr_sock_, backlog);
}

void HttpServer::shutdown() {
    running_ = false;
    // Wakes every connection waiting for its client, so stopping never waits out a time-out.
    table_.endAll();
    if (is_running()) stop();
}

void HttpServer::endConnectionAfterReply() {
    if (tServing) tServing->endAfterReply();
}

void HttpServer::noteHandled() { tHandled = true; }

bool HttpServer::handled() { return tHandled; }

bool HttpServer::chunkedBody() { return tServing && tServing->chunkedBody(); }

void HttpServer::refuse(ConnectionStream& stream, int status, const std::string& reason) {
    const std::string reply = "HTTP/1.1 " + std::to_string(status) + " " + reasonPhrase(status) +
                              "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    stream.write(reply.data(), reply.size());
    if (refusalLog_) refusalLog_(status, reason);
    // Nothing after a refused head is read on: what the client still sends is dropped, a little
    // of it at most, and the connection closes.
    stream.linger(ConnectionStream::kLingerHeadBytes);
}

bool HttpServer::process_and_close_socket(socket_t sock) {
    ConnectionStream stream(sock, limits_, running_);
    std::string peer;
    int port = 0;
    stream.get_remote_ip_and_port(peer, port);
    bool ok = false;
    // Room-making that spared the kept connections while this one had sent nothing goes on once
    // it has sent, or once its grace has passed silent (it may then be the one to go): the
    // clients still waiting get their threads.
    stream.onSilentPast(table_.grace(), [this] { table_.noLongerFresh(); });
    if (table_.enter(stream, peer)) {
        tServing = &stream;
        for (size_t served = 0; served < kRequestsPerConnection; ++served) {
            const ConnectionStream::Next next = stream.awaitRequest();
            if (served == 0 && next == ConnectionStream::Next::Request) table_.noLongerFresh();
            if (next == ConnectionStream::Next::Closed) break;
            if (next == ConnectionStream::Next::Refused) {
                refuse(stream, stream.refusal().status, stream.refusal().reason);
                break;
            }
            tHandled = false;
            bool closed = false;
            ok = process_request(stream, served + 1 == kRequestsPerConnection, closed, nullptr);
            // The reply leaves whole, in one send when it is small.
            ok = stream.flush() && ok;
            if (!tHandled) {
                // The library answered by itself (a request it would not take): what follows on
                // the connection is not read on either.
                if (refusalLog_ && stream.replyStatus()) refusalLog_(stream.replyStatus(), "the HTTP library's own refusal");
                stream.linger(ConnectionStream::kLingerHeadBytes);
                break;
            }
            if (stream.endingAfterReply()) {
                stream.linger(ConnectionStream::kLingerBodyBytes);
                break;
            }
            if (!ok || closed) break;
        }
        tServing = nullptr;
        table_.leave(stream);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
}

}  // namespace srv

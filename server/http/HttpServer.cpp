#include "server/http/HttpServer.h"

#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "server/http/ThreadsOnDemand.h"
#include "server/http/WaitingRoom.h"

namespace srv {
namespace {
// A connection is closed after this many requests (the client opens a new one as it needs).
constexpr size_t kRequestsPerConnection = 100000;
// How long a thread waits for a kept client's next request before the connection waits with no
// thread: a client sending request after request keeps its thread, with no hand-over between
// them, and one that pauses longer gives it back.
constexpr auto kHoldAfterAnswer = std::chrono::milliseconds(20);
// Open files kept for what the server needs beside its connections: the database with its log
// and index (and those of each reader), a restore zip being served, the listening socket.
constexpr size_t kReservedFiles = 256;
// The connection this thread serves, for endConnectionAfterReply().
thread_local ConnectionStream* tServing = nullptr;
// Whether the request this thread serves reached the server's own hooks.
thread_local bool tHandled = false;

// The open files this process may hold, its soft limit first raised to its hard one.
size_t openFileLimit() {
    rlimit r{};
    if (::getrlimit(RLIMIT_NOFILE, &r) != 0) return 1024;
    if (r.rlim_cur < r.rlim_max) {
        r.rlim_cur = r.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &r);
        ::getrlimit(RLIMIT_NOFILE, &r);
    }
    return r.rlim_cur == RLIM_INFINITY ? size_t{1} << 20 : static_cast<size_t>(r.rlim_cur);
}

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

// The library's accept loop hands each connection over at once, on its own thread: taking a
// connection in never waits for a thread. The threads and the waiting room live as long as the
// loop does.
class HttpServer::AcceptAtOnce : public httplib::TaskQueue {
public:
    explicit AcceptAtOnce(HttpServer& server) : server_(server) { server_.open(); }
    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override { server_.close(); }

private:
    HttpServer& server_;
};

HttpServer::HttpServer() : table_(512, 256) {}

HttpServer::~HttpServer() { close(); }

void HttpServer::configure(ConnectionStream::Limits limits, Bounds bounds) {
    limits_ = limits;
    bounds_ = bounds;
    const size_t files = openFileLimit();
    const size_t most = std::max(bounds.threads, files > kReservedFiles ? files - kReservedFiles : 0);
    table_.setBounds(most, std::min(bounds.perPeer, most), bounds.grace);
    new_task_queue = [this] { return new AcceptAtOnce(*this); };
}

void HttpServer::open() {
    // At the threads' ceiling, the slow connections give their threads to the clients waiting.
    threads_ = std::make_unique<ThreadsOnDemand>(bounds_.threads, [this](size_t waiting) { table_.makeRoom(waiting); });
    room_ = std::make_unique<WaitingRoom>(WaitingRoom::Hooks{
        [this](Connection c) { threads_->enqueue([this, c] { serve(c); }); },
        [this](Connection c) { finish(c); },
        // A request slow only since the clients came, or one just closing, frees its thread then.
        [this] {
            if (const size_t waiting = threads_->waiting()) table_.makeRoom(waiting);
        }});
}

void HttpServer::close() {
    // No connection waits for its client past the room's stop; the threads then finish what they
    // hold (one they give back to the room is ended there).
    if (room_) room_->stop();
    if (threads_) threads_->shutdown();
    room_.reset();
    threads_.reset();
}

void HttpServer::widenBacklog(int backlog) {
    // Calling listen() again on a listening socket only updates its backlog.
    ::listen(svr_sock_, backlog);
}

void HttpServer::shutdown() {
    running_ = false;
    // Wakes every connection waiting for its client, so stopping never waits out a time-out.
    table_.endAll();
    // The listening socket is closed here rather than through the library's stop(), which does
    // nothing until the accept loop has begun: a stop taken before it (a SIGTERM pending at start,
    // as a parent already gone sends) would leave the loop, once it began, serving for ever. With
    // the socket gone the loop ends at once, whether it has begun or not.
    const socket_t sock = svr_sock_.exchange(INVALID_SOCKET);
    if (sock != INVALID_SOCKET) {
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
    }
}

void HttpServer::endConnectionAfterReply() {
    if (tServing) tServing->endAfterReply();
}

void HttpServer::noteHandled() { tHandled = true; }

bool HttpServer::handled() { return tHandled; }

bool HttpServer::chunkedBody() { return tServing && tServing->chunkedBody(); }

ConnectionStream::Shortfall HttpServer::bodyShortfall() {
    return tServing ? tServing->shortfall() : ConnectionStream::Shortfall::None;
}

bool HttpServer::refuse(ConnectionStream& stream, int status, const std::string& reason) {
    const std::string reply = "HTTP/1.1 " + std::to_string(status) + " " + reasonPhrase(status) +
                              "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    stream.write(reply.data(), reply.size());
    if (refusalLog_) refusalLog_(status, reason);
    // Nothing after a refused head is read on: what the client still sends is dropped, a little
    // of it at most, and the connection closes.
    return stream.linger(ConnectionStream::kLingerHeadBytes);
}

bool HttpServer::process_and_close_socket(socket_t sock) {
    auto c = std::make_shared<ConnectionStream>(sock, limits_, running_);
    // Refused (every connection in its way runs a handler): closed as it goes.
    if (!running_ || !table_.enter(*c)) return false;
    // A client whose first request came with its connection goes straight to a thread.
    if (c->bytesUnread()) threads_->enqueue([this, c] { serve(c); });
    else room_->park(std::move(c));
    return true;
}

void HttpServer::serve(const Connection& c) {
    ConnectionStream& stream = *c;
    const bool waits = stream.phase() == ConnectionStream::Phase::Closing ? !stream.drain() : answer(stream);
    // The client has sent all it has for now: the thread goes to the next client.
    if (waits) room_->park(c);
    else finish(c);
}

bool HttpServer::answer(ConnectionStream& stream) {
    tServing = &stream;
    struct NotServing {
        ~NotServing() { tServing = nullptr; }
    } notServing;
    for (;;) {
        const ConnectionStream::Next next = stream.awaitRequest();
        if (next == ConnectionStream::Next::Waiting) {
            if (stream.phase() == ConnectionStream::Phase::Answered &&
                stream.awaitNext(ConnectionStream::Clock::now() + kHoldAfterAnswer, threads_->wantedFd()))
                continue;
            return true;
        }
        if (next == ConnectionStream::Next::Closed) return false;
        if (next == ConnectionStream::Next::Refused) return !refuse(stream, stream.refusal().status, stream.refusal().reason);
        tHandled = false;
        bool closed = false;
        bool ok = process_request(stream, stream.requests() >= kRequestsPerConnection, closed, nullptr);
        // The reply leaves whole, in one send when it is small.
        ok = stream.flush() && ok;
        if (!tHandled) {
            // The library answered by itself (a request it would not take): what follows on
            // the connection is not read on either.
            if (refusalLog_ && stream.replyStatus()) refusalLog_(stream.replyStatus(), "the HTTP library's own refusal");
            return !stream.linger(ConnectionStream::kLingerHeadBytes);
        }
        if (stream.endingAfterReply()) return !stream.linger(ConnectionStream::kLingerBodyBytes);
        if (!ok || closed) return false;
    }
}

void HttpServer::finish(const Connection& c) { table_.leave(*c); }

size_t HttpServer::waitingForThreads() const { return threads_ ? threads_->waiting() : 0; }

}  // namespace srv

#pragma once
// The HTTP library's server with the connection handling the game server needs: each connection
// keeps one ConnectionStream for all its requests (pipelined requests are answered in order),
// which frames every request strictly before the library reads it; a request refused there (or
// one the library refuses by itself) is answered, logged and ends its connection; waits are
// bounded by the idle, header, request and transfer limits rather than the library's.
//
// A connection is taken in the moment it is accepted (ConnectionTable bounds them per peer
// address and in all) and waits for its client with no thread (WaitingRoom); once its client has
// sent, a thread (ThreadsOnDemand, up to `threads` at once) reads its request and answers it, and
// the connection goes back to wait for the next. Clients that send are served in the order their
// bytes came, and only a connection whose request is slow (or that is being closed) is ever ended
// to free a thread for them.
#include <httplib.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "server/http/ConnectionStream.h"
#include "server/http/ConnectionTable.h"

namespace srv {

class ThreadsOnDemand;
class WaitingRoom;

class HttpServer : public httplib::Server {
public:
    struct Bounds {
        size_t threads = 512;  // requests served at once, a thread each
        size_t perPeer = 256;  // connections from one peer address
        // How long a new (or just answered) connection, or a request under way, is spared when
        // room is made.
        std::chrono::milliseconds grace{1000};
    };
    // Told of each request refused before it reached the server's own handlers: the status and
    // what was wrong.
    using RefusalLog = std::function<void(int status, const std::string& reason)>;

    HttpServer();
    ~HttpServer() override;

    // Before serving: the limits of every wait and the bounds on connections. Connections in all
    // are bounded by the open files the process may hold (raised to its hard limit here), less a
    // reserve for the database and the files it serves.
    void configure(ConnectionStream::Limits limits, Bounds bounds);
    // The library listens with a backlog of 5: a burst of clients connecting at once would see
    // dropped SYNs and second-long stalls. Widened once bound.
    void widenBacklog(int backlog);
    // Before serving: where refusals of malformed requests go (the request log).
    void logRefusals(RefusalLog log) { refusalLog_ = std::move(log); }
    // Ends every connection's waits, then stops listening and joins the connection threads; asked
    // before serving began, serving then ends as soon as it begins.
    void shutdown();

    // For a handler refusing a request before reading its body: the connection ends once this
    // reply is written (what follows on it is no request), after a short drain of what the client
    // still sends so that it reads the reply. Only from a handler's own thread.
    static void endConnectionAfterReply();
    // For the server's first hook a request reaches: a reply written without it is the HTTP
    // library's own refusal, which ends the connection and is logged here. Only from a handler's
    // own thread.
    static void noteHandled();
    // Whether the request this thread serves reached that hook: for an error handler, which the
    // library calls for its own refusals too (such a reply should say the connection closes).
    static bool handled();
    // Whether the body of the request this thread serves comes in chunks: the library is handed
    // it de-chunked, without its Transfer-Encoding line, and reads it to its end. Only from a
    // handler's own thread.
    static bool chunkedBody();
    // Why the body of the request this thread serves came short, once its reader failed. Only
    // from a handler's own thread.
    static ConnectionStream::Shortfall bodyShortfall();

    // Connections served now, and those of them blocked on their peers.
    size_t connections() const { return table_.size(); }
    size_t waitingConnections() const { return table_.waiting(); }
    // Of them, those whose clients have sent and that wait for a thread.
    size_t waitingForThreads() const;

private:
    using Connection = std::shared_ptr<ConnectionStream>;
    class AcceptAtOnce;

    // Takes an accepted connection in (on the listening thread): entered, it waits for its client.
    bool process_and_close_socket(socket_t sock) override;
    // On a thread: reads and answers what the client has sent (or drops it, after a refusal)
    // until it has sent no more, and the connection goes back to wait, or the connection ends.
    void serve(const Connection& c);
    // Of that, the requests, one after the other; whether the connection waits for its client
    // (more of a head, the next request, more of what a refusal drops) rather than ends.
    bool answer(ConnectionStream& stream);
    // The connection ends: out of the table, its socket closed once the last hold on it goes.
    void finish(const Connection& c);
    // Answers a request refused before the library read it, and logs it; whether the connection
    // is over (else what the client still sends is dropped as it comes).
    bool refuse(ConnectionStream& stream, int status, const std::string& reason);
    // The threads and the waiting room, from the listening thread's start to its end.
    void open();
    void close();

    ConnectionStream::Limits limits_;
    Bounds bounds_;
    RefusalLog refusalLog_;
    ConnectionTable table_;
    std::unique_ptr<ThreadsOnDemand> threads_;
    std::unique_ptr<WaitingRoom> room_;
    std::atomic<bool> running_{true};
};

}  // namespace srv

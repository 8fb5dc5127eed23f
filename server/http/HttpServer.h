#pragma once
// The HTTP library's server with the connection handling the game server needs: each connection
// keeps one ConnectionStream for all its requests (pipelined requests are answered in order),
// which frames every request strictly before the library reads it; a request refused there (or
// one the library refuses by itself) is answered, logged and ends its connection;
// waits are bounded by the idle, header, request and transfer limits rather than the library's;
// and connections are bounded per peer address and in all (ConnectionTable), the oldest idle or
// slow ones ending first when a new client needs room.
#include <httplib.h>

#include <atomic>
#include <functional>
#include <string>

#include "server/http/ConnectionStream.h"
#include "server/http/ConnectionTable.h"

namespace srv {

class HttpServer : public httplib::Server {
public:
    struct Bounds {
        size_t threads = 512;  // connections served at once, in all
        size_t perPeer = 256;  // of them, from one peer address
        // How long a new (or just answered) connection is spared when room is made.
        std::chrono::milliseconds grace{1000};
    };
    // Told of each request refused before it reached the server's own handlers: the status and
    // what was wrong.
    using RefusalLog = std::function<void(int status, const std::string& reason)>;

    HttpServer() : table_(512, 256) {}

    // Before serving: the limits of every wait and the bounds on connections.
    void configure(ConnectionStream::Limits limits, Bounds bounds);
    // The library listens with a backlog of 5: a burst of clients connecting at once would see
    // dropped SYNs and second-long stalls. Widened once bound.
    void widenBacklog(int backlog);
    // Before serving: where refusals of malformed requests go (the request log).
    void logRefusals(RefusalLog log) { refusalLog_ = std::move(log); }
    // Ends every connection's waits, then stops listening and joins the connection threads.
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

    // Connections served now, and those of them blocked on their peers.
    size_t connections() const { return table_.size(); }
    size_t waitingConnections() const { return table_.waiting(); }

private:
    bool process_and_close_socket(socket_t sock) override;
    // Answers a request refused before the library read it, and logs it.
    void refuse(ConnectionStream& stream, int status, const std::string& reason);

    ConnectionStream::Limits limits_;
    RefusalLog refusalLog_;
    ConnectionTable table_;
    std::atomic<bool> running_{true};
};

}  // namespace srv

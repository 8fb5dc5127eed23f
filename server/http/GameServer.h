#pragma once
// thornwick-server's HTTP side: game base /thornwick/<script>, guild base /guild/<script>, restore
// downloads under /thornwick/file/, the chat server's identity look-up /internal/chat_identity,
// and /__test/ in test mode. Every script is a POST routed on
// its path (the query is ignored) whose body we read and decode ourselves.
#include <httplib.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "server/http/HttpServer.h"
#include "server/http/ScriptTable.h"
#include "server/http/ServerContext.h"
#include "server/http/ServerOptions.h"

namespace srv {

class GameServer {
public:
    // Prepares the data folder, settings, database and routes. Throws on a bad data folder.
    explicit GameServer(const ServerOptions& options);
    ~GameServer();

    // Binds the listening socket; returns the port (the chosen one for --port 0) or -1.
    int bind();
    // Serves until stop(); call after bind().
    void serve();
    // bind() + serve() on a thread of its own; returns the port or -1.
    int start();
    void stop();

    int port() const { return port_; }
    // Connections served now, and those of them blocked on their peers (idle or slow).
    size_t connections() const { return http_.connections(); }
    size_t waitingConnections() const { return http_.waitingConnections(); }
    // Connections whose clients have sent, waiting for a thread to read them.
    size_t clientsWaitingForThreads() const { return http_.waitingForThreads(); }
    const std::string& listenAddress() const { return options_.listen; }
    ServerContext& context() { return *ctx_; }

    // Test-mode reset: empties every table and the files folder, clears limits and the clock offset.
    void resetState();

private:
    // What the line and headers say of a request, before its body is read.
    struct Admission {
        int refusal = 0;           // 0: go on; else the status to answer at once
        bool bodyFollows = false;  // unread bytes follow: the connection must end after the refusal
    };
    // How a body was read: whole, past its route's cap, broken (malformed chunks, or its client
    // ended it early), not whole within the request time, or cut by the server, which is stopping
    // or has ended the connection to free its thread.
    enum class Body { Whole, OverCap, Broken, Late, Stopping, Busy };

    void routes();
    Admission admit(const httplib::Request& req) const;
    // Reads the body into `body`, at most cap bytes; past the cap, or on a broken body, the rest
    // stays unread and the connection ends after the reply.
    static Body readBody(const httplib::Request& req, const httplib::ContentReader& reader, size_t cap,
                         std::string& body);
    // A body not read whole is answered with this status, and this body (a 503 says why).
    static int statusOf(Body read);
    static std::string sentenceOf(Body read);
    // The path as the request log may show it (no download token, no endless text).
    static std::string loggedPath(const std::string& path);
    void handleScript(const ScriptTable& table, const std::string& base, const httplib::Request& req,
                      httplib::Response& res, const httplib::ContentReader& reader);
    void handleFile(const httplib::Request& req, httplib::Response& res);
    void logRequest(const std::string& what, int status, size_t bytes, double ms);

    ServerOptions options_;
    std::unique_ptr<ServerContext> ctx_;
    ScriptTable game_, guild_, test_;
    HttpServer http_;
    std::thread thread_;
    int port_ = -1;
};

}  // namespace srv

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
    const std::string& listenAddress() const { return options_.listen; }
    ServerContext& context() { return *ctx_; }

    // Test-mode reset: empties every table and the files folder, clears limits and the clock offset.
    void resetState();

private:
    void routes();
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

#pragma once
// Command line of thornwick-server.
#include <optional>
#include <string>

namespace srv {

struct ServerOptions {
    std::string dataDir;
    int port = 18080;  // 0: any free port
    std::string listen = "127.0.0.1";
    std::string settingsFile;
    std::string seedFile;
    bool reset = false;
    bool testMode = false;
    // The process that started the server (0: none): the server stops, as on SIGTERM, when it
    // ends, however it ends. It must be the server's parent: a running process that is not is
    // refused at the start (exit 2), one already gone stops the server at once.
    int parentPid = 0;

    // Parses argv; nullopt with error set on a bad or missing argument.
    static std::optional<ServerOptions> parse(int argc, char** argv, std::string& error);
    static const char* usage();
};

}  // namespace srv

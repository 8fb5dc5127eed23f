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

    // Parses argv; nullopt with error set on a bad or missing argument.
    static std::optional<ServerOptions> parse(int argc, char** argv, std::string& error);
    static const char* usage();
};

}  // namespace srv

#pragma once
// Runs server/chat/test-echo-server.js with the node found on PATH, on a free loopback port, for
// the Socket.IO tests. Stopped (stdin closed, then killed if it lingers) when destroyed.
#include <sys/types.h>

#include <string>

namespace net_test {

class NodeEchoServer {
public:
    ~NodeEchoServer();
    // False with `why` when node or the server's node modules are missing, or it did not start.
    bool start(const std::string& sourceDir, std::string& why);
    bool available() const { return pid_ > 0; }
    int port() const { return port_; }
    std::string url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    static std::string findOnPath(const std::string& program);

private:
    pid_t pid_ = -1;
    int stdinFd_ = -1, stdoutFd_ = -1;
    int port_ = -1;
};

}  // namespace net_test

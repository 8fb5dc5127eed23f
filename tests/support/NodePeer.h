#pragma once
// Runs one of the node peers in server/chat (the Socket.IO echo peer, the chat server) with the
// node found on PATH, for tests: it must print "listening 127.0.0.1:<port>" first, and it is
// stopped (stdin closed, then killed if it lingers) when the peer is destroyed.
#include <sys/types.h>

#include <string>
#include <vector>

namespace testing_support {

class NodePeer {
public:
    NodePeer() = default;
    NodePeer(const NodePeer&) = delete;
    NodePeer& operator=(const NodePeer&) = delete;
    ~NodePeer();
    // Starts server/chat/<script> with `args` (and the extra NAME=VALUE environment `env`); false
    // with `why` when node or the node modules are missing, or it did not start.
    bool start(const std::string& sourceDir, const std::string& script, const std::vector<std::string>& args,
               std::string& why, const std::vector<std::string>& env = {});
    void stop();
    // Where the peer's stderr goes (appended); set before start. Empty: inherited.
    void setLogFile(const std::string& path) { logFile_ = path; }
    bool available() const { return pid_ > 0; }
    int port() const { return port_; }
    pid_t pid() const { return pid_; }
    std::string url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    static std::string findOnPath(const std::string& program);

private:
    pid_t pid_ = -1;
    int stdinFd_ = -1, stdoutFd_ = -1;
    int port_ = -1;
    std::string logFile_;
};

}  // namespace testing_support

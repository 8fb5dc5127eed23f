#pragma once
// The Socket.IO echo peer (server/chat/test-echo-server.js) on a free loopback port.
#include "tests/support/NodePeer.h"

namespace net_test {

class NodeEchoServer : public testing_support::NodePeer {
public:
    // False with `why` when node or the server's node modules are missing, or it did not start.
    bool start(const std::string& sourceDir, std::string& why) {
        return NodePeer::start(sourceDir, "test-echo-server.js", {"0"}, why);
    }
};

}  // namespace net_test

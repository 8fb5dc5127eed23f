#pragma once
// Entry point of the Socket.IO client: connect(address, delegate) gives a client that lives
// until its connection ends (the owner may retain it longer). Addresses are http(s):// or
// ws(s):// with a host and port; a path names the namespace ("http://host:4000/testpoint").
#include <string>
#include <vector>

namespace eng {

class SIOClient;
class SIODelegate;

class SocketIO {
public:
    // Never null: an address that cannot be used gives a client whose onError and onClose
    // follow in the next main-thread pass.
    static SIOClient* connect(const std::string& uri, SIODelegate& delegate);
    // Clients whose connection has not ended yet.
    static const std::vector<SIOClient*>& clients();
    // Disconnects every client (end of a test, shutdown).
    static void disconnectAll();

private:
    friend class SIOClient;
    static void forget(SIOClient* client);
};

}  // namespace eng

#include "engine/net/SocketIO.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/MainQueue.h"

#include "engine/net/SIOClient.h"

namespace eng {

namespace {
std::vector<SIOClient*>& registry() {
    static std::vector<SIOClient*> clients;
    return clients;
}
}  // namespace

SIOClient* SocketIO::connect(const std::string& uri, SIODelegate& delegate) {
    MainQueue::instance();  // constructed first, so it is still there when the exit hook runs
    static const bool hooked = std::atexit([] { SIOClient::stopAllLinks(); }) == 0;
    (void)hooked;
    auto* client = new SIOClient(uri, &delegate);  // the registry holds this first reference
    registry().push_back(client);
    client->start();
    return client;
}

const std::vector<SIOClient*>& SocketIO::clients() { return registry(); }

void SocketIO::disconnectAll() {
    const std::vector<SIOClient*> all = registry();
    for (SIOClient* c : all) c->disconnect();
}

void SocketIO::forget(SIOClient* client) {
    auto& r = registry();
    auto it = std::find(r.begin(), r.end(), client);
    if (it == r.end()) return;
    r.erase(it);
    // Not released at once: the owner may still be inside a call on the client this frame.
    client->autorelease();
}

}  // namespace eng

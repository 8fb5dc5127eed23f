#pragma once
// What a Socket.IO client tells its owner, on the main thread.
#include <string>

namespace eng {

class SIOClient;

class SIODelegate {
public:
    virtual ~SIODelegate() = default;
    virtual void onConnect(SIOClient* client) { (void)client; }
    // A "message" event (the server's send()).
    virtual void onMessage(SIOClient* client, const std::string& data) { (void)client; (void)data; }
    // Once per client, when its connection ends for any reason other than its own disconnect().
    virtual void onClose(SIOClient* client) = 0;
    // A connection that failed, was refused or went silent; onClose follows.
    virtual void onError(SIOClient* client, const std::string& data) = 0;
};

}  // namespace eng

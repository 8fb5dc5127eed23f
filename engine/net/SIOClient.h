#pragma once
// One Socket.IO connection (one namespace over its own WebSocket). Made by SocketIO::connect.
// Everything the owner sees happens on the main thread: event handlers and the delegate run in
// the frame's main-thread pass. Emits made before the namespace is open wait and go out when it
// opens; they are dropped when the connection fails or closes. Nothing reconnects by itself.
// After disconnect() or clearDelegate(), no handler and no delegate callback runs again.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {

class SIODelegate;
class WebSocketLink;

class SIOClient : public Ref {
public:
    using EventHandler = std::function<void(SIOClient* client, const std::string& data)>;

    ~SIOClient() override;

    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& getTag() const { return tag_; }
    const std::string& getUri() const { return uri_; }
    const std::string& getNamespace() const { return nsp_; }
    bool isConnected() const { return state_ == State::OPEN; }
    bool isClosed() const { return state_ == State::CLOSED; }

    // One handler per event name (a later one replaces it). "connect" runs when the namespace
    // opens and "disconnect" when the server ends it, both with empty data.
    void on(const std::string& event, EventHandler handler);
    // The text goes out as the event's one string argument.
    void emit(const std::string& event, const std::string& text);
    // The same for a credential: the log records the event with its data hidden.
    void emitHidden(const std::string& event, const std::string& text);
    static constexpr const char* kHiddenData = "<hidden>";
    // A plain message: the "message" event.
    void send(const std::string& text);
    void disconnect();
    SIODelegate* getDelegate() const { return delegate_; }
    void clearDelegate();

    // Delivers an event as if the server had sent it (harness and tests); only while open.
    void injectEvent(const std::string& event, const std::string& data);

    // Emits waiting for the namespace to open.
    size_t queuedEmits() const { return queued_.size(); }

private:
    friend class SocketIO;
    enum class State { CONNECTING, OPEN, CLOSED };
    struct NetSide;
    SIOClient(const std::string& uri, SIODelegate* delegate);
    void start();
    // Main-thread side of what the network thread saw.
    void handleOpen();
    void handleEvent(const std::string& name, const std::string& data, const char* direction = "event");
    void handleError(const std::string& text);
    void handleClosed();
    void finish();
    void emitFrame(const std::string& event, const std::string& text, const std::string& logged);
    bool muted() const { return state_ == State::CLOSED || !delegate_; }
    // Process exit: stops every network thread before the main-thread queue goes away.
    static void stopAllLinks();

    std::string uri_, nsp_ = "/", tag_;
    SIODelegate* delegate_;
    State state_ = State::CONNECTING;
    bool errorReported_ = false;
    std::map<std::string, EventHandler> handlers_;
    std::vector<std::string> queued_;
    std::shared_ptr<NetSide> net_;
    std::unique_ptr<WebSocketLink> link_;
};

}  // namespace eng

#pragma once
// A text WebSocket connection on its own network thread (websocketpp over standalone asio,
// ws:// or wss:// with the peer's certificate checked). Its events run on that network thread;
// the Socket.IO client turns them into main-thread work. Kept free of engine headers: its
// source is built in an older language mode than the rest of the engine.
#include <functional>
#include <memory>
#include <string>

namespace eng {

class WebSocketLink {
public:
    struct Events {
        std::function<void(WebSocketLink& link)> onOpen;
        std::function<void(WebSocketLink& link, const std::string& text)> onMessage;
        // Exactly one of these ends every link: the connection never opened, or it closed.
        std::function<void(const std::string& reason)> onFail;
        std::function<void(const std::string& reason)> onClosed;
    };

    // Starts connecting at once. Null (with `error`) for an address it cannot use.
    static std::unique_ptr<WebSocketLink> open(const std::string& url, Events events, std::string* error);
    // Stops the network thread; no event runs after this returns.
    virtual ~WebSocketLink() = default;

    // From any thread.
    virtual void send(const std::string& text) = 0;
    virtual void close() = 0;
    // From the link's own events: fail with `reason` when nothing arrives for `ms` (0 = never).
    virtual void setIdleTimeout(long ms, const std::string& reason) = 0;
};

}  // namespace eng

#pragma once
// Socket.IO 5 over Engine.IO 4, text frames only: reading what the server sends and writing what
// the client sends. One frame is one Engine.IO packet ("0{...}" open, "2" ping, "3" pong, "4..."
// a Socket.IO packet such as "40" connect, "41" disconnect, "42[\"name\",data]" event).
#include <string>

namespace eng {

class SIOProtocol {
public:
    enum class Kind { OPEN, CLOSE, PING, PONG, NOOP, CONNECT, DISCONNECT, EVENT, ACK, CONNECT_ERROR, BINARY, INVALID };
    struct Packet {
        Kind kind = Kind::INVALID;
        std::string nsp = "/";
        std::string name;  // event name
        // An event's first argument: a string as it is, any other JSON value as its JSON text, "" when
        // absent. For OPEN the handshake JSON, for CONNECT_ERROR the server's message, for PING its
        // probe text.
        std::string data;
        long pingInterval = 25000, pingTimeout = 20000;  // OPEN only, in ms
    };
    static Packet parse(const std::string& frame);

    static std::string connect(const std::string& nsp);
    static std::string disconnect(const std::string& nsp);
    static std::string pong(const std::string& probe);
    // The argument always travels as a JSON string.
    static std::string event(const std::string& nsp, const std::string& name, const std::string& text);

    struct Address {
        bool ok = false;
        std::string socketUrl;  // ws(s)://host:port/socket.io/?EIO=4&transport=websocket...
        std::string nsp = "/";
        std::string error;
    };
    // http, https, ws or wss; the path names the namespace; a query is passed on.
    static Address address(const std::string& url);
};

}  // namespace eng

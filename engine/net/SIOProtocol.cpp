/*
 * Translates between Socket.IO text frames and the Packet and Address structs, without keeping any
 * state. Reading peels a frame from the left: the Engine.IO type, then for messages the Socket.IO
 * type, namespace, ack id and JSON payload. Whatever does not fit comes back as INVALID instead of
 * raising an error, and the client ignores that kind. Writing builds the matching frames, and
 * address() derives both the WebSocket URL and the namespace from the one address the owner gives.
 */
#include "engine/net/SIOProtocol.h"

#include <json/json.h>

#include <cctype>
#include <memory>

#include "engine/core/JsonNumber.h"
#include "engine/core/JsonReader.h"

namespace eng {

namespace {

bool parseJson(const std::string& text, Json::Value& out) { return JsonReader::parse(text, out); }

std::string jsonText(const Json::Value& v) {
    Json::StreamWriterBuilder w;
    w["indentation"] = "";
    w["emitUTF8"] = true;
    return Json::writeString(w, v);
}

// The default namespace is left out of a frame: "/" gives "", while "/chat" gives "/chat,".
std::string prefix(const std::string& nsp) { return nsp.empty() || nsp == "/" ? "" : nsp + ","; }

}  // namespace

// For example, 42/chat,7["msg",{"b":1,"a":2}] has type '2' after the leading '4', namespace
// "/chat", a skipped ack id 7, name "msg" and data {"b":1,"a":2}.
SIOProtocol::Packet SIOProtocol::parse(const std::string& frame) {
    Packet p;
    if (frame.empty()) return p;
    const std::string rest = frame.substr(1);
    switch (frame[0]) {
        case '0': {
            Json::Value v;
            // `kind` is still INVALID here, so a handshake that is not a JSON object is ignored.
            if (!parseJson(rest, v) || !v.isObject()) return p;
            p.kind = Kind::OPEN;
            p.data = rest;
            p.pingInterval = JsonNumber::truncToInt64(v["pingInterval"], p.pingInterval);
            p.pingTimeout = JsonNumber::truncToInt64(v["pingTimeout"], p.pingTimeout);
            return p;
        }
        case '1': p.kind = Kind::CLOSE; return p;
        case '2': p.kind = Kind::PING; p.data = rest; return p;
        case '3': p.kind = Kind::PONG; p.data = rest; return p;
        case '6': p.kind = Kind::NOOP; return p;
        case '4': break;
        default: return p;
    }
    // A Socket.IO packet: type, optional "/nsp,", optional ack id, optional JSON payload.
    if (rest.empty()) return p;
    const char type = rest[0];
    size_t i = 1;
    if (type == '5' || type == '6') {
        p.kind = Kind::BINARY;  // attachments come as binary frames; this client speaks text only
        return p;
    }
    if (i < rest.size() && rest[i] == '/') {
        // A packet without payload may end right after the namespace; with no comma, the rest of
        // the frame is the name and the payload is empty.
        const size_t comma = rest.find(',', i);
        p.nsp = rest.substr(i, comma == std::string::npos ? std::string::npos : comma - i);
        i = comma == std::string::npos ? rest.size() : comma + 1;
    }
    while (i < rest.size() && std::isdigit(static_cast<unsigned char>(rest[i]))) ++i;
    const std::string payload = rest.substr(i);
    Json::Value v;
    const bool hasJson = !payload.empty() && parseJson(payload, v);
    // A fresh Packet, so that the namespace read above does not leak into an invalid result.
    if (!payload.empty() && !hasJson) return Packet{};
    switch (type) {
        case '0': p.kind = Kind::CONNECT; p.data = payload; return p;
        case '1': p.kind = Kind::DISCONNECT; return p;
        case '3': p.kind = Kind::ACK; p.data = payload; return p;
        case '4':
            p.kind = Kind::CONNECT_ERROR;
            // The type is tested before the lookup, because jsoncpp rejects a member lookup on a
            // string or an array. An object without a text "message" falls through to the raw
            // payload.
            if (v.isObject() && v["message"].isString()) p.data = v["message"].asString();
            else if (v.isString()) p.data = v.asString();
            else p.data = payload.empty() ? "connection refused by the server" : payload;
            return p;
        case '2': {
            // An event needs an array that starts with its name, so 42[] and 42[5] are both
            // invalid.
            if (!v.isArray() || v.empty() || !v[0].isString()) return Packet{};
            p.kind = Kind::EVENT;
            p.name = v[0].asString();
            if (v.size() > 1) {
                // Arguments after the first are not passed on.
                const Json::Value& arg = v[1];
                if (arg.isString()) {
                    p.data = arg.asString();
                } else if (arg.getOffsetLimit() > arg.getOffsetStart()) {
                    // The server's own text, member order and all.
                    p.data = payload.substr(static_cast<size_t>(arg.getOffsetStart()),
                                            static_cast<size_t>(arg.getOffsetLimit() - arg.getOffsetStart()));
                } else {
                    p.data = jsonText(arg);
                }
            }
            return p;
        }
        default: return Packet{};
    }
}

std::string SIOProtocol::connect(const std::string& nsp) {
    return nsp.empty() || nsp == "/" ? "40" : "40" + nsp + ",";
}

std::string SIOProtocol::disconnect(const std::string& nsp) {
    return nsp.empty() || nsp == "/" ? "41" : "41" + nsp + ",";
}

std::string SIOProtocol::pong(const std::string& probe) { return "3" + probe; }

// event("/chat", "hi", "x") gives 42/chat,["hi","x"]. Building it through a JSON array escapes
// quotes and control characters in both strings.
std::string SIOProtocol::event(const std::string& nsp, const std::string& name, const std::string& text) {
    Json::Value arr(Json::arrayValue);
    arr.append(name);
    arr.append(text);
    return "42" + prefix(nsp) + jsonText(arr);
}

SIOProtocol::Address SIOProtocol::address(const std::string& url) {
    Address a;
    const size_t sep = url.find("://");
    if (sep == std::string::npos) {
        a.error = "bad socket address (no scheme): " + url;
        return a;
    }
    std::string scheme = url.substr(0, sep);
    // The cast to unsigned char is needed because tolower is undefined for negative values.
    for (auto& ch : scheme) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    bool secure;
    if (scheme == "http" || scheme == "ws") secure = false;
    else if (scheme == "https" || scheme == "wss") secure = true;
    else {
        a.error = "bad socket address (scheme " + scheme + "): " + url;
        return a;
    }
    std::string rest = url.substr(sep + 3);
    std::string query;
    if (size_t q = rest.find('?'); q != std::string::npos) {
        query = rest.substr(q + 1);
        rest = rest.substr(0, q);
    }
    if (size_t h = rest.find('#'); h != std::string::npos) rest = rest.substr(0, h);
    const size_t slash = rest.find('/');
    const std::string hostPort = rest.substr(0, slash);
    // With no path the namespace is "/", and the trimming below stops at one character to keep
    // that slash.
    std::string path = slash == std::string::npos ? "/" : rest.substr(slash);
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (hostPort.empty() || hostPort.find_first_of(" \t\r\n@") != std::string::npos) {
        a.error = "bad socket address (host): " + url;
        return a;
    }
    // A comma ends the namespace inside a packet, so a path containing one could not be read back
    // correctly.
    if (query.find_first_of(" \t\r\n#") != std::string::npos || path.find_first_of(" \t\r\n,") != std::string::npos) {
        a.error = "bad socket address: " + url;
        return a;
    }
    a.ok = true;
    a.nsp = path;
    a.socketUrl = std::string(secure ? "wss://" : "ws://") + hostPort + "/socket.io/?EIO=4&transport=websocket" +
                  (query.empty() ? "" : "&" + query);
    return a;
}

}  // namespace eng

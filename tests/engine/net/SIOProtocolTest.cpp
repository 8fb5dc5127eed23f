/*
 * Checks SIOProtocol as plain text conversion, with no socket involved. Frames from the server are
 * parsed into kind, namespace, name and data, client frames are written from their parts, and a
 * user's address is split into a WebSocket URL and a namespace.
 */
#include <gtest/gtest.h>

#include "engine/net/SIOProtocol.h"

using eng::SIOProtocol;
using Kind = SIOProtocol::Kind;

namespace {

// A leading 4 marks a message and the next digit its type. In 42/testpoint,7["echotest","a"] the 2
// means event, the namespace runs up to the comma, the acknowledgement id 7 is skipped, and the
// array gives name and data. A string argument loses its quotes, other JSON keeps its text as
// sent, and a missing argument gives empty data.
TEST(SIOProtocol, ReadsTheServersFrames) {
    struct Case {
        std::string frame;
        Kind kind;
        std::string nsp, name, data;
    };
    const std::vector<Case> cases = {
        {R"(0{"sid":"a","upgrades":[],"pingInterval":2000,"pingTimeout":1000,"maxPayload":1000000})", Kind::OPEN, "/", "",
         R"({"sid":"a","upgrades":[],"pingInterval":2000,"pingTimeout":1000,"maxPayload":1000000})"},
        {"2", Kind::PING, "/", "", ""},
        {"1", Kind::CLOSE, "/", "", ""},
        {R"(40{"sid":"x"})", Kind::CONNECT, "/", "", R"({"sid":"x"})"},
        {R"(40/testpoint,{"sid":"y"})", Kind::CONNECT, "/testpoint", "", R"({"sid":"y"})"},
        {"41", Kind::DISCONNECT, "/", "", ""},
        {"41/testpoint,", Kind::DISCONNECT, "/testpoint", "", ""},
        {R"(42["setNickName","ok"])", Kind::EVENT, "/", "setNickName", "ok"},
        {R"(42["enterChannel",{"success":"true", "channel_number":"3"}])", Kind::EVENT, "/", "enterChannel",
         R"({"success":"true", "channel_number":"3"})"},
        {R"(42["chatMessageBuffer",[]])", Kind::EVENT, "/", "chatMessageBuffer", "[]"},
        {R"(42["n",12])", Kind::EVENT, "/", "n", "12"},
        {R"(42["bare"])", Kind::EVENT, "/", "bare", ""},
        {R"(42/testpoint,7["echotest","a"])", Kind::EVENT, "/testpoint", "echotest", "a"},
        {R"(44{"message":"Invalid namespace"})", Kind::CONNECT_ERROR, "/", "", "Invalid namespace"},
        {R"(451-["up",{"_placeholder":true,"num":0}])", Kind::BINARY, "/", "", ""},
        {R"(42["broken",)", Kind::INVALID, "/", "", ""},
        {R"(42[12,"x"])", Kind::INVALID, "/", "", ""},
        {"", Kind::INVALID, "/", "", ""},
        {"9", Kind::INVALID, "/", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        const auto p = SIOProtocol::parse(c.frame);
        EXPECT_EQ(p.kind, c.kind);
        // Only the kind is promised for a bad frame; the other fields are not checked.
        if (c.kind == Kind::INVALID) continue;
        EXPECT_EQ(p.nsp, c.nsp);
        EXPECT_EQ(p.name, c.name);
        EXPECT_EQ(p.data, c.data);
    }
    const auto open = SIOProtocol::parse(cases[0].frame);
    EXPECT_EQ(open.pingInterval, 2000);
    EXPECT_EQ(open.pingTimeout, 1000);
}

TEST(SIOProtocol, WritesTheClientsFrames) {
    // The root namespace is left out of the frame, while any other is written and closed with a
    // comma.
    EXPECT_EQ(SIOProtocol::connect("/"), "40");
    EXPECT_EQ(SIOProtocol::connect("/testpoint"), "40/testpoint,");
    EXPECT_EQ(SIOProtocol::disconnect("/testpoint"), "41/testpoint,");
    EXPECT_EQ(SIOProtocol::pong(""), "3");
    // The one argument is always a JSON string, whatever it looks like.
    EXPECT_EQ(SIOProtocol::event("/", "setUserNum", "12"), R"(42["setUserNum","12"])");
    EXPECT_EQ(SIOProtocol::event("/", "say", "a \"q\" \\ 한"), R"(42["say","a \"q\" \\ 한"])");
    // Even text that looks like an object goes out as a quoted string, with its inner quotes
    // escaped.
    EXPECT_EQ(SIOProtocol::event("/testpoint", "echotest", R"({"name":"myname"})"),
              R"(42/testpoint,["echotest","{\"name\":\"myname\"}"])");
}

// The scheme maps to ws or wss whatever its case, the path becomes the namespace, and a query such
// as token=x is appended to the fixed socket.io one. A comma in the path is refused, since a comma
// ends the namespace inside a frame.
TEST(SIOProtocol, AddressesNameTheSocketAndTheNamespace) {
    struct Case {
        std::string url;
        bool ok;
        std::string socketUrl, nsp;
    };
    const std::vector<Case> cases = {
        {"http://127.0.0.1:9002", true, "ws://127.0.0.1:9002/socket.io/?EIO=4&transport=websocket", "/"},
        {"http://127.0.0.1:9002/", true, "ws://127.0.0.1:9002/socket.io/?EIO=4&transport=websocket", "/"},
        {"ws://chat.local:4000/testpoint", true, "ws://chat.local:4000/socket.io/?EIO=4&transport=websocket", "/testpoint"},
        {"https://chat.example:443/a?token=x", true, "wss://chat.example:443/socket.io/?EIO=4&transport=websocket&token=x", "/a"},
        {"WSS://h:1", true, "wss://h:1/socket.io/?EIO=4&transport=websocket", "/"},
        {"ftp://h:1", false, "", ""},
        {"127.0.0.1:9002", false, "", ""},
        {"http://", false, "", ""},
        {"http://user@h:1", false, "", ""},
        {"http://h:1/a,b", false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const auto a = SIOProtocol::address(c.url);
        EXPECT_EQ(a.ok, c.ok);
        if (!c.ok) {
            // A refused address must say why.
            EXPECT_FALSE(a.error.empty());
            continue;
        }
        EXPECT_EQ(a.socketUrl, c.socketUrl);
        EXPECT_EQ(a.nsp, c.nsp);
    }
}

}  // namespace

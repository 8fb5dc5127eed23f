/*
 * Drives Socket.IO clients against a live Node echo server, and against three URLs that cannot
 * connect, and checks which callbacks arrive, in what order and how often. Delegate callbacks
 * collect in `rec` and named events in `got`, so a test sends, steps the engine until enough has
 * been collected, then compares. Where a count must not grow, a further stepFor gives late or
 * repeated events time to show up. Clients hold on to both records through the delegate and the
 * listener lambdas, so they are disconnected before the fixture goes away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/harness/CommandChannel.h"
#include "engine/harness/Harness.h"
#include "engine/net/NetHarness.h"
#include "engine/net/SIOClient.h"
#include "engine/net/SIOLog.h"
#include "engine/net/SIODelegate.h"
#include "engine/net/SocketIO.h"
#include "tests/engine/net/NetFixture.h"
#include "tests/engine/net/NodeEchoServer.h"

using namespace eng;

namespace {

// Keeps counts as well as texts, so a test can tell a callback that came twice from one that came
// once. Tests that loop reset it by assigning a new Recorder, which keeps the object's address and
// so the delegate registered with the engine.
struct Recorder : SIODelegate {
    int connects = 0, closes = 0, errors = 0;
    std::vector<std::string> messages, errorTexts;
    // Compared by address and not retained; a test that looks inside a closed client has to retain
    // it first.
    std::vector<SIOClient*> closedClients;
    void onConnect(SIOClient*) override { ++connects; }
    void onMessage(SIOClient*, const std::string& data) override { messages.push_back(data); }
    void onClose(SIOClient* c) override {
        ++closes;
        closedClients.push_back(c);
    }
    void onError(SIOClient*, const std::string& text) override {
        ++errors;
        errorTexts.push_back(text);
    }
};

class SocketIOTest : public net_test::NetFixture {
protected:
    void TearDown() override {
        // Comes before the base TearDown, while `rec` and `got` still exist for any callback the
        // disconnect may cause.
        SocketIO::disconnectAll();
        NetFixture::TearDown();
    }
    // Records every event named here into `got` as "name:data".
    void listen(SIOClient* c, const std::vector<std::string>& events) {
        // The event name is captured by value because `events` is usually a temporary list that is
        // gone before the first event arrives.
        for (const auto& e : events) c->on(e, [this, e](SIOClient*, const std::string& data) { got.push_back(e + ":" + data); });
    }
    Recorder rec;
    std::vector<std::string> got;
};

// Against the real Socket.IO server from npm.
class SocketIOServerTest : public SocketIOTest {
protected:
    void SetUp() override {
        SocketIOTest::SetUp();
        std::string why;
        // Skipping in SetUp keeps the test body from running, so a machine without the server
        // reports a skip and not a failure. TearDown still runs.
        if (!server.start(sourceDir(), why)) GTEST_SKIP() << "Socket.IO echo server unavailable: " << why;
    }
    // Returns once the client has connected or failed. The wait looks at totals in `rec`, so a
    // test that connects again must reset `rec` first, or the old count ends the wait at once.
    SIOClient* connectAndWait(const std::string& path = "") {
        SIOClient* c = SocketIO::connect(server.url(path), rec);
        // An error ends the wait too, so a refused connection is reported with its own text and
        // not as a timeout.
        EXPECT_TRUE(stepUntil([&] { return rec.connects > 0 || rec.errors > 0; })) << "no connection";
        EXPECT_EQ(rec.errors, 0) << (rec.errorTexts.empty() ? "" : rec.errorTexts[0]);
        return c;
    }
    net_test::NodeEchoServer server;
};

TEST_F(SocketIOServerTest, EmitsTextAndReceivesTextAndObjectData) {
    SIOClient* c = connectAndWait();
    c->setTag("Test Client");
    EXPECT_EQ(c->getTag(), "Test Client");
    EXPECT_TRUE(c->isConnected());
    listen(c, {"echo", "echoJson", "message"});

    c->emit("echo", "7");
    // Text that looks a little like JSON but is not must come back unchanged, quotes and backslash
    // included.
    c->emit("echo", "Mira \"Fen\" 한국어 \\ {not json}");
    c->emit("echoJson", R"({"success":"true","channel_number":"3"})");
    c->emit("echoJson", R"([{"user_num":"5","user_level":12},{"user_num":"6"}])");
    // A JSON string is delivered as its bare contents, without the quotes, while objects and
    // arrays are delivered as JSON text.
    c->emit("echoJson", R"("just text")");
    // A send reaches both the "message" listener and the delegate's onMessage, so it adds one
    // entry to `got` and one to `rec.messages`.
    c->send("Hello Socket.IO!");
    ASSERT_TRUE(stepUntil([&] { return got.size() >= 6; }));
    stepFor(0.1);
    EXPECT_EQ(got, (std::vector<std::string>{
                       "echo:7",
                       "echo:Mira \"Fen\" 한국어 \\ {not json}",
                       R"(echoJson:{"success":"true","channel_number":"3"})",
                       R"(echoJson:[{"user_num":"5","user_level":12},{"user_num":"6"}])",
                       "echoJson:just text",
                       "message:Hello Socket.IO!",
                   }));
    EXPECT_EQ(rec.messages, (std::vector<std::string>{"Hello Socket.IO!"}));
    EXPECT_EQ(rec.closes, 0);
}

TEST_F(SocketIOServerTest, EmitsBeforeTheConnectionOpensGoOutOnOpenInOrder) {
    SIOClient* c = SocketIO::connect(server.url(), rec);
    listen(c, {"echo", "history"});
    // The engine has not been stepped since connect, so the client is not open yet and both emits
    // wait in its queue.
    c->emit("echo", "early-1");
    c->emit("echo", "early-2");
    EXPECT_FALSE(c->isConnected());
    EXPECT_EQ(c->queuedEmits(), 2u);
    ASSERT_TRUE(stepUntil([&] { return got.size() >= 2; }));
    EXPECT_EQ(c->queuedEmits(), 0u);
    // The echoes prove that the emits arrived; the server's own history also shows how often and
    // in what order.
    c->emit("history", "");
    ASSERT_TRUE(stepUntil([&] { return got.size() >= 3; }));
    EXPECT_EQ(got[0], "echo:early-1");
    EXPECT_EQ(got[1], "echo:early-2");
    // The server saw each early emit exactly once.
    EXPECT_EQ(got[2], R"(history:[{"event":"echo","args":["early-1"]},{"event":"echo","args":["early-2"]}])");
}

TEST_F(SocketIOServerTest, AServerSideDisconnectGivesTheCloseCallbackOnce) {
    // Each name is an event that makes the server end the connection in its own way; the client
    // must report both alike.
    for (const char* how : {"disconnectMe", "closeTransport"}) {
        SCOPED_TRACE(how);
        rec = Recorder{};
        got.clear();
        SIOClient* c = connectAndWait();
        c->retain();  // to look at it after the engine let it go
        int disconnects = 0;
        // This listener is separate from the delegate, so one disconnect is expected to give one
        // event here and one onClose there.
        c->on("disconnect", [&](SIOClient*, const std::string&) { ++disconnects; });
        c->emit(how, "");
        ASSERT_TRUE(stepUntil([&] { return rec.closes > 0; }));
        stepFor(0.3);
        EXPECT_EQ(rec.closes, 1);
        EXPECT_EQ(rec.errors, 0);
        EXPECT_EQ(disconnects, 1);
        EXPECT_EQ(rec.closedClients, std::vector<SIOClient*>{c});
        EXPECT_TRUE(c->isClosed());
        // The engine no longer lists the client; the retain above is what keeps the object usable
        // for the remaining checks.
        EXPECT_TRUE(SocketIO::clients().empty());
        c->emit("echo", "after close");  // dropped, no crash
        c->disconnect();
        EXPECT_EQ(c->queuedEmits(), 0u);
        c->release();
    }
}

TEST_F(SocketIOServerTest, NothingRunsAfterTheClientDisconnectsOrDropsItsDelegate) {
    for (const bool byDisconnect : {true, false}) {
        SCOPED_TRACE(byDisconnect ? "disconnect" : "delegate removed");
        rec = Recorder{};
        got.clear();
        SIOClient* c = connectAndWait();
        int disconnects = 0;
        c->on("disconnect", [&](SIOClient*, const std::string&) { ++disconnects; });
        listen(c, {"tick"});
        c->emit("tick", "8");  // eight events, 50 ms apart
        // Stops at the first tick. Seven more are due over the next 350 ms, so the 0.6 s wait
        // below outlasts them all.
        ASSERT_TRUE(stepUntil([&] { return !got.empty(); }));
        // Either way must silence the named listeners as well as the delegate, including the
        // "disconnect" event.
        if (byDisconnect) c->disconnect();
        else c->clearDelegate();
        stepFor(0.6);
        EXPECT_EQ(got, std::vector<std::string>{"tick:1"});
        EXPECT_EQ(rec.closes, 0);
        EXPECT_EQ(rec.errors, 0);
        EXPECT_EQ(disconnects, 0);
        // Ends the client that merely lost its delegate, before the next pass starts and before
        // `disconnects`, which its listener refers to, goes out of scope.
        SocketIO::disconnectAll();
        stepFor(0.05);
    }
}

// The path in the URL becomes the client's namespace, and replies must stay within it.
TEST_F(SocketIOServerTest, ASecondEndpointWithAPathTalksToThatNamespace) {
    SIOClient* c = connectAndWait("/testpoint");
    EXPECT_EQ(c->getNamespace(), "/testpoint");
    listen(c, {"echotest", "message"});
    c->emit("echotest", R"({"name":"myname","type":"mytype"})");
    c->send("Hello Socket.IO!");
    ASSERT_TRUE(stepUntil([&] { return got.size() >= 2; }));
    EXPECT_EQ(got, (std::vector<std::string>{R"(echotest:{"name":"myname","type":"mytype"})", "message:Hello Socket.IO!"}));

    // Both endpoints at once, each hearing only its own replies.
    Recorder rootRec;
    SIOClient* root = SocketIO::connect(server.url(), rootRec);
    std::vector<std::string> rootGot;
    // Listens for the same event name as the first client, so a reply that crossed over would make
    // `got` grow to three.
    root->on("echotest", [&](SIOClient*, const std::string& d) { rootGot.push_back(d); });
    root->emit("echotest", "root");
    ASSERT_TRUE(stepUntil([&] { return !rootGot.empty(); }));
    stepFor(0.05);
    EXPECT_EQ(rootGot, std::vector<std::string>{"root"});
    EXPECT_EQ(got.size(), 2u);
}

TEST_F(SocketIOServerTest, APeerThatGoesSilentEndsWithAnErrorAndOneClose) {
    SIOClient* c = connectAndWait();
    c->emit("freeze", "");
    // The server pings every second and allows half a second more: then the client gives up.
    ASSERT_TRUE(stepUntil([&] { return rec.closes > 0; }, 8));
    // Silence counts as an error followed by a close, whereas a disconnect made by the server
    // gives a close with no error.
    EXPECT_EQ(rec.errors, 1);
    EXPECT_EQ(rec.errorTexts, std::vector<std::string>{"ping timeout"});
    EXPECT_EQ(rec.closes, 1);
}

TEST_F(SocketIOServerTest, TheHarnessSeesEmitsAndEventsAndCanInjectServerEvents) {
    installNetHarness(Harness::instance());
    auto& ch = CommandChannel::instance();
    // Runs one command line as the harness would and returns its JSON reply.
    auto run = [&](const std::string& line) {
        Json::Value v;
        Json::Reader().parse(ch.execute(line), v);
        return v;
    };
    // The log is shared by the whole process, so entries left by earlier tests would upset the
    // count of three below.
    SIOLog::instance().clear();
    SIOClient* c = connectAndWait();
    c->setTag("Test Client");
    listen(c, {"echo", "enterChannel"});
    c->emit("echo", "hi");
    ASSERT_TRUE(stepUntil([&] { return !got.empty(); }));

    Json::Value r = run(R"(sio inject enterChannel "{\"success\":\"true\",\"channel_number\":\"2\"}")");
    ASSERT_TRUE(r["ok"].asBool()) << r;
    EXPECT_EQ(r["delivered"].asInt(), 1);
    EXPECT_EQ(got.back(), R"(enterChannel:{"success":"true","channel_number":"2"})");
    // The extra argument narrows the injection to a matching server; with no match the command
    // simply delivers to nobody.
    EXPECT_EQ(run("sio inject x y no-such-server")["delivered"].asInt(), 0);
    EXPECT_FALSE(run("sio inject onlyevent")["ok"].asBool());

    r = run("sio log");
    // One emit, its echo and one injection. The two injections that reached no client must leave
    // no entry.
    ASSERT_EQ(r["log"].size(), 3u) << r;
    const char* expected[][3] = {{"emit", "echo", "hi"}, {"event", "echo", "hi"},
                                 {"injected", "enterChannel", R"({"success":"true","channel_number":"2"})"}};
    for (Json::ArrayIndex i = 0; i < 3; ++i) {
        EXPECT_EQ(r["log"][i]["direction"].asString(), expected[i][0]);
        EXPECT_EQ(r["log"][i]["event"].asString(), expected[i][1]);
        EXPECT_EQ(r["log"][i]["data"].asString(), expected[i][2]);
        EXPECT_EQ(r["log"][i]["tag"].asString(), "Test Client");
    }
    r = run("sio clients");
    ASSERT_EQ(r["clients"].size(), 1u);
    EXPECT_TRUE(r["clients"][0]["connected"].asBool());

    // A client whose delegate is gone hears nothing, injected or not.
    c->clearDelegate();
    const size_t before = got.size();
    run("sio inject echo late");
    EXPECT_EQ(got.size(), before);
}

TEST_F(SocketIOTest, AFailedConnectionReportsAnErrorThenOneCloseAndDropsQueuedEmits) {
    struct Case {
        std::string label, url;
    };
    // The first case fails at the network, the other two because of the URL itself; all must look
    // the same to the delegate.
    const std::vector<Case> cases = {
        {"refused", "http://127.0.0.1:" + std::to_string(net_test::closedPort())},
        {"bad scheme", "ftp://127.0.0.1:9002"},
        {"no host", "http://"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        rec = Recorder{};
        SIOClient* client = SocketIO::connect(c.url, rec);
        // Even an unusable URL yields a client. The failure arrives later through the callbacks,
        // which leaves room to queue an emit first.
        ASSERT_NE(client, nullptr);
        client->setTag("Test Client");
        client->emit("setNickName", "Mira");
        EXPECT_EQ(client->queuedEmits(), 1u);
        // Keeps the client alive past its close so that its queue and state can still be read.
        client->retain();
        ASSERT_TRUE(stepUntil([&] { return rec.closes > 0; }));
        stepFor(0.1);
        EXPECT_EQ(rec.errors, 1);
        EXPECT_EQ(rec.closes, 1);
        EXPECT_EQ(rec.connects, 0);
        EXPECT_FALSE(rec.errorTexts[0].empty());
        EXPECT_EQ(client->queuedEmits(), 0u);
        EXPECT_TRUE(client->isClosed());
        client->release();
    }
}

}  // namespace

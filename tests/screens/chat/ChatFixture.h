/*
 * Puts a chat window, and other players when a test wants them, on live connections to a chat
 * server process that is started for each test. SetUp stores the server's address and the player's
 * identity in the shared managers before a window is built; a test then takes a window from
 * openWindow or readyWindow and further players from joinPeer. Tests judge the result by the
 * window's state, by what each Peer heard, and by the socket and HTTP logs, which are shared by
 * the whole process and therefore cleared in SetUp. TearDown closes the connections first and
 * stops the server last.
 */
#pragma once
// The chat window against a real chat server (trusted claims, its own free port), over a scene
// with the stores and the popup factory. HTTP requests go to a recording stand-in. A second
// Socket.IO client can join as another player.
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/C_TEXT_MGR.h"
#include "core/C_XML_MGR.h"
#include "engine/core/Scene.h"
#include "engine/net/FakeTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequestLog.h"
#include "engine/net/SIOClient.h"
#include "engine/net/SIODelegate.h"
#include "engine/net/SIOLog.h"
#include "engine/net/SocketIO.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/chat/C_SIMPLECHAT_MGR.h"
#include "screens/chat/PopupChatting.h"
#include "tests/support/NodePeer.h"
#include "tests/ui/UiFixture.h"
#include "ui/C_SIMPLEPOP_MGR.h"

namespace chat_test {

// The tests also use this number to make a line count as the player's own.
constexpr int kMyNum = 1000123;
constexpr const char* kMyName = "Hero";
constexpr const char* kMyBackupId = "BkUp4id9Q2x7";

// Another player's Socket.IO client: what it heard, by event.
struct Peer : eng::SIODelegate {
    // Null until joinPeer has connected, which is why TearDown checks it before disconnecting.
    eng::SIOClient* client = nullptr;
    std::vector<std::pair<std::string, std::string>> heard;
    // Closing and errors are ignored here; a lost connection shows up as an answer that does not
    // arrive.
    void onClose(eng::SIOClient*) override {}
    void onError(eng::SIOClient*, const std::string&) override {}
    int count(const std::string& event) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& h : heard) n += h.first == event;
        return n;
    }
    // Payloads in order of arrival, so element 0 is the first one heard; empty when the event did
    // not come.
    std::vector<std::string> data(const std::string& event) const {
        std::vector<std::string> out;
        for (const auto& h : heard)
            if (h.first == event) out.push_back(h.second);
        return out;
    }
};

class ChatFixture : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        server.setLogFile(writable() + "/chat-server.log");
        std::string why;
        // Port 0 lets the system pick a free port, so the address is known only once the server
        // has started. It has to be read after this line.
        ASSERT_TRUE(server.start(sourceDir(), "chat-server.js", {"--port", "0", "--exit-with-stdin"}, why)) << why;
        C_SETTINGS::init()->set("chat_server_test_url", server.url());
        static bool tablesLoaded = false;  // the tables stay loaded for the whole run
        if (!tablesLoaded) C_XML_MGR::init()->loadXmlDataAll();
        tablesLoaded = true;
        // Unlike the tables above, the texts are released in TearDown and so must be loaded for
        // each test.
        C_TEXT_MGR::init()->loadTextDataAll(2);
        dm = C_DATA_MANAGER::getInstance();
        dm->setUserNumber(kMyNum);
        dm->setUserName(kMyName);
        dm->setBackupId(kMyBackupId);
        // The client of an earlier test is dropped before the fake transport is set, so that
        // requests do not go out through its old transport.
        eng::HttpClient::destroyInstance();
        fake = std::make_shared<eng::FakeTransport>();
        // Any request a test sets no reply for is answered with 200 and "ok".
        fake->setDefault(eng::FakeTransport::reply(200, "ok"));
        eng::HttpClient::setDefaultTransport(fake);
        eng::HttpRequestLog::instance().clear();
        eng::SIOLog::instance().clear();
        layer = eng::Layer::create();
        scene->addChild(layer);
        // One layer plays both roles, so whatever the managers add to either ends up in this
        // scene.
        dm->setMainSceneLayer(layer);
        dm->setUILayer(layer);
    }
    void TearDown() override {
        for (Peer* p : peers)
            if (p->client) p->client->disconnect();
        // Closes what is still connected, the window's own client included, while the server is
        // still there to see it.
        eng::SocketIO::disconnectAll();
        C_SIMPLECHAT_MGR::release();
        C_SIMPLEPOP_MGR::release();
        UiFixture::TearDown();
        C_TEXT_MGR::release();
        C_SERVER_DATA_MANAGER::release();
        // Takes the fake out of the shared client setup, so later tests do not go on using it.
        eng::HttpClient::setDefaultTransport(nullptr);
        server.stop();
    }

    // The window as the hub makes it: built, shown over the layer, then hidden at once.
    PopupChatting* openWindow(bool hidden = true) {
        // Null when the factory gives nothing or another class; readyWindow reports that as a
        // failed check.
        auto* w = dynamic_cast<PopupChatting*>(mgr->createPopup(C_POPUP_MGR::POPUP_CHATTING));
        if (!w) return nullptr;
        w->showPopup(layer);
        if (hidden) w->hideWindow();
        return w;
    }
    // The window connected and identified, input open.
    PopupChatting* readyWindow(bool hidden = true) {
        PopupChatting* w = openWindow(hidden);
        // The edit box opens once the server has answered setNickName, so it serves as the sign of
        // a finished sign-in. EXPECT is used because ASSERT cannot stand in a function that
        // returns a value; the window comes back even after a failed wait.
        EXPECT_TRUE(w && stepUntil([w] { return w->getEditBox()->isTouchEnabled(); })) << "no setNickName answer";
        return w;
    }
    // A second player in `channel`, identified with the server.
    Peer* joinPeer(int num, const std::string& name, int channel = 1) {
        auto* p = new Peer();
        // Stored before connecting, so the peer is freed in the destructor whatever happens next.
        peers.push_back(p);
        p->client = eng::SocketIO::connect(server.url(), *p);
        // Handlers are in place before the first emit, so no answer is missed. Each keeps its own
        // copy of the event name to file the data under.
        for (const char* ev : {"setNickName", "chatMessage", "mySaying", "enterChannel", "chatMessageBuffer", "channel"})
            p->client->on(ev, [p, e = std::string(ev)](eng::SIOClient*, const std::string& d) { p->heard.emplace_back(e, d); });
        // Number and device id go ahead of the nickname, whose answer completes the sign-in; the
        // wait below covers that answer and the channel's.
        p->client->emit("setUserNum", std::to_string(num));
        p->client->emit("setUserDeviceId", "peer" + std::to_string(num));
        p->client->emit("setNickName", name);
        p->client->emit("channel", std::to_string(channel));
        EXPECT_TRUE(stepUntil([p] { return p->count("setNickName") > 0 && p->count("channel") > 0; }));
        return p;
    }
    // What the window emitted, in order, as "event=data".
    static std::vector<std::string> emits(const std::string& only = "") {
        std::vector<std::string> out;
        // Peers write to the same log, so the tag picks out the window's entries; an empty `only`
        // lets every event through.
        for (const auto& e : eng::SIOLog::instance().entries())
            if (e.direction == "emit" && e.tag == "Test Client" && (only.empty() || e.event == only))
                out.push_back(e.event + "=" + e.data);
        return out;
    }
    static int requests(const std::string& script) {
        int n = 0;
        // Any URL that contains the script name counts, whatever its host or query.
        for (const auto& e : eng::HttpRequestLog::instance().entries()) n += e.url.find(script) != std::string::npos;
        return n;
    }
    ~ChatFixture() override {
        // Peers are the delegates of their clients, so they are deleted only here, after TearDown
        // has disconnected them.
        for (Peer* p : peers) delete p;
    }

    testing_support::NodePeer server;
    std::shared_ptr<eng::FakeTransport> fake;
    C_DATA_MANAGER* dm = nullptr;
    eng::Layer* layer = nullptr;
    std::vector<Peer*> peers;
};

}  // namespace chat_test

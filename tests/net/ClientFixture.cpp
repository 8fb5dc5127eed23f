/*
 * Gives each network test a server process of its own on the loopback address, with a temporary
 * directory for its files. SetUp writes the server's settings, starts it, reads the port from the
 * line it prints and only then makes the client that points there. A test sends requests through
 * the client and calls settle() before it reads the store or the notices, since replies arrive
 * while the engine is stepped. A direct post can go around the client, and a scripted transport
 * can take the server's place.
 */
#include "tests/net/ClientFixture.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <regex>
#include <thread>

#include "core/C_TEXT_MGR.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequestLog.h"

namespace net_client_test {

void ClientFixture::SetUp() {
    EngineFixture::SetUp();
    // A notice box an earlier test in this process opened loaded the text tables, and they stay
    // with the process: every test starts without them, as it does run alone.
    C_TEXT_MGR::release();
    serverDir = std::make_unique<testing_support::TempDir>();
    std::string overlay = serverDir->file("overlay.json");
    {
        // Must be empty or a single JSON object. The text between its outer braces is copied, so
        // {"maintenance":true} adds "maintenance":true after a comma; an empty string or {} has at
        // most two characters and adds nothing, as a trailing comma would break the file.
        std::string extra = extraSettings();
        std::ofstream out(overlay);
        out << "{\"client_key\":\"" << TestKeys::client << "\",\"game_setting_key\":\"" << TestKeys::gameSetting
            << "\",\"attendance_key\":\"" << TestKeys::attendance << "\"";
        // The extra object's members join the same object.
        if (extra.size() > 2) out << "," << extra.substr(extra.find('{') + 1, extra.rfind('}') - extra.find('{') - 1);
        out << "}";
    }
    std::string seed;
    if (std::string fixture = seedFixture(); !fixture.empty()) {
        seed = serverDir->file("seed.json");
        std::ofstream out(seed);
        out << fixture;
    }
    // Port 0 lets the system pick a free port, so servers running side by side do not collide; the
    // real number comes from the printed line.
    std::vector<std::string> args{"--data", serverDir->file("data"), "--port", "0", "--test-mode", "--settings", overlay};
    if (!seed.empty()) args.insert(args.end(), {"--seed", seed});
    // A server that never reports fails the test in bounded time instead of hanging it.
    const std::string line = server_.start(testing_support::serverExecutable(), args);
    server_.closeOutput();
    const bool gotLine = !line.empty();
    ASSERT_TRUE(gotLine) << "the server printed nothing within 30 s";
    std::smatch m;
    ASSERT_TRUE(std::regex_search(line, m, std::regex("listening 127\\.0\\.0\\.1:(\\d+)"))) << line;
    port = std::stoi(m[1]);

    C_SETTINGS* s = C_SETTINGS::init();
    s->resetOverrides();
    s->set("game_mode", "2");
    s->set(C_SERVER_DATA_MANAGER::kTestUrlSetting, "http://127.0.0.1:" + std::to_string(port) + "/thornwick/");
    s->set(C_SERVER_DATA_MANAGER::kClientKeySetting, TestKeys::client);
    s->set(C_SERVER_DATA_MANAGER::kGameSettingKeySetting, TestKeys::gameSetting);
    s->set(C_SERVER_DATA_MANAGER::kAttendanceKeySetting, TestKeys::attendance);

    // The client is remade only after the address and the keys are set, so it never runs on those
    // of an earlier test.
    C_SERVER_DATA_MANAGER::release();
    eng::HttpClient::setDefaultTransport(nullptr);
    eng::HttpRequestLog::instance().clear();
    // Both stores from the files on disk, as a new launch of the game reads them.
    testing_support::TableStore::reloadGameState();
    // Both pointers are taken after the reload; ones fetched earlier could refer to released
    // stores.
    dm = C_DATA_MANAGER::getInstance();
    client = C_SERVER_DATA_MANAGER::init();
}

eng::Node* ClientFixture::keptNode() {
    eng::Node* n = eng::Node::create();
    // The extra reference keeps the node alive while the engine is stepped; TearDown() gives it
    // back.
    n->retain();
    keptNodes_.push_back(n);
    return n;
}

void ClientFixture::TearDown() {
    // The client goes first, while the nodes that were handed to it still exist.
    C_SERVER_DATA_MANAGER::release();
    for (eng::Node* n : keptNodes_) n->release();
    keptNodes_.clear();
    eng::HttpClient::setDefaultTransport(nullptr);
    C_DATA_MANAGER::release();
    C_JSON_MGR::release();
    C_SETTINGS::init()->resetOverrides();
    // The server has to stop before the directory holding its data is removed.
    server_.stop();
    serverDir.reset();
    EngineFixture::TearDown();
}

void ClientFixture::recordTransfers(eng::FakeTransport::Responder answer) {
    // The HTTP client in use is dropped so that the next request makes one with the scripted
    // transport set below.
    eng::HttpClient::destroyInstance();
    fake = std::make_shared<eng::FakeTransport>();
    fake->setResponder([this, answer = std::move(answer)](const eng::HttpTransfer& t) {
        {
            // The answer may run on another thread than the test's, so `sent` is filled under the
            // lock.
            std::lock_guard<std::mutex> lock(sentMutex);
            sent.push_back({t.url, std::string(t.body.begin(), t.body.end())});
        }
        return answer(t);
    });
    eng::HttpClient::setDefaultTransport(fake);
}

bool ClientFixture::settle(double seconds) {
    return stepUntil(
        [this] {
            // hasInstance() is asked first so that waiting does not itself create an HTTP client.
            // An empty queue is not enough, since a download may still be marked as running.
            bool idle = !eng::HttpClient::hasInstance() || eng::HttpClient::getInstance()->pendingCount() == 0;
            return idle && !client->isDownloading();
        },
        seconds);
}

std::string ClientFixture::raw(const std::string& path, const std::string& body) {
    // The body is sent as given, so callers must encode it themselves, and the HTTP status is not
    // checked: an error page comes back like any other text.
    httplib::Client c("127.0.0.1", port);
    auto r = c.Post(path.c_str(), body, "application/x-www-form-urlencoded");
    if (!r) return "<no reply>";
    return r->body;
}

void ClientFixture::shiftClock(long long seconds) {
    // The server answers with the offset it took, so any other text fails the check.
    ASSERT_EQ(raw("/__test/clock", "offset=" + std::to_string(seconds)), std::to_string(seconds));
}

void ClientFixture::signUp() {
    client->onPostNameAndUuid();
    ASSERT_TRUE(settle());
    ASSERT_NE(dm->getUserNumber(), 0) << "no account was created";
}

int ClientFixture::toasts(const std::string& text) {
    int n = 0;
    for (const auto& x : client->getNotices()->notices())
        if (x.kind == "toast" && x.text == text) ++n;
    return n;
}

}  // namespace net_client_test
